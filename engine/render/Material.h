#pragma once
// A material: a shader by name and its properties by name (colours, textures with scale and offset,
// floats, vectors). Materials are shared through std::shared_ptr<Material>; copying one gives an
// independent material with the same shader and property values (textures are shared, not copied).
//
// Every material declares its shader's properties with their defaults (Shader::properties); setting a
// property the shader does not declare adds it, so custom shader names keep whatever code gives them.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector4.h"
#include "engine/render/ContentVersion.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace eng {

class Material : public RefTarget {
 public:
  explicit Material(std::string shaderName = "Standard");
  Material(const Material& other);
  Material& operator=(const Material& other);
  ~Material() override;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  const std::string& shaderName() const { return shaderName_; }
  Shader::Kind shaderKind() const { return kind_; }
  // Switches the shader, declaring its properties (values already set are kept).
  void setShader(std::string shaderName);

  // Declared by the shader or set by code.
  bool hasProperty(std::string_view name) const;

  // Getters give black, null, 0 or a zero vector for a property the material does not have.
  Color getColor(std::string_view name) const;
  void setColor(std::string_view name, const Color& c);
  std::shared_ptr<Texture> getTexture(std::string_view name) const;
  void setTexture(std::string_view name, std::shared_ptr<Texture> texture);
  float getFloat(std::string_view name) const;
  void setFloat(std::string_view name, float v);
  int getInt(std::string_view name) const { return static_cast<int>(getFloat(name)); }
  void setInt(std::string_view name, int v) { setFloat(name, static_cast<float>(v)); }
  Vector4 getVector(std::string_view name) const;
  void setVector(std::string_view name, const Vector4& v);
  // Texture tiling and offset, per texture property ((1, 1) and (0, 0) unless set).
  Vector2 getTextureScale(std::string_view name) const;
  void setTextureScale(std::string_view name, Vector2 scale);
  Vector2 getTextureOffset(std::string_view name) const;
  void setTextureOffset(std::string_view name, Vector2 offset);

  // The main colour: "_Color" when declared, else "_BaseColor", else "_TintColor".
  Color color() const;
  void setColor(const Color& c);
  // The main texture: "_BaseMap" when it holds a texture or "_MainTex" is not declared, else
  // "_MainTex". Setting writes "_BaseMap" when declared, else "_MainTex".
  std::shared_ptr<Texture> mainTexture() const;
  void setMainTexture(std::shared_ptr<Texture> texture);
  Vector2 mainTextureScale() const;
  void setMainTextureScale(Vector2 scale);
  Vector2 mainTextureOffset() const;
  void setMainTextureOffset(Vector2 offset);

  // The first queue drawn as transparent: after every opaque queue, back to front.
  static constexpr int kTransparentQueue = 2500;
  // Drawing order: below kTransparentQueue opaque, from it on transparent. -1
  // (the default) takes the shader's queue.
  int renderQueue() const;
  void setRenderQueue(int queue) { renderQueue_ = queue; }
  bool isTransparent() const { return renderQueue() >= kTransparentQueue; }

  // Both faces of each triangle are drawn (grass blades, flags).
  bool doubleSided = false;

  // Rises with every change (backends may cache per version).
  std::uint64_t version() const { return version_; }

  // All values, for backends and tools.
  const std::map<std::string, Color, std::less<>>& colors() const { return colors_; }
  const std::map<std::string, std::shared_ptr<Texture>, std::less<>>& textures() const { return textures_; }
  const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
  const std::map<std::string, Vector4, std::less<>>& vectors() const { return vectors_; }

 private:
  void declareShaderProperties();
  std::string mainTextureName() const;
  std::string mainColorName() const;

  std::string name_;
  std::string shaderName_;
  Shader::Kind kind_;
  int renderQueue_ = -1;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Vector4, std::less<>> vectors_;
  std::map<std::string, Vector4, std::less<>> textureST_;  // (scale x, scale y, offset x, offset y)
  std::uint64_t version_ = freshContentVersion();
};

}  // namespace eng

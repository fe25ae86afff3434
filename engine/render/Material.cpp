/*
 * Keeps a material's values in maps keyed by property name, one map per value type, filled with
 * the shader's defaults and overwritten by the setters. Construction and setShader() both turn the
 * shader name into a kind and declare that kind's properties. Property setters insert or
 * overwrite, then take a fresh content version, so a cache keyed on the version sees the change.
 * The main colour and main texture calls first choose a property name from what the maps hold at
 * that moment.
 */
#include "engine/render/Material.h"

namespace eng {

// The kind is looked up from the member because the parameter has already been moved from; this
// relies on shaderName_ being declared before kind_.
Material::Material(std::string shaderName) : shaderName_(std::move(shaderName)), kind_(Shader::kindOf(shaderName_)) {
  declareShaderProperties();
}

// version_ is not in the list, so its default initialiser gives the copy a version of its own.
Material::Material(const Material& other)
    : RefTarget(other),
      doubleSided(other.doubleSided),
      name_(other.name_),
      shaderName_(other.shaderName_),
      kind_(other.kind_),
      renderQueue_(other.renderQueue_),
      colors_(other.colors_),
      textures_(other.textures_),
      floats_(other.floats_),
      vectors_(other.vectors_),
      textureST_(other.textureST_) {}

Material& Material::operator=(const Material& other) {
  // Self-assignment changes nothing, so the version stays as it is.
  if (this == &other) return *this;
  doubleSided = other.doubleSided;
  name_ = other.name_;
  shaderName_ = other.shaderName_;
  kind_ = other.kind_;
  renderQueue_ = other.renderQueue_;
  colors_ = other.colors_;
  textures_ = other.textures_;
  floats_ = other.floats_;
  vectors_ = other.vectors_;
  textureST_ = other.textureST_;
  version_ = freshContentVersion();
  return *this;
}

Material::~Material() = default;

void Material::declareShaderProperties() {
  for (const Shader::DefaultProperty& p : Shader::properties(kind_)) {
    switch (p.type) {
      case Shader::DefaultProperty::Type::Color:
        // try_emplace leaves an existing entry alone, so a colour set before setShader() survives
        // the switch. Entries declared by the former shader stay too.
        colors_.try_emplace(p.name, Color(p.r, p.g, p.b, p.a));
        break;
      case Shader::DefaultProperty::Type::Texture:
        textures_.try_emplace(p.name, nullptr);
        break;
      case Shader::DefaultProperty::Type::Float:
        // A float default travels in the r component.
        floats_.try_emplace(p.name, p.r);
        break;
    }
  }
}

void Material::setShader(std::string shaderName) {
  shaderName_ = std::move(shaderName);
  kind_ = Shader::kindOf(shaderName_);
  declareShaderProperties();
  version_ = freshContentVersion();
}

bool Material::hasProperty(std::string_view name) const {
  // A texture property counts even while its pointer is null. textureST_ is not asked, so setting
  // a scale or offset alone does not make a property exist.
  return colors_.contains(name) || textures_.contains(name) || floats_.contains(name) || vectors_.contains(name);
}

Color Material::getColor(std::string_view name) const {
  auto it = colors_.find(name);
  // The fallback has zero alpha as well, unlike color(), which falls back to opaque white.
  return it == colors_.end() ? Color(0, 0, 0, 0) : it->second;
}

void Material::setColor(std::string_view name, const Color& c) {
  auto it = colors_.find(name);
  // The lookup works on the string_view; a std::string key is built only when the property is new.
  if (it == colors_.end())
    colors_.emplace(std::string(name), c);
  else
    it->second = c;
  version_ = freshContentVersion();
}

std::shared_ptr<Texture> Material::getTexture(std::string_view name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? nullptr : it->second;
}

void Material::setTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  auto it = textures_.find(name);
  if (it == textures_.end())
    textures_.emplace(std::string(name), std::move(texture));
  else
    it->second = std::move(texture);
  version_ = freshContentVersion();
}

float Material::getFloat(std::string_view name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.0f : it->second;
}

void Material::setFloat(std::string_view name, float v) {
  auto it = floats_.find(name);
  if (it == floats_.end())
    floats_.emplace(std::string(name), v);
  else
    it->second = v;
  version_ = freshContentVersion();
}

Vector4 Material::getVector(std::string_view name) const {
  auto it = vectors_.find(name);
  return it == vectors_.end() ? Vector4::zero() : it->second;
}

void Material::setVector(std::string_view name, const Vector4& v) {
  auto it = vectors_.find(name);
  if (it == vectors_.end())
    vectors_.emplace(std::string(name), v);
  else
    it->second = v;
  version_ = freshContentVersion();
}

Vector2 Material::getTextureScale(std::string_view name) const {
  auto it = textureST_.find(name);
  return it == textureST_.end() ? Vector2(1, 1) : Vector2(it->second.x, it->second.y);
}

void Material::setTextureScale(std::string_view name, Vector2 scale) {
  // A new entry starts as scale (1, 1) and offset (0, 0), and only the scale half is written.
  // After an offset of (0.5, 0), a scale of (2, 2) turns (1, 1, 0.5, 0) into (2, 2, 0.5, 0).
  auto [it, added] = textureST_.try_emplace(std::string(name), 1.0f, 1.0f, 0.0f, 0.0f);
  it->second.x = scale.x;
  it->second.y = scale.y;
  version_ = freshContentVersion();
}

Vector2 Material::getTextureOffset(std::string_view name) const {
  auto it = textureST_.find(name);
  return it == textureST_.end() ? Vector2(0, 0) : Vector2(it->second.z, it->second.w);
}

void Material::setTextureOffset(std::string_view name, Vector2 offset) {
  auto [it, added] = textureST_.try_emplace(std::string(name), 1.0f, 1.0f, 0.0f, 0.0f);
  it->second.z = offset.x;
  it->second.w = offset.y;
  version_ = freshContentVersion();
}

std::string Material::mainColorName() const {
  if (colors_.contains("_Color")) return "_Color";
  if (colors_.contains("_BaseColor")) return "_BaseColor";
  if (colors_.contains("_TintColor")) return "_TintColor";
  // With none of the three present, setColor() creates "_Color" under this name.
  return "_Color";
}

std::string Material::mainTextureName() const {
  auto base = textures_.find("_BaseMap");
  // An empty "_BaseMap" gives way to "_MainTex" when both are declared, so a texture stored under
  // either name is found.
  if (base != textures_.end() && (base->second || !textures_.contains("_MainTex"))) return "_BaseMap";
  return "_MainTex";
}

Color Material::color() const {
  auto it = colors_.find(mainColorName());
  return it == colors_.end() ? Color::white() : it->second;
}

void Material::setColor(const Color& c) { setColor(mainColorName(), c); }

std::shared_ptr<Texture> Material::mainTexture() const { return getTexture(mainTextureName()); }

void Material::setMainTexture(std::shared_ptr<Texture> texture) {
  setTexture(textures_.contains("_BaseMap") ? "_BaseMap" : "_MainTex", std::move(texture));
}

Vector2 Material::mainTextureScale() const { return getTextureScale(mainTextureName()); }
// The slot is chosen at the time of the call: with both names declared, the scale goes to
// "_MainTex" while "_BaseMap" is null and to "_BaseMap" once that holds a texture.
void Material::setMainTextureScale(Vector2 scale) { setTextureScale(mainTextureName(), scale); }
Vector2 Material::mainTextureOffset() const { return getTextureOffset(mainTextureName()); }
void Material::setMainTextureOffset(Vector2 offset) { setTextureOffset(mainTextureName(), offset); }

// Any negative queue, not just -1, takes the shader's default.
int Material::renderQueue() const { return renderQueue_ >= 0 ? renderQueue_ : Shader::defaultRenderQueue(kind_); }

}  // namespace eng

#pragma once
// Base of every texture: a named, sized image that a backend may mirror on the GPU. `version()` rises
// whenever the pixels change in a way the backend must upload.

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/ContentVersion.h"

namespace eng {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror };

class Texture : public RefTarget {
 public:
  virtual ~Texture() = default;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  int width() const { return width_; }
  int height() const { return height_; }

  FilterMode filterMode = FilterMode::Bilinear;
  TextureWrapMode wrapMode = TextureWrapMode::Repeat;
  int anisoLevel = 1;

  std::uint64_t version() const { return version_; }

 protected:
  void setSize(int width, int height) {
    width_ = width;
    height_ = height;
  }
  void bumpVersion() { version_ = freshContentVersion(); }

 private:
  std::string name_;
  int width_ = 0;
  int height_ = 0;
  std::uint64_t version_ = freshContentVersion();
};

}  // namespace eng

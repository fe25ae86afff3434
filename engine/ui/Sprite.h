#pragma once
// A part of a texture used as an image: the rectangle in texture pixels (origin bottom-left) and the
// border that a sliced image keeps unscaled. Shared by every image that shows it.

#include <memory>
#include <string>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector4.h"
#include "engine/render/Texture.h"

namespace eng {

struct Sprite {
  std::string name;
  std::shared_ptr<Texture> texture;
  Rect rect;                // texture pixels
  Vector4 border;           // texture pixels kept unscaled: x left, y bottom, z right, w top
  Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;

  // The whole texture (or `rect` of it) as a sprite.
  static std::shared_ptr<Sprite> create(std::shared_ptr<Texture> texture, std::string name = {}) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    if (texture) s->rect = Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    s->texture = std::move(texture);
    return s;
  }
  static std::shared_ptr<Sprite> create(std::shared_ptr<Texture> texture, const Rect& rect, std::string name = {}) {
    auto s = create(std::move(texture), std::move(name));
    s->rect = rect;
    return s;
  }

  // `rect` in texture coordinates (0..1); the whole unit square without a texture.
  Rect uvRect() const {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return Rect(0, 0, 1, 1);
    const float w = static_cast<float>(texture->width());
    const float h = static_cast<float>(texture->height());
    return Rect(rect.x / w, rect.y / h, rect.width / w, rect.height / h);
  }
};

}  // namespace eng

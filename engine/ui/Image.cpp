/*
 * Turns a sprite, or a plain colour without one, into mesh quads and triangles, and answers
 * layouts with the sprite's size. populateMesh picks the path by type: simple and filled images
 * draw into drawingRect(), which can keep the sprite's aspect, while sliced and tiled ones use the
 * whole rectangle. Every path cuts positions and texture coordinates together. Sizes go through
 * pixelsPerCanvasUnit(), so native size and slice borders share one scale. Only a new sprite
 * starts a layout pass here.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

// Where a ray from `c` (inside or on the unit square) along `d` leaves the square.
Vector2 exitPoint(Vector2 c, Vector2 d) {
  float t = math::kInfinity;
  // The 1e-7 margin skips axes the ray runs along. In float the cosine of 90 degrees is a tiny
  // nonzero number; from the corner (0, 0) it would count as leaving through x = 0 at once, giving
  // t = 0 and collapsing the ray onto its start.
  if (d.x > 1e-7f) t = std::min(t, (1 - c.x) / d.x);
  if (d.x < -1e-7f) t = std::min(t, -c.x / d.x);
  if (d.y > 1e-7f) t = std::min(t, (1 - c.y) / d.y);
  if (d.y < -1e-7f) t = std::min(t, -c.y / d.y);
  if (!std::isfinite(t)) t = 0;
  return c + d * t;
}

Vector2 direction(float degrees) {
  const float r = degrees * math::kDeg2Rad;
  return {std::cos(r), std::sin(r)};
}

}  // namespace

void Image::setSprite(std::shared_ptr<const Sprite> sprite) {
  sprite_ = std::move(sprite);
  // The preferred size follows the sprite, so neighbours in a layout may have to move; the pass
  // runs before this returns.
  LayoutRebuilder::markDirty(rectTransform());
}

void Image::setFillAmount(float amount) { fillAmount_ = math::clamp01(amount); }

// The floor keeps the divisor in populateSliced above zero when the multiplier is set to 0 or
// less.
void Image::setPixelsPerUnitMultiplier(float v) { ppuMultiplier_ = std::max(v, 0.01f); }

std::shared_ptr<Texture> Image::mainTexture() const { return sprite_ ? sprite_->texture : nullptr; }

// Sprite pixels that make up one canvas unit, with 100 as the reference when there is no canvas. A
// sprite of 200 pixels per unit gives 200 / 100 = 2, so 64 pixels become 32 units.
float Image::pixelsPerCanvasUnit() const {
  if (!sprite_) return 1;
  const Canvas* c = canvas();
  const float reference = c ? c->referencePixelsPerUnit : 100.0f;
  return sprite_->pixelsPerUnit / reference;
}

Vector2 Image::nativeSize() const {
  if (!sprite_) return {};
  return sprite_->rect.size() / pixelsPerCanvasUnit();
}

void Image::setNativeSize() {
  if (!sprite_) return;
  RectTransform& rt = rectTransform();
  const Vector2 size = nativeSize();
  // The anchors are brought together first, so that the size delta is the element's whole size and
  // not an addition to a stretched one.
  rt.setAnchorMax(rt.anchorMin());
  rt.setSizeDelta(size);
}

float Image::preferredSize(int axis) const {
  // 0 is an opinion in LayoutUtility, unlike a negative value: an image without a sprite asks for
  // no space.
  if (!sprite_) return 0;
  return nativeSize()[axis == 0 ? 0 : 1];
}

Rect Image::drawingRect() const {
  RectTransform& rt = rectTransform();
  Rect r = rt.rect();
  // The height checks also keep both ratios below from dividing by zero.
  if (!preserveAspect_ || !sprite_ || sprite_->rect.height <= 0 || r.height <= 0) return r;
  const float spriteRatio = sprite_->rect.width / sprite_->rect.height;
  const float rectRatio = r.width / r.height;
  const Vector2 pivot = rt.pivot();
  // The sprite is wider in shape than the rectangle, so the width stays and the height shrinks. A
  // 200x100 sprite in a 100x100 rectangle gets height 50, and a pivot of 0.5 moves it up by 25.
  if (spriteRatio > rectRatio) {
    const float old = r.height;
    r.height = r.width / spriteRatio;
    r.y += (old - r.height) * pivot.y;
  } else {
    const float old = r.width;
    r.width = r.height * spriteRatio;
    r.x += (old - r.width) * pivot.x;
  }
  return r;
}

void Image::populateMesh(UIMesh& mesh) const {
  const Rect uv = sprite_ ? sprite_->uvRect() : Rect(0, 0, 1, 1);
  switch (type_) {
    case Type::Simple:
      populateSimple(mesh, drawingRect(), uv);
      break;
    case Type::Sliced:
    case Type::Tiled:
      populateSliced(mesh, rectTransform().rect(), uv);
      break;
    case Type::Filled:
      populateFilled(mesh, drawingRect(), uv);
      break;
  }
}

void Image::populateSimple(UIMesh& mesh, const Rect& r, const Rect& uv) const { mesh.addQuad(r, uv, color()); }

void Image::populateSliced(UIMesh& mesh, const Rect& r, const Rect& uv) const {
  const Vector4 borderPx = sprite_ ? sprite_->border : Vector4();
  if (!sprite_ || (borderPx.x <= 0 && borderPx.y <= 0 && borderPx.z <= 0 && borderPx.w <= 0)) {
    populateSimple(mesh, r, uv);
    return;
  }
  // Border in canvas units, shrunk in proportion where the rectangle is smaller than both borders.
  const float scale = pixelsPerCanvasUnit() * ppuMultiplier_;
  // Border components run left, bottom, right, top. A 20 pixel border at scale 2 becomes 10 canvas
  // units.
  float left = borderPx.x / scale;
  float bottom = borderPx.y / scale;
  float right = borderPx.z / scale;
  float top = borderPx.w / scale;
  // Borders of 30 and 10 in a width of 20 give k = 0.5, so they become 15 and 5 and leave no
  // middle column. Without this the side columns would overlap.
  if (left + right > r.width && left + right > 0) {
    const float k = r.width / (left + right);
    left *= k;
    right *= k;
  }
  if (bottom + top > r.height && bottom + top > 0) {
    const float k = r.height / (bottom + top);
    bottom *= k;
    top *= k;
  }
  const float tw = static_cast<float>(sprite_->texture ? sprite_->texture->width() : 1);
  const float th = static_cast<float>(sprite_->texture ? sprite_->texture->height() : 1);
  const float xs[4] = {r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
  const float ys[4] = {r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()};
  // The texture cuts use the unshrunk pixel border, so a squeezed corner still shows the whole
  // corner of the sprite.
  const float us[4] = {uv.xMin(), uv.xMin() + borderPx.x / tw, uv.xMax() - borderPx.z / tw, uv.xMax()};
  const float vs[4] = {uv.yMin(), uv.yMin() + borderPx.y / th, uv.yMax() - borderPx.w / th, uv.yMax()};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) {
      if (x == 1 && y == 1 && !fillCenter_) continue;
      // Drops empty cells, such as the column of a side that has no border or a middle squeezed to
      // nothing.
      if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
      mesh.addQuad(Rect::minMaxRect(xs[x], ys[y], xs[x + 1], ys[y + 1]),
                   Rect::minMaxRect(us[x], vs[y], us[x + 1], vs[y + 1]), color());
    }
}

void Image::populateFilled(UIMesh& mesh, const Rect& r, const Rect& uv) const {
  if (fillAmount_ <= 0) return;
  // The rectangle and its texture part are cut by the same fraction, so the image is uncovered
  // rather than squeezed. At 0.25 a 200 wide rectangle draws 50 units, moved to the far edge when
  // filling from there.
  if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
    Rect part = r;
    Rect partUv = uv;
    const bool horizontal = fillMethod_ == FillMethod::Horizontal;
    const bool fromEnd = fillOrigin_ == 1;  // Right or Top
    if (horizontal) {
      part.width = r.width * fillAmount_;
      partUv.width = uv.width * fillAmount_;
      if (fromEnd) {
        part.x = r.xMax() - part.width;
        partUv.x = uv.xMax() - partUv.width;
      }
    } else {
      part.height = r.height * fillAmount_;
      partUv.height = uv.height * fillAmount_;
      if (fromEnd) {
        part.y = r.yMax() - part.height;
        partUv.y = uv.yMax() - partUv.height;
      }
    }
    mesh.addQuad(part, partUv, color());
    return;
  }
  populateRadial(mesh, r, uv);
}

// Builds a triangle fan around the sweep's centre. Its outline is the point where the starting ray
// meets the square's edge, then the corners passed, then the point where the end ray meets it.
void Image::populateRadial(UIMesh& mesh, const Rect& r, const Rect& uv) const {
  // Worked in the unit square of the rectangle: the sweep's centre, where it starts (degrees,
  // counter-clockwise from +x) and how far it turns (negative: clockwise).
  Vector2 centre{0.5f, 0.5f};
  float start = 0;
  float range = 360;
  switch (fillMethod_) {
    case FillMethod::Radial90: {
      static constexpr Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
      static constexpr float quadrantStart[4] = {0, -90, 180, 90};
      // setFillOrigin takes any integer, so the index is held inside the tables.
      const int o = std::clamp(fillOrigin_, 0, 3);
      centre = corners[o];
      // The table holds the lower angle of the quadrant facing into the square. Bottom left covers
      // 0 to 90 degrees: counter-clockwise starts at 0, clockwise at 90 and turns back to 0.
      start = quadrantStart[o] + (fillClockwise_ ? 90.0f : 0.0f);
      range = 90;
      break;
    }
    case FillMethod::Radial180: {
      static constexpr Vector2 midpoints[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
      static constexpr float inward[4] = {90, 0, -90, 180};
      const int o = std::clamp(fillOrigin_, 0, 3);
      centre = midpoints[o];
      // Starts a quarter turn to one side of the inward direction. From the bottom midpoint,
      // clockwise begins at 90 + 90 = 180 degrees and turns over the top to 0.
      start = inward[o] + (fillClockwise_ ? 90.0f : -90.0f);
      range = 180;
      break;
    }
    default: {
      static constexpr float starts[4] = {-90, 0, 90, 180};
      start = starts[std::clamp(fillOrigin_, 0, 3)];
      range = 360;
      break;
    }
  }
  const float dir = fillClockwise_ ? -1.0f : 1.0f;
  const float sweep = range * fillAmount_;

  std::vector<Vector2> outline;
  outline.push_back(exitPoint(centre, direction(start)));
  // The square's corners the sweep passes, in sweep order.
  std::vector<std::pair<float, Vector2>> passed;
  for (Vector2 corner : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}) {
    const Vector2 d = corner - centre;
    // With Radial90 the centre is itself a corner and has no direction from there.
    if (d.sqrMagnitude() < 1e-10f) continue;
    const float angle = std::atan2(d.y, d.x) * math::kRad2Deg;
    // Degrees turned before reaching the corner, wrapped to one turn. Clockwise from -90, corner
    // (0, 0) lies at -135 and gives 45, while (1, 0) at -45 gives -45, wrapped to 315; a sweep of
    // 180 passes only the first.
    const float along = math::repeat((angle - start) * dir, 360);
    // Corners at either end of the sweep are left out, because the start and end points already
    // cover them and would form empty triangles.
    if (along > 1e-4f && along < sweep - 1e-4f) passed.emplace_back(along, corner);
  }
  // The loop visits corners in a fixed order from (0, 0); the fan would fold over itself unless
  // they follow the sweep.
  std::sort(passed.begin(), passed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& p : passed) outline.push_back(p.second);
  outline.push_back(exitPoint(centre, direction(start + dir * sweep)));

  auto place = [&](Vector2 p) {
    return mesh.addVertex({r.x + p.x * r.width, r.y + p.y * r.height, 0}, {uv.x + p.x * uv.width, uv.y + p.y * uv.height},
                          color());
  };
  const auto c = place(centre);
  std::uint32_t previous = place(outline[0]);
  for (std::size_t i = 1; i < outline.size(); ++i) {
    const std::uint32_t next = place(outline[i]);
    // Swapping the last two vertices for a clockwise sweep keeps the same winding in both
    // directions.
    if (fillClockwise_)
      mesh.addTriangle(c, next, previous);
    else
      mesh.addTriangle(c, previous, next);
    previous = next;
  }
}

}  // namespace eng

#pragma once
// A sprite (or a plain colour) in the element's rectangle.
//
//   Simple  the sprite stretched over the rectangle (or fitted inside it, keeping its aspect, with
//           preserveAspect; aligned by the pivot)
//   Sliced  the sprite's border kept at its size, the middle stretched (nine slices)
//   Tiled   drawn like Sliced
//   Filled  only the part `fillAmount` (0..1) of the rectangle, growing from `fillOrigin` — from an
//           edge (Horizontal, Vertical) or as a sweep around a corner (Radial90), an edge's midpoint
//           (Radial180) or the centre (Radial360), clockwise unless fillClockwise is off
//
// In layouts an image asks for its sprite's size in canvas units.

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutSizeSource.h"
#include "engine/ui/Sprite.h"

namespace eng {

class Image : public Graphic, public LayoutSizeSource {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  // fillOrigin values per method.
  enum class OriginHorizontal { Left, Right };
  enum class OriginVertical { Bottom, Top };
  enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
  enum class Origin180 { Bottom, Left, Top, Right };
  enum class Origin360 { Bottom, Right, Top, Left };

  const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
  void setSprite(std::shared_ptr<const Sprite> sprite);
  Type type() const { return type_; }
  void setType(Type type) { type_ = type; }
  FillMethod fillMethod() const { return fillMethod_; }
  void setFillMethod(FillMethod method) { fillMethod_ = method; }
  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1.
  void setFillAmount(float amount);
  int fillOrigin() const { return fillOrigin_; }
  void setFillOrigin(int origin) { fillOrigin_ = origin; }
  template <class E>
  void setFillOrigin(E origin) {
    fillOrigin_ = static_cast<int>(origin);
  }
  bool fillClockwise() const { return fillClockwise_; }
  void setFillClockwise(bool v) { fillClockwise_ = v; }
  bool preserveAspect() const { return preserveAspect_; }
  void setPreserveAspect(bool v) { preserveAspect_ = v; }
  bool fillCenter() const { return fillCenter_; }
  void setFillCenter(bool v) { fillCenter_ = v; }
  float pixelsPerUnitMultiplier() const { return ppuMultiplier_; }
  void setPixelsPerUnitMultiplier(float v);

  // The sprite's size in canvas units: its pixels scaled by the canvas's reference pixels per unit
  // over the sprite's pixels per unit.
  Vector2 nativeSize() const;
  // Sizes the element to nativeSize().
  void setNativeSize();

  std::shared_ptr<Texture> mainTexture() const override;
  void populateMesh(UIMesh& mesh) const override;

  float minSize(int axis) const override {
    (void)axis;
    return 0;
  }
  float preferredSize(int axis) const override;
  float flexibleSize(int axis) const override {
    (void)axis;
    return -1;
  }

  std::string typeName() const override { return "Image"; }

 private:
  Rect drawingRect() const;
  float pixelsPerCanvasUnit() const;
  void populateSimple(UIMesh& mesh, const Rect& r, const Rect& uv) const;
  void populateSliced(UIMesh& mesh, const Rect& r, const Rect& uv) const;
  void populateFilled(UIMesh& mesh, const Rect& r, const Rect& uv) const;
  void populateRadial(UIMesh& mesh, const Rect& r, const Rect& uv) const;

  std::shared_ptr<const Sprite> sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
  bool fillCenter_ = true;
  float ppuMultiplier_ = 1;
};

}  // namespace eng

#pragma once
// Base of everything the UI draws: a colour, whether pointers hit it, an optional material, and its
// geometry. A graphic hits a pointer anywhere inside its rectangle while raycastTarget is set (also at
// alpha 0); canvas groups and RectMask2D above it can hide it from pointers.
//
// The final vertex colour is the geometry's colour × tint × the canvas groups' alpha. `color` belongs
// to the element's look; `tint` to the components that animate it (selectable transitions, toggle
// marks), so neither overwrites the other.

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIDrawItem.h"
#include "engine/ui/UIMesh.h"

namespace eng {

class Canvas;
class Material;

class Graphic : public UIBehaviour {
 public:
  const Color& color() const { return color_; }
  void setColor(const Color& c) { color_ = c; }
  const Color& tint() const { return tint_; }
  void setTint(const Color& c) { tint_ = c; }
  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool v) { raycastTarget_ = v; }
  // Whether RectMask2D components above clip this graphic (for drawing and for pointers).
  bool maskable() const { return maskable_; }
  void setMaskable(bool v) { maskable_ = v; }
  const std::shared_ptr<Material>& material() const { return material_; }
  void setMaterial(std::shared_ptr<Material> m) { material_ = std::move(m); }

  // The nearest canvas at or above this object; null when there is none.
  Canvas* canvas() const;

  // The texture the geometry samples; null draws plain white.
  virtual std::shared_ptr<Texture> mainTexture() const { return nullptr; }
  // Triangles in the element's local space (pivot at the origin), coloured with this graphic's own
  // colours; the rectangle as one quad by default.
  virtual void populateMesh(UIMesh& mesh) const;
  // A finer hit test after the rectangle test (screen pixels); true by default.
  virtual bool raycast(Vector2 screenPoint) const {
    (void)screenPoint;
    return true;
  }

  // The geometry in canvas space with final colours, texture and material (modifiers applied).
  UIDrawItem buildDrawItem() const;

  std::string typeName() const override { return "Graphic"; }

 private:
  Color color_ = Color::white();
  Color tint_ = Color::white();
  bool raycastTarget_ = true;
  bool maskable_ = true;
  std::shared_ptr<Material> material_;
};

}  // namespace eng

/*
 * Turns a graphic into a draw item. populateMesh() supplies local geometry with the graphic's own
 * colour, then buildDrawItem() moves the vertices by the rectangle's matrix and applies tint and
 * group alpha. Without a canvas the item is still built, with sorting order 0.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/MaterialModifier.h"
#include "engine/ui/RectTransform.h"

namespace eng {

Canvas* Graphic::canvas() const {
  for (const Transform* t = &transform(); t; t = t->parent())
    if (Canvas* c = t->gameObject().getComponent<Canvas>()) return c;
  return nullptr;
}

void Graphic::populateMesh(UIMesh& mesh) const { mesh.addQuad(rectTransform().rect(), Rect(0, 0, 1, 1), color_); }

UIDrawItem Graphic::buildDrawItem() const {
  UIDrawItem item;
  item.graphic = this;
  const Canvas* c = canvas();
  item.canvas = c;
  item.sortingOrder = c ? c->renderOrder() : 0;
  item.worldSpace = c && !c->isScreenSpace();
  item.texture = mainTexture();
  // Modifiers run in component order, each receiving the previous result; the first may get null.
  std::shared_ptr<Material> m = material_;
  for (const auto& comp : gameObject().components())
    if (auto* modifier = dynamic_cast<MaterialModifier*>(comp.get())) m = modifier->getModifiedMaterial(m);
  item.material = std::move(m);

  populateMesh(item.mesh);
  const Matrix4x4& toCanvas = rectTransform().localToWorldMatrix();
  Color multiplier = tint_;
  // A tint alpha of 0.5 under a group alpha of 0.5 turns an opaque vertex into alpha 0.25.
  multiplier.a *= CanvasGroup::effectiveAlpha(gameObject());
  for (UIVertex& v : item.mesh.vertices) {
    v.position = toCanvas.multiplyPoint3x4(v.position);
    v.color = v.color * multiplier;
  }
  return item;
}

}  // namespace eng

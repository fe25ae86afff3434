/*
 * Adds ready-set parts to UI rectangles and returns them for further setup.
 */
#include "content/ui/UiBlocks.h"

#include "engine/scene/GameObject.h"

namespace content::ui {

eng::RectTransform& stretch(eng::RectTransform& parent, const std::string& name) {
  eng::RectTransform& rt = parent.addChild(name);
  rt.setAnchors({0, 0}, {1, 1});
  // Relative to the anchors: zero keeps the child at the parent's size through resizes.
  rt.setSizeDelta({0, 0});
  return rt;
}

eng::Image& image(eng::RectTransform& rt, const eng::Color& color, bool hit) {
  eng::Image& i = rt.gameObject().addComponent<eng::Image>();
  i.setColor(color);
  i.setRaycastTarget(hit);
  return i;
}

}  // namespace content::ui

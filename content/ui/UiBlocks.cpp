#include "content/ui/UiBlocks.h"

#include "engine/scene/GameObject.h"

namespace content::ui {

eng::RectTransform& stretch(eng::RectTransform& parent, const std::string& name) {
  eng::RectTransform& rt = parent.addChild(name);
  rt.setAnchors({0, 0}, {1, 1});
  rt.setSizeDelta({0, 0});
  return rt;
}

eng::RectTransform& place(eng::RectTransform& parent, const std::string& name, eng::Vector2 size,
                          eng::Vector2 position, eng::Vector2 anchor) {
  eng::RectTransform& rt = parent.addChild(name);
  rt.setAnchors(anchor, anchor);
  rt.setSizeDelta(size);
  rt.setAnchoredPosition(position);
  return rt;
}

eng::Image& image(eng::RectTransform& rt, const eng::Color& color, bool hit) {
  eng::Image& i = rt.gameObject().addComponent<eng::Image>();
  i.setColor(color);
  i.setRaycastTarget(hit);
  return i;
}

eng::Text& label(eng::RectTransform& rt, const std::string& text, float size, const eng::Color& color,
                 eng::TextAnchor alignment) {
  eng::Text& t = rt.gameObject().addComponent<eng::Text>();
  t.setText(text);
  t.setFontSize(size);
  t.setColor(color);
  t.setAlignment(alignment);
  t.setSupportRichText(true);
  t.setRaycastTarget(false);
  return t;
}

}  // namespace content::ui

/*
 * Each helper either adds a child rectangle under a given parent or puts components on a rectangle
 * the caller already has. The results are references, so calls nest: textButton() builds on
 * button(), which builds on image(), and its caption is a label() on a stretch() child. Nothing is
 * kept between calls; the scene objects hold all the state.
 */
#include "content/ui/UiBlocks.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace content::ui {

eng::RectTransform& stretch(eng::RectTransform& parent, const std::string& name, float inset) {
  eng::RectTransform& rt = parent.addChild(name);
  rt.setAnchors({0, 0}, {1, 1});
  // The size delta is added to the anchors' span, so the inset counts twice: an inset of 10 in a
  // parent 300 wide gives -20 and a child 280 wide.
  rt.setSizeDelta({0.0f - 2 * inset, 0.0f - 2 * inset});  // +0 without an inset
  return rt;
}

eng::RectTransform& place(eng::RectTransform& parent, const std::string& name, eng::Vector2 size,
                          eng::Vector2 position, eng::Vector2 anchor) {
  eng::RectTransform& rt = parent.addChild(name);
  // Two equal anchors span nothing, so the size delta set next is the child's whole size, whatever
  // the parent measures.
  rt.setAnchors(anchor, anchor);
  rt.setSizeDelta(size);
  rt.setAnchoredPosition(position);
  return rt;
}

eng::RectTransform& span(eng::RectTransform& parent, const std::string& name, eng::Vector2 anchorMin,
                         eng::Vector2 anchorMax, eng::Vector2 size, eng::Vector2 position, eng::Vector2 pivot) {
  eng::RectTransform& rt = parent.addChild(name);
  rt.setAnchors(anchorMin, anchorMax);
  rt.setPivot(pivot);
  rt.setSizeDelta(size);
  rt.setAnchoredPosition(position);
  return rt;
}

eng::RectTransform& pin(eng::RectTransform& parent, const std::string& name, eng::Vector2 size, eng::Vector2 offset,
                        eng::Vector2 corner) {
  // The corner serves as both anchors and as pivot, so the offset is measured corner to corner:
  // {-10, -10} at corner {1, 1} leaves a gap of 10 on both sides.
  return span(parent, name, corner, corner, size, offset, corner);
}

eng::Image& image(eng::RectTransform& rt, const eng::Color& color, bool hit) {
  eng::Image& i = rt.gameObject().addComponent<eng::Image>();
  i.setColor(color);
  i.setRaycastTarget(hit);
  return i;
}

eng::Image& image(eng::RectTransform& rt, const eng::Color& color, std::shared_ptr<const eng::Sprite> sprite) {
  // Without a third argument this picks the overload with `hit`, which defaults to false.
  eng::Image& i = image(rt, color);
  i.setSprite(std::move(sprite));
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

eng::RectTransform& scrollList(eng::RectTransform& view, float spacing, const eng::Color& background,
                               eng::TextAnchor alignment) {
  image(view, background, true);
  view.gameObject().addComponent<eng::RectMask2D>();
  eng::RectTransform& content = view.addChild("Content");
  // The content is as wide as the view and hangs from its top edge. With the pivot on that edge
  // too, it grows downwards as rows are added.
  content.setAnchors({0, 1}, {1, 1});
  content.setPivot({0.5f, 1});
  content.setSizeDelta({0, 0});
  auto& layout = content.gameObject().addComponent<eng::VerticalLayoutGroup>();
  layout.setSpacing(spacing);
  layout.setChildAlignment(alignment);
  // Rows keep the height they were given, so each must bring its own. Three rows of 40 with a
  // spacing of 10 make the content 140 tall.
  layout.setChildForceExpandHeight(false);
  layout.setChildControlHeight(false);
  content.gameObject().addComponent<eng::ContentSizeFitter>().setVerticalFit(
      eng::ContentSizeFitter::FitMode::PreferredSize);
  auto& scroll = view.gameObject().addComponent<eng::ScrollRect>();
  scroll.content = content;
  scroll.horizontal = false;
  return content;
}

eng::Button& button(eng::RectTransform& rt, const eng::Color& color) {
  image(rt, color, true);
  return rt.gameObject().addComponent<eng::Button>();
}

eng::Button& textButton(eng::RectTransform& rt, const std::string& text, float fontSize, const eng::Color& color,
                        const eng::Color& textColor) {
  eng::Button& b = button(rt, color);
  // The caption gets its own child over the full button, and as a label it lets presses through to
  // the image below.
  label(stretch(rt, "Label"), text, fontSize, textColor);
  return b;
}

}  // namespace content::ui

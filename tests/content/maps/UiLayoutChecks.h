#pragma once
// Layout checks of a scene's canvas as a player would see it, in screen pixels: the panels placed on
// the canvas (its direct children that are shown) must not overlap one another, except those that
// cover the whole canvas (shades of modal panels and fades); inside each panel, the text as drawn must
// not overlap other text or pictures, nor leave its panel; and no label may lose lines to its
// rectangle. Each check returns one line per fault found (empty: none).

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/TextFormat.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace balsa::test {

struct Box {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  float width() const { return x1 - x0; }
  float height() const { return y1 - y0; }
  // Overlap area beyond a rounding pixel's worth on each side; touching edges do not count.
  bool overlaps(const Box& o) const {
    return std::min(x1, o.x1) - std::max(x0, o.x0) > 1.0f && std::min(y1, o.y1) - std::max(y0, o.y0) > 1.0f;
  }
  bool inside(const Box& o) const { return x0 >= o.x0 - 1 && y0 >= o.y0 - 1 && x1 <= o.x1 + 1 && y1 <= o.y1 + 1; }
  std::string text() const {
    return "(" + eng::text::formatF(x0, 0) + ", " + eng::text::formatF(y0, 0) + ")-(" + eng::text::formatF(x1, 0) +
           ", " + eng::text::formatF(y1, 0) + ")";
  }
};

inline Box screenBox(const eng::RectTransform& rt) {
  const auto corners = rt.worldCorners();
  Box b{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const auto& c : corners) {
    b.x0 = std::min(b.x0, c.x);
    b.y0 = std::min(b.y0, c.y);
    b.x1 = std::max(b.x1, c.x);
    b.y1 = std::max(b.y1, c.y);
  }
  return b;
}

// Where the label's glyphs are drawn; empty (zero size) for a label without visible text.
inline Box drawnBox(const eng::Text& text) {
  const eng::TextLayout& layout = text.layout();
  if (layout.lines.empty()) return {};
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const auto& line : layout.lines) {
    if (line.width <= 0) continue;
    x0 = std::min(x0, line.x);
    x1 = std::max(x1, line.x + line.width);
    y0 = std::min({y0, line.top, line.top - line.height});
    y1 = std::max({y1, line.top, line.top - line.height});
  }
  if (x1 < x0) return {};
  const eng::Transform& t = text.transform();
  const eng::Vector3 a = t.transformPoint({x0, y0, 0});
  const eng::Vector3 b = t.transformPoint({x1, y1, 0});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// The part of `b` a scroll list's mask lets through; nullopt when it hides all of it.
inline std::optional<Box> unmasked(const eng::GameObject& object, Box b) {
  for (const eng::Transform* t = object.transform().parent(); t; t = t->parent()) {
    if (!t->gameObject().getComponent<eng::RectMask2D>()) continue;
    const Box mask = screenBox(dynamic_cast<const eng::RectTransform&>(*t));
    if (!b.overlaps(mask)) return std::nullopt;
    b = {std::max(b.x0, mask.x0), std::max(b.y0, mask.y0), std::min(b.x1, mask.x1), std::min(b.y1, mask.y1)};
  }
  return b;
}

inline std::string pathOf(const eng::GameObject& object) {
  std::string path = object.name();
  for (const eng::Transform* t = object.transform().parent(); t; t = t->parent())
    path = t->gameObject().name() + "/" + path;
  return path;
}

inline bool coversParent(const eng::RectTransform& rt) {
  return rt.anchorMin() == eng::Vector2(0, 0) && rt.anchorMax() == eng::Vector2(1, 1) &&
         rt.sizeDelta() == eng::Vector2(0, 0);
}

// The shown direct children of the canvas that do not cover it whole.
inline std::vector<eng::RectTransform*> panels(const eng::RectTransform& canvas) {
  const Box whole = screenBox(canvas);
  std::vector<eng::RectTransform*> out;
  for (std::size_t i = 0; i < canvas.childCount(); ++i) {
    auto* rt = dynamic_cast<eng::RectTransform*>(&canvas.child(i));
    if (!rt || !rt->gameObject().activeInHierarchy()) continue;
    const Box b = screenBox(*rt);
    const bool covers = b.width() >= whole.width() - 1 && b.height() >= whole.height() - 1;
    if (!covers) out.push_back(rt);
  }
  return out;
}

inline std::vector<std::string> overlappingPanels(const eng::RectTransform& canvas) {
  std::vector<std::string> faults;
  const std::vector<eng::RectTransform*> shown = panels(canvas);
  const Box whole = screenBox(canvas);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const Box a = screenBox(*shown[i]);
    if (!a.inside(whole)) faults.push_back(shown[i]->gameObject().name() + " " + a.text() + " leaves the screen");
    for (std::size_t j = i + 1; j < shown.size(); ++j)
      if (a.overlaps(screenBox(*shown[j])))
        faults.push_back(shown[i]->gameObject().name() + " " + a.text() + " overlaps " +
                         shown[j]->gameObject().name() + " " + screenBox(*shown[j]).text());
  }
  return faults;
}

// Inside `panel`: shown text against shown text and pictures (images that do not cover their parent,
// and are neither the text's own background nor the panel's), and text leaving the panel.
inline std::vector<std::string> overlappingContent(const eng::RectTransform& panel) {
  std::vector<std::string> faults;
  const Box bounds = screenBox(panel);
  std::vector<std::pair<const eng::Text*, Box>> texts;
  for (const eng::Text* t : panel.gameObject().getComponentsInChildren<eng::Text>()) {
    if (!t->enabled() || t->visibleText().empty()) continue;
    const Box drawn = drawnBox(*t);
    if (drawn.width() <= 0) continue;
    const std::optional<Box> shown = unmasked(t->gameObject(), drawn);
    if (!shown) continue;
    const Box b = *shown;
    if (!b.inside(bounds)) faults.push_back(pathOf(t->gameObject()) + " '" + t->text() + "' leaves its panel");
    texts.emplace_back(t, b);
  }
  for (std::size_t i = 0; i < texts.size(); ++i)
    for (std::size_t j = i + 1; j < texts.size(); ++j)
      if (texts[i].second.overlaps(texts[j].second))
        faults.push_back(pathOf(texts[i].first->gameObject()) + " '" + texts[i].first->text() + "' overlaps " +
                         pathOf(texts[j].first->gameObject()) + " '" + texts[j].first->text() + "'");
  for (const eng::Image* image : panel.gameObject().getComponentsInChildren<eng::Image>()) {
    if (!image->enabled() || &image->gameObject() == &panel.gameObject() || coversParent(image->rectTransform()))
      continue;
    const std::optional<Box> shown = unmasked(image->gameObject(), screenBox(image->rectTransform()));
    if (!shown) continue;
    const Box b = *shown;
    for (const auto& [text, box] : texts) {
      bool background = false;  // an image the text sits on
      for (const eng::Transform* t = text->transform().parent(); t && !background; t = t->parent())
        background = t == &image->transform();
      if (!background && box.overlaps(b))
        faults.push_back(pathOf(text->gameObject()) + " '" + text->text() + "' overlaps the picture " +
                         pathOf(image->gameObject()));
    }
  }
  return faults;
}

inline std::vector<std::string> overlappingContentOfPanels(const eng::RectTransform& canvas) {
  std::vector<std::string> faults;
  for (const eng::RectTransform* panel : panels(canvas)) {
    auto more = overlappingContent(*panel);
    faults.insert(faults.end(), more.begin(), more.end());
  }
  return faults;
}

// Labels under `root` (hidden ones too when asked) whose lines do not all fit their rectangle.
inline std::vector<std::string> cutTexts(const eng::GameObject& root, bool includeHidden) {
  std::vector<std::string> faults;
  for (const eng::Text* t : root.getComponentsInChildren<eng::Text>(includeHidden)) {
    if (t->visibleText().empty()) continue;
    const eng::Rect r = t->rectTransform().rect();
    const float needed = t->preferredHeight();
    if (needed > r.height + 0.5f)
      faults.push_back(pathOf(t->gameObject()) + " '" + t->text() + "' needs " + eng::text::formatF(needed, 1) +
                       " of height in " + eng::text::formatF(r.width, 0) + "x" + eng::text::formatF(r.height, 0));
  }
  return faults;
}

inline std::string lines(const std::vector<std::string>& faults) {
  std::string out;
  for (const auto& f : faults) out += f + "\n";
  return out;
}

}  // namespace balsa::test

#include "content/session/MissionUi.h"

#include <utility>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/TextAnchor.h"

namespace content::missionui {

namespace {

constexpr eng::Color kButton{0.98f, 0.76f, 0.25f, 1};
constexpr eng::Color kButtonText{0.08f, 0.1f, 0.14f, 1};
constexpr eng::Vector2 kButtonSize{360, 96};

}  // namespace

std::unique_ptr<eng::GameObject> canvasRoot(const std::string& name, int sortingOrder) {
  auto root = std::make_unique<eng::GameObject>(name);
  root->useTransform<eng::RectTransform>();
  root->addComponent<eng::Canvas>().setSortingOrder(sortingOrder);
  eng::CanvasScaler& scaler = root->addComponent<eng::CanvasScaler>();
  scaler.setReferenceResolution({1920, 1080});
  // The whole 1920 × 1080 layout fits every screen: a wider one gains room at the sides, a
  // squarer one at the top and bottom, and nothing shrinks into its neighbour.
  scaler.setScreenMatchMode(eng::CanvasScaler::ScreenMatchMode::Expand);
  return root;
}

eng::RectTransform& place(eng::RectTransform& parent, const std::string& name, eng::Vector2 anchorMin,
                          eng::Vector2 anchorMax, eng::Vector2 size, eng::Vector2 position, eng::Vector2 pivot) {
  eng::RectTransform& rt = parent.addChild(name);
  rt.setAnchors(anchorMin, anchorMax);
  rt.setPivot(pivot);
  rt.setSizeDelta(size);
  rt.setAnchoredPosition(position);
  return rt;
}

eng::RectTransform& fill(eng::RectTransform& parent, const std::string& name) {
  return place(parent, name, {0, 0}, {1, 1}, {0, 0}, {0, 0});
}

eng::Image& image(eng::RectTransform& rt, const eng::Color& color) {
  eng::Image& i = rt.gameObject().addComponent<eng::Image>();
  i.setColor(color);
  i.setRaycastTarget(false);
  return i;
}

eng::Text& label(eng::RectTransform& rt, float size, const eng::Color& color, const std::string& text) {
  eng::Text& t = rt.gameObject().addComponent<eng::Text>();
  t.setFontSize(size);
  t.setColor(color);
  t.setAlignment(eng::TextAnchor::MiddleCenter);
  t.setRaycastTarget(false);
  t.setText(text);
  return t;
}

eng::Button& button(eng::RectTransform& parent, const std::string& name, eng::Vector2 position,
                    const std::string& caption, std::function<void()> onClick) {
  eng::RectTransform& rt = place(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, kButtonSize, position);
  image(rt, kButton).setRaycastTarget(true);
  eng::Button& b = rt.gameObject().addComponent<eng::Button>();
  b.onClick.add(std::move(onClick));
  label(fill(rt, "Text"), 40, kButtonText, caption).setFontStyle(eng::Text::FontStyle::Bold);
  return b;
}

}  // namespace content::missionui

#include "content/session/MissionUi.h"

#include <utility>

#include "content/ui/UiBlocks.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace content::missionui {

namespace {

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

eng::Button& button(eng::RectTransform& parent, const std::string& name, eng::Vector2 position,
                    const std::string& caption, std::function<void()> onClick) {
  eng::RectTransform& rt = ui::place(parent, name, kButtonSize, position);
  eng::Button& b = ui::button(rt, ui::kGold);
  b.onClick.add(std::move(onClick));
  ui::label(ui::stretch(rt, "Text"), caption, 40, kButtonText).setFontStyle(eng::Text::FontStyle::Bold);
  return b;
}

}  // namespace content::missionui

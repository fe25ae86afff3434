/*
 * Builds the flight HUD's mission widgets: the minimap, the stunt panel with its step rows and
 * help picture, and three counters. Each builder makes a root without a canvas, adds the game
 * component that drives the widget, and fills that component's fields with the images, labels and
 * glyph objects it will change. registerMissionWidgets stores the builders under their names; the
 * stunt panel's builder also keeps a shared map of maneuver pictures. Marker and step-row
 * templates are handed straight to the components that use them, not registered.
 */
#include "content/session/MissionWidgets.h"

#include <map>
#include <memory>
#include <string>

#include "content/session/ManeuverPictures.h"
#include "content/session/MissionUi.h"
#include "content/ui/UiBlocks.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Resources.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "game/session/VXUIAerobatics.h"
#include "game/session/VXUIBallonPop.h"
#include "game/session/VXUIManeuverDebug.h"
#include "game/session/VXUIMissionMinimap.h"
#include "game/session/VXUIRingChase.h"

namespace content {
namespace {

using ManeuverHelpPictures = std::map<ManeuverType, std::shared_ptr<const eng::Sprite>>;

using eng::Color;
using eng::Vector2;
using namespace missionui;
using namespace ui;

constexpr Color kBack{0.06f, 0.09f, 0.13f, 0.7f};
constexpr Color kMapGround{0.25f, 0.45f, 0.25f, 0.75f};
constexpr Color kArrow{0.45f, 0.85f, 1, 1};
constexpr Color kTick{0.3f, 0.9f, 0.4f, 1};
constexpr float kMapSize = 280;  // reference pixels
// The stunt panel fills the HUD's mission band: the maneuver, its count, the aircraft's attitude and
// the help picture on the left, the steps (up to the Cuban eight's nine) on the right.
constexpr Vector2 kStuntPanel{560, 270};
constexpr float kStuntColumn = 270;  // left edge of the step list
// Nine rows of 26 with eight gaps of 2 take 250 units, exactly the step list's height (270 less
// 20), so a taller row or wider gap would push the ninth step out.
constexpr float kRowHeight = 26;
constexpr float kRowSpacing = 2;

// Arrow glyphs by attitude, in the order of the stunt panel's arrow fields.
constexpr const char* kUp = "\u2191";
constexpr const char* kDown = "\u2193";
constexpr const char* kLeft = "\u2190";
constexpr const char* kRight = "\u2192";
constexpr const char* kForward = "\u25CF";
constexpr const char* kUpsideDown = "\u21BB";
// This glyph and the next appear only in step rows; the panel's attitude display has just the six
// before them.
constexpr const char* kAnyTurn = "\u2194";
constexpr const char* kAnyInclination = "\u2195";

// Unlike canvasRoot, this adds no Canvas, so the widget shows only once it is placed under one.
std::unique_ptr<eng::GameObject> widgetRoot(const std::string& name, Vector2 size) {
  auto root = std::make_unique<eng::GameObject>(name);
  eng::RectTransform& rt = root->useTransform<eng::RectTransform>();
  rt.setSizeDelta(size);
  return root;
}

// The text is 80% of the box, so a 24-unit glyph is set at 19.2. The object is returned, not the
// label, because the components' arrow fields take whole objects.
eng::GameObject& glyph(eng::RectTransform& parent, const std::string& name, const char* text, float size,
                       Vector2 position) {
  eng::RectTransform& rt = span(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {size, size}, position);
  label(rt, text, size * 0.8f, kArrow);
  return rt.gameObject();
}

std::unique_ptr<eng::GameObject> minimap() {
  auto root = widgetRoot(kMissionMinimap, {kMapSize, kMapSize});
  auto& area = static_cast<eng::RectTransform&>(root->transform());
  image(area, kMapGround);
  auto& map = root->addComponent<VXUIMissionMinimap>();
  // The area serves as both background and measure of the map; the markers' parent stretches over
  // it, so the two share one rectangle.
  map.minimapRect = area;
  map.targetContent = stretch(area, "Targets");
  map.targetPrefab = std::make_shared<eng::Prefab>("MinimapTarget", [] {
    auto marker = widgetRoot("MinimapTarget", {14, 14});
    image(static_cast<eng::RectTransform&>(marker->transform()), kGold);
    return marker;
  });
  eng::RectTransform& plane = span(area, "Plane", {0.5f, 0.5f}, {0.5f, 0.5f}, {30, 30}, {0, 0});
  label(plane, "\u25B2", 30, kText);  // points up before the heading turn
  map.plane = plane;
  return root;
}

std::unique_ptr<eng::GameObject> stepRow() {
  // The same 276 units as the step list's width: 560 less the 270 column and a margin of 14. The
  // arrow's place below is worked out from this width too, so the three must change together.
  auto root = widgetRoot("ManeuverStep", {kStuntPanel.x - kStuntColumn - 14, kRowHeight});
  auto& rt = static_cast<eng::RectTransform&>(root->transform());
  // The list's layout group controls its children's height, so the row's height comes from this
  // element and not from the size given to its root.
  root->addComponent<eng::LayoutElement>().setPreferredHeight(kRowHeight);
  auto& item = root->addComponent<VXUIManeuverListItem>();
  // Arrow, then the direction's name, then the tick.
  item.label = label(span(rt, "Label", {0, 0}, {1, 1}, {-70, 0}, {5, 0}), "", 20, kText);
  item.label->setAlignment(eng::TextAnchor::MiddleLeft);
  // Measured from the row's left edge, the arrow takes 2 to 26, the label 40 to 246 and the tick
  // 253 to 271, so none of them overlap.
  eng::RectTransform& tick = span(rt, "Done", {1, 0.5f}, {1, 0.5f}, {18, 18}, {-14, 0});
  item.imageDone = image(tick, kTick);
  const Vector2 at{-(kStuntPanel.x - kStuntColumn - 14) / 2 + 14, 0};
  // All eight arrows lie on this one spot, so a row reads properly only with a single one active.
  item.arrowUp = glyph(rt, "ArrowUp", kUp, 24, at);
  item.arrowDown = glyph(rt, "ArrowDown", kDown, 24, at);
  item.arrowLeft = glyph(rt, "ArrowLeft", kLeft, 24, at);
  item.arrowRight = glyph(rt, "ArrowRight", kRight, 24, at);
  item.arrowForward = glyph(rt, "ArrowForward", kForward, 24, at);
  item.arrowUpsideDown = glyph(rt, "ArrowUpsideDown", kUpsideDown, 24, at);
  item.arrowAnyturn = glyph(rt, "ArrowAnyTurn", kAnyTurn, 24, at);
  item.arrowAnyInclination = glyph(rt, "ArrowAnyInclination", kAnyInclination, 24, at);
  return root;
}

std::unique_ptr<eng::GameObject> stuntPanel(const ManeuverHelpPictures& pictures) {
  auto root = widgetRoot(kMissionStuntPanel, kStuntPanel);
  auto& rt = static_cast<eng::RectTransform&>(root->transform());
  image(rt, kBack);
  auto& panel = root->addComponent<VXUIManeuverDebug>();
  const Vector2 topLeft{0, 1};
  panel.labelManeuverName =
      label(span(rt, "ManeuverName", topLeft, topLeft, {kStuntColumn - 20, 40}, {14, -10}, {0, 1}), "", 28, kText);
  panel.labelManeuverName->setAlignment(eng::TextAnchor::MiddleLeft);
  panel.textStunts = label(span(rt, "Count", topLeft, topLeft, {110, 40}, {14, -52}, {0, 1}), "", 28, kGold);
  panel.textStunts->setAlignment(eng::TextAnchor::MiddleLeft);
  // The six attitude glyphs are stacked in this box, to the right of the count, which ends at 124.
  eng::RectTransform& attitude = span(rt, "Attitude", topLeft, topLeft, {44, 44}, {150, -50}, {0, 1});
  panel.arrowUp = glyph(attitude, "ArrowUp", kUp, 40, {0, 0});
  panel.arrowDown = glyph(attitude, "ArrowDown", kDown, 40, {0, 0});
  panel.arrowLeft = glyph(attitude, "ArrowLeft", kLeft, 40, {0, 0});
  panel.arrowRight = glyph(attitude, "ArrowRight", kRight, 40, {0, 0});
  panel.arrowForward = glyph(attitude, "ArrowForward", kForward, 40, {0, 0});
  panel.arrowUpsideDown = glyph(attitude, "ArrowUpsideDown", kUpsideDown, 40, {0, 0});
  // The anchors span the whole panel, so the size is what is taken off it: 284 in width, with the
  // centre moved 128 to the right. That puts the list from 270 to 546 across the 560-unit panel.
  eng::RectTransform& list = span(rt, "Steps", {0, 0}, {1, 1}, {-kStuntColumn - 14, -20}, {(kStuntColumn - 14) / 2, 0});
  auto& layout = list.gameObject().addComponent<eng::VerticalLayoutGroup>();
  layout.setChildControlHeight(true);
  layout.setChildControlWidth(true);
  // Without this, a maneuver of few steps would have its rows spread over the whole height of the
  // list.
  layout.setChildForceExpandHeight(false);
  layout.setSpacing(kRowSpacing);
  panel.listContent = list;
  panel.prefabItemList = std::make_shared<eng::Prefab>("ManeuverStep", stepRow);
  // Bottom left, beside the help button the HUD puts at the panel's bottom-left corner.
  eng::RectTransform& helpRt = span(rt, "Help", {0, 0}, {0, 0}, {180, 150}, {10, 10}, {0, 0});
  auto& help = helpRt.gameObject().addComponent<VXUIManouverStuntHelp>();
  // The icon keeps 180 × 120 above the name line, the same 3:2 shape as the 192 × 128 pictures, so
  // they are not distorted.
  help.icon = image(span(helpRt, "Icon", {0, 0}, {1, 1}, {0, -30}, {0, 15}), Color::white());
  help.labelName = label(span(helpRt, "Name", {0, 0}, {1, 0}, {0, 28}, {0, 14}), "", 20, kText);
  // at() throws for a type without an entry, so the map must already hold every type but None, as
  // the registered builder ensures.
  for (ManeuverType type : eng::text::enumValues<ManeuverType>())
    if (type != ManeuverType::None) help.lstStunts.push_back({type, pictures.at(type)});
  panel.stuntHelp = help;
  return root;
}

// The component type and the text field to fill are both parameters, since the three counters
// differ only in these, their name and their icon.
template <class Counter>
std::unique_ptr<eng::GameObject> counter(const char* name, const char* icon, eng::Ref<eng::Text> Counter::*field) {
  auto root = widgetRoot(name, {260, 80});
  auto& rt = static_cast<eng::RectTransform&>(root->transform());
  image(rt, kBack);
  // The icon spans 10 to 80 from the left and the count 85 to 255 of the 260 units.
  label(span(rt, "Icon", {0, 0.5f}, {0, 0.5f}, {70, 70}, {45, 0}), icon, 52, kGold);
  auto& c = root->addComponent<Counter>();
  c.*field = label(span(rt, "Count", {0, 0}, {1, 1}, {-90, 0}, {40, 0}), "", 44, kText);
  return root;
}

}  // namespace

void registerMissionWidgets(eng::Resources& resources) {
  resources.addPrefab(kMissionMinimap, minimap);
  // Drawn when the first stunt panel is made and shared by every later copy.
  auto pictures = std::make_shared<ManeuverHelpPictures>();
  // The builder's own shared pointer keeps the map alive after registration returns.
  resources.addPrefab(kMissionStuntPanel, [pictures] {
    if (pictures->empty())
      for (ManeuverType type : eng::text::enumValues<ManeuverType>())
        if (type != ManeuverType::None) (*pictures)[type] = maneuverPicture(type);
    return stuntPanel(*pictures);
  });
  resources.addPrefab(kMissionBallonsCounter,
                      [] { return counter<VXUIBallonPop>(kMissionBallonsCounter, "\u25CF", &VXUIBallonPop::textQtde); });
  resources.addPrefab(kMissionAerobaticsCounter, [] {
    return counter<VXUIAerobatics>(kMissionAerobaticsCounter, "\u2229", &VXUIAerobatics::textCheckpoints);
  });
  resources.addPrefab(kMissionRingChaseCounter, [] {
    return counter<VXUIRingChase>(kMissionRingChaseCounter, "\u25EF", &VXUIRingChase::textCheckpoints);
  });
}

}  // namespace content

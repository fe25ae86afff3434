/*
 * Builds the HUD's mission widgets in code and registers them as factories. Each widget is a sized
 * root without a canvas of its own, so it draws only when placed under one. The builders create
 * the child graphics and store references to them in the widget's component. The minimap and the
 * stunt panel also carry a nested prefab, for target markers and step rows, that is built on
 * demand rather than here.
 */
#include "content/session/MissionWidgets.h"

#include <memory>
#include <string>

#include "content/session/MissionUi.h"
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

using eng::Color;
using eng::Vector2;
using namespace missionui;

constexpr Color kBack{0.06f, 0.09f, 0.13f, 0.7f};
constexpr Color kMapGround{0.25f, 0.45f, 0.25f, 0.75f};
constexpr Color kPlane{1, 1, 1, 1};
constexpr Color kTarget{0.98f, 0.76f, 0.25f, 1};
constexpr Color kText{1, 1, 1, 1};
constexpr Color kArrow{0.45f, 0.85f, 1, 1};
constexpr Color kTick{0.3f, 0.9f, 0.4f, 1};
constexpr float kMapSize = 280;  // reference pixels
constexpr float kRowHeight = 44;

// Arrow glyphs by attitude, in the order of the stunt panel's arrow fields.
constexpr const char* kUp = "\u2191";
constexpr const char* kDown = "\u2193";
constexpr const char* kLeft = "\u2190";
constexpr const char* kRight = "\u2192";
constexpr const char* kForward = "\u25CF";
constexpr const char* kUpsideDown = "\u21BB";
constexpr const char* kAnyTurn = "\u2194";
constexpr const char* kAnyInclination = "\u2195";

std::unique_ptr<eng::GameObject> widgetRoot(const std::string& name, Vector2 size) {
  auto root = std::make_unique<eng::GameObject>(name);
  eng::RectTransform& rt = root->useTransform<eng::RectTransform>();
  rt.setSizeDelta(size);
  return root;
}

// A square box with its arrow at 80% of the box size, so that the character fits inside: a box of
// 36 gets a font size of 28.8.
eng::GameObject& glyph(eng::RectTransform& parent, const std::string& name, const char* text, float size,
                       Vector2 position) {
  eng::RectTransform& rt = place(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {size, size}, position);
  label(rt, size * 0.8f, kArrow, text);
  return rt.gameObject();
}

std::unique_ptr<eng::GameObject> minimap() {
  auto root = widgetRoot(kMissionMinimap, {kMapSize, kMapSize});
  auto& area = static_cast<eng::RectTransform&>(root->transform());
  image(area, kMapGround);
  auto& map = root->addComponent<VXUIMissionMinimap>();
  map.minimapRect = area;
  // Markers have a holder of their own, created before the plane, so the plane stays the later
  // sibling and is drawn over them.
  map.targetContent = fill(area, "Targets");
  // The lambda captures nothing, so the prefab can be instantiated long after this builder has
  // returned.
  map.targetPrefab = std::make_shared<eng::Prefab>("MinimapTarget", [] {
    auto marker = widgetRoot("MinimapTarget", {14, 14});
    image(static_cast<eng::RectTransform&>(marker->transform()), kTarget);
    return marker;
  });
  // The default centre pivot lets the symbol turn on the spot when the heading is applied.
  eng::RectTransform& plane = place(area, "Plane", {0.5f, 0.5f}, {0.5f, 0.5f}, {30, 30}, {0, 0});
  label(plane, 30, kPlane, "\u25B2");  // points up before the heading turn
  map.plane = plane;
  return root;
}

std::unique_ptr<eng::GameObject> stepRow() {
  auto root = widgetRoot("ManeuverStep", {320, kRowHeight});
  auto& rt = static_cast<eng::RectTransform&>(root->transform());
  // The list in stuntPanel controls its children's heights, so the row's own size is not enough:
  // this preferred height is what keeps it at 44.
  root->addComponent<eng::LayoutElement>().setPreferredHeight(kRowHeight);
  auto& item = root->addComponent<VXUIManeuverListItem>();
  // The label is 120 narrower than the row, which keeps space on the right for the arrow and the
  // tick.
  item.label = label(place(rt, "Label", {0, 0}, {1, 1}, {-120, 0}, {10, 0}), 28, kText);
  item.label->setAlignment(eng::TextAnchor::MiddleLeft);
  eng::RectTransform& tick = place(rt, "Done", {1, 0.5f}, {1, 0.5f}, {30, 30}, {-20, 0});
  item.imageDone = image(tick, kTick);
  // All eight arrows share this spot, so the row is readable only with one of them active. The
  // choice is not made here.
  const Vector2 at{110, 0};
  item.arrowUp = glyph(rt, "ArrowUp", kUp, 36, at);
  item.arrowDown = glyph(rt, "ArrowDown", kDown, 36, at);
  item.arrowLeft = glyph(rt, "ArrowLeft", kLeft, 36, at);
  item.arrowRight = glyph(rt, "ArrowRight", kRight, 36, at);
  item.arrowForward = glyph(rt, "ArrowForward", kForward, 36, at);
  item.arrowUpsideDown = glyph(rt, "ArrowUpsideDown", kUpsideDown, 36, at);
  item.arrowAnyturn = glyph(rt, "ArrowAnyTurn", kAnyTurn, 36, at);
  item.arrowAnyInclination = glyph(rt, "ArrowAnyInclination", kAnyInclination, 36, at);
  return root;
}

std::unique_ptr<eng::GameObject> stuntPanel() {
  auto root = widgetRoot(kMissionStuntPanel, {360, 520});
  auto& rt = static_cast<eng::RectTransform&>(root->transform());
  image(rt, kBack);
  auto& panel = root->addComponent<VXUIManeuverDebug>();
  // Measured from the panel's top edge, the name takes 5 to 55, the count 55 to 95 and the
  // attitude box 100 to 160. Moving one means moving those below it.
  panel.labelManeuverName = label(place(rt, "ManeuverName", {0, 1}, {1, 1}, {0, 50}, {0, -30}), 34, kText);
  panel.textStunts = label(place(rt, "Count", {0, 1}, {1, 1}, {0, 40}, {0, -75}), 30, kTarget);
  eng::RectTransform& attitude = place(rt, "Attitude", {0.5f, 1}, {0.5f, 1}, {60, 60}, {0, -130});
  // Six arrows stacked in one place, again meant to show one at a time. The two "any" arrows exist
  // only in the step rows.
  panel.arrowUp = glyph(attitude, "ArrowUp", kUp, 56, {0, 0});
  panel.arrowDown = glyph(attitude, "ArrowDown", kDown, 56, {0, 0});
  panel.arrowLeft = glyph(attitude, "ArrowLeft", kLeft, 56, {0, 0});
  panel.arrowRight = glyph(attitude, "ArrowRight", kRight, 56, {0, 0});
  panel.arrowForward = glyph(attitude, "ArrowForward", kForward, 56, {0, 0});
  panel.arrowUpsideDown = glyph(attitude, "ArrowUpsideDown", kUpsideDown, 56, {0, 0});
  // Stretched with a height of -260, the list is 520 - 260 = 260 high; shifted down by 70, it
  // starts 200 below the panel's top and ends 60 above its bottom.
  eng::RectTransform& list = place(rt, "Steps", {0, 0}, {1, 1}, {-20, -260}, {0, -70});
  auto& layout = list.gameObject().addComponent<eng::VerticalLayoutGroup>();
  layout.setChildControlHeight(true);
  layout.setChildControlWidth(true);
  // Without this, a few rows would be stretched to fill the list. Five rows take 5 × 44 + 4 × 4 =
  // 236 of the 260 units, and a sixth brings the total to 284.
  layout.setChildForceExpandHeight(false);
  layout.setSpacing(4);
  panel.listContent = list;
  panel.prefabItemList = std::make_shared<eng::Prefab>("ManeuverStep", stepRow);
  // Hangs outside the panel: anchored to the top right corner with its centre 110 further right
  // and 200 wide, it begins 10 units past the edge.
  eng::RectTransform& helpRt = place(rt, "Help", {1, 1}, {1, 1}, {200, 240}, {110, -120});
  auto& help = helpRt.gameObject().addComponent<VXUIManouverStuntHelp>();
  // The icon takes the upper 200 of the 240 units and the name the lower 40. White leaves a
  // picture's own colours unchanged.
  help.icon = image(place(helpRt, "Icon", {0, 0}, {1, 1}, {0, -40}, {0, 20}), Color::white());
  help.labelName = label(place(helpRt, "Name", {0, 0}, {1, 0}, {0, 40}, {0, 20}), 24, kText);
  // Lists every real maneuver type with a null second value, so a type added to the enum gets its
  // entry without a change here.
  for (ManeuverType type : eng::text::enumValues<ManeuverType>())
    if (type != ManeuverType::None) help.lstStunts.push_back({type, nullptr});
  panel.stuntHelp = help;
  return root;
}

// One layout for three counters. The component types share no field name for their text, so the
// caller passes a pointer to the member that is to receive the label.
template <class Counter>
std::unique_ptr<eng::GameObject> counter(const char* name, const char* icon, eng::Ref<eng::Text> Counter::*field) {
  auto root = widgetRoot(name, {260, 80});
  auto& rt = static_cast<eng::RectTransform&>(root->transform());
  image(rt, kBack);
  label(place(rt, "Icon", {0, 0.5f}, {0, 0.5f}, {70, 70}, {45, 0}), 52, kTarget, icon);
  auto& c = root->addComponent<Counter>();
  // The icon covers 10 to 80 from the left edge. The count is 260 - 90 = 170 wide and shifted by
  // 40, so it covers 85 to 255 and clears the icon by 5.
  c.*field = label(place(rt, "Count", {0, 0}, {1, 1}, {-90, 0}, {40, 0}), 44, kText);
  return root;
}

}  // namespace

void registerMissionWidgets(eng::Resources& resources) {
  resources.addPrefab(kMissionMinimap, minimap);
  resources.addPrefab(kMissionStuntPanel, stuntPanel);
  // A factory takes no arguments, so each counter is wrapped in a lambda that supplies its name,
  // symbol and text field.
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

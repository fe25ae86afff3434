/*
 * Builds the stick-mode panel as a tree of UI objects with one config component on its root.
 * Helpers create the mode buttons, the stick labels and the curve columns, and store references to
 * their parts in that component's lists, where position carries the meaning: markers go in by
 * mode, curves and sliders by control. Input runs the other way, from a button or slider listener
 * to the component, with just that number. The component is therefore added before the helpers
 * run.
 */
#include "content/session/ControllerConfigPanel.h"

#include <array>
#include <string>

#include "content/ui/UiBlocks.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/session/UILineCurve.h"
#include "game/session/VXUIControllerConfig.h"

namespace content {
namespace {

using eng::Vector2;

using namespace content::ui;

// Layout in reference pixels (1920 × 1080), from the window's centre unless said otherwise.
constexpr Vector2 kWindowSize{1500, 960};
constexpr Vector2 kModeButton{220, 80};
constexpr float kModeRowY = 330;
constexpr float kModeSpread = 250;
constexpr float kStickY = 110;
constexpr float kStickX = 420;
constexpr float kStickBox = 170;
constexpr float kCurveRowY = -220;
constexpr float kCurveBox = 170;
constexpr float kCurveSpread = 320;
constexpr Vector2 kSlider{220, 36};
constexpr Vector2 kCloseButton{260, 76};

// The index is the control's number in the curve and slider lists and in exponentialChange;
// reordering the names would relabel the columns without moving their controls.
constexpr std::array<const char*, 4> kControlNames{"Throttle", "Pitch", "Roll", "Yaw"};

constexpr float kButtonFont = 32;

// A prefab of one accent-coloured rectangle, given as a function that builds it. curveColumn makes
// a separate prefab for each curve.
std::shared_ptr<const eng::Prefab> segmentModel() {
  return std::make_shared<eng::Prefab>("CurveSegment", [] {
    auto root = std::make_unique<eng::GameObject>("CurveSegment");
    root->useTransform<eng::RectTransform>();
    image(root->useTransform<eng::RectTransform>(), kAccent);
    return root;
  });
}

// ---- parts ----

void modeButtons(eng::RectTransform& window, VXUIControllerConfig& config) {
  for (int mode = 1; mode <= 4; ++mode) {
    // Centred on 2.5, the middle of 1 to 4: x is -375, -125, 125 and 375, which leaves 30 units
    // between buttons 220 wide.
    const float x = (static_cast<float>(mode) - 2.5f) * kModeSpread;
    eng::Button& b = textButton(place(window, "ButtonMode" + std::to_string(mode), kModeButton, {x, kModeRowY}),
                                "MODE " + std::to_string(mode), kButtonFont);
    // The marker: an accent bar under the chosen mode's button.
    eng::RectTransform& marker = place(b.rectTransform(), "Selected", {kModeButton.x, 8}, {0, -6}, {0.5f, 0});
    image(marker, kAccent);
    marker.gameObject().setActive(false);
    // Added in mode order, so the marker of mode 1 is at index 0 and that of mode 4 at index 3.
    // All start hidden, since building the panel chooses no mode.
    config.lstSelected.emplace_back(marker.gameObject());
    // The mode is captured by value because the loop variable is gone by the time a click arrives.
    b.onClick.add([target = eng::Ref<VXUIControllerConfig>(config), mode] {
      if (VXUIControllerConfig* c = target.get()) c->selectMode(mode);
    });
  }
}

// A stick's box with a cross and its four direction labels (up, down, left, right).
void stickLabels(eng::RectTransform& window, const std::string& name, float x,
                 std::array<eng::Ref<eng::Text>, 4>& labels) {
  eng::RectTransform& box = place(window, name, {kStickBox, kStickBox}, {x, kStickY});
  image(box, kWell);
  image(place(box, "Vertical", {4, kStickBox}, {0, 0}), kDim);
  image(place(box, "Horizontal", {kStickBox, 4}, {0, 0}), kDim);
  // 115 from the centre, 30 beyond the box's edge at 85. The side labels go 80 further out, to
  // 195, because they are 220 wide and centred: 195 - 110 = 85 puts their inner edge on the side
  // of the box.
  const float gap = kStickBox * 0.5f + 30;
  const std::array<Vector2, 4> at{Vector2(0, gap), Vector2(0, -gap), Vector2(-gap - 80, 0), Vector2(gap + 80, 0)};
  const std::array<const char*, 4> names{"LabelUp", "LabelDown", "LabelLeft", "LabelRight"};
  for (std::size_t i = 0; i < 4; ++i) labels[i] = label(place(box, names[i], {220, 44}, at[i]), "", 26);
}

void curveColumn(eng::RectTransform& window, VXUIControllerConfig& config, int index) {
  // x is -480, -160, 160 and 480 for the four controls; columns 300 wide leave 20 between them.
  const float x = (static_cast<float>(index) - 1.5f) * kCurveSpread;
  eng::RectTransform& column = place(window, std::string("Expo") + kControlNames[static_cast<std::size_t>(index)],
                                     {kCurveSpread - 20, 340}, {x, kCurveRowY});
  label(place(column, "Name", {kCurveSpread - 20, 40}, {0, 150}), kControlNames[static_cast<std::size_t>(index)], 28,
        kDim);

  eng::RectTransform& well = place(column, "CurveBox", {kCurveBox, kCurveBox}, {0, 30});
  image(well, kWell);
  UILineCurve& curve = stretch(well, "Curve").gameObject().addComponent<UILineCurve>();
  curve.segmentPrefab = segmentModel();
  // The curve and its slider are appended in the same call, so calling this with 0 to 3 in order
  // keeps both lists in step with the index.
  config.lstExpos.emplace_back(curve);

  eng::RectTransform& track = place(column, "Slider", kSlider, {0, -120});
  image(track, kButton, true);
  eng::Slider& slider = track.gameObject().addComponent<eng::Slider>();
  // The range is set before the listener is added, so setting up the slider cannot call
  // exponentialChange on a half-built panel.
  slider.setMinValue(0);
  slider.setMaxValue(1);
  eng::RectTransform& fill = stretch(track, "Fill");
  image(fill, kAccent);
  eng::RectTransform& handle = place(track, "Handle", {24, kSlider.y + 16}, {0, 0});
  image(handle, kText);
  slider.fillRect = fill;
  slider.handleRect = handle;
  // The new value is dropped and the index alone passed on; the component has the slider itself in
  // lstExposSliders.
  slider.onValueChanged.add([target = eng::Ref<VXUIControllerConfig>(config), index](float) {
    if (VXUIControllerConfig* c = target.get()) c->exponentialChange(index);
  });
  config.lstExposSliders.emplace_back(slider);
}

}  // namespace

std::unique_ptr<eng::GameObject> buildControllerConfigPanel() {
  auto root = std::make_unique<eng::GameObject>(kControllerConfigPanel);
  eng::RectTransform& rt = root->useTransform<eng::RectTransform>();
  rt.setAnchors({0, 0}, {1, 1});
  rt.setSizeDelta({0, 0});
  image(rt, kShade, true);  // takes the touches meant for what lies under the panel
  VXUIControllerConfig& config = root->addComponent<VXUIControllerConfig>();

  eng::RectTransform& window = place(rt, "Window", kWindowSize, {0, 0});
  image(window, kWindow, true);
  label(place(window, "Title", {1200, 60}, {0, -50}, {0.5f, 1}), "Transmitter Mode", 40);
  modeButtons(window, config);
  stickLabels(window, "StickLeft", -kStickX, config.labelsLeft);
  stickLabels(window, "StickRight", kStickX, config.labelsRight);
  config.tittleExponential = label(place(window, "TitleExponential", {1200, 50}, {0, -30}), "", 32);
  for (int i = 0; i < 4; ++i) curveColumn(window, config, i);
  textButton(place(window, kControllerConfigCloseButton, kCloseButton, {0, 60}, {0.5f, 0}), "Close", kButtonFont);
  return root;
}

void registerControllerConfigPanel(eng::Resources& resources) {
  resources.addPrefab(kControllerConfigPanel, [] { return buildControllerConfigPanel(); });
}

}  // namespace content

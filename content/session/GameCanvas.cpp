/*
 * Builds the flight HUD in code as one tree of game objects under a canvas root. buildGameCanvas()
 * makes the root and its VXUIGameCanvas, then hands both to one function per part; each part
 * places its objects, stores references in the HUD's fields and connects its buttons. Most buttons
 * call the HUD, but the aircraft buttons, the wind sliders and the sensitivity reset call
 * components of their own, and some dialogs simply switch their own holder off. The parts share no
 * other state, yet their order matters, since later siblings are drawn over earlier ones. Dialogs
 * and mission panels are built complete but inactive, so opening one means activating its holder.
 */
#include "content/session/GameCanvas.h"

#include <array>
#include <memory>
#include <string>

#include "content/session/CameraPicture.h"
#include "content/session/ControllerConfigPanel.h"
#include "content/session/FlightReadouts.h"
#include "content/session/MissionWidgets.h"
#include "content/ui/UiBlocks.h"
#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/aircraft/VXUICalibrationCanvasManager.h"
#include "game/aircraft/VXUISliderCalibration.h"
#include "game/session/VXUICameraFollowRotateAround.h"
#include "game/session/VXUIControlPanel.h"
#include "game/session/VXUIDesktopRadioInput.h"
#include "game/session/VXUIFadeInOut.h"
#include "game/session/VXUIGameCanvas.h"
#include "game/session/VXUIHideOnMobile.h"
#include "game/session/VXUIPlaneFlap.h"
#include "game/session/VXUIPlaneGear.h"
#include "game/session/VXUIPlaneSmoke.h"
#include "game/session/VXUITipChangeCamera.h"
#include "game/session/VXUIWindConfig.h"
#include "game/shell/VX_STATICS.h"

namespace content {
namespace {

using eng::Color;
using eng::Vector2;

// ---- look ----

// The palette's colours (content/ui/UiBlocks.h); captions of buttons in this size.
constexpr float kButtonFont = 30;

// Layout in reference pixels (1920 × 1080).
constexpr Vector2 kTopLeft{0, 1};
// Anchors are fractions of the parent with (0, 0) at the bottom left. The positions below are
// offsets of an element's centre from its anchor, so something hung from the top edge has a
// negative y and something hung from the right edge a negative x.
constexpr Vector2 kTopRight{1, 1};
constexpr Vector2 kTop{0.5f, 1};
constexpr Vector2 kBottom{0.5f, 0};
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kLeft{0, 0.5f};
constexpr Vector2 kRight{1, 0.5f};
constexpr Vector2 kCornerButton{120, 110};
// The width comes from VXUIControlPanel, so the row laid out here and the component that manages
// it work with the same button size.
constexpr Vector2 kAircraftButton{VXUIControlPanel::kButtonWidth, 100};
// The mission panel fills the band between the readouts above and the left stick below.
constexpr Vector2 kMissionPanel{560, 270};
// Tied to the window's offset: with its centre 780 from the right edge it ends 780 - 280 = 500
// from that edge, 20 clear of the minimap, which begins at 480. A wider window needs a new offset
// too.
constexpr Vector2 kCalibrationWindow{560, 470};
constexpr Vector2 kHudCameraPicture{320, 180};
constexpr Vector2 kDesktopPad{200, 200};
constexpr float kDesktopDot = 28;
constexpr Vector2 kPauseWindow{1500, 760};
constexpr Vector2 kPauseWindowButton{380, 84};
constexpr Vector2 kDialogButton{260, 76};
// The track size slider() gives by default; the sensitivity rows narrow theirs afterwards.
constexpr Vector2 kSlider{520, 36};

// The aircraft buttons' label for each control, as the statics stand when the canvas is made.
std::string gearText() { return VX_STATICS::GEAR_DOWN ? "GEAR DOWN" : "GEAR UP"; }
std::string smokeText() { return VX_STATICS::SMOKE_ON ? "SMOKE ON" : "SMOKE OFF"; }

// ---- building blocks ----

using namespace content::ui;

// A dialog over the whole screen: a shade that takes the touches meant for what lies under it and a
// window with a title. The window is returned.
eng::RectTransform& dialog(eng::RectTransform& holder, Vector2 size, const std::string& title) {
  // The shade goes on the holder itself, so hiding the holder removes the shade and the window
  // together.
  image(holder, kShade, true);
  eng::RectTransform& window = place(holder, "Window", size, {0, 0}, kCentre);
  image(window, kWindow, true);
  label(place(window, "Title", {size.x - 100, 70}, {0, -60}, kTop), title, 44);
  return window;
}

// Adds a full-screen child to the root and sets its active state before any content goes in.
// Whatever is built under an inactive holder stays out of sight until the holder is activated.
eng::RectTransform& holder(eng::RectTransform& root, const char* name, bool active) {
  eng::RectTransform& rt = stretch(root, name);
  rt.gameObject().setActive(active);
  return rt;
}

// Makes a slider from a track, a fill and a handle. The range is set here, but the starting value
// and the listeners are left to the caller.
eng::Slider& slider(eng::RectTransform& parent, const std::string& name, Vector2 position, float min, float max) {
  eng::RectTransform& track = place(parent, name, kSlider, position, kCentre);
  image(track, kButton, true);
  eng::Slider& s = track.gameObject().addComponent<eng::Slider>();
  s.setMinValue(min);
  s.setMaxValue(max);
  eng::RectTransform& fill = stretch(track, "Fill");
  image(fill, kAccent);
  // The handle is 36 + 20 = 56 high, so it stands out 10 above and 10 below the track.
  eng::RectTransform& handle = place(track, "Handle", {28, kSlider.y + 20}, {0, 0}, kCentre);
  image(handle, kText);
  s.fillRect = fill;
  s.handleRect = handle;
  return s;
}

// A switch row: a box with a check mark and its caption; the toggle is returned.
eng::Toggle& toggle(eng::RectTransform& parent, const std::string& name, const std::string& caption,
                    Vector2 position) {
  eng::RectTransform& row = place(parent, name, {620, 70}, position, kCentre);
  // Invisible, but it gives the toggle a touch area the size of the whole row, so a tap on the
  // caption switches it as well as a tap on the box.
  image(row, Color(0, 0, 0, 0), true);
  eng::Toggle& t = row.gameObject().addComponent<eng::Toggle>();
  eng::RectTransform& box = place(row, "Box", {56, 56}, {40, 0}, kLeft);
  image(box, kButton);
  eng::RectTransform& mark = place(box, "Checkmark", {36, 36}, {0, 0}, kCentre);
  // The toggle shows and hides this mark with its state; the box behind it stays visible.
  t.graphic = image(mark, kAccent);
  // The box covers 12 to 68 from the row's left edge and the caption 350 - 260 = 90 to 610, which
  // leaves a gap of 22 and stays inside the row's 620.
  label(place(row, "Label", {520, 60}, {350, 0}, kLeft), caption, 30, kText, eng::TextAnchor::MiddleLeft);
  // The switch starts on without raising onValueChanged, so building the panel does not count as
  // the player changing a setting.
  t.setIsOnWithoutNotify(true);
  return t;
}

// ---- parts ----

// Under everything else: a drag on open ground swings the chase camera around the aircraft.
void cameraDragArea(eng::RectTransform& root) {
  eng::RectTransform& area = stretch(root, kCameraDragArea);
  // Fully transparent, but with touches enabled: without a graphic to hit, the pointer events
  // would not reach the trigger on this object.
  image(area, Color(0, 0, 0, 0), true);
  VXUICameraFollowRotateAround& drag = area.gameObject().addComponent<VXUICameraFollowRotateAround>();
  drag.area = area;
  // The area is assigned before the events are bound, so the component is complete when the first
  // drag arrives.
  drag.bindTo(area.gameObject().addComponent<eng::EventTrigger>());
}

// Beside the camera button on the first session starts.
void cameraTip(eng::RectTransform& panel) {
  // The camera button spans 40 to 260 from the left edge and the tip 280 to 520, so its arrow
  // points at the button across a gap of 20. Moving either one means moving the other.
  eng::RectTransform& tip = place(panel, kTipChangeCamera, {240, 90}, {400, -70}, kTopLeft);
  image(tip, Color(kAccent.r, kAccent.g, kAccent.b, 0.9f));
  label(stretch(tip, "Label"), "\u2190 Tap to change\nthe view", 26, Color(0.08f, 0.1f, 0.14f, 1));
  eng::CanvasGroup& group = tip.gameObject().addComponent<eng::CanvasGroup>();
  // The tip is a notice, not a control: touches pass through it to whatever lies beneath.
  group.blocksRaycasts = false;
  VXUITipChangeCamera& changeCamera = tip.gameObject().addComponent<VXUITipChangeCamera>();
  changeCamera.canvasGroup = group;
}

// What the pilot on the ground sees: the map scene hands it its HUD camera.
void hudCameraPicture(eng::RectTransform& panel) {
  // The centre is 200 from the right edge and the picture is 320 wide, so 40 stays free at the
  // side; vertically it covers 520 to 700 above the bottom.
  eng::RectTransform& frame = place(panel, kHudCameraView, kHudCameraPicture, {-200, 610}, {1, 0});
  image(frame, kWindow);
  // Eight less in each direction leaves a rim of 4 on every side, where the frame's own colour
  // shows as a border.
  eng::RectTransform& inside = place(frame, "Picture", kHudCameraPicture - Vector2(8, 8), {0, 0}, kCentre);
  eng::RawImage& picture = inside.gameObject().addComponent<eng::RawImage>();
  // The picture must not catch drags meant for the area that swings the chase camera.
  picture.setRaycastTarget(false);
  CameraPicture& view = frame.gameObject().addComponent<CameraPicture>();
  view.picture = picture;
  label(place(frame, "Caption", {200, 30}, {110, -20}, kTopLeft), "PILOT", 20, kDim, eng::TextAnchor::MiddleLeft);
}

// The desktop build's stick indicator in the corners the sticks take on a phone, hidden until the HUD
// shows it.
void desktopRadioInput(eng::RectTransform& root) {
  // The local name hides the holder() helper. This object stays active because it carries the
  // indicator component; the two pads are switched off one by one instead.
  eng::RectTransform& holder = stretch(root, kDesktopRadioInput);
  VXUIDesktopRadioInput& indicator = holder.gameObject().addComponent<VXUIDesktopRadioInput>();
  for (bool left : {true, false}) {
    // Both pads keep 40 from the screen edges: the left centre is 40 + 200 / 2 = 140 from its
    // corner both ways, and the right one mirrors it with x = -140.
    const Vector2 corner = left ? Vector2(0, 0) : Vector2(1, 0);
    eng::RectTransform& pad =
        place(holder, left ? "PadLeft" : "PadRight", kDesktopPad,
              {left ? 40 + kDesktopPad.x / 2 : -40 - kDesktopPad.x / 2, 40 + kDesktopPad.y / 2}, corner);
    image(pad, kShade);
    // The cross lines are twice the dot's travel long, so each line's end marks the furthest point
    // the dot's centre should reach.
    image(place(pad, "Horizontal", {2 * VXUIDesktopRadioInput::kDotTravel, 2}, {0, 0}, kCentre), kDim);
    image(place(pad, "Vertical", {2, 2 * VXUIDesktopRadioInput::kDotTravel}, {0, 0}, kCentre), kDim);
    eng::RectTransform& dot = place(pad, "Dot", {kDesktopDot, kDesktopDot}, {0, 0}, kCentre);
    image(dot, kAccent);
    (left ? indicator.circleLeft : indicator.circleRight) = dot;
    // The indicator gets the pads in a list, because they are what has to be activated to make it
    // visible; the lines and the dot follow as their children.
    indicator.lstObjects.emplace_back(pad.gameObject());
    pad.gameObject().setActive(false);
  }
}

// Groups the camera button, its label, the readouts, the tip and the pilot's picture under one
// active holder. The HUD keeps that holder, so the group can be shown or hidden with a single
// switch.
void cameraOverlay(eng::RectTransform& root, VXUIGameCanvas& hud) {
  eng::RectTransform& panel = holder(root, kPainelCameraHUD, true);
  hud.painelCameraHUD = panel.gameObject();
  onClick(textButton(place(panel, kNextCameraButton, {220, 90}, {150, -70}, kTopLeft), "CAMERA", kButtonFont), hud,
          &VXUIGameCanvas::onNextCamera);
  // Starts empty; the HUD holds the reference through which the text can be set.
  hud.cameraLabel =
      label(place(panel, "CameraLabel", {360, 44}, {220, -145}, kTopLeft), "", 28, kDim, eng::TextAnchor::MiddleLeft);
  addRadioSignal(panel, kTopLeft, {120, -250});
  addTelemetry(panel, kTopLeft, {350, -250});
  addMiniWind(panel, kTopRight, {-90, -240});
  cameraTip(panel);
  hudCameraPicture(panel);
}

// The mission widget `prefab` inside `panel`, centred; a missing template is logged and skipped, so the
// HUD still flies without mission widgets.
void placeWidget(eng::RectTransform& panel, const char* prefab) {
  const std::shared_ptr<const eng::Prefab> widget = eng::resources().loadPrefab(prefab);
  // An unknown template and a build that yields nothing both end as a null `built`, so one check
  // below covers the two cases.
  std::unique_ptr<eng::GameObject> built = widget ? widget->build() : nullptr;
  if (!built) {
    eng::log::warning(std::string("[GameCanvas] no mission widget \"") + prefab + "\"; its panel stays empty");
    return;
  }
  // Ownership passes to the panel, so the widget lives and dies with it.
  panel.adoptChild(std::move(built), false);
}

void minimapHolder(eng::RectTransform& root, VXUIGameCanvas& hud) {
  // Covers 180 to 480 from the right edge. The strip of 180 beside it holds the pause button,
  // which takes 20 to 140, and the small wind readout. Unlike the mission panels, this holder
  // starts active.
  eng::RectTransform& panel = place(root, kPainelMinimapa, {300, 300}, {-330, -190}, kTopRight);
  hud.painelMinimapa = panel.gameObject();
  placeWidget(panel, kMissionMinimap);
}

void missionPanels(eng::RectTransform& root, VXUIGameCanvas& hud) {
  // One row per mission type: the holder's object name, the HUD field that is to refer to it, and
  // the template that fills it.
  struct MissionPanel {
    const char* name;
    // A pointer to the HUD's own member, so the loop can write the reference straight into it.
    eng::Ref<eng::GameObject>* field;
    const char* widget;
  };
  const std::array<MissionPanel, 4> panels{{
      {kPainelBALLONS, &hud.painelBALLONS, kMissionBallonsCounter},
      {kPainelSTUNT, &hud.painelSTUNT, kMissionStuntPanel},
      {kPainelAEROBATICS, &hud.painelAEROBATICS, kMissionAerobaticsCounter},
      {kPainelRING_CHASE, &hud.painelRING_CHASE, kMissionRingChaseCounter},
  }};
  for (const MissionPanel& p : panels) {
    // Between the readouts above and the left stick below; the widget inside brings its own look.
    eng::RectTransform& panel = place(root, p.name, kMissionPanel, {kMissionPanel.x / 2 + 30, 85}, kLeft);
    // The four panels take the same place, 30 to 590 from the left edge, so showing two at once
    // would draw one over the other. They therefore start hidden.
    panel.gameObject().setActive(false);
    *p.field = panel.gameObject();
    // Runs after the field is filled, so the HUD has a valid panel even when no widget can be
    // built.
    placeWidget(panel, p.widget);
  }
  // Must follow the loop, which sets painelSTUNT. The cast to a reference throws if the transform
  // is of another type; it holds here because place() made the object. The help button is added
  // after the widget, so it is drawn over it, and it exists even if the widget does not.
  auto& stunt = dynamic_cast<eng::RectTransform&>(hud.painelSTUNT->transform());
  // Beside the stunt panel's help picture, in its bottom-left corner.
  onClick(textButton(place(stunt, kStuntHelpButton, {56, 56}, {222, 38}, {0, 0}), "?", kButtonFont), hud,
          &VXUIGameCanvas::onStuntHelpPressed);
}

// Builds the gear, smoke and flap buttons in a centred row. The HUD is not involved: each button
// carries a component that handles its own press, and VXUIControlPanel gets a reference to each
// button object.
void aircraftButtons(eng::RectTransform& root) {
  eng::RectTransform& row = place(root, kControlPanel, {3 * kAircraftButton.x, kAircraftButton.y}, {0, 90}, kBottom);
  eng::HorizontalLayoutGroup& layout = row.gameObject().addComponent<eng::HorizontalLayoutGroup>();
  layout.setChildAlignment(eng::TextAnchor::MiddleCenter);
  // With size control off, the layout group only positions the buttons and leaves them the size
  // given when they are placed.
  layout.setChildControlWidth(false);
  layout.setChildControlHeight(false);
  VXUIControlPanel& panel = row.gameObject().addComponent<VXUIControlPanel>();
  panel.myRect = row;

  auto add = [&](const char* name, const std::string& text, bool lit) -> std::pair<eng::Button&, eng::Image&> {
    // The zero position is provisional, since the row's layout group decides where the button
    // goes.
    eng::RectTransform& rt = place(row, name, kAircraftButton, {0, 0}, kCentre);
    // This clear image is the touch area at full button size. The visible icon is 8 smaller on
    // each side, so neighbouring icons look separate while the touch areas meet.
    image(rt, Color(0, 0, 0, 0), true);
    eng::Button& b = rt.gameObject().addComponent<eng::Button>();
    // Full opacity marks a control that is on, dimmed one that is off. All three buttons take the
    // dimmed value from VXUIPlaneGear, so they match.
    eng::Image& icon = image(place(rt, "Icon", {kAircraftButton.x - 16, kAircraftButton.y - 16}, {0, 0}, kCentre),
                             Color(kButton.r, kButton.g, kButton.b, lit ? 1.0f : VXUIPlaneGear::kDimmedAlpha));
    // The blocks below look this text up by the name "Label", so the name here and there must
    // change together.
    label(stretch(rt, "Label"), text, 28);
    return {b, icon};
  };

  // The bindings refer to components living in the tree, so they stay valid after the lambda
  // returns.
  auto [gearButton, gearIcon] = add("ButtonGear", gearText(), VX_STATICS::GEAR_DOWN);
  VXUIPlaneGear& gear = gearButton.gameObject().addComponent<VXUIPlaneGear>();
  gear.myIcon = gearIcon;
  gear.text = gearButton.gameObject().transform().find("Label")->gameObject().getComponent<eng::Text>();
  onClick(gearButton, gear, &VXUIPlaneGear::onGearPressed);
  panel.objGear = gearButton.gameObject();

  auto [smokeButton, smokeIcon] = add("ButtonSmoke", smokeText(), VX_STATICS::SMOKE_ON);
  VXUIPlaneSmoke& smoke = smokeButton.gameObject().addComponent<VXUIPlaneSmoke>();
  smoke.imgSmoke = smokeIcon;
  smoke.text = smokeButton.gameObject().transform().find("Label")->gameObject().getComponent<eng::Text>();
  onClick(smokeButton, smoke, &VXUIPlaneSmoke::onSmokePressed);
  panel.objSmoke = smokeButton.gameObject();

  auto [flapButton, flapIcon] =
      add("ButtonFlap", VXUIPlaneFlap::labelFor(VX_STATICS::FLAP, VX_STATICS::FLAP_MAX), VX_STATICS::FLAP != 0);
  // The flap icon starts lit for any setting other than 0, while the label is worked out from the
  // current setting and its maximum.
  VXUIPlaneFlap& flap = flapButton.gameObject().addComponent<VXUIPlaneFlap>();
  flap.myIcon = flapIcon;
  flap.text = flapButton.gameObject().transform().find("Label")->gameObject().getComponent<eng::Text>();
  onClick(flapButton, flap, &VXUIPlaneFlap::onFlaPressed);
  panel.objFlap = flapButton.gameObject();
}

void retryButton(eng::RectTransform& root, VXUIGameCanvas& hud) {
  // Under the aircraft, over the chat box's place (the crash takes the chat box away).
  eng::Button& b = textButton(place(root, kRetryButton, {380, 110}, {0, -70}, kCentre), "RETRY", kButtonFont, kDanger);
  // Faded in by the HUD once a crash has shown it.
  eng::CanvasGroup& group = b.gameObject().addComponent<eng::CanvasGroup>();
  // Alpha 0 is the starting point of the fade and only makes the button invisible. Deactivating
  // the object as well keeps it from being pressed during normal flight.
  group.setAlpha(0);
  b.gameObject().setActive(false);
  // The HUD gets the canvas group rather than the button, as the group is what the fade changes.
  hud.retryButton = group;
  onClick(b, hud, &VXUIGameCanvas::onRetryPressed);
}

void maneuverBanner(eng::RectTransform& root, VXUIGameCanvas& hud) {
  // Between the readouts and the minimap.
  eng::RectTransform& rt = place(root, kManeuverBanner, {900, 120}, {0, -210}, kTop);
  // Unlike the retry button, the banner stays active and is hidden by its alpha alone. At 1920
  // wide it spans 510 to 1410, which leaves 30 before the minimap at 1440.
  rt.gameObject().addComponent<eng::CanvasGroup>().setAlpha(0);
  rt.gameObject().addComponent<VXUIFadeInOut>();
  hud.maneuverName = label(rt, "", 72, kAccent);
}

void stuntHelp(eng::RectTransform& root, VXUIGameCanvas& hud) {
  eng::RectTransform& panel = holder(root, kPainelSTUNT_HELP, false);
  hud.painelSTUNT_HELP = panel.gameObject();
  eng::RectTransform& window = dialog(panel, {1100, 640}, "STUNTS");
  label(place(window, "Text", {960, 380}, {0, 10}, kCentre),
        "Fly the stunts of the list in their order.\nEach stunt is ticked off once it is flown.\n"
        "Climb high enough before you begin, and keep the aircraft in sight.",
        32, kDim);
  // Closes through the HUD, as the "?" button opens through it, so both ends of the stunt help are
  // handled in one place.
  onClick(textButton(place(window, "ButtonClose", kDialogButton, {0, 70}, kBottom), "Close", kButtonFont), hud,
          &VXUIGameCanvas::onStuntHelpPainelClose);
}

void calibrationPanel(eng::RectTransform& root, VXUIGameCanvas& hud) {
  // A window right of the centre, no shade: the flight goes on while it is open, so it stays clear of
  // the right stick below it and of the minimap and readouts at the side.
  eng::RectTransform& panel = place(root, kPainelCalibrationCanvas, kCalibrationWindow, {-780, 180}, kRight);
  // The window takes touches itself, so dragging a slider does not also swing the camera behind
  // it.
  image(panel, kWindow, true);
  panel.gameObject().setActive(false);
  hud.painelCalibrationCanvas = panel.gameObject();
  VXUICalibrationCanvasManager& manager = panel.gameObject().addComponent<VXUICalibrationCanvasManager>();
  label(place(panel, "Title", {560, 60}, {0, -45}, kTop), "SENSITIVITY", 40);

  const std::array<std::pair<VX_STATICS::CalibrationType, const char*>, 3> axes{{
      {VX_STATICS::CalibrationType::PITCH, "PITCH"},
      {VX_STATICS::CalibrationType::ROLL, "ROLL"},
      {VX_STATICS::CalibrationType::YAW, "YAW"},
  }};
  // Rows are 80 high and 90 apart, centred at 100, 10 and -80. The last ends at -120 and the
  // buttons begin at -145, so a fourth row would need a taller window.
  float y = 100;
  for (const auto& [type, name] : axes) {
    eng::RectTransform& row =
        place(panel, std::string("Slider") + name, {kCalibrationWindow.x - 40, 80}, {0, y}, kCentre);
    label(place(row, "Name", {120, 50}, {60, 0}, kLeft), name, 28, kDim, eng::TextAnchor::MiddleLeft);
    eng::Slider& s = slider(row, "Slider", {10, 0}, 0.2f, 2);
    // The default track of 520 would fill the whole row. At 280 wide and centred at 10 it runs
    // from -130 to 150, between the name, which ends at -140, and the value, which begins at 180.
    s.rectTransform().setSizeDelta({280, kSlider.y});
    // Set silently, because the component that deals with this slider is only added and given its
    // references below.
    s.setValueWithoutNotify(VXUISliderCalibration::kDefaultValue);
    eng::Text& value = label(place(row, "Value", {80, 50}, {-40, 0}, kRight), "1.0", 28);
    VXUISliderCalibration& calibration = row.gameObject().addComponent<VXUISliderCalibration>();
    calibration.slider = s;
    calibration.labelValue = value;
    // Ties the row to its axis; the three rows are otherwise built alike.
    calibration.calibrationType = type;
    y -= 90;
  }
  constexpr Vector2 smallButton{240, 70};
  // Reset goes to the manager on this panel, whereas Close goes to the HUD, which holds the panel.
  onClick(textButton(place(panel, "ButtonReset", smallButton, {-135, 55}, kBottom), "Reset", kButtonFont), manager,
          &VXUICalibrationCanvasManager::onResetToDefault);
  onClick(textButton(place(panel, "ButtonClose", smallButton, {135, 55}, kBottom), "Close", kButtonFont), hud,
          &VXUIGameCanvas::closeCalibrationCanvas);
}

void pausePanel(eng::RectTransform& root, VXUIGameCanvas& hud) {
  eng::RectTransform& panel = holder(root, kPainelPause, false);
  hud.painelPause = panel.gameObject();
  eng::RectTransform& window = dialog(panel, kPauseWindow, "PAUSED");

  // Left column: leaving the pause.
  constexpr float leftX = -450;
  // The left column's buttons are 84 high and 110 apart, at 200, 90 and -20, which leaves 26
  // between them.
  onClick(textButton(place(window, "ButtonResume", kPauseWindowButton, {leftX, 200}, kCentre), "RESUME", kButtonFont),
          hud, &VXUIGameCanvas::onResume);
  // Shares its handler with the retry button shown after a crash, so a change to onRetryPressed
  // affects both.
  onClick(textButton(place(window, "ButtonRestart", kPauseWindowButton, {leftX, 90}, kCentre), "RESTART", kButtonFont),
          hud, &VXUIGameCanvas::onRetryPressed);
  onClick(
      textButton(place(window, "ButtonMenu", kPauseWindowButton, {leftX, -20}, kCentre), "MENU", kButtonFont, kDanger),
      hud, &VXUIGameCanvas::onBackToMenu);

  // Right column: the switches, then the settings dialogs.
  constexpr float rightX = 250;
  // The toggles are stored in the HUD first and get their listeners afterwards. The handlers take
  // no argument, so the HUD has to read the new state from these fields.
  hud.backgroundMusicToggle = toggle(window, "ToggleBackgroundMusic", "Background music", {rightX, 230});
  hud.writeManouverNameToggle = toggle(window, "ToggleWriteSky", "Maneuver names in the sky", {rightX, 150});
  hud.showRCControllerToggle = toggle(window, "ToggleShowRC", "Show transmitter on screen", {rightX, 70});
  // The listener holds a checked reference instead of a plain pointer: if the HUD is gone when the
  // toggle changes, get() gives null and nothing is called.
  hud.backgroundMusicToggle->onValueChanged.add([ref = eng::Ref<VXUIGameCanvas>(hud)](bool) {
    if (VXUIGameCanvas* h = ref.get()) h->onBackgroundMusicChanged();
  });
  hud.writeManouverNameToggle->onValueChanged.add([ref = eng::Ref<VXUIGameCanvas>(hud)](bool) {
    if (VXUIGameCanvas* h = ref.get()) h->onManouverNameInSky();
  });
  hud.showRCControllerToggle->onValueChanged.add([ref = eng::Ref<VXUIGameCanvas>(hud)](bool) {
    if (VXUIGameCanvas* h = ref.get()) h->onShowRCController();
  });

  // Two buttons of 300, centred 160 either side of the column's middle, leave a gap of 20 and span
  // 620 together, exactly the width of a toggle row.
  constexpr Vector2 settingsButton{300, 76};
  onClick(textButton(place(window, "ButtonRadioConfig", settingsButton, {rightX - 160, -50}, kCentre), "TRANSMITTER",
                     kButtonFont),
          hud, &VXUIGameCanvas::onRadioConfig);
  onClick(
      textButton(place(window, "ButtonWindConfig", settingsButton, {rightX + 160, -50}, kCentre), "WIND", kButtonFont),
      hud, &VXUIGameCanvas::onWindConfig);
  onClick(textButton(place(window, "ButtonCalibration", settingsButton, {rightX - 160, -140}, kCentre), "SENSITIVITY",
                     kButtonFont),
          hud, &VXUIGameCanvas::showCalibrationCanvas);
  onClick(textButton(place(window, "ButtonKeyboardBindings", settingsButton, {rightX + 160, -140}, kCentre), "KEYBOARD",
                     kButtonFont),
          hud, &VXUIGameCanvas::onKeyboardBindingsConfig);
  eng::Button& usb = textButton(place(window, "ButtonRadioCalibration", settingsButton, {rightX - 160, -230}, kCentre),
                                "USB TRANSMITTER", kButtonFont);
  // This button is alone in the last row of the grid, so no gap opens between the others where it
  // is not shown.
  usb.gameObject().addComponent<VXUIHideOnMobile>();
  onClick(usb, hud, &VXUIGameCanvas::onRadioCalibration);
}

void radioConfigPanel(eng::RectTransform& root, VXUIGameCanvas& hud) {
  eng::RectTransform& panel = holder(root, kPainelRadioConfig, false);
  hud.painelRadioConfig = panel.gameObject();
  // The panel's content is built elsewhere and moved in whole; the holder owns it from here on.
  eng::GameObject& config = panel.adoptChild(buildControllerConfigPanel());
  // The path depends on how buildControllerConfigPanel names and nests its objects: the button
  // must sit directly under "Window". If the object or its Button is not found, the panel is kept
  // and merely gets no close action from here.
  eng::Transform* close = config.transform().find(std::string("Window/") + kControllerConfigCloseButton);
  if (!close) return;
  if (eng::Button* b = close->gameObject().getComponent<eng::Button>())
    b->onClick.add([ref = eng::Ref<eng::GameObject>(panel.gameObject())] {
      // Closing hides the holder and keeps its content, so the same objects appear at the next
      // opening.
      if (eng::GameObject* p = ref.get()) p->setActive(false);
    });
}

// Shared by the wind and keyboard dialogs. It switches off the panel, not just the window, because
// the shade that blocks touches sits on the panel.
void closeButton(eng::RectTransform& window, eng::RectTransform& panel) {
  textButton(place(window, "ButtonClose", kDialogButton, {0, 70}, kBottom), "Close", kButtonFont)
      .onClick.add([ref = eng::Ref<eng::GameObject>(panel.gameObject())] {
        if (eng::GameObject* p = ref.get()) p->setActive(false);
      });
}

void windPanel(eng::RectTransform& root, VXUIGameCanvas& hud) {
  eng::RectTransform& panel = holder(root, kPainelWindConfig, false);
  hud.painelWindConfig = panel.gameObject();
  VXUIWindConfig& wind = panel.gameObject().addComponent<VXUIWindConfig>();
  eng::RectTransform& window = dialog(panel, {1000, 560}, "WIND");
  label(place(window, "DirectionLabel", {800, 50}, {0, 130}, kCentre), "Direction", 30, kDim);
  eng::Slider& direction = slider(window, "SliderDirection", {0, 80}, 0, 1);
  label(place(window, "StrengthLabel", {800, 50}, {0, -10}, kCentre), "Strength", 30, kDim);
  eng::Slider& strength = slider(window, "SliderStrength", {0, -60}, 0, 1);
  // Both references must be in place before a slider moves: the listeners drop the value they
  // receive and call setters without arguments, which leaves the component to read its sliders.
  wind.sliderDirection = direction;
  wind.sliderStrength = strength;
  // As with the toggles, the reference is checked on each call, so a slider event after the
  // component is gone does nothing.
  direction.onValueChanged.add([ref = eng::Ref<VXUIWindConfig>(wind)](float) {
    if (VXUIWindConfig* w = ref.get()) w->setWindDirection();
  });
  strength.onValueChanged.add([ref = eng::Ref<VXUIWindConfig>(wind)](float) {
    if (VXUIWindConfig* w = ref.get()) w->setWindStrength();
  });
  closeButton(window, panel);
}

// A list for reading only: no key is bound here, so a change to the controls has to be repeated in
// this table by hand.
void keyboardPanel(eng::RectTransform& root, VXUIGameCanvas& hud) {
  eng::RectTransform& panel = holder(root, kPainelKeyboardBindings, false);
  hud.painelKeyboardBindings = panel.gameObject();
  eng::RectTransform& window = dialog(panel, {1100, 760}, "KEYBOARD");
  const std::array<std::pair<const char*, const char*>, 9> keys{{
      {"1 / 2, Left Shift / Left Ctrl", "Throttle up / down"},
      {"W / S, Up / Down", "Pitch"},
      {"A / D, Left / Right", "Roll"},
      {"Q / E", "Yaw"},
      {"G", "Landing gear"},
      {"F", "Flaps"},
      {"H", "Smoke"},
      {"C", "Next camera"},
      {"P / Escape", "Pause and resume"},
  }};
  // Nine rows of 46, spaced 50, run from 220 down to -180, so the last ends at -203. The close
  // button begins at -272, which leaves room for one more row but not for two.
  float y = 220;
  for (const auto& [key, action] : keys) {
    // The object's name is built from the action, for example "KeyPitch", so actions must differ
    // for the names to stay unique.
    eng::RectTransform& row = place(window, std::string("Key") + action, {900, 46}, {0, y}, kCentre);
    // Key and action take 440 each at opposite ends of the 900-wide row, leaving 20 between the
    // columns.
    label(place(row, "Key", {440, 46}, {220, 0}, kLeft), key, 28, kAccent, eng::TextAnchor::MiddleLeft);
    label(place(row, "Action", {440, 46}, {-220, 0}, kRight), action, 28, kText, eng::TextAnchor::MiddleLeft);
    y -= 50;
  }
  closeButton(window, panel);
}

}  // namespace

// Returns a complete, unattached tree that the caller owns. The references held by the HUD point
// into that same tree.
std::unique_ptr<eng::GameObject> buildGameCanvas() {
  auto root = std::make_unique<eng::GameObject>(kGameCanvas);
  // Comes first because the parts are placed relative to this rectangle and need it as their
  // parent.
  eng::RectTransform& rt = root->useTransform<eng::RectTransform>();
  root->addComponent<eng::Canvas>().setSortingOrder(kGameCanvasSortingOrder);
  eng::CanvasScaler& scaler = root->addComponent<eng::CanvasScaler>();
  scaler.setReferenceResolution({1920, 1080});
  // The whole 1920 × 1080 layout fits every screen: a wider one gains room at the sides, a
  // squarer one at the top and bottom, and nothing shrinks into its neighbour.
  scaler.setScreenMatchMode(eng::CanvasScaler::ScreenMatchMode::Expand);
  // Added before any part is built, since the parts fill its fields and bind their buttons to it.
  VXUIGameCanvas& hud = root->addComponent<VXUIGameCanvas>();

  // Sibling order is draw order: the flight overlay first, the dialogs over it.
  cameraDragArea(rt);
  cameraOverlay(rt, hud);
  minimapHolder(rt, hud);
  missionPanels(rt, hud);
  aircraftButtons(rt);
  desktopRadioInput(rt);
  maneuverBanner(rt, hud);
  retryButton(rt, hud);
  // Built before the panels that follow, so an open dialog's shade covers the pause button and
  // takes its touches.
  onClick(textButton(place(rt, kPauseButton, kCornerButton, {-80, -70}, kTopRight), "II", kButtonFont), hud,
          &VXUIGameCanvas::onPause);
  // First among the windows: it has no shade of its own, and the full-screen dialogs built after
  // it cover it when they open.
  calibrationPanel(rt, hud);
  stuntHelp(rt, hud);
  pausePanel(rt, hud);
  radioConfigPanel(rt, hud);
  windPanel(rt, hud);
  keyboardPanel(rt, hud);
  return root;
}

void registerGameCanvas(eng::Resources& resources) {
  // Registers a builder and not a finished tree, so the aircraft buttons' labels and lit states
  // follow the statics as they stand when the builder runs.
  resources.addPrefab(kGameCanvas, [] { return buildGameCanvas(); });
}

}  // namespace content

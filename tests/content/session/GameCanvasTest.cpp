/*
 * Opens the flight HUD prefab in a real engine with silent audio and checks its wiring, its
 * buttons and what it does to the rest of the game. A test first chooses the device, the saved
 * settings and any extra prefabs, then calls open(), because the HUD takes them up while it
 * starts. From there it presses button components directly or posts pointer events, which need a
 * frame to arrive, and reads the result from the panels, VX_STATICS, the time scale and the
 * settings store. VX_STATICS and the time scale are global, so the fixture puts them back for the
 * next test.
 */
#include "content/session/GameCanvas.h"

#include <gtest/gtest.h>

#include <cmath>

#include <functional>
#include <string>

#include "content/session/CameraPicture.h"
#include "content/session/ControllerConfigPanel.h"
#include "content/session/MissionWidgets.h"
#include "content/session/TransmitterSticks.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RawImage.h"
#include "game/session/Joystick3DDisplay.h"
#include "game/session/VXUIMobileRadioInputManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/aircraft/VXUICalibrationCanvasManager.h"
#include "game/aircraft/VXUISliderCalibration.h"
#include "game/session/VXUIControlPanel.h"
#include "game/session/VXUIControllerConfig.h"
#include "game/session/VXUIFadeInOut.h"
#include "game/session/VXUIGameCanvas.h"
#include "game/session/VXUIManeuverDebug.h"
#include "game/session/VXUIMissionMinimap.h"
#include "game/session/VXUIPlaneFlap.h"
#include "game/session/VXUIPlaneGear.h"
#include "game/session/VXUIPlaneSmoke.h"
#include "game/session/VXUIWindConfig.h"
#include "game/shell/VXMessageOutsideASMDEF.h"
#include "game/shell/VXMessageScene.h"
#include "game/shell/VX_STATICS.h"
#include "tests/game/shell/SceneRequests.h"

namespace {

using Panel = eng::Ref<eng::GameObject> VXUIGameCanvasInterface::*;

class GameCanvasTest : public ::testing::Test {
 protected:
  GameCanvasTest() {
    VX_STATICS::resetToDefaults();
    // The device is set before any HUD exists, since what the HUD shows depends on it; a test that
    // wants the desktop calls setDevice again before open().
    VX_STATICS::setDevice(VX_STATICS::DEVICE::MOBILE);
    eng::Screen::setResolution(1920, 1080);
    eng::AudioSystem::Options audio;
    audio.backend = eng::AudioSystem::Backend::Null;
    eng::AudioSystem::install(engine, audio);
    // Only the canvas itself is registered here. Mission widgets and transmitter sticks are
    // registered by the tests that want them, so another test can see the panels without their
    // widgets.
    content::registerGameCanvas(engine.resources());
  }
  ~GameCanvasTest() override {
    VX_STATICS::resetToDefaults();
    // A test may end while paused, which leaves the scale at 0; without this the next test would
    // run with time standing still.
    eng::Time::setTimeScale(1);
  }

  // Builds the HUD and runs one frame, so its start code is done when the caller gets it. Whatever
  // the HUD reads at start must therefore be in place before the call. Each call points root at
  // the new instance, which is what buttonAt() searches.
  VXUIGameCanvas& open() {
    root = eng::instantiate(content::kGameCanvas);
    EXPECT_NE(root, nullptr);
    VXUIGameCanvas* hud = root ? root->getComponent<VXUIGameCanvas>() : nullptr;
    EXPECT_NE(hud, nullptr);
    frame();
    return *hud;
  }
  void frame() { engine.frame(1.0 / 60); }
  // Finds a button by its path below root, hidden ones included, and hands back the component.
  // Calling press() on it skips the pointer and the hit test, so it shows that a button is wired
  // but not that a finger can reach it; click() covers that.
  eng::Button& buttonAt(const std::string& path) {
    eng::Transform* t = root->transform().find(path);
    EXPECT_NE(t, nullptr) << path;
    eng::Button* b = t ? t->gameObject().getComponent<eng::Button>() : nullptr;
    EXPECT_NE(b, nullptr) << path;
    return *b;
  }
  // Sends a touch through the input system at the place where the named element lies. Down and Up
  // go in separate frames so that both are seen as steps of one press. A failed ASSERT leaves only
  // this helper, and the test goes on.
  void click(const std::string& objectName) {
    const auto at = eng::EventSystem::current().locateElement(objectName);
    ASSERT_TRUE(at.has_value()) << objectName;
    const eng::Vector2 p = *at;
    eng::Input::system().post([p](eng::InputSystem& in) { in.setPointer(1, eng::PointerAction::Down, p); });
    frame();
    eng::Input::system().post([p](eng::InputSystem& in) { in.setPointer(1, eng::PointerAction::Up, p); });
    frame();
  }

  eng::Engine engine;
  // Null until open() has run. After destroyImmediate(root) it must not be used until the next
  // open() sets it again.
  eng::GameObject* root = nullptr;
};

// Each row pairs a field of the interface with the object name it should refer to. The field must
// hold the very object found under that name, so two fields swapped by mistake fail even though
// both are set.
TEST_F(GameCanvasTest, EveryPanelOfTheContractIsWiredUnderItsName) {
  struct Case {
    Panel field;
    const char* name;
    bool active;
  };
  // The last value is the state right after opening: the camera overlay and the minimap are up,
  // the other panels wait hidden.
  const Case cases[] = {
      {&VXUIGameCanvasInterface::painelPause, content::kPainelPause, false},
      {&VXUIGameCanvasInterface::painelRadioConfig, content::kPainelRadioConfig, false},
      {&VXUIGameCanvasInterface::painelWindConfig, content::kPainelWindConfig, false},
      {&VXUIGameCanvasInterface::painelCameraHUD, content::kPainelCameraHUD, true},
      {&VXUIGameCanvasInterface::painelMinimapa, content::kPainelMinimapa, true},
      {&VXUIGameCanvasInterface::painelSTUNT, content::kPainelSTUNT, false},
      {&VXUIGameCanvasInterface::painelBALLONS, content::kPainelBALLONS, false},
      {&VXUIGameCanvasInterface::painelAEROBATICS, content::kPainelAEROBATICS, false},
      {&VXUIGameCanvasInterface::painelCalibrationCanvas, content::kPainelCalibrationCanvas, false},
      {&VXUIGameCanvasInterface::painelKeyboardBindings, content::kPainelKeyboardBindings, false},
      {&VXUIGameCanvasInterface::painelRING_CHASE, content::kPainelRING_CHASE, false},
      {&VXUIGameCanvasInterface::painelSTUNT_HELP, content::kPainelSTUNT_HELP, false},
  };
  VXUIGameCanvas& hud = open();
  EXPECT_EQ(root->name(), std::string(content::kGameCanvas) + "(Clone)");
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    eng::Transform* t = root->transform().find(k.name);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ((hud.*k.field).get(), &t->gameObject());
    EXPECT_EQ(t->gameObject().activeSelf(), k.active);
  }
  EXPECT_FALSE(hud.recoverLastPainel);
  ASSERT_TRUE(hud.cameraLabel && hud.maneuverName && hud.retryButton);
  ASSERT_TRUE(hud.backgroundMusicToggle && hud.writeManouverNameToggle && hud.showRCControllerToggle);
  // The retry button waits hidden and transparent for a crash; the banner has its fader.
  EXPECT_EQ(hud.retryButton->gameObject().name(), content::kRetryButton);
  EXPECT_FALSE(hud.retryButton->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(hud.retryButton->alpha(), 0);
  EXPECT_NE(hud.maneuverName->gameObject().getComponent<VXUIFadeInOut>(), nullptr);
  // The settings the HUD loads at start sit in its hidden panels.
  EXPECT_NE(root->getComponentInChildren<VXUIWindConfig>(true), nullptr);
  // The argument true makes the search include inactive objects; without it nothing inside a
  // hidden panel would be found.
  VXUIControllerConfig* config = root->getComponentInChildren<VXUIControllerConfig>(true);
  ASSERT_NE(config, nullptr);
  // This must hold after a single frame with the panel still closed, so the stored configuration
  // is ready before the player ever opens it.
  EXPECT_TRUE(config->started);
}

TEST_F(GameCanvasTest, TheMissionWidgetsSitInTheirPanels) {
  // Has to come before open(): the panels are already filled, or left empty, by the time it
  // returns.
  content::registerMissionWidgets(engine.resources());
  VXUIGameCanvas& hud = open();
  EXPECT_NE(hud.painelMinimapa->getComponentInChildren<VXUIMissionMinimap>(true), nullptr);
  EXPECT_NE(hud.painelSTUNT->getComponentInChildren<VXUIManeuverDebug>(true), nullptr);
  // Exactly one child is asked for, so a missing counter (0) and one added twice (2) both fail.
  for (Panel counter : {&VXUIGameCanvasInterface::painelBALLONS, &VXUIGameCanvasInterface::painelAEROBATICS,
                        &VXUIGameCanvasInterface::painelRING_CHASE})
    EXPECT_EQ((hud.*counter)->transform().childCount(), 1);
}

TEST_F(GameCanvasTest, WithoutTheMissionWidgetsThePanelsStayEmptyAndSayWhy) {
  // The capture is created before open() because the warning is logged while the HUD starts.
  eng::log::Capture log;
  VXUIGameCanvas& hud = open();
  EXPECT_EQ(hud.painelMinimapa->transform().childCount(), 0);
  EXPECT_TRUE(log.contains(eng::log::Level::Warning, "MISSION_MINIMAP"));
}

TEST_F(GameCanvasTest, TheButtonsReachTheirOperations) {
  // An empty scene under a map's name is enough to make that map the current one. The frame after
  // loadScene lets the load happen before the HUD is opened.
  engine.sceneRegistry().add("SCENE_MAP_2", [](eng::Scene&) {});
  engine.scenes().loadScene("SCENE_MAP_2");
  frame();
  VXUIGameCanvas& hud = open();
  struct Case {
    const char* path;
    std::function<bool()> happened;
  };
  // The rows are one walk through the menus and their order matters, as each starts from the state
  // the last one left. Resume and Calibration both set time running again, which is why
  // ButtonPause is pressed a second time between them.
  const Case cases[] = {
      {"ButtonPause", [&] { return hud.painelPause->activeSelf() && eng::Time::timeScale() == 0; }},
      {"PainelPause/Window/ButtonRadioConfig", [&] { return hud.painelRadioConfig->activeSelf(); }},
      {"PainelRadioConfig/PAINEL_CONTROLLER_CONFIG/Window/ButtonClose",
       [&] { return !hud.painelRadioConfig->activeSelf(); }},
      {"PainelPause/Window/ButtonWindConfig", [&] { return hud.painelWindConfig->activeSelf(); }},
      {"PainelWindConfig/Window/ButtonClose", [&] { return !hud.painelWindConfig->activeSelf(); }},
      {"PainelPause/Window/ButtonKeyboardBindings", [&] { return hud.painelKeyboardBindings->activeSelf(); }},
      {"PainelKeyboardBindings/Window/ButtonClose", [&] { return !hud.painelKeyboardBindings->activeSelf(); }},
      {"PainelPause/Window/ButtonResume", [&] { return !hud.painelPause->activeSelf() && eng::Time::timeScale() == 1; }},
      {"ButtonPause", [&] { return hud.painelPause->activeSelf(); }},
      {"PainelPause/Window/ButtonCalibration",
       [&] { return hud.painelCalibrationCanvas->activeSelf() && eng::Time::timeScale() == 1; }},
      {"PainelCalibrationCanvas/ButtonClose", [&] { return !hud.painelCalibrationCanvas->activeSelf(); }},
  };
  // No frame runs between a press and its check, so each operation has to take effect within
  // press() itself.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.path);
    buttonAt(k.path).press();
    EXPECT_TRUE(k.happened());
  }

  hud.painelSTUNT->setActive(true);
  buttonAt("PainelSTUNT/ButtonStuntHelp").press();
  EXPECT_TRUE(hud.painelSTUNT_HELP->activeSelf());
  buttonAt("PainelSTUNT_HELP/Window/ButtonClose").press();
  EXPECT_FALSE(hud.painelSTUNT_HELP->activeSelf());
}

TEST_F(GameCanvasTest, RestartAndMenuAskForTheirScenes) {
  engine.sceneRegistry().add("SCENE_MAP_2", [](eng::Scene&) {});
  engine.scenes().loadScene("SCENE_MAP_2");
  frame();
  VXUIGameCanvas& hud = open();
  // Recording starts only after the map has been loaded, so the list holds just what the three
  // buttons ask for.
  balsa::test::SceneRequests requests;
  hud.onPause();
  buttonAt("PainelPause/Window/ButtonRestart").press();
  hud.onPause();
  buttonAt("PainelPause/Window/ButtonMenu").press();
  // The retry button starts hidden, so it is shown by hand here in place of a crash.
  root->transform().find(content::kRetryButton)->gameObject().setActive(true);
  buttonAt(content::kRetryButton).press();
  // Restart and retry both ask for the map that is loaded, not a fixed one, and the menu request
  // falls between them in the order of the presses.
  EXPECT_EQ(requests.seen, (std::vector<SCENES>{SCENES::SCENE_MAP_2, SCENES::MENU_SCENE, SCENES::SCENE_MAP_2}));
}

TEST_F(GameCanvasTest, TheSwitchesStartFromTheStoreAndWriteBackToIt) {
  // Stored before open() so the toggles must take their state from the store. ShowRC is left unset
  // on purpose of the check below: with no entry its toggle starts on.
  engine.settings().setInt("BackgroundMusic", 0);
  engine.settings().setInt("WriteSky", 1);
  VXUIGameCanvas& hud = open();
  EXPECT_FALSE(VX_STATICS::BACKGROUND_SFX);
  EXPECT_FALSE(hud.backgroundMusicToggle->isOn());
  EXPECT_TRUE(hud.writeManouverNameToggle->isOn());
  EXPECT_TRUE(hud.showRCControllerToggle->isOn());

  hud.onPause();
  hud.backgroundMusicToggle->setIsOn(true);
  hud.writeManouverNameToggle->setIsOn(false);
  hud.showRCControllerToggle->setIsOn(false);
  // The fallback of -1 tells a value that was written from a key that is absent; a fallback of 0
  // would let a missing write pass for the switches turned off.
  EXPECT_EQ(engine.settings().getInt("BackgroundMusic", -1), 1);
  EXPECT_EQ(engine.settings().getInt("WriteSky", -1), 0);
  EXPECT_EQ(engine.settings().getInt("ShowRC", -1), 0);
  EXPECT_TRUE(VX_STATICS::BACKGROUND_SFX);
  EXPECT_FALSE(VX_STATICS::WRITE_MANOUVER_NAME_IN_SKY);
  EXPECT_FALSE(VX_STATICS::SHOW_RC_CONTROLLER);
}

TEST_F(GameCanvasTest, TheAircraftButtonsShrinkToWhatTheAircraftHasAndChangeTheStatics) {
  // With a maximum of 2, the single flap press further down takes FLAP from 0 to 1, and the label
  // must read FLAP 1.
  VX_STATICS::FLAP_MAX = 2;
  open();
  VXUIControlPanelInterface* contract = eng::findObjectOfType<VXUIControlPanelInterface>();
  ASSERT_NE(contract, nullptr);
  auto* panel = dynamic_cast<VXUIControlPanel*>(contract);
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->myRect && panel->objGear && panel->objSmoke && panel->objFlap);
  EXPECT_EQ(panel->myRect->gameObject().name(), content::kControlPanel);
  EXPECT_EQ(panel->objGear->getComponent<VXUIPlaneGear>()->text->text(), "GEAR DOWN");
  EXPECT_EQ(panel->objSmoke->getComponent<VXUIPlaneSmoke>()->text->text(), "SMOKE OFF");

  // The first argument stands for the smoke button: with only that one true, smoke stays and gear
  // goes. The row's width follows at once, 200 for a single button.
  contract->updateButtons(true, false, false);
  EXPECT_FLOAT_EQ(panel->myRect->rect().width, 200);
  EXPECT_TRUE(panel->objSmoke->activeSelf());
  EXPECT_FALSE(panel->objGear->activeSelf());
  frame();
  // The one button left sits inside the shrunk row.
  const auto corners = panel->objSmoke->transform().parent()->gameObject().getComponent<eng::RectTransform>()
                           ->worldCorners();
  // Corner 0 is the lower left and corner 2 the upper right, so the two checks compare left edge
  // with left edge and right with right. The 1e-3 allows for rounding in the world coordinates.
  const auto button = panel->objSmoke->getComponent<eng::RectTransform>()->worldCorners();
  EXPECT_GE(button[0].x, corners[0].x - 1e-3f);
  EXPECT_LE(button[2].x, corners[2].x + 1e-3f);

  contract->updateButtons(true, true, true);
  buttonAt(std::string(content::kControlPanel) + "/ButtonGear").press();
  buttonAt(std::string(content::kControlPanel) + "/ButtonFlap").press();
  buttonAt(std::string(content::kControlPanel) + "/ButtonSmoke").press();
  // The gear starts down, as its label showed above, so one press raises it.
  EXPECT_FALSE(VX_STATICS::GEAR_DOWN);
  EXPECT_EQ(VX_STATICS::FLAP, 1);
  EXPECT_TRUE(VX_STATICS::SMOKE_ON);
  EXPECT_EQ(panel->objFlap->getComponent<VXUIPlaneFlap>()->text->text(), "FLAP 1");
}

TEST_F(GameCanvasTest, TheSensitivityAndWindPanelsAreWiredToTheirSettings) {
  VXUIGameCanvas& hud = open();
  eng::GameObject& calibration = *hud.painelCalibrationCanvas;
  ASSERT_NE(calibration.getComponent<VXUICalibrationCanvasManager>(), nullptr);
  // The order found is pitch, roll, yaw, and the code below relies on it: sliders[1] is roll.
  const auto sliders = calibration.getComponentsInChildren<VXUISliderCalibration>(true);
  ASSERT_EQ(sliders.size(), 3u);
  const VX_STATICS::CalibrationType types[] = {VX_STATICS::CalibrationType::PITCH, VX_STATICS::CalibrationType::ROLL,
                                               VX_STATICS::CalibrationType::YAW};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(sliders[i]->calibrationType, types[i]);
    ASSERT_TRUE(sliders[i]->slider && sliders[i]->labelValue);
    // The range has to include 1, the value Reset restores; otherwise the slider could not show
    // it.
    EXPECT_LE(sliders[i]->slider->minValue(), 1);
    EXPECT_GE(sliders[i]->slider->maxValue(), 1);
  }
  hud.showCalibrationCanvas();
  frame();
  // 1.5 differs from the default, so the return to 1 after ButtonReset proves that the reset did
  // something.
  sliders[1]->slider->setValue(1.5f);
  EXPECT_FLOAT_EQ(VX_STATICS::CALIBRATION_ROLL, 1.5f);
  buttonAt(std::string(content::kPainelCalibrationCanvas) + "/ButtonReset").press();
  EXPECT_FLOAT_EQ(VX_STATICS::CALIBRATION_ROLL, 1);

  VXUIWindConfig* wind = hud.painelWindConfig->getComponent<VXUIWindConfig>();
  ASSERT_NE(wind, nullptr);
  ASSERT_TRUE(wind->sliderDirection && wind->sliderStrength);
  // Nothing is stored for the wind yet, so 0.1 is the strength a first start gets.
  EXPECT_FLOAT_EQ(wind->sliderStrength->value(), 0.1f);
  wind->sliderDirection->setValue(0.3f);
  wind->sliderStrength->setValue(0.7f);
  EXPECT_FLOAT_EQ(VX_STATICS::WIND_DIRECTION, 0.3f);
  EXPECT_FLOAT_EQ(engine.settings().getFloat("WIND_STRENGTH", -1), 0.7f);
}

TEST_F(GameCanvasTest, TouchesReachThePauseButtonAndThePausePanel) {
  VXUIGameCanvas& hud = open();
  // From this click on the time scale is 0, and the next two clicks must still arrive. If input
  // stopped with the game's time, the player could never resume.
  click("ButtonPause");
  EXPECT_TRUE(hud.painelPause->activeSelf());
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0);
  click("ToggleWriteSky");
  EXPECT_FALSE(VX_STATICS::WRITE_MANOUVER_NAME_IN_SKY);
  click("ButtonResume");
  EXPECT_FALSE(hud.painelPause->activeSelf());
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
}

TEST_F(GameCanvasTest, TheUsbTransmitterButtonShowsOnlyOnDesktop) {
  for (VX_STATICS::DEVICE device : {VX_STATICS::DEVICE::MOBILE, VX_STATICS::DEVICE::DESKTOP}) {
    VX_STATICS::setDevice(device);
    VXUIGameCanvas& hud = open();
    hud.onPause();
    EXPECT_EQ(root->transform().find("PainelPause/Window/ButtonRadioCalibration")->gameObject().activeSelf(),
              device == VX_STATICS::DEVICE::DESKTOP);
    // Sets the time scale back to 1 before this HUD goes, so the second device starts from running
    // time.
    hud.onResume();
    // Removed at once rather than at a later frame, so the next HUD does not open beside this one.
    eng::destroyImmediate(root);
  }
}

TEST_F(GameCanvasTest, WithTheRealSticksShowRCOffHidesTheirModelsAndLeavesTheirTouchAreasFree) {
  engine.settings().setInt("ShowRC", 0);
  content::registerTransmitterSticks(engine.resources());
  // The sticks exist before the HUD opens, so the stored switch must reach models that are already
  // in the scene.
  eng::GameObject* pair = eng::instantiate(content::kTransmitterSticks);
  ASSERT_NE(pair, nullptr);
  VXUIGameCanvas& hud = open();
  frame();
  auto* manager = pair->getComponent<VXUIMobileRadioInputManager>();
  ASSERT_NE(manager, nullptr);
  Joystick3DDisplay& left = *manager->joystickLeft;
  const auto models = pair->getComponentsInChildren<eng::Renderer>(true);
  // An empty list would let the loops over the models pass without checking anything.
  ASSERT_FALSE(models.empty());
  for (const eng::Renderer* r : models) EXPECT_FALSE(r->enabled());

  // A touch on the left stick's image reaches the stick, not a HUD element above it.
  ASSERT_TRUE(left._raw);
  const auto c = left._raw->rectTransform().worldCorners();
  // A point midway between the centre and the right edge, at half height. With corners at x 100
  // and 500 it lies at 400, where the centre is 300, so the stick must move to the right.
  const eng::Vector2 p{c[0].x + 0.75f * (c[2].x - c[0].x), c[0].y + 0.5f * (c[2].y - c[0].y)};
  eng::Input::system().post([p](eng::InputSystem& in) { in.setPointer(1, eng::PointerAction::Down, p); });
  frame();
  EXPECT_EQ(eng::EventSystem::current().pressedObject(1), &left._raw->gameObject());
  EXPECT_GT(VX_STATICS::INPUT_MOBILE_LEFT.x, 0.2f);
  eng::Input::system().post([p](eng::InputSystem& in) { in.setPointer(1, eng::PointerAction::Up, p); });
  frame();

  // Paused, the images are gone with their sticks; the switch back on draws the models again.
  hud.onPause();
  EXPECT_FALSE(left._raw->gameObject().activeInHierarchy());
  hud.showRCControllerToggle->setIsOn(true);
  hud.onResume();
  frame();
  EXPECT_TRUE(left._raw->gameObject().activeInHierarchy());
  for (const eng::Renderer* r : models) EXPECT_TRUE(r->enabled());
}

}  // namespace

namespace {

// The drag area lies under every other control: a finger on open ground swings the chase camera (the
// shared drag input follows at 1 unit a second), a finger on a button does not.
TEST_F(GameCanvasTest, ADragOnOpenGroundSwingsTheChaseCameraAndAButtonPressDoesNot) {
  open();
  const eng::Vector2 middle{960, 540};
  // The finger goes down in the middle of the 1920 by 1080 screen and gets its own frame, so the
  // drag has begun there before the move toward the right edge.
  eng::Input::system().post([middle](eng::InputSystem& in) { in.setPointer(1, eng::PointerAction::Down, middle); });
  frame();
  eng::Input::system().post([](eng::InputSystem& in) { in.setPointer(1, eng::PointerAction::Move, {1900, 540}); });
  // 30 frames of 1/60 s make half a second, which at 1 unit a second gives the 0.5 expected.
  for (int i = 0; i < 30; ++i) frame();
  EXPECT_NEAR(VX_STATICS::INPUT_SCREEN_DRAG.x, 0.5f, 0.05f) << "half a second toward full right";
  EXPECT_NEAR(VX_STATICS::INPUT_SCREEN_DRAG.y, 0, 0.02f);
  eng::Input::system().post([](eng::InputSystem& in) { in.setPointer(1, eng::PointerAction::Up, {1900, 540}); });
  // Two seconds are ample for the way back, which takes about half a second at the same rate.
  for (int i = 0; i < 120; ++i) frame();
  EXPECT_NEAR(VX_STATICS::INPUT_SCREEN_DRAG.x, 0, 0.02f) << "back behind the aircraft once the finger lifts";

  click(content::kPauseButton);
  EXPECT_FLOAT_EQ(VX_STATICS::INPUT_SCREEN_DRAG.x, 0);
}

// A desktop build shows its two stick pads, whose dots follow the input module's sticks; a phone
// keeps them hidden.
TEST_F(GameCanvasTest, TheDesktopStickPadsFollowTheInputModuleAndShowOnlyOnDesktop) {
  for (VX_STATICS::DEVICE device : {VX_STATICS::DEVICE::MOBILE, VX_STATICS::DEVICE::DESKTOP}) {
    SCOPED_TRACE(static_cast<int>(device));
    VX_STATICS::setDevice(device);
    open();
    eng::Transform* pad = root->transform().find(std::string(content::kDesktopRadioInput) + "/PadLeft");
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->gameObject().activeInHierarchy(), device == VX_STATICS::DEVICE::DESKTOP);
    // Set before the frame that moves the dot. A full deflection is 45 units from the centre, so 1
    // gives 45 and -0.5 gives -22.5.
    VX_STATICS::INPUT_LEFT_INDIRECT = {1, -0.5f};
    frame();
    const auto* dot = dynamic_cast<eng::RectTransform*>(pad->find("Dot"));
    ASSERT_NE(dot, nullptr);
    if (device == VX_STATICS::DEVICE::DESKTOP) {
      EXPECT_FLOAT_EQ(dot->anchoredPosition().x, 45);
      EXPECT_FLOAT_EQ(dot->anchoredPosition().y, -22.5f);
    }
    eng::destroyImmediate(root);
  }
}

// The pilot's picture beside the readouts: its camera draws only while the camera overlay shows, and
// the tip beside the camera button counts the starts it is shown on.
TEST_F(GameCanvasTest, ThePilotsPictureDrawsOnlyWhileShownAndTheCameraTipCountsTheStarts) {
  // Two earlier starts are on record, so this opening is the third and the counter must end at 3.
  engine.settings().setInt("cCount", 2);
  VXUIGameCanvas& hud = open();
  eng::Camera& camera = eng::GameObject::create("HudCamera").addComponent<eng::Camera>();
  // Switched off first, so finding it enabled later shows that the overlay turned it on.
  camera.setEnabled(false);
  eng::Transform* view = hud.painelCameraHUD->transform().find(content::kHudCameraView);
  ASSERT_NE(view, nullptr);
  auto* picture = view->gameObject().getComponent<content::CameraPicture>();
  ASSERT_NE(picture, nullptr);
  picture->camera = camera;
  // The overlay was already up when the HUD opened, before the picture had a camera. Hiding and
  // showing it makes the picture take up the camera just assigned.
  hud.painelCameraHUD->setActive(false);
  hud.painelCameraHUD->setActive(true);
  EXPECT_TRUE(camera.enabled());
  ASSERT_TRUE(camera.targetTexture);
  ASSERT_TRUE(picture->picture);
  EXPECT_EQ(picture->picture->texture(), camera.targetTexture);
  // As large as the picture shows: 312 × 172 canvas units on a canvas scaled by the screen.
  frame();
  const float scale = picture->picture->canvas()->scaleFactor();
  // Rounded up so the texture is never smaller than the picture: at a scale of 1.1, 343.2 by 189.2
  // becomes 344 by 190.
  EXPECT_EQ(camera.targetTexture->width(), static_cast<int>(std::ceil(312 * scale)));
  EXPECT_EQ(camera.targetTexture->height(), static_cast<int>(std::ceil(172 * scale)));
  hud.painelCameraHUD->setActive(false);
  EXPECT_FALSE(camera.enabled());
  EXPECT_FALSE(camera.targetTexture);

  hud.painelCameraHUD->setActive(true);
  frame();
  eng::Transform* tip = hud.painelCameraHUD->transform().find(content::kTipChangeCamera);
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(tip->gameObject().activeInHierarchy()) << "the third start still shows the tip";
  // The overlay has been shown three times by now, yet the count rose only from 2 to 3: it follows
  // starts, not showings.
  EXPECT_EQ(engine.settings().getInt("cCount"), 3);
}

}  // namespace

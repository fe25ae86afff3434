/*
 * Exercises the in-flight HUD: its stored switches, pause, settings panels, leaving the map, keys,
 * retry button and maneuver banner. Most tests build a HUD with makeHud and run one frame, so that
 * its start has loaded the settings, before they act on it. Actions arrive as direct calls, as key
 * presses, or through VXUIGameCanvasInterface. Results are read from VX_STATICS, the settings
 * store, the time scale, the audio listener and the panels' active flags. Tests that loop over
 * cases destroy the HUD or set the shared state again between rounds where a leftover would affect
 * the next one.
 */
#include "game/session/VXUIGameCanvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "game/session/VXUIDesktopRadioInput.h"
#include "game/session/VXUIFadeInOut.h"
#include "game/shell/VXMessageOutsideASMDEF.h"
#include "game/shell/VXMessageScene.h"
#include "tests/game/session/HudFixture.h"
#include "tests/game/shell/SceneRequests.h"

namespace {

using balsa::test::Hud;
using eng::KeyCode;

class VXUIGameCanvasTest : public balsa::test::HudFixture {
 protected:
  eng::Settings& store() { return engine.settings(); }

  // Every renderer of both stick models, after a pair with a mesh under each stick exists.
  std::vector<eng::Renderer*> stickModels() {
    std::vector<eng::Renderer*> out;
    for (const Stick* s : {&left, &right})
      for (eng::Renderer* r : s->display->gameObject().getComponentsInChildren<eng::Renderer>(true)) out.push_back(r);
    return out;
  }
  // Gives each stick one mesh renderer, so stickModels has something to find. With both sticks
  // that makes two renderers.
  VXUIMobileRadioInputManager& pairWithModels() {
    VXUIMobileRadioInputManager& pair = makePair();
    left.leftRight->gameObject().addComponent<eng::MeshRenderer>();
    right.leftRight->gameObject().addComponent<eng::MeshRenderer>();
    return pair;
  }
};

using balsa::test::SceneRequests;

// ---- start ----

TEST_F(VXUIGameCanvasTest, StartRestoresTheStoredSwitchesAnyValueButOneMeaningOff) {
  // An empty stored value stands for an absent key, which counts as on. Of the numbers, 1 alone
  // means on; 2 and -1 are off just like 0.
  struct Case {
    std::optional<int> stored;
    bool expected;
  };
  const Case cases[] = {{std::nullopt, true}, {1, true}, {0, false}, {2, false}, {-1, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.stored ? std::to_string(*k.stored) : "absent");
    for (const char* key : {"BackgroundMusic", "WriteSky", "ShowRC"}) {
      if (k.stored)
        store().setInt(key, *k.stored);
      else
        store().deleteKey(key);
    }
    // Statics and toggles start out as the opposite of what is expected, so a round can pass only
    // if the start really sets them. For a stored 2, which means off, everything begins switched
    // on.
    VX_STATICS::BACKGROUND_SFX = VX_STATICS::WRITE_MANOUVER_NAME_IN_SKY = VX_STATICS::SHOW_RC_CONTROLLER = !k.expected;
    Hud h = makeHud();
    // Set without notifying, because a listener call would write the key and spoil the check that
    // loading leaves the store as it was.
    h.canvas->backgroundMusicToggle->setIsOnWithoutNotify(!k.expected);
    h.canvas->writeManouverNameToggle->setIsOnWithoutNotify(!k.expected);
    h.canvas->showRCControllerToggle->setIsOnWithoutNotify(!k.expected);
    frame();
    EXPECT_EQ(VX_STATICS::BACKGROUND_SFX, k.expected);
    EXPECT_EQ(VX_STATICS::WRITE_MANOUVER_NAME_IN_SKY, k.expected);
    EXPECT_EQ(VX_STATICS::SHOW_RC_CONTROLLER, k.expected);
    EXPECT_EQ(h.canvas->backgroundMusicToggle->isOn(), k.expected);
    EXPECT_EQ(h.canvas->writeManouverNameToggle->isOn(), k.expected);
    EXPECT_EQ(h.canvas->showRCControllerToggle->isOn(), k.expected);
    // Loading writes nothing back.
    EXPECT_EQ(store().hasKey("ShowRC"), k.stored.has_value());
    // Removed at once, so that each round has a single HUD alive.
    eng::destroyImmediate(&h.canvas->gameObject());
  }
}

// The wind and transmitter panels are not opened here. Their values still have to be in the
// statics after the first frame, as the flight needs them whether or not the player ever looks at
// the panels.
TEST_F(VXUIGameCanvasTest, StartLoadsTheWindAndTheTransmitterSettingsFromTheHiddenPanels) {
  store().setFloat("WIND_DIRECTION", 0.25f);
  store().setFloat("WIND_STRENGTH", 0.8f);
  store().setInt("JOYSTICK_MODE", 3);
  Hud h = makeHud();
  frame();
  EXPECT_FLOAT_EQ(VX_STATICS::WIND_DIRECTION, 0.25f);
  EXPECT_FLOAT_EQ(VX_STATICS::WIND_STRENGTH, 0.8f);
  EXPECT_FLOAT_EQ(h.wind->sliderStrength->value(), 0.8f);
  EXPECT_TRUE(h.config->started);
  EXPECT_EQ(VX_STATICS::JOYSTICK_MODE_SELECTED, JOYSTICK_MODE::MODE_3);
}

// ---- switches ----

TEST_F(VXUIGameCanvasTest, EachSwitchSetsItsStaticAndStoresOneOrZero) {
  struct Case {
    const char* key;
    // Pointers to members let the table name a toggle before any HUD exists. The HUD built below
    // is then combined with them inside the loop.
    eng::Ref<eng::Toggle> VXUIGameCanvas::*toggle;
    bool* flag;
  };
  const Case cases[] = {
      {"BackgroundMusic", &VXUIGameCanvas::backgroundMusicToggle, &VX_STATICS::BACKGROUND_SFX},
      {"WriteSky", &VXUIGameCanvas::writeManouverNameToggle, &VX_STATICS::WRITE_MANOUVER_NAME_IN_SKY},
      {"ShowRC", &VXUIGameCanvas::showRCControllerToggle, &VX_STATICS::SHOW_RC_CONTROLLER},
  };
  Hud h = makeHud();
  frame();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.key);
    eng::Toggle& t = *(h.canvas->*k.toggle);
    // Off comes first because the HUD starts with its switches on when nothing is stored. Setting
    // on first would be no change.
    t.setIsOn(false);
    EXPECT_FALSE(*k.flag);
    // A fallback of -1 tells a written 0 from a key that was not written at all.
    EXPECT_EQ(store().getInt(k.key, -1), 0);
    t.setIsOn(true);
    EXPECT_TRUE(*k.flag);
    EXPECT_EQ(store().getInt(k.key, -1), 1);
  }
}

TEST_F(VXUIGameCanvasTest, AStoredShowRCOfZeroHidesTheStickModelsWhileTheirTouchAreasStay) {
  store().setInt("ShowRC", 0);
  pairWithModels();
  makeHud();
  frame();
  frame();
  // Without this count the loop below would pass on an empty list.
  ASSERT_EQ(stickModels().size(), 2u);
  for (eng::Renderer* r : stickModels()) EXPECT_FALSE(r->enabled());
  // The sticks themselves stay live: images shown, touch still turns them.
  ASSERT_TRUE(left.display->_raw);
  EXPECT_TRUE(left.display->_raw->gameObject().activeInHierarchy());
  // A touch right of and above the stick's middle has to move the input, which shows that hiding
  // the model leaves the touch area working. The matching release follows so that the finger does
  // not stay down.
  down(1, at(left, 0.5f, 0.5f));
  EXPECT_GT(VX_STATICS::INPUT_MOBILE_LEFT.x, 0.2f);
  up(1, at(left, 0.5f, 0.5f));
}

TEST_F(VXUIGameCanvasTest, TheShowRCSwitchDrawsTheModelsOnlyOnAPhone) {
  // The models are drawn only on a phone with the switch on. The pair itself depends on the device
  // alone, so a phone keeps its sticks active for touch with the switch off. On a desktop the
  // switch shows or hides the indicator instead.
  struct Case {
    VX_STATICS::DEVICE device;
    bool switchOn;
    bool drawn;
    bool pairActive;
    bool indicatorShown;
  };
  const Case cases[] = {
      // A phone leaves the desktop indicator as it is.
      {VX_STATICS::DEVICE::MOBILE, true, true, true, true},
      {VX_STATICS::DEVICE::MOBILE, false, false, true, true},
      {VX_STATICS::DEVICE::DESKTOP, true, false, false, true},
      {VX_STATICS::DEVICE::DESKTOP, false, false, false, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(k.device)) + (k.switchOn ? " on" : " off"));
    VX_STATICS::setDevice(k.device);
    VXUIMobileRadioInputManager& pair = pairWithModels();
    eng::GameObject& indicatorObject = eng::GameObject::create("DesktopRadio");
    VXUIDesktopRadioInput& indicator = indicatorObject.addComponent<VXUIDesktopRadioInput>();
    eng::GameObject& dot = indicatorObject.addChild("Dot");
    // On a desktop the dot starts opposite to the expected state, so the call has to change it. On
    // a phone it starts active and must stay so, which shows that the indicator is left alone.
    dot.setActive(k.device == VX_STATICS::DEVICE::MOBILE || !k.indicatorShown);
    indicator.lstObjects.emplace_back(dot);

    VX_STATICS::SHOW_RC_CONTROLLER = k.switchOn;
    VXUIGameCanvas& c = eng::GameObject::create("Hud").addComponent<VXUIGameCanvas>();
    // Called directly with no frame in between. A frame would run the HUD's start, which loads the
    // switch from the store and would overwrite the value set above.
    c.updateRCControllerOnScreen();
    for (eng::Renderer* r : stickModels()) EXPECT_EQ(r->enabled(), k.drawn);
    EXPECT_EQ(pair.gameObject().activeSelf(), k.pairActive);
    EXPECT_EQ(dot.activeSelf(), k.indicatorShown);
    // The sticks are listed next to the pair because makePair does not place them under it;
    // destroying the pair alone would leave their renderers behind for the next round.
    for (eng::GameObject* go : {&pair.gameObject(), &indicatorObject, &c.gameObject(), &left.display->gameObject(),
                                &right.display->gameObject()})
      eng::destroyImmediate(go);
  }
}

// ---- pause ----

TEST_F(VXUIGameCanvasTest, PauseStopsTimeAndSoundHidesChatAndSticksAndResumeUndoesIt) {
  // Chat and sticks are created before the HUD and its first frame, so they are there when pause
  // has to hide them.
  eng::CanvasGroup& chatGroup = chat();
  makePair();
  Hud h = makeHud();
  frame();
  ASSERT_TRUE(left.display->gameObject().activeSelf());
  // A value other than 1 tells a resume that sets normal speed from one that restores the earlier
  // speed.
  eng::Time::setTimeScale(0.5f);

  h.canvas->onPause();
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0);
  EXPECT_TRUE(eng::AudioListener::pause());
  EXPECT_TRUE(h.canvas->painelPause->activeSelf());
  EXPECT_FLOAT_EQ(chatGroup.alpha(), 0);
  EXPECT_FALSE(left.display->gameObject().activeSelf());
  EXPECT_FALSE(right.display->gameObject().activeSelf());
  // Each stick's image is a separate object from the stick, so pause has to hide both. The
  // assertion comes first because the image pointers are followed right after it.
  ASSERT_TRUE(left.display->_raw && right.display->_raw);
  EXPECT_FALSE(left.display->_raw->gameObject().activeInHierarchy());
  EXPECT_FALSE(right.display->_raw->gameObject().activeInHierarchy());

  h.canvas->onResume();
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);  // not the 0.5 from before
  EXPECT_FALSE(eng::AudioListener::pause());
  EXPECT_FALSE(h.canvas->painelPause->activeSelf());
  EXPECT_FLOAT_EQ(chatGroup.alpha(), 1);
  EXPECT_TRUE(left.display->gameObject().activeSelf());
  EXPECT_TRUE(right.display->gameObject().activeSelf());
  EXPECT_TRUE(left.display->_raw->gameObject().activeInHierarchy());
  EXPECT_TRUE(right.display->_raw->gameObject().activeInHierarchy());
  // The images must still have a texture to show after one more frame, and not just be active
  // again.
  frame();
  EXPECT_TRUE(left.display->_raw->texture());
}

TEST_F(VXUIGameCanvasTest, OnADesktopTheStickImagesStayHiddenAcrossAPause) {
  VX_STATICS::setDevice(VX_STATICS::DEVICE::DESKTOP);
  VXUIMobileRadioInputManager& pair = makePair();
  // Placed under the pair, the sticks become inactive with it when the HUD switches it off on a
  // desktop. Their images are checked separately, since resume must not bring them back while the
  // pair is off.
  left.display->gameObject().transform().setParent(&pair.transform());
  right.display->gameObject().transform().setParent(&pair.transform());
  Hud h = makeHud();
  frame();
  ASSERT_FALSE(pair.gameObject().activeSelf());
  // The pair started before the HUD switched it off, so both images exist.
  for (const Stick* s : {&left, &right}) {
    ASSERT_TRUE(s->display->_raw);
    EXPECT_FALSE(s->display->_raw->gameObject().activeInHierarchy());
  }
  h.canvas->onPause();
  h.canvas->onResume();
  frame();
  for (const Stick* s : {&left, &right}) EXPECT_FALSE(s->display->_raw->gameObject().activeInHierarchy());
}

// Neither chat nor sticks exist here, so both calls have to skip what they cannot find and still
// stop and restart time.
TEST_F(VXUIGameCanvasTest, PauseAndResumeWorkWithoutChatOrSticks) {
  Hud h = makeHud();
  frame();
  h.canvas->onPause();
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0);
  h.canvas->onResume();
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
}

TEST_F(VXUIGameCanvasTest, POrEscapeTogglesThePause) {
  for (KeyCode key : {KeyCode::P, KeyCode::Escape}) {
    SCOPED_TRACE(std::string(eng::keyCodeName(key)));
    Hud h = makeHud();
    frame();
    // Starting from 0.25 shows again that the second press sets the scale to 1 and does not return
    // to the earlier value.
    eng::Time::setTimeScale(0.25f);
    press(key);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0);
    EXPECT_TRUE(h.canvas->painelPause->activeSelf());
    press(key);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    EXPECT_FALSE(h.canvas->painelPause->activeSelf());
    // A HUD left over from the first key would also react to the second one.
    eng::destroyImmediate(&h.canvas->gameObject());
  }
}

// ---- panels ----

TEST_F(VXUIGameCanvasTest, SettingsButtonsOpenTheirPanels) {
  // The panel members belong to the interface and the operations to the canvas, hence the two
  // different class names in the pointer types. The rows run in order on one HUD: closing the
  // stunt help means something only because the row before opened it.
  struct Case {
    const char* name;
    void (VXUIGameCanvas::*operation)();
    eng::Ref<eng::GameObject> VXUIGameCanvasInterface::*panel;
    bool active;
  };
  const Case cases[] = {
      {"radio config", &VXUIGameCanvas::onRadioConfig, &VXUIGameCanvasInterface::painelRadioConfig, true},
      {"wind config", &VXUIGameCanvas::onWindConfig, &VXUIGameCanvasInterface::painelWindConfig, true},
      {"keyboard", &VXUIGameCanvas::onKeyboardBindingsConfig, &VXUIGameCanvasInterface::painelKeyboardBindings, true},
      {"stunt help", &VXUIGameCanvas::onStuntHelpPressed, &VXUIGameCanvasInterface::painelSTUNT_HELP, true},
      {"stunt help close", &VXUIGameCanvas::onStuntHelpPainelClose, &VXUIGameCanvasInterface::painelSTUNT_HELP, false},
  };
  Hud h = makeHud();
  frame();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    (h.canvas->*k.operation)();
    EXPECT_EQ((h.canvas->*k.panel)->activeSelf(), k.active);
    // Opening or closing a panel leaves the game running; stopping time belongs to onPause.
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
  }
}

TEST_F(VXUIGameCanvasTest, TheCalibrationPanelHidesTheMissionPanelUntilClosedOrPaused) {
  Hud h = makeHud();
  frame();
  h.canvas->painelRING_CHASE->setActive(true);
  // Paused first, so that the checks below can show the calibration panel ending the pause by
  // itself.
  h.canvas->onPause();

  h.canvas->showCalibrationCanvas();
  EXPECT_TRUE(h.canvas->painelCalibrationCanvas->activeSelf());
  EXPECT_FALSE(h.canvas->painelRING_CHASE->activeSelf());
  // showCalibrationCanvas remembers the panel it hid in recoverLastPainel, and
  // closeCalibrationCanvas switches that one on again.
  EXPECT_EQ(h.canvas->recoverLastPainel.get(), h.canvas->painelRING_CHASE.get());
  // Opening it resumes the flight.
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
  EXPECT_FALSE(h.canvas->painelPause->activeSelf());

  h.canvas->closeCalibrationCanvas();
  EXPECT_FALSE(h.canvas->painelCalibrationCanvas->activeSelf());
  EXPECT_TRUE(h.canvas->painelRING_CHASE->activeSelf());

  h.canvas->showCalibrationCanvas();
  // Pausing with the calibration panel open closes it the same way, so the mission panel is back
  // as well.
  h.canvas->onPause();
  EXPECT_FALSE(h.canvas->painelCalibrationCanvas->activeSelf());
  EXPECT_TRUE(h.canvas->painelRING_CHASE->activeSelf());
}

TEST_F(VXUIGameCanvasTest, TheFirstActiveMissionPanelInOrderIsRemembered) {
  Hud h = makeHud();
  frame();
  // Two panels are active at once. BALLONS comes before STUNT in the search, so it is the one
  // remembered, and STUNT stays visible because the search ends at the first match. The order of
  // these two calls does not matter.
  h.canvas->painelSTUNT->setActive(true);
  h.canvas->painelBALLONS->setActive(true);
  h.canvas->showCalibrationCanvas();
  EXPECT_EQ(h.canvas->recoverLastPainel.get(), h.canvas->painelBALLONS.get());
  EXPECT_TRUE(h.canvas->painelSTUNT->activeSelf());
  h.canvas->closeCalibrationCanvas();

  // With none active the earlier one is kept.
  h.canvas->painelBALLONS->setActive(false);
  // With no active panel the search finds nothing and recoverLastPainel is not cleared, so it
  // still points at BALLONS from the round before.
  h.canvas->painelSTUNT->setActive(false);
  h.canvas->showCalibrationCanvas();
  EXPECT_EQ(h.canvas->recoverLastPainel.get(), h.canvas->painelBALLONS.get());
}

TEST_F(VXUIGameCanvasTest, RadioCalibrationMakesTheWizardAtTheOrigin) {
  engine.resources().addPrefab("RADIO_CALIBRATION_CANVAS", [] {
    auto root = std::make_unique<eng::GameObject>("RADIO_CALIBRATION_CANVAS");
    // The prefab sits away from the origin on purpose: a position of zero on the copy then shows
    // that it was set when the wizard was made and not taken from the prefab.
    root->transform().setPosition({5, 6, 7});
    return root;
  });
  Hud h = makeHud();
  frame();
  h.canvas->onRadioCalibration();
  // Copies of a prefab carry its name with "(Clone)" added, so this finds the copy.
  eng::GameObject* wizard = eng::GameObject::find("RADIO_CALIBRATION_CANVAS(Clone)");
  ASSERT_NE(wizard, nullptr);
  EXPECT_EQ(wizard->transform().position(), eng::Vector3::zero());
}

// ---- leaving ----

TEST_F(VXUIGameCanvasTest, RetryReloadsThePresentMapAndMenuGoesToTheMenuBothAtTimeScaleOne) {
  // Retry works out its target from the scene that is loaded, so a map with a matching name is
  // registered and loaded first. Its builder is empty because only the name matters here.
  engine.sceneRegistry().add("SCENE_MAP_3", [](eng::Scene&) {});
  engine.scenes().loadScene("SCENE_MAP_3");
  frame();
  Hud h = makeHud();
  frame();
  struct Case {
    void (VXUIGameCanvas::*operation)();
    SCENES expected;
  };
  for (const Case& k : {Case{&VXUIGameCanvas::onRetryPressed, SCENES::SCENE_MAP_3},
                        Case{&VXUIGameCanvas::onBackToMenu, SCENES::MENU_SCENE}}) {
    SCOPED_TRACE(eng::text::enumName(k.expected));
    // A new recorder for each round, so that seen holds the request of this operation alone.
    SceneRequests requests;
    // Zero is the state a pause leaves behind, and both buttons have to undo it before the next
    // scene starts.
    eng::Time::setTimeScale(0);
    (h.canvas->*k.operation)();
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    EXPECT_EQ(requests.seen, std::vector<SCENES>{k.expected});
  }
}

// No map is loaded, so there is nothing to reload. The call makes no request and leaves time
// running.
TEST_F(VXUIGameCanvasTest, RetryOutsideAGameSceneRequestsNothing) {
  Hud h = makeHud();
  frame();
  SceneRequests requests;
  h.canvas->onRetryPressed();
  EXPECT_TRUE(requests.seen.empty());
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
}

// ---- cameras ----

TEST_F(VXUIGameCanvasTest, TheCameraButtonAndCAskTheCameraManagerFoundOnFirstUse) {
  Hud h = makeHud();
  frame();
  h.canvas->onNextCamera();  // no manager yet: nothing happens
  // The manager appears after a first call that found none. That miss must not be remembered: the
  // next call has to search again and then keep what it found.
  auto& manager = eng::GameObject::create("CameraManager").addComponent<balsa::test::CountingCameraManager>();
  h.canvas->onNextCamera();
  press(KeyCode::C);
  // One call from the button and one from the C key; the call made before the manager existed is
  // not counted.
  EXPECT_EQ(manager.calls, 2);
  EXPECT_EQ(h.canvas->cameraManager.get(), &manager);
}

// ---- aircraft keys ----

TEST_F(VXUIGameCanvasTest, GFAndHPressTheAircraftButtonsEvenWhenHidden) {
  // The flap limit has to leave room for a step, since F is expected to move the flap from 0 to 1.
  VX_STATICS::FLAP_MAX = 2;
  Hud h = makeHud();
  balsa::test::StubAircraft& plane = aircraft();
  frame();
  // Hides all three buttons, so the keys have to reach the same actions without a visible button.
  h.panel->updateButtons(false, false, false);
  press(KeyCode::G);
  EXPECT_FALSE(VX_STATICS::GEAR_DOWN);
  // The gear starts down, so G raises it: the static turns false while the aircraft gets exactly
  // one request, carrying true.
  EXPECT_EQ(plane.gear->requests, std::vector<bool>{true});
  press(KeyCode::F);
  EXPECT_EQ(VX_STATICS::FLAP, 1);
  EXPECT_EQ(plane.flap, 1);
  press(KeyCode::H);
  EXPECT_TRUE(VX_STATICS::SMOKE_ON);
  EXPECT_EQ(h.smoke->text->text(), "SMOKE ON");
}

// ---- retry button and banner ----

TEST_F(VXUIGameCanvasTest, TheRetryButtonFadesInOverOneSecondOfGameTimeOnceShown) {
  // The fade advances by the frame's game time: 0.25 s gives an alpha of 0.25, and a frame at time
  // scale 0 adds nothing. Four more frames would reach 1.25, so the alpha has to stop at 1.
  Hud h = makeHud();
  frame(0.25);
  EXPECT_FLOAT_EQ(h.canvas->retryButton->alpha(), 0);  // hidden: untouched
  h.canvas->enableRetryButton();
  frame(0.25);
  EXPECT_NEAR(h.canvas->retryButton->alpha(), 0.25f, 1e-5f);
  eng::Time::setTimeScale(0);
  frame(0.25);
  EXPECT_NEAR(h.canvas->retryButton->alpha(), 0.25f, 1e-5f);
  eng::Time::setTimeScale(1);
  for (int i = 0; i < 4; ++i) frame(0.25);
  EXPECT_FLOAT_EQ(h.canvas->retryButton->alpha(), 1);
}

TEST_F(VXUIGameCanvasTest, AManeuverNameShowsInTheBannerAndRestartsItsFade) {
  Hud h = makeHud();
  frame();
  h.canvas->setManouverName("Loop");
  VXUIFadeInOut* fader = h.canvas->maneuverName->gameObject().getComponent<VXUIFadeInOut>();
  ASSERT_NE(fader, nullptr);
  EXPECT_EQ(h.canvas->maneuverName->text(), "Loop");
  // The phase is read before another frame runs, so it shows the state that setManouverName itself
  // leaves.
  EXPECT_EQ(fader->_phase, VXUIFadeInOut::Phase::Wait);
  EXPECT_FLOAT_EQ(fader->_in, 0.5f);
  EXPECT_FLOAT_EQ(fader->_stay, 2);
  EXPECT_FLOAT_EQ(fader->_out, 1.5f);
  // 30 frames of 0.05 s make 1.5 s. That is beyond the 0.5 s fade in and well before the 2 s hold
  // can end, so the banner is fully visible.
  for (int i = 0; i < 30; ++i) frame(0.05);
  EXPECT_EQ(fader->_phase, VXUIFadeInOut::Phase::Stay);
  EXPECT_FLOAT_EQ(fader->_cg->alpha(), 1);

  h.canvas->setManouverName("Cuban Eight");
  // The second name reuses the existing fader and starts it over from alpha 0. A second component
  // would leave two fades working on the same banner.
  EXPECT_EQ(h.canvas->maneuverName->gameObject().getComponents<VXUIFadeInOut>().size(), 1u);
  EXPECT_EQ(h.canvas->maneuverName->text(), "Cuban Eight");
  EXPECT_EQ(fader->_phase, VXUIFadeInOut::Phase::Wait);
  EXPECT_FLOAT_EQ(fader->_cg->alpha(), 0);
}

TEST_F(VXUIGameCanvasTest, CamerasAndTheManeuverCheckerReachTheLabelsThroughTheContract) {
  Hud h = makeHud();
  frame();
  // Looked up by the interface type, the way a caller without knowledge of VXUIGameCanvas would do
  // it. The search has to return the HUD itself, so calls through the contract end up in its
  // labels.
  VXUIGameCanvasInterface* contract = eng::findObjectOfType<VXUIGameCanvasInterface>();
  ASSERT_EQ(contract, h.canvas);
  contract->updateCameraName("CameraFollow");
  EXPECT_EQ(h.canvas->cameraLabel->text(), "CameraFollow");
  // The maneuver checker names maneuvers through the same contract.
  contract->setManouverName("Immelmann");
  EXPECT_EQ(h.canvas->maneuverName->text(), "Immelmann");
  EXPECT_NE(h.canvas->maneuverName->gameObject().getComponent<VXUIFadeInOut>(), nullptr);
}

}  // namespace

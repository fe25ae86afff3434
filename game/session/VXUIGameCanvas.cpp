/*
 * Drives the flight HUD: start fills the VX_STATICS switches and their toggles from the store, and
 * after that button handlers and keys act on the same state. A switch handler updates the static
 * first and redraws afterwards, because the drawing code reads the static and not the toggle.
 * Opening the calibration panel hides a mission panel, remembers it in recoverLastPainel and
 * resumes the flight; the next pause closes calibration and brings that panel back. Panels are
 * switched through setActive, which ignores an unset reference, so a scene may leave panels out.
 */
#include "game/session/VXUIGameCanvas.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "game/session/Joystick3DDisplay.h"
#include "game/session/VXUIControlPanel.h"
#include "game/session/VXUIControllerConfig.h"
#include "game/session/VXUIDesktopRadioInput.h"
#include "game/session/VXUIFadeInOut.h"
#include "game/session/VXUIMobileRadioInputManager.h"
#include "game/session/VXUIPlaneFlap.h"
#include "game/session/VXUIPlaneGear.h"
#include "game/session/VXUIPlaneSmoke.h"
#include "game/session/VXUIWindConfig.h"
#include "game/shell/StoredKeys.h"
#include "game/shell/VX_STATICS.h"

namespace {

void setActive(const eng::Ref<eng::GameObject>& object, bool active) {
  if (eng::GameObject* go = object.get()) go->setActive(active);
}

bool activeInHierarchy(const eng::Ref<eng::GameObject>& object) {
  const eng::GameObject* go = object.get();
  return go && go->activeInHierarchy();
}

// The stored switch under `key` into `flag`, shown by `toggle` without raising its handler.
void loadSwitch(std::string_view key, bool& flag, const eng::Ref<eng::Toggle>& toggle) {
  flag = eng::settings().getInt(key, 1) == 1;
  // A handler wired to the toggle would otherwise run during loading and write the value just read
  // back to the store.
  if (eng::Toggle* t = toggle.get()) t->setIsOnWithoutNotify(flag);
}

// The reverse of loadSwitch. Without a toggle there is no choice to read, so both the flag and the
// stored value stay as they are.
void storeSwitch(std::string_view key, bool& flag, const eng::Ref<eng::Toggle>& toggle) {
  const eng::Toggle* t = toggle.get();
  if (!t) return;
  flag = t->isOn();
  eng::settings().setInt(key, flag ? 1 : 0);
}

// Searches on each call and keeps no reference, so callers must handle null when the scene has no
// stick pair.
VXUIMobileRadioInputManager* stickPair() { return eng::findObjectOfType<VXUIMobileRadioInputManager>(true); }

// Switches the renderers and not the object: the stick stays active, so matchStickImages, which
// goes by the object's active state, does not turn its image off.
void drawStickModel(const eng::Ref<Joystick3DDisplay>& stick, bool show) {
  const Joystick3DDisplay* s = stick.get();
  if (!s) return;
  for (eng::Renderer* r : s->gameObject().getComponentsInChildren<eng::Renderer>(true)) r->setEnabled(show);
}

// A stick's image lives on a canvas of its own choosing, possibly over the pause panel. It shows only
// while its stick is live and draws into it, so it never shows an empty texture or takes the touches
// meant for a panel.
void matchStickImages(const VXUIMobileRadioInputManager& pair) {
  // activeInHierarchy also counts the ancestors, so an image goes dark when a parent of its stick
  // is switched off, even if the stick's own flag is still on.
  for (const eng::Ref<Joystick3DDisplay>* stick : {&pair.joystickLeft, &pair.joystickRight})
    if (const Joystick3DDisplay* s = stick->get())
      if (eng::RawImage* image = s->_raw.get()) image->gameObject().setActive(s->gameObject().activeInHierarchy());
}

}  // namespace

void VXUIGameCanvas::start() {
  if (VXUIControllerConfig* config = gameObject().getComponentInChildren<VXUIControllerConfig>(true))
    config->initControllerConfig();
  if (VXUIWindConfig* wind = gameObject().getComponentInChildren<VXUIWindConfig>(true)) wind->initWindConfig();
  loadSwitch(StoredKeys::kBackgroundMusic, VX_STATICS::BACKGROUND_SFX, backgroundMusicToggle);
  loadSwitch(StoredKeys::kWriteSky, VX_STATICS::WRITE_MANOUVER_NAME_IN_SKY, writeManouverNameToggle);
  loadSwitch(StoredKeys::kShowRC, VX_STATICS::SHOW_RC_CONTROLLER, showRCControllerToggle);
  // Has to follow the loads above, since it reads SHOW_RC_CONTROLLER.
  updateRCControllerOnScreen();
}

// ---- the on-screen transmitter ----

void VXUIGameCanvas::updateRCControllerOnScreen() {
  // False on a desktop whatever the switch says, so the stick models are never drawn there; the
  // switch then decides only about the flat indicator below.
  const bool show = VX_STATICS::getDevice() == VX_STATICS::DEVICE::MOBILE && VX_STATICS::SHOW_RC_CONTROLLER;
  VXUIMobileRadioInputManager* pair = stickPair();
  if (pair) {
    drawStickModel(pair->joystickLeft, show);
    drawStickModel(pair->joystickRight, show);
  }
  if (VX_STATICS::getDevice() != VX_STATICS::DEVICE::DESKTOP) return;
  if (pair) {
    pair->gameObject().setActive(false);
    // Comes after the deactivation because it copies the sticks' resulting state to their images.
    matchStickImages(*pair);
  }
  if (VXUIDesktopRadioInput* indicator = eng::findObjectOfType<VXUIDesktopRadioInput>(true))
    indicator->showObjects(VX_STATICS::SHOW_RC_CONTROLLER);
}

void VXUIGameCanvas::setSticksActive(bool active) {
  VXUIMobileRadioInputManager* pair = stickPair();
  if (!pair) return;
  for (const eng::Ref<Joystick3DDisplay>* stick : {&pair->joystickLeft, &pair->joystickRight})
    if (Joystick3DDisplay* s = stick->get()) s->gameObject().setActive(active);
  matchStickImages(*pair);
}

// ---- switches ----

void VXUIGameCanvas::onBackgroundMusicChanged() {
  storeSwitch(StoredKeys::kBackgroundMusic, VX_STATICS::BACKGROUND_SFX, backgroundMusicToggle);
}

void VXUIGameCanvas::onManouverNameInSky() {
  storeSwitch(StoredKeys::kWriteSky, VX_STATICS::WRITE_MANOUVER_NAME_IN_SKY, writeManouverNameToggle);
}

void VXUIGameCanvas::onShowRCController() {
  storeSwitch(StoredKeys::kShowRC, VX_STATICS::SHOW_RC_CONTROLLER, showRCControllerToggle);
  // Reads the flag that storeSwitch has just set, so the order matters.
  updateRCControllerOnScreen();
}

// ---- pause ----

void VXUIGameCanvas::onPause() {
  // Looked up again at each pause until one is found. onResume uses only this cached reference, so
  // the chat is left alone if no pause has found it.
  if (!canvasinterface) canvasinterface = eng::findObjectOfType<VXChatCanvasInterface>();
  if (VXChatCanvasInterface* chat = canvasinterface.get())
    if (eng::CanvasGroup* group = chat->gameObject().getComponent<eng::CanvasGroup>()) group->setAlpha(0);
  // Ends an open calibration first, so the mission panel it replaced is back in place behind the
  // pause panel.
  closeCalibrationCanvas();
  setSticksActive(false);
  eng::AudioListener::setPause(true);
  setActive(painelPause, true);
  eng::Time::setTimeScale(0);
}

// Undoes onPause except for the calibration panel, which stays as it is; showCalibrationCanvas
// relies on this when it opens that panel and then resumes.
void VXUIGameCanvas::onResume() {
  if (VXChatCanvasInterface* chat = canvasinterface.get())
    if (eng::CanvasGroup* group = chat->gameObject().getComponent<eng::CanvasGroup>()) group->setAlpha(1);
  setSticksActive(true);
  setActive(painelPause, false);
  eng::AudioListener::setPause(false);
  eng::Time::setTimeScale(1);
}

// ---- panels ----

void VXUIGameCanvas::onRadioConfig() { setActive(painelRadioConfig, true); }
void VXUIGameCanvas::onWindConfig() { setActive(painelWindConfig, true); }
void VXUIGameCanvas::onKeyboardBindingsConfig() { setActive(painelKeyboardBindings, true); }

void VXUIGameCanvas::onRadioCalibration() { VX_STATICS::instantiateAtZero("RADIO_CALIBRATION_CANVAS"); }

void VXUIGameCanvas::showCalibrationCanvas() {
  // Stops at the first panel showing: with painelSTUNT and painelRING_CHASE both active, only
  // painelSTUNT is remembered, hidden and later restored.
  for (const eng::Ref<eng::GameObject>* panel : {&painelBALLONS, &painelSTUNT, &painelAEROBATICS, &painelRING_CHASE}) {
    if (activeInHierarchy(*panel)) {
      recoverLastPainel = *panel;
      break;
    }
  }
  setActive(recoverLastPainel, false);
  setActive(painelCalibrationCanvas, true);
  // Called from the pause panel, this closes it and lets time run, so the sticks can be moved in
  // flight during calibration.
  onResume();
}

// Also runs at every pause, whether or not calibration is open; before any panel has been
// remembered, the first line does nothing.
void VXUIGameCanvas::closeCalibrationCanvas() {
  setActive(recoverLastPainel, true);
  setActive(painelCalibrationCanvas, false);
}

void VXUIGameCanvas::onStuntHelpPressed() { setActive(painelSTUNT_HELP, true); }
void VXUIGameCanvas::onStuntHelpPainelClose() { setActive(painelSTUNT_HELP, false); }

// ---- leaving and cameras ----

void VXUIGameCanvas::onRetryPressed() {
  // The pause panel leaves the scale at 0. Restoring it before the scene check means time runs
  // again even when the early return below keeps the present scene.
  eng::Time::setTimeScale(1);
  const SCENES present = VX_STATICS::getPresentScene();
  // A scene outside the game's list has no name the loader could find again.
  if (present == SCENES::NONE) {
    eng::log::warning("[VXUIGameCanvas|onRetryPressed] The present scene is not a game scene; nothing to reload.");
    return;
  }
  VX_STATICS::changeScene(present);
}

void VXUIGameCanvas::onBackToMenu() {
  eng::Time::setTimeScale(1);
  VX_STATICS::changeScene(SCENES::MENU_SCENE);
}

void VXUIGameCanvas::onNextCamera() {
  // The manager is kept once found; until then each press searches again, and a press without one
  // does nothing.
  if (!cameraManager) cameraManager = eng::findObjectOfType<VXCameraManagerInterface>();
  if (VXCameraManagerInterface* manager = cameraManager.get()) manager->nextCamera();
}

// ---- banner ----

void VXUIGameCanvas::setManouverName(const std::string& maneuver) {
  eng::Text* banner = maneuverName.get();
  if (!banner) return;
  VXUIFadeInOut* fader = banner->gameObject().getComponent<VXUIFadeInOut>();
  if (!fader) fader = &banner->gameObject().addComponent<VXUIFadeInOut>();
  // begin starts over, so a name arriving while another is showing gets its full run: 0 + 0.5 + 2
  // + 1.5, about 4 seconds of game time.
  fader->begin(kBannerWait, kBannerIn, kBannerStay, kBannerOut);
  banner->setText(maneuver);
}

// ---- every frame ----

void VXUIGameCanvas::updateCustom() {
  fadeInRetryButton();
  readKeys();
}

// Adds the frame's seconds to the alpha, so a fade from 0 takes one second. The clamp catches the
// last step: 0.99 + 0.02 gives 1, not 1.01. While the button is hidden its alpha stays put, so the
// fade begins only once it appears.
void VXUIGameCanvas::fadeInRetryButton() {
  eng::CanvasGroup* group = retryButton.get();
  if (!group || !group->gameObject().activeInHierarchy()) return;
  group->setAlpha(std::clamp(group->alpha() + eng::Time::deltaTime(), 0.0f, 1.0f));
}

VXUIControlPanel* VXUIGameCanvas::controlPanel() const {
  return gameObject().getComponentInChildren<VXUIControlPanel>(true);
}

void VXUIGameCanvas::readKeys() {
  using eng::Input;
  using eng::KeyCode;
  // One test for both keys, so pressing them in the same frame toggles once. The pause panel's own
  // visibility is the paused state; no separate flag has to be kept in step with it.
  if (Input::getKeyDown(KeyCode::Escape) || Input::getKeyDown(KeyCode::P)) {
    if (activeInHierarchy(painelPause))
      onResume();
    else
      onPause();
  }
  if (Input::getKeyDown(KeyCode::C)) onNextCamera();
  const bool gear = Input::getKeyDown(KeyCode::G);
  const bool flap = Input::getKeyDown(KeyCode::F);
  const bool smoke = Input::getKeyDown(KeyCode::H);
  // Leaves before controlPanel, which searches the children on each call, so that search is made
  // only in frames where one of these keys goes down.
  if (!gear && !flap && !smoke) return;
  VXUIControlPanel* panel = controlPanel();
  if (!panel) return;
  // The shortcuts press the buttons even while the aircraft has them hidden.
  if (gear && panel->objGear)
    if (auto* b = panel->objGear->getComponent<VXUIPlaneGear>()) b->onGearPressed();
  if (flap && panel->objFlap)
    if (auto* b = panel->objFlap->getComponent<VXUIPlaneFlap>()) b->onFlaPressed();
  if (smoke && panel->objSmoke)
    if (auto* b = panel->objSmoke->getComponent<VXUIPlaneSmoke>()) b->onSmokePressed();
}

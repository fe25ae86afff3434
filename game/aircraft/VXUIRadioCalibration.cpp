/*
 * Drives the calibration wizard as a chain of pages, with setStage recording the stage and showing
 * its page. Opening pauses the game and lists the controllers; a name button leads to
 * onJoystickSelection, and each axis page then reports through onCalibrationDone or
 * onCalibrationBack, which pick the next stage from the page that called. The choice is held in
 * selectedIndex_ and selectedName_ until storeSelection writes it, and the getters fall back to
 * the stored settings while nothing is chosen. Closing gives back the time scale, then destroys
 * the canvas.
 */
#include "game/aircraft/VXUIRadioCalibration.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/aircraft/VXUIRadioCalibrationSide.h"
#include "game/aircraft/VXUIRadioInput.h"
#include "game/aircraft/VXUIRadioSelectButton.h"

using Stage = VXUIRadioCalibration::CALIBRATION_STAGE;

void VXUIRadioCalibration::onEnable() {
  // Opened again after being hidden: the scale to give back is still the one found first.
  if (!holdsTimeScale_) {
    // Read before the pause below, or the scale given back at closing would be 0.
    foundTimeScale_ = eng::Time::timeScale();
    holdsTimeScale_ = true;
  }
  eng::Time::setTimeScale(0);
  setStage(Stage::SELECT_JOYSTICK);
}

eng::GameObject* VXUIRadioCalibration::painelOf(const eng::Ref<VXUIRadioCalibrationSide>& side) const {
  VXUIRadioCalibrationSide* page = side.get();
  return page ? &page->gameObject() : nullptr;
}

void VXUIRadioCalibration::setStage(CALIBRATION_STAGE newStage) {
  stage = newStage;
  switch (newStage) {
    case Stage::SELECT_JOYSTICK:
      listJoysticks();
      activatePainel(painelSelectJoystick.get());
      break;
    case Stage::CALIBRATION_LEFT_Y:
      activatePainel(painelOf(painelCalibrationLeft_Y));
      break;
    case Stage::CALIBRATION_LEFT_X:
      activatePainel(painelOf(painelCalibrationLeft_X));
      break;
    case Stage::CALIBRATION_RIGHT_Y:
      activatePainel(painelOf(painelCalibrationRight_Y));
      break;
    case Stage::CALIBRATION_RIGHT_X:
      activatePainel(painelOf(painelCalibrationRight_X));
      break;
    case Stage::CALIBRATION_TEST:
      activatePainel(painelTests.get());
      break;
    default:
      break;
  }
}

// A null painel, which painelOf returns for an unset page, hides the pages and shows none.
void VXUIRadioCalibration::activatePainel(const eng::GameObject* painel) {
  eng::GameObject* pages[] = {painelSelectJoystick.get(),         painelOf(painelCalibrationLeft_Y),
                              painelOf(painelCalibrationLeft_X),  painelOf(painelCalibrationRight_Y),
                              painelOf(painelCalibrationRight_X), painelTests.get()};
  // The page left is hidden before the page shown runs its enable step.
  for (eng::GameObject* page : pages)
    if (page && page != painel) page->setActive(false);
  for (eng::GameObject* page : pages)
    if (page && page == painel) page->setActive(true);
}

void VXUIRadioCalibration::listJoysticks() {
  eng::RectTransform* content = contentRadioNames.get();
  if (!content) {
    eng::log::error("[VXUIRadioCalibration|setStage] The controller list has no container");
    return;
  }
  const std::size_t old = content->childCount();
  // Destruction waits for the end of the frame, so each old button is detached at once: child(0)
  // is then the next one, and the new buttons do not share the container with the old.
  for (std::size_t i = 0; i < old; ++i) {
    eng::GameObject& button = content->child(0).gameObject();
    button.transform().setParent(nullptr, false);
    button.setActive(false);
    eng::destroy(&button);
  }
  lstNames = eng::Input::getJoystickNames();
  // An empty list needs no model, so it passes this check and ends with a content height of 0.
  if (!prefabRadioName && !lstNames.empty()) {
    eng::log::error("[VXUIRadioCalibration|setStage] No model of a name button; the controllers are not listed");
    return;
  }
  for (const std::string& name : lstNames) {
    eng::GameObject* copy = eng::instantiate(*prefabRadioName, content);
    if (!copy) continue;
    copy->transform().setLocalScale({1, 1, 1});
    if (auto* button = copy->getComponentInChildren<VXUIRadioSelectButton>(true)) {
      button->radioCalibration = this;
      button->setRadioName(name);
    }
  }
  // Three listed names give 3 * 90 = 270 units of height.
  content->setSizeDelta({0, static_cast<float>(lstNames.size()) * kNameButtonHeight});
}

void VXUIRadioCalibration::onJoystickSelection(const std::string& selection) {
  const auto it = std::find(lstNames.begin(), lstNames.end(), selection);
  if (it == lstNames.end()) return;
  // The search stops at the first match, so two controllers of the same name both lead to the
  // lower position.
  selectedIndex_ = static_cast<int>(it - lstNames.begin());
  selectedName_ = selection;
  eng::log::info("Joystick Selected: " + selection + " Index: " + std::to_string(selectedIndex_));
  setStage(Stage::CALIBRATION_LEFT_Y);
}

// The page is recognised by its address; a page that is none of these four leaves the stage as it
// is.
void VXUIRadioCalibration::onCalibrationDone(VXUIRadioCalibrationSide& sideDone) {
  if (&sideDone == painelCalibrationLeft_Y.get())
    setStage(Stage::CALIBRATION_LEFT_X);
  else if (&sideDone == painelCalibrationLeft_X.get())
    setStage(Stage::CALIBRATION_RIGHT_Y);
  else if (&sideDone == painelCalibrationRight_Y.get())
    setStage(Stage::CALIBRATION_RIGHT_X);
  else if (&sideDone == painelCalibrationRight_X.get())
    setStage(Stage::CALIBRATION_TEST);
}

// Walks the order of onCalibrationDone backwards; left Y, the first axis page, returns to the
// controller list.
void VXUIRadioCalibration::onCalibrationBack(VXUIRadioCalibrationSide& sideDone) {
  if (&sideDone == painelCalibrationLeft_Y.get())
    setStage(Stage::SELECT_JOYSTICK);
  else if (&sideDone == painelCalibrationLeft_X.get())
    setStage(Stage::CALIBRATION_LEFT_Y);
  else if (&sideDone == painelCalibrationRight_Y.get())
    setStage(Stage::CALIBRATION_LEFT_X);
  else if (&sideDone == painelCalibrationRight_X.get())
    setStage(Stage::CALIBRATION_RIGHT_Y);
}

void VXUIRadioCalibration::onStartOver() { setStage(Stage::SELECT_JOYSTICK); }

void VXUIRadioCalibration::onCalibrationBackClickFromTest() { setStage(Stage::CALIBRATION_RIGHT_X); }

int VXUIRadioCalibration::selectedJoystickIndex() const {
  return selectedIndex_ >= 0 ? selectedIndex_ : eng::settings().getInt(VXUIRadioInput::JOYSTICK_SELECTED, 0);
}

std::string VXUIRadioCalibration::selectedJoystickName() const {
  return selectedIndex_ >= 0 ? selectedName_ : eng::settings().getString(VXUIRadioInput::JOYSTICK_SELECTED_NAME, "");
}

// Looked up on each call from name and position instead of taken as index + 1, since the
// controller may have moved in the list or been unplugged.
int VXUIRadioCalibration::selectedJoystickNumber() const {
  return selectedIndex_ >= 0 ? VXUIRadioInput::findJoystick(selectedName_, selectedIndex_)
                             : VXUIRadioInput::findStoredJoystick();
}

void VXUIRadioCalibration::storeSelection() {
  if (selectedIndex_ < 0) return;
  // The first-run mapping would otherwise later reset the choice to the first controller.
  VXUIRadioInput::writeFirstRunValues();
  eng::Settings& store = eng::settings();
  store.setInt(VXUIRadioInput::JOYSTICK_SELECTED, selectedIndex_);
  store.setString(VXUIRadioInput::JOYSTICK_SELECTED_NAME, selectedName_);
}

// The readers load their mapping from the store, so the choice must be written before they reload.
// Closing comes last because it destroys this canvas.
void VXUIRadioCalibration::onFinish() {
  storeSelection();
  eng::settings().save();
  for (VXUIRadioInput* reader : eng::findObjectsOfType<VXUIRadioInput>()) reader->initRadioInput();
  onCloseClick();
}

void VXUIRadioCalibration::restoreTimeScale() {
  // A second close finds the flag cleared and leaves the time scale alone, so a value set by the
  // game in between is not overwritten.
  if (!holdsTimeScale_) return;
  eng::Time::setTimeScale(foundTimeScale_);
  holdsTimeScale_ = false;
}

void VXUIRadioCalibration::onCloseClick() {
  restoreTimeScale();
  eng::GameObject& canvas = gameObject();
  // A canvas already on its way out needs no second hide and destroy; the time scale has been
  // given back by then.
  if (canvas.isBeingDestroyed()) return;
  canvas.setActive(false);
  // Destroyed at the end of this frame rather than after a delay in game time, which would never run
  // out when the scale given back is 0.
  eng::destroy(&canvas);
}

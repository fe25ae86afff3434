#pragma once
// The USB-transmitter calibration wizard, on the root of the canvas "RADIO_CALIBRATION_CANVAS". The
// player picks the controller, then calibrates one stick axis per page (left Y, left X, right Y,
// right X) and checks the result on a test page where two circles follow the sticks. The game is
// paused while the wizard is open; closing it gives back the time scale it found.
//
// The stored mapping changes only when the player confirms: an axis page's Done writes that axis (and
// the controller chosen here), Finish writes the choice and reloads every reader. Showing a page,
// going Back, Start over or Close keeps what is stored.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Prefab.h"

namespace eng {
class GameObject;
class RectTransform;
}  // namespace eng

class VXUIRadioCalibrationSide;

class VXUIRadioCalibration : public eng::Behaviour {
 public:
  enum class CALIBRATION_STAGE : int {
    NONE = 0,
    SELECT_JOYSTICK = 1,
    CALIBRATION_LEFT_Y = 2,
    CALIBRATION_LEFT_X = 3,
    CALIBRATION_RIGHT_Y = 4,
    CALIBRATION_RIGHT_X = 5,
    CALIBRATION_TEST = 100,
  };

  // Canvas units per name button in the controller list.
  static constexpr float kNameButtonHeight = 90;

  std::vector<std::string> lstNames;                   // the controller names listed
  std::shared_ptr<const eng::Prefab> prefabRadioName;  // model of a name button (VXUIRadioSelectButton)
  eng::Ref<eng::RectTransform> contentRadioNames;      // holds the name buttons
  eng::Ref<eng::GameObject> painelSelectJoystick;
  eng::Ref<VXUIRadioCalibrationSide> painelCalibrationLeft_Y;
  eng::Ref<VXUIRadioCalibrationSide> painelCalibrationLeft_X;
  eng::Ref<VXUIRadioCalibrationSide> painelCalibrationRight_Y;
  eng::Ref<VXUIRadioCalibrationSide> painelCalibrationRight_X;
  eng::Ref<eng::GameObject> painelTests;
  CALIBRATION_STAGE stage = CALIBRATION_STAGE::NONE;

  void onEnable() override;

  void setStage(CALIBRATION_STAGE newStage);
  // Each of the six pages is active exactly when it is `painel`.
  void activatePainel(const eng::GameObject* painel);
  // A name button: the first listed controller of that name becomes the wizard's choice. A name that
  // is not listed does nothing.
  void onJoystickSelection(const std::string& selection);
  void onCalibrationDone(VXUIRadioCalibrationSide& sideDone);
  void onCalibrationBack(VXUIRadioCalibrationSide& sideDone);
  void onStartOver();
  void onCalibrationBackClickFromTest();
  // Stores the choice, reloads every active reader in the scene (the aircraft picks the new mapping
  // up at once) and closes.
  void onFinish();
  // Gives back the time scale found at opening, hides the canvas and destroys it.
  void onCloseClick();

  // The controller chosen in this wizard, or the stored one while nothing was chosen here: its
  // position in the list (from 0) and name, and its controller number from 1 (0 when not connected).
  int selectedJoystickIndex() const;
  std::string selectedJoystickName() const;
  int selectedJoystickNumber() const;
  // Writes the choice made here to the store (without saving); nothing when nothing was chosen.
  void storeSelection();

  std::string typeName() const override { return "VXUIRadioCalibration"; }

 private:
  void listJoysticks();
  eng::GameObject* painelOf(const eng::Ref<VXUIRadioCalibrationSide>& side) const;
  void restoreTimeScale();

  int selectedIndex_ = -1;  // -1: nothing chosen in this wizard yet
  std::string selectedName_;
  bool holdsTimeScale_ = false;
  float foundTimeScale_ = 1;
};

#pragma once
// Reads a USB transmitter through the mapping stored in the settings store: for each of the four stick
// axes the controller axis it sits on, its travel below and above centre and whether it is reversed.
// Each reading turns the raw axis (-1..1) into -1..1 over the recorded travel, so a stick moved to the
// recorded end of its travel reads ±1 whatever the controller's own range.
//
// The controller is found by its stored name among the connected controllers (the first of equal
// names), and by its stored position only when no name is stored; it is looked up again on every
// reading, so unplugging and replugging or a change of the controller order is followed. While the
// controller is missing every stick reads 0 and radioSignal is 0: a lost transmitter cuts the throttle
// like a radio out of range.
//
// On a desktop device the RC aircraft reads its sticks from a reader on its own object every frame;
// the calibration wizard's test page carries one too.

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Vector2.h"
#include "game/aircraft/VXTransmitterInput.h"
#include "game/shell/StoredKeys.h"

namespace eng {
class GameObject;
}

class VXUIRadioInput : public VXTransmitterInput {
 public:
  enum class JOYSTICK_CALIBRATION : int {
    LEFT_Y = 0,
    LEFT_X = 1,
    RIGHT_Y = 2,
    RIGHT_X = 3,
  };

  // ---- settings keys of the mapping (their strings are in StoredKeys) ----
  static constexpr std::string_view JOYSTICK_LEFT_Y_AXIS = StoredKeys::kJoystickLeftYAxis;
  static constexpr std::string_view JOYSTICK_LEFT_Y_MIN = StoredKeys::kJoystickLeftYMin;
  static constexpr std::string_view JOYSTICK_LEFT_Y_MAX = StoredKeys::kJoystickLeftYMax;
  static constexpr std::string_view JOYSTICK_LEFT_Y_INV = StoredKeys::kJoystickLeftYInv;
  static constexpr std::string_view JOYSTICK_LEFT_X_AXIS = StoredKeys::kJoystickLeftXAxis;
  static constexpr std::string_view JOYSTICK_LEFT_X_MIN = StoredKeys::kJoystickLeftXMin;
  static constexpr std::string_view JOYSTICK_LEFT_X_MAX = StoredKeys::kJoystickLeftXMax;
  static constexpr std::string_view JOYSTICK_LEFT_X_INV = StoredKeys::kJoystickLeftXInv;
  static constexpr std::string_view JOYSTICK_RIGHT_Y_AXIS = StoredKeys::kJoystickRightYAxis;
  static constexpr std::string_view JOYSTICK_RIGHT_Y_MIN = StoredKeys::kJoystickRightYMin;
  static constexpr std::string_view JOYSTICK_RIGHT_Y_MAX = StoredKeys::kJoystickRightYMax;
  static constexpr std::string_view JOYSTICK_RIGHT_Y_INV = StoredKeys::kJoystickRightYInv;
  static constexpr std::string_view JOYSTICK_RIGHT_X_AXIS = StoredKeys::kJoystickRightXAxis;
  static constexpr std::string_view JOYSTICK_RIGHT_X_MIN = StoredKeys::kJoystickRightXMin;
  static constexpr std::string_view JOYSTICK_RIGHT_X_MAX = StoredKeys::kJoystickRightXMax;
  static constexpr std::string_view JOYSTICK_RIGHT_X_INV = StoredKeys::kJoystickRightXInv;
  // 0 until the first-run mapping is written, then kRadioConfigured.
  static constexpr std::string_view RADIO_VIRGIN = StoredKeys::kRadioVirgin;
  // The chosen controller's position in the list of connected controllers, from 0, and its name.
  static constexpr std::string_view JOYSTICK_SELECTED = StoredKeys::kJoystickSelected;
  static constexpr std::string_view JOYSTICK_SELECTED_NAME = StoredKeys::kJoystickSelectedName;

  static constexpr int kRadioConfigured = 6969;
  // Stored axis numbers are used from 1 to this.
  static constexpr int kMaxStoredAxis = 19;
  // A stored travel of 0 (or anything not positive) reads as this, so no reading divides by 0.
  static constexpr float kMinimumTravel = 0.2f;

  // The four settings keys of one stick axis.
  struct MappingKeys {
    std::string_view axis;      // int, controller axis number from 1
    std::string_view min;       // float, travel below centre (positive)
    std::string_view max;       // float, travel above centre (positive)
    std::string_view inverted;  // int, 1 = reversed
  };
  static const MappingKeys& keysFor(JOYSTICK_CALIBRATION axis);

  // ---- the loaded mapping (axis name "Joy{n}Axis{m}", travels, reversal) ----
  std::string leftYAxis;
  float leftYMin = 0;
  float leftYMax = 0;
  bool leftYInverted = false;
  std::string leftXAxis;
  float leftXMin = 0;
  float leftXMax = 0;
  bool leftXInverted = false;
  std::string rightYAxis;
  float rightYMin = 0;
  float rightYMax = 0;
  bool rightYInverted = false;
  std::string rightXAxis;
  float rightXMin = 0;
  float rightXMax = 0;
  bool rightXInverted = false;

  // The outputs of the last reading are the base's leftAxis (x left X, y left Y), rightAxis (x right
  // X, y right Y) and radioSignal (1 while the mapped controller is connected, else 0).
  VXUIRadioInput() { radioSignal = 0; }

  // Loads the mapping from the store (writing the first-run mapping once).
  void initRadioInput() override;
  // Updates leftAxis, rightAxis and radioSignal from the controller.
  void readInputs() override;

  // The first-run mapping, written once (without an explicit save) while "RADIO_VIRGIN" is 0. Called
  // before anything else writes a part of the mapping, so a later load cannot overwrite it.
  static void writeFirstRunValues();
  // The controller number from 1 ("Joy{n}") of the controller with that name, or of position `index`
  // (from 0) when `name` is empty; 0 when it is not connected.
  static int findJoystick(std::string_view name, int index);
  // findJoystick for the stored choice.
  static int findStoredJoystick();
  // A controller has been chosen in the calibration wizard: the desktop path reads the transmitter
  // only then.
  static bool isConfigured();
  // The reader on that object, added when there is none, with the mapping loaded: the desktop path's
  // set-up at the start of a flight.
  static VXUIRadioInput& attachTo(eng::GameObject& object);

  std::string typeName() const override { return "VXUIRadioInput"; }

 private:
  void buildAxisNames();

  std::string joystickName_;  // the stored choice
  int joystickIndex_ = 0;
  int joystickNumber_ = 0;  // the controller the axis names refer to; 0 = none
  std::array<int, 4> axisNumbers_{1, 2, 3, 4};
  bool loaded_ = false;  // readInputs loads the mapping first when nobody did
  bool missingLogged_ = false;
};

/*
 * Turns the stored axis mapping of a USB transmitter into two stick vectors with components in
 * -1..1. initRadioInput seeds the settings on first use, loads and range-checks the mapping, then
 * finds the controller. readInputs looks the controller up again on every call, so it can vanish,
 * return or change position while the game runs. The tables kAxes (store keys and defaults) and
 * kFields (members) share one index, the stick axis, which lets single loops serve all four axes.
 */
#include "game/aircraft/VXUIRadioInput.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace {

using Axis = VXUIRadioInput::JOYSTICK_CALIBRATION;

struct AxisTable {
  VXUIRadioInput::MappingKeys keys;
  // Differs from the first-run value: left Y falls back to axis 1, while seeding stores axis 2.
  int defaultAxis;  // when the key is missing
  int firstRunAxis;
  float firstRunMin;
  float firstRunMax;
  int firstRunInverted;
};

using R = VXUIRadioInput;

// In the order of JOYSTICK_CALIBRATION: the keys, the axis read when the key is missing, then the
// first-run axis, travels below and above centre, and reversal.
// clang-format off
constexpr std::array<AxisTable, 4> kAxes{{
    {{R::JOYSTICK_LEFT_Y_AXIS, R::JOYSTICK_LEFT_Y_MIN, R::JOYSTICK_LEFT_Y_MAX, R::JOYSTICK_LEFT_Y_INV}, 1, 2, 1, 1, 1},
    {{R::JOYSTICK_LEFT_X_AXIS, R::JOYSTICK_LEFT_X_MIN, R::JOYSTICK_LEFT_X_MAX, R::JOYSTICK_LEFT_X_INV}, 2, 1, 1, 1, 0},
    {{R::JOYSTICK_RIGHT_Y_AXIS, R::JOYSTICK_RIGHT_Y_MIN, R::JOYSTICK_RIGHT_Y_MAX, R::JOYSTICK_RIGHT_Y_INV}, 3, 5, 1, 1, 1},
    {{R::JOYSTICK_RIGHT_X_AXIS, R::JOYSTICK_RIGHT_X_MIN, R::JOYSTICK_RIGHT_X_MAX, R::JOYSTICK_RIGHT_X_INV}, 4, 4, 1, 1, 0},
}};
// clang-format on

struct AxisFields {
  std::string R::*name;
  float R::*min;
  float R::*max;
  bool R::*inverted;
};

// Row i must describe the same stick axis as row i of kAxes; a swapped row would load one axis's
// travel into another.
constexpr std::array<AxisFields, 4> kFields{{
    {&R::leftYAxis, &R::leftYMin, &R::leftYMax, &R::leftYInverted},
    {&R::leftXAxis, &R::leftXMin, &R::leftXMax, &R::leftXInverted},
    {&R::rightYAxis, &R::rightYMin, &R::rightYMax, &R::rightYInverted},
    {&R::rightXAxis, &R::rightXMin, &R::rightXMax, &R::rightXInverted},
}};

// Stored travels are range-checked here: a missing, zero, negative or non-finite travel would divide
// by nothing or flip the reading.
float usableTravel(float stored) {
  // A stored 0.8 is kept; 0, -0.5 or NaN becomes kMinimumTravel.
  return std::isfinite(stored) && stored > 0 ? stored : VXUIRadioInput::kMinimumTravel;
}

}  // namespace

const VXUIRadioInput::MappingKeys& VXUIRadioInput::keysFor(JOYSTICK_CALIBRATION axis) {
  return kAxes[static_cast<std::size_t>(std::clamp(static_cast<int>(axis), 0, 3))].keys;
}

void VXUIRadioInput::writeFirstRunValues() {
  eng::Settings& store = eng::settings();
  // Any non-zero marker ends the seeding here, so a calibrated mapping survives later starts.
  if (store.getInt(RADIO_VIRGIN, 0) != 0) return;
  store.setInt(RADIO_VIRGIN, kRadioConfigured);
  // Only a position is seeded, no name, so isConfigured does not turn true through seeding.
  store.setInt(JOYSTICK_SELECTED, 0);
  for (const AxisTable& a : kAxes) {
    store.setInt(a.keys.axis, a.firstRunAxis);
    store.setFloat(a.keys.min, a.firstRunMin);
    store.setFloat(a.keys.max, a.firstRunMax);
    store.setInt(a.keys.inverted, a.firstRunInverted);
  }
}

// Returns the controller number from 1, or 0 when it is not connected. A name takes precedence
// over the position, and an unlisted name gives 0 instead of falling back to another controller.
// With names A and B, "B" gives 2; an empty name with index 0 gives 1.
int VXUIRadioInput::findJoystick(std::string_view name, int index) {
  const std::vector<std::string> names = eng::Input::getJoystickNames();
  if (!name.empty()) {
    const auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? 0 : static_cast<int>(it - names.begin()) + 1;
  }
  return index >= 0 && index < static_cast<int>(names.size()) ? index + 1 : 0;
}

int VXUIRadioInput::findStoredJoystick() {
  const eng::Settings& store = eng::settings();
  return findJoystick(store.getString(JOYSTICK_SELECTED_NAME, ""), store.getInt(JOYSTICK_SELECTED, 0));
}

bool VXUIRadioInput::isConfigured() { return !eng::settings().getString(JOYSTICK_SELECTED_NAME, "").empty(); }

VXUIRadioInput& VXUIRadioInput::attachTo(eng::GameObject& object) {
  VXUIRadioInput* reader = object.getComponent<VXUIRadioInput>();
  if (!reader) reader = &object.addComponent<VXUIRadioInput>();
  // Runs for an existing reader too, which makes it pick up a changed mapping.
  reader->initRadioInput();
  return *reader;
}

void VXUIRadioInput::initRadioInput() {
  writeFirstRunValues();
  const eng::Settings& store = eng::settings();
  joystickIndex_ = store.getInt(JOYSTICK_SELECTED, 0);
  joystickName_ = store.getString(JOYSTICK_SELECTED_NAME, "");
  for (std::size_t i = 0; i < kAxes.size(); ++i) {
    const AxisTable& a = kAxes[i];
    const AxisFields& f = kFields[i];
    axisNumbers_[i] = std::clamp(store.getInt(a.keys.axis, a.defaultAxis), 1, kMaxStoredAxis);
    this->*f.min = usableTravel(store.getFiniteFloat(a.keys.min, 0));
    this->*f.max = usableTravel(store.getFiniteFloat(a.keys.max, 0));
    this->*f.inverted = store.getInt(a.keys.inverted, 0) == 1;
  }
  joystickNumber_ = findJoystick(joystickName_, joystickIndex_);
  buildAxisNames();
  loaded_ = true;
}

void VXUIRadioInput::buildAxisNames() {
  // Controller 2 with axis 5 gives "Joy2Axis5". The number and axisNumbers_ must be set
  // beforehand.
  for (std::size_t i = 0; i < kFields.size(); ++i)
    this->*kFields[i].name = joystickNumber_ == 0
                                 ? std::string()
                                 : "Joy" + std::to_string(joystickNumber_) + "Axis" + std::to_string(axisNumbers_[i]);
}

void VXUIRadioInput::readInputs() {
  if (!loaded_) initRadioInput();
  const int number = findJoystick(joystickName_, joystickIndex_);
  if (number != joystickNumber_) {
    joystickNumber_ = number;
    buildAxisNames();
  }
  if (number == 0) {
    // One warning per absence; the flag is cleared once the controller is found again.
    if (!missingLogged_)
      eng::log::warning(
          "[VXUIRadioInput|readInputs] The transmitter " +
          (joystickName_.empty() ? "at position " + std::to_string(joystickIndex_) : "\"" + joystickName_ + "\"") +
          " is not connected; the sticks read 0 until it is back");
    missingLogged_ = true;
    leftAxis = {0, 0};
    rightAxis = {0, 0};
    radioSignal = 0;
    return;
  }
  missingLogged_ = false;
  std::array<float, 4> v{};
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    const AxisFields& f = kFields[i];
    float value = eng::Input::getAxis(this->*f.name);
    // Reversal comes before the travel is chosen, because the sign decides which travel applies.
    // Raw 0.4 reversed is -0.4; with a lower travel of 0.8 it reads -0.5.
    if (this->*f.inverted) value = -value;
    // Both travels are positive, so the division keeps the sign, and 0 stays 0.
    value /= value > 0 ? this->*f.max : this->*f.min;
    v[i] = std::clamp(value, -1.0f, 1.0f);
  }
  leftAxis = {v[static_cast<std::size_t>(Axis::LEFT_X)], v[static_cast<std::size_t>(Axis::LEFT_Y)]};
  rightAxis = {v[static_cast<std::size_t>(Axis::RIGHT_X)], v[static_cast<std::size_t>(Axis::RIGHT_Y)]};
  radioSignal = 1;
}

/*
 * Detects and records one stick axis from live controller input. Showing the page resolves the
 * controller, builds the axis name prefix and resets; the reset takes the rest positions against
 * which update measures movement. Each frame, update brings the limits in line with the reversed
 * switch, picks the candidate axis, widens its limits, moves the bars and enables Done once
 * detectionComplete holds.
 */
#include "game/aircraft/VXUIRadioCalibrationSide.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/aircraft/VXUIRadioCalibration.h"

namespace {

// The share of a limit that a value is; a limit of 0 counts as 0.1.
float shareOf(float value, float limit) {
  // A candidate reading exactly 0 can make the lower limit 0; the substitute divisor then gives 0
  // instead of 0 / 0.
  const float divisor = std::abs(limit) == 0 ? 0.1f : std::abs(limit);
  return std::abs(value) / divisor;
}

}  // namespace

void VXUIRadioCalibrationSide::start() { updateValues(0, 0); }

void VXUIRadioCalibrationSide::onEnable() {
  if (VXUIRadioCalibration* wizard = radioCalibration.get()) {
    indexJoystick = wizard->selectedJoystickIndex();
    joystickNumber_ = wizard->selectedJoystickNumber();
  } else {
    indexJoystick = eng::settings().getInt(VXUIRadioInput::JOYSTICK_SELECTED, 0);
    joystickNumber_ = VXUIRadioInput::findStoredJoystick();
  }
  // The name may have moved in the list since it was chosen; the axes follow the controller.
  if (joystickNumber_ > 0) indexJoystick = joystickNumber_ - 1;
  // Position 0 gives "Joy1Axis", to which the axis number is appended; it must be built before the
  // reset reads the rest positions.
  joystickAxis = "Joy" + std::to_string(indexJoystick + 1) + "Axis";
  onResetClick();
}

void VXUIRadioCalibrationSide::onResetClick() {
  biggerV = kThreshold;
  axisCandidate = 0;
  limitMax = std::numeric_limits<float>::lowest();
  limitMin = std::numeric_limits<float>::max();
  if (eng::Toggle* reversedSwitch = toggle.get()) reversedSwitch->setIsOn(false);
  limitsReversed_ = false;
  if (eng::Button* done = nextButton.get()) done->setInteractable(false);
  takeRestPositions();
  updateValues(0, 0);
}

void VXUIRadioCalibrationSide::takeRestPositions() {
  for (int m = 1; m <= kDetectedAxes; ++m)
    rest_[static_cast<std::size_t>(m - 1)] =
        joystickNumber_ == 0 ? 0.0f : eng::Input::getAxis(joystickAxis + std::to_string(m));
}

bool VXUIRadioCalibrationSide::reversed() const {
  const eng::Toggle* reversedSwitch = toggle.get();
  return reversedSwitch && reversedSwitch->isOn();
}

// The limits are kept in the switch's sense: flipping it turns the largest value above centre into
// the smallest below and the other way round, so what was gathered stays valid.
void VXUIRadioCalibrationSide::followReversedSwitch() {
  if (reversed() == limitsReversed_) return;
  // Limits of 0.9 and -0.5 become 0.5 and -0.9. The two starting extremes are each other's
  // negation, so an untouched pair stays untouched.
  limitMax = -std::exchange(limitMin, -limitMax);
  limitsReversed_ = reversed();
}

void VXUIRadioCalibrationSide::update() {
  // Done before sampling, so new values are negated in the same sense as the limits they are
  // compared with.
  followReversedSwitch();
  if (joystickNumber_ != 0) {
    for (int m = 1; m <= kDetectedAxes; ++m) {
      float v = eng::Input::getAxis(joystickAxis + std::to_string(m));
      const float moved = std::abs(v - rest_[static_cast<std::size_t>(m - 1)]);
      if (moved > biggerV) {
        biggerV = moved;
        // The candidate raising its own record keeps its limits; only a change of axis clears
        // them. After axis 2 has moved 0.5, axis 3 must move more than 0.5 to take over.
        if (m != axisCandidate) {
          limitMax = std::numeric_limits<float>::lowest();
          limitMin = std::numeric_limits<float>::max();
        }
        axisCandidate = m;
      } else if (m != axisCandidate) {
        continue;
      }
      if (limitsReversed_) v = -v;
      if (v > 0) {
        limitMax = std::max(limitMax, v);
        updateValues(shareOf(v, limitMax), 0);
      } else {
        limitMin = std::min(limitMin, v);
        updateValues(0, shareOf(v, limitMin));
      }
    }
  }
  if (eng::Button* done = nextButton.get()) done->setInteractable(detectionComplete());
}

bool VXUIRadioCalibrationSide::detectionComplete() const {
  // Limits of 1 and -0.15 are not enough, and a direction never visited still holds its starting
  // extreme, which fails too.
  return axisCandidate != 0 && limitMax > kThreshold && limitMin < -kThreshold;
}

void VXUIRadioCalibrationSide::onDoneClick() {
  if (!detectionComplete()) return;
  VXUIRadioCalibration* wizard = radioCalibration.get();
  // storeSelection does not save by itself; saveValues below saves the store, so the controller
  // and the axis are kept together. The wizard moves on last, as that hides this page.
  if (wizard) wizard->storeSelection();
  saveValues(axisCandidate, std::abs(limitMin), std::abs(limitMax), limitsReversed_);
  if (wizard) wizard->onCalibrationDone(*this);
}

void VXUIRadioCalibrationSide::onBackClick() {
  if (VXUIRadioCalibration* wizard = radioCalibration.get()) wizard->onCalibrationBack(*this);
}

void VXUIRadioCalibrationSide::saveValues(int a, float mi, float ma, bool inverted) {
  // The first-run mapping goes in first, or a later load would write it over this axis.
  VXUIRadioInput::writeFirstRunValues();
  const VXUIRadioInput::MappingKeys& keys = VXUIRadioInput::keysFor(joystickCalibration);
  eng::Settings& store = eng::settings();
  store.setInt(keys.axis, a);
  store.setFloat(keys.max, ma);
  store.setFloat(keys.min, mi);
  store.setInt(keys.inverted, inverted ? 1 : 0);
  store.save();
}

void VXUIRadioCalibrationSide::updateValues(float up, float down) {
  if (eng::Image* image = imageUP.get()) image->setFillAmount(up);
  if (eng::Image* image = imageDOWN.get()) image->setFillAmount(down);
}

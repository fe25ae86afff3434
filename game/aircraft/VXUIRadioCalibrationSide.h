#pragma once
// One page of the calibration wizard: finds which controller axis the player moves for one stick axis
// and records its travel in both directions and whether it is reversed.
//
// Every frame axes 1 to 10 of the chosen controller are read as displacements from where they rested
// when the page was shown or reset, so a stick that does not centre (a throttle resting at one end)
// is not taken for the one being moved. An axis becomes the candidate by moving further than 0.2 and
// than every axis before it; a new candidate starts its limits afresh. The limits are the raw values
// seen on the candidate (negated while the reversed switch is on), and the two bars show the present
// position as a share of the largest travel seen in that direction.
//
// Done stays disabled until the candidate has passed 0.2 in both directions, so no direction is ever
// stored without a travel.

#include <array>
#include <limits>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "game/aircraft/VXUIRadioInput.h"

namespace eng {
class Button;
class Image;
class Toggle;
}  // namespace eng

class VXUIRadioCalibration;

class VXUIRadioCalibrationSide : public eng::Behaviour {
 public:
  // Displacement an axis must exceed to be taken, and travel each direction must pass before Done.
  static constexpr float kThreshold = 0.2f;
  // Axes 1..this are watched.
  static constexpr int kDetectedAxes = 10;

  eng::Ref<VXUIRadioCalibration> radioCalibration;
  eng::Ref<eng::Image> imageUP;      // fill amount: travel above centre, 0..1
  eng::Ref<eng::Image> imageDOWN;    // fill amount: travel below centre, 0..1
  int indexJoystick = 0;             // the chosen controller's position, from 0
  std::string joystickAxis = "Joy";  // "Joy{n}Axis" of the chosen controller
  VXUIRadioInput::JOYSTICK_CALIBRATION joystickCalibration = VXUIRadioInput::JOYSTICK_CALIBRATION::LEFT_Y;
  float limitMax = std::numeric_limits<float>::lowest();  // largest value seen above centre
  float limitMin = std::numeric_limits<float>::max();     // smallest value seen below centre
  float biggerV = kThreshold;                             // largest displacement seen on any axis
  int axisCandidate = 0;                                  // the detected axis, from 1; 0 = none yet
  eng::Ref<eng::Toggle> toggle;                           // reversed
  eng::Ref<eng::Button> nextButton;                       // Done

  void start() override;
  void onEnable() override;
  void update() override;

  // Forgets what was detected; the stored mapping is kept.
  void onResetClick();
  // Stores the detected axis with the wizard's controller choice, then moves the wizard on. Nothing
  // while detection is not complete.
  void onDoneClick();
  void onBackClick();
  // The switch is read every frame; flipping it swaps the limits gathered so far.
  void onTogglePressed() {}
  // Writes this page's stick axis and saves the store.
  void saveValues(int a, float mi, float ma, bool inverted);
  void updateValues(float up, float down);

  // An axis is detected and has passed the threshold both ways.
  bool detectionComplete() const;

  std::string typeName() const override { return "VXUIRadioCalibrationSide"; }

 private:
  bool reversed() const;
  void followReversedSwitch();
  void takeRestPositions();

  int joystickNumber_ = 0;  // 0: the chosen controller is not connected
  std::array<float, kDetectedAxes> rest_{};
  bool limitsReversed_ = false;  // the switch the limits were gathered with
};

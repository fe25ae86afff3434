#pragma once
// One aerobatic maneuver as an ordered list of attitude steps, and the rules one frame's attitude is
// matched by. A maneuver advances at most one step per frame, restarts on completion, and restarts
// after more than kGiveUpSeconds spent in attitudes that are neither the awaited step, nor the step
// just reached, nor the awaited step's tolerated one. From the third step on the heading must stay on
// the clock hour captured during the first two steps: off it for more than kOffHeadingSeconds at a
// stretch, no step matches until it returns.

#include <vector>

#include "engine/core/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "game/session/VXManeuverStepInterface.h"
#include "game/session/VXManouverCheckInterface.h"
#include "game/shell/VX_STATICS.h"

class VXManeuverInterface {
 public:
  using Direction = VXManouverCheckInterface::Direction;

  static constexpr float kGiveUpSeconds = 1;          // of accumulated wrong attitudes, exclusive
  static constexpr float kOffHeadingSeconds = 2;      // off the captured hour at a stretch, exclusive
  static constexpr float kStillSpeedSquared = 0.01f;  // (world units per second)², horizontal

  VX_STATICS::ManeuverType maneuverType = VX_STATICS::ManeuverType::None;
  std::vector<VXManeuverStepInterface> lstSteps;
  int currentStep = 0;        // index of the awaited step
  float errorCount = 0;       // seconds in wrong attitudes since the last advance
  float firstHour = 0;        // heading captured during the first two steps, clock hour 1..12
  bool useClockHour = true;   // the heading rule applies
  float timerHourChange = 0;  // seconds off the captured hour at a stretch
  bool isCompleteOneShot = false;

  // The seven maneuvers in display priority order, lowest first: RollLeft, RollRight, Loop,
  // LoopInverted, Immelmann, HalfCubanEight, CubanEight.
  static std::vector<VXManeuverInterface> catalogue();

  // Does this frame's attitude satisfy the awaited step under the heading rule? The heading comes
  // from the body's velocity (an empty body: heading 0); dt is the frame's length in seconds.
  bool check(const eng::Rigidbody* rb, Direction direction, float dt);
  // The same with the heading given, in compass degrees.
  bool checkAtHeading(float headingDegrees, Direction direction, float dt);
  // True when the step just satisfied was the last: the maneuver restarts and raises its flag.
  bool IsComplete();
  void nextStep();
  // Is the attitude still the step just reached? Always false at step 0.
  bool checkLastStep(Direction direction) const;
  // Counts a frame spent in an attitude that satisfied neither the awaited step nor the last one.
  void ManouverIsDying(Direction direction, float dt);
  // The completion flag, cleared by reading it.
  bool getIsCompleteOneShot();

  // Compass heading of the horizontal velocity, degrees from world +z toward +x in [0, 360); 0 for a
  // body (nearly) without horizontal motion or an empty one.
  static float GetAngle(const eng::Rigidbody* rb);
  static float GetAngle(const eng::Vector3& velocity);
  // 1..12: the nearest multiple of 30 degrees, halves to the even one, 0 read as 12.
  static int ConvertAngleToClockHour(float angle);
  // Equal, or a required Any_Inclination met by Up or Down, or a required Any_Turn by Left or Right.
  static bool checkWithReduntance(Direction required, Direction present);
};

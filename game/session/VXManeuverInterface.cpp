/*
 * Tracks progress through a maneuver by comparing each frame's attitude with the awaited step. A
 * caller first asks check; on true it calls IsComplete, and nextStep only if that returns false.
 * On false it asks checkLastStep, and calls ManouverIsDying only if the attitude has left the last
 * step too. This order keeps currentStep inside lstSteps, which the indexing relies on without a
 * test of its own.
 */
#include "game/session/VXManeuverInterface.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "engine/core/Math.h"

namespace {

using Direction = VXManeuverInterface::Direction;
using ManeuverType = VX_STATICS::ManeuverType;

VXManeuverInterface maneuver(ManeuverType type, std::initializer_list<std::pair<Direction, Direction>> steps) {
  VXManeuverInterface m;
  m.maneuverType = type;
  for (const auto& [direction, ignore] : steps) m.lstSteps.push_back({direction, ignore});
  return m;
}

}  // namespace

std::vector<VXManeuverInterface> VXManeuverInterface::catalogue() {
  constexpr Direction F = Direction::Forward, I = Direction::UpsideDown, U = Direction::Up, D = Direction::Down,
                      L = Direction::Left, R = Direction::Right, T = Direction::Any_Turn, N = Direction::None;
  // Each pair is the awaited attitude, then the tolerated one. N as the tolerated one forgives
  // nothing, because no frame is ever classified as None.
  return {
      maneuver(ManeuverType::RollLeft, {{F, N}, {L, D}, {I, D}, {R, D}, {F, N}}),
      maneuver(ManeuverType::RollRight, {{F, N}, {R, D}, {I, D}, {L, D}, {F, N}}),
      maneuver(ManeuverType::Loop, {{U, T}, {I, T}, {D, T}, {F, T}}),
      maneuver(ManeuverType::LoopInverted, {{D, T}, {I, T}, {U, T}, {F, T}}),
      maneuver(ManeuverType::Immelmann, {{F, D}, {U, T}, {I, U}, {T, I}, {F, D}}),
      maneuver(ManeuverType::HalfCubanEight, {{F, D}, {U, T}, {I, T}, {T, D}, {D, T}, {F, D}}),
      maneuver(ManeuverType::CubanEight, {{U, T}, {I, T}, {T, D}, {D, T}, {U, T}, {I, T}, {T, D}, {D, T}, {F, D}}),
  };
}

bool VXManeuverInterface::check(const eng::Rigidbody* rb, Direction direction, float dt) {
  return checkAtHeading(GetAngle(rb), direction, dt);
}

bool VXManeuverInterface::checkAtHeading(float headingDegrees, Direction direction, float dt) {
  if (lstSteps.empty()) return false;
  const bool matches = checkWithReduntance(lstSteps[static_cast<std::size_t>(currentStep)].direction, direction);
  if (!useClockHour) return matches;
  const int hour = ConvertAngleToClockHour(headingDegrees);
  // The hour is captured again on every frame of the first two steps, so the last heading before
  // index 2 counts.
  if (currentStep <= 1) {
    firstHour = static_cast<float>(hour);
    timerHourChange = 0;
    return matches;
  }
  // Going over the top of a loop reverses the horizontal velocity: heading 90 becomes 270, hour 3
  // becomes 9. The time allowance lets such a phase pass. The timer runs whether or not the
  // attitude matches.
  if (static_cast<float>(hour) != firstHour) {
    timerHourChange += dt;
    return timerHourChange > kOffHeadingSeconds ? false : matches;
  }
  timerHourChange = 0;
  return matches;
}

bool VXManeuverInterface::IsComplete() {
  // With five steps, index 4 gives 5 < 5, which is false, so the maneuver is complete.
  if (currentStep + 1 < static_cast<int>(lstSteps.size())) return false;
  currentStep = 0;
  isCompleteOneShot = true;
  return true;
}

void VXManeuverInterface::nextStep() {
  ++currentStep;
  errorCount = 0;
}

bool VXManeuverInterface::checkLastStep(Direction direction) const {
  if (currentStep == 0 || lstSteps.empty()) return false;
  return checkWithReduntance(lstSteps[static_cast<std::size_t>(currentStep - 1)].direction, direction);
}

void VXManeuverInterface::ManouverIsDying(Direction direction, float dt) {
  if (lstSteps.empty()) return;
  const Direction tolerated = lstSteps[static_cast<std::size_t>(currentStep)].ignore;
  const bool aTurn = direction == Direction::Left || direction == Direction::Right;
  if (direction == tolerated || (aTurn && tolerated == Direction::Any_Turn)) {
    errorCount = 0;
    return;
  }
  // Time in the last step neither adds nor clears, while the tolerated attitude clears. In
  // RollLeft awaiting UpsideDown, 0.6 s of Forward, a return to Left and 0.5 s more of Forward
  // make 1.1 s, and the maneuver restarts.
  errorCount += dt;
  // errorCount stays above the limit, so every further wrong frame keeps the maneuver at its start
  // until a step is reached again.
  if (errorCount > kGiveUpSeconds) currentStep = 0;
}

bool VXManeuverInterface::getIsCompleteOneShot() {
  const bool complete = isCompleteOneShot;
  isCompleteOneShot = false;
  return complete;
}

float VXManeuverInterface::GetAngle(const eng::Rigidbody* rb) { return rb ? GetAngle(rb->velocity()) : 0; }

float VXManeuverInterface::GetAngle(const eng::Vector3& velocity) {
  if (velocity.x * velocity.x + velocity.z * velocity.z <= kStillSpeedSquared) return 0;
  // With x before z, 0 degrees is +z and 90 is +x. A velocity along -x gives -90, which becomes
  // 270.
  float angle = std::atan2(velocity.x, velocity.z) * eng::math::kRad2Deg;
  if (angle < 0) angle += 360;
  return angle;
}

int VXManeuverInterface::ConvertAngleToClockHour(float angle) {
  const float q = angle / 30;
  const float whole = std::floor(q);
  const float fraction = q - whole;
  int hour = static_cast<int>(whole);
  // 45 degrees gives 1.5 and goes up to 2, while 75 gives 2.5 and stays at 2. 10 degrees gives 0,
  // which is returned as 12.
  if (fraction > 0.5f || (fraction == 0.5f && hour % 2 != 0)) ++hour;
  return hour == 0 ? 12 : hour;
}

// The group values work only as the required side. After an Any_Turn step, checkLastStep therefore
// accepts Left and Right alike.
bool VXManeuverInterface::checkWithReduntance(Direction required, Direction present) {
  if (required == present) return true;
  if (required == Direction::Any_Inclination) return present == Direction::Up || present == Direction::Down;
  if (required == Direction::Any_Turn) return present == Direction::Left || present == Direction::Right;
  return false;
}

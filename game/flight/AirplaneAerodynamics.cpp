/*
 * Runs one physics step as a fixed chain in which later stages read what earlier ones left in
 * members. Speed comes first, because lift, control effectiveness and banking look up their curves
 * by normalizedMPH. Lift leaves angleOfAttack for the alignment, and roll leaves rollAngle for
 * banking. Most stages only add forces or torques, while the last one also rewrites velocity and
 * rotation directly. InitAero must have supplied a body, or UpdateAero does nothing.
 */
#include "game/flight/AirplaneAerodynamics.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"
#include "game/flight/AirplaneEngine.h"
#include "game/flight/AirplaneInput.h"
#include "game/flight/AirplaneWheel.h"
#include "game/shell/VX_STATICS.h"

namespace Ventrix {

namespace math = eng::math;
using eng::Quaternion;
using eng::Vector3;

namespace {

// Without its vertical part, unit length; zero when nearly vertical.
Vector3 flattened(const Vector3& v) {
  const Vector3 flat{v.x, 0, v.z};
  const float length = flat.magnitude();
  return length > 0.00001f ? flat / length : Vector3::zero();
}

// The efficiency factor is 1 up to this speed (m/s) and falls to 0 at kEfficiencyGoneSpeed. The model
// was tuned with these two floats; the upper is 20.7 less one float step.
constexpr float kEfficiencyFullSpeed = 15.3f;
constexpr float kEfficiencyGoneSpeed = 20.699999f;
// The fade's span, negative: the factor is (speed - kEfficiencyGoneSpeed) / kEfficiencyFade.
constexpr float kEfficiencyFade = kEfficiencyFullSpeed - kEfficiencyGoneSpeed;
static_assert(kEfficiencyFade == -5.3999987f);

}  // namespace

AirplaneAerodynamics::AirplaneAerodynamics()
    : liftCurve(eng::AnimationCurve::easeInOut(0, 0, 1, 1)),
      controlSurfaceEfficiency(eng::AnimationCurve::easeInOut(0, 0, 1, 1)),
      gravityByThrottle(eng::AnimationCurve::easeInOut(0, 0, 1, 1)) {}

AirplaneAerodynamics::~AirplaneAerodynamics() = default;

void AirplaneAerodynamics::InitAero(eng::Rigidbody* rb, AirplaneInput* record) {
  rBody.reset(rb);
  input.reset(record);
  maxMPH = maxSpeedIsMPH ? maxSpeed : maxSpeed * kmToMiles;
  dragFactorInitial = dragFactor;
  maxMetersPerSecond = maxMPH / metersToMiles;
  // Later inits find the damping this component wrote itself; the configured values stay.
  if (rb && !dampingCaptured) {
    startDrag = rb->drag();
    startAngularDrag = rb->angularDrag();
    dampingCaptured = true;
  }
  // applyCalibration overwrites the four working speeds every step, so capturing them again would
  // compound the multiplier: at 1.5, 1000 becomes 1500 and would then become 2250. After this
  // capture, a change made to pitchSpeed itself is lost at the next step.
  if (!defaultConfigured) {
    defaultPitchSpeed = pitchSpeed;
    defaultRollSpeed = rollSpeed;
    defaultYawSpeed = yawSpeed;
    defaultYawSpeedOnFloor = yawSpeedOnFloor;
    defaultConfigured = true;
  }
}

void AirplaneAerodynamics::UpdateAero() {
  if (!rBody) return;
  applyCalibration();
  const Vector3 velocity = rBody->velocity();
  linearMagnitude = velocity.magnitude();
  // At a standstill the direction is zero, which makes angleOfAttack, and with it all lift, zero
  // too.
  linearNormalized = linearMagnitude > 0.00001f ? velocity / linearMagnitude : Vector3::zero();

  CalculateSpeed();
  CalculateLift();
  CalculateDrag();
  CalculateControlEfficiency();
  ApplyPitch();
  ApplyRoll();
  ApplyYaw();
  ApplyBanking();
  HandleRigibodyTransform();
}

float AirplaneAerodynamics::efficiencyFactor() const {
  // linearMagnitude is 0 until UpdateAero has run with a body, so before the first step this also
  // returns ahead of nose(), which needs one.
  if (linearMagnitude < 0.01f) return 0;
  // Both differences are negative above the full speed: 18 m/s gives -2.7 / -5.4 = 0.5. Slower
  // motion gives more than 1 and is clamped.
  const float bySpeed = math::clamp01((linearMagnitude - kEfficiencyGoneSpeed) / kEfficiencyFade);
  return bySpeed * math::max(0.0f, Vector3::dot(linearNormalized, nose()));
}

void AirplaneAerodynamics::CounterLateralOnly(float factor) {
  if (!rBody || !airplaneEngine) return;
  const Vector3& thrust = airplaneEngine->LastForce();
  rBody->addForce({-thrust.x * factor, 0, -thrust.z * factor});
}

void AirplaneAerodynamics::applyCalibration() {
  if (!defaultConfigured) return;
  pitchSpeed = defaultPitchSpeed * VX_STATICS::CALIBRATION_PITCH;
  rollSpeed = defaultRollSpeed * VX_STATICS::CALIBRATION_ROLL;
  yawSpeed = defaultYawSpeed * VX_STATICS::CALIBRATION_YAW;
  yawSpeedOnFloor = defaultYawSpeedOnFloor * VX_STATICS::CALIBRATION_YAW;
}

// Movement along the aircraft's own up axis is left out: a local velocity of (3, 5, 4) gives a
// speed of 5. Only mph is capped at maxMPH; speed itself goes on rising in damping and alignment.
void AirplaneAerodynamics::CalculateSpeed() {
  const Vector3 local = rBody->rotation().inverse() * rBody->velocity();
  speed = std::sqrt(local.x * local.x + local.z * local.z);
  mph = math::clamp(speed * metersToMiles, 0.0f, maxMPH);
  normalizedMPH = maxMPH == 0 ? 0 : math::clamp01(mph / maxMPH);
}

void AirplaneAerodynamics::CalculateLift() {
  const float alongNose = Vector3::dot(linearNormalized, nose());
  // A squared cosine, not an angle: 1 when moving along the nose, 0.25 at 60 degrees off it and 0
  // when sliding sideways.
  angleOfAttack = alongNose * alongNose;
  const float dt = eng::Time::fixedDeltaTime();
  // Flap lift slides to its target instead of jumping: with a 0.02 s step it moves at most 60, so
  // one notch of 100 takes two steps. It is added outside the lift curve and so does not depend on
  // normalizedMPH.
  flapFinal = math::moveTowards(flapFinal, flapLiftPower * static_cast<float>(VX_STATICS::FLAP), 3000 * dt);
  const float lift = (liftCurve.evaluate(normalizedMPH) * maxLiftPower + flapFinal) * angleOfAttack;
  rBody->addForce(up() * lift);
}

void AirplaneAerodynamics::CalculateDrag() {
  const float power = enginePower();
  const float flapsOut = input ? input->Flaps() : 0.0f;
  // Power counts as at least 0.1, so speed damping remains with the engine off. At 40 m/s, factor
  // 0.01 and half power it is 0.2 before the other two terms. startDrag has to be the captured
  // value, because this call overwrites the body's own.
  rBody->setDrag(speed * dragFactorInitial * math::clamp(power, 0.1f, 1.0f) + startDrag + flapsOut * flapDragFactor);
  // No angular damping at a standstill: the aircraft turns freely on the ground.
  rBody->setAngularDrag(speed * startAngularDrag);

  // One main wheel on the ground is enough to drop the force. After take-off it builds again from
  // 0 at 300 per second, so the full 1800 takes six seconds.
  if (mainWheelGrounded(wheelLeft) || mainWheelGrounded(wheelRight)) {
    gravityForce = 0;
    return;
  }
  const float dt = eng::Time::fixedDeltaTime();
  // Each flap notch takes 400 off the maximum before the throttle curve scales it: two notches
  // leave 1000.
  const float target = gravityByThrottle.evaluate(power) *
                       (gravityForceMax - flapInterferingOnGravity * static_cast<float>(VX_STATICS::FLAP));
  gravityForce = math::moveTowards(gravityForce, target, 300 * dt);
  // Ahead of the centre of mass, so it also pitches the nose down.
  rBody->addForceAtPosition({0, -gravityForce, 0}, rBody->worldCenterOfMass() + nose() * 2);
}

void AirplaneAerodynamics::CalculateControlEfficiency() {
  csEfficiencyValue = controlSurfaceEfficiency.evaluate(normalizedMPH);
}

void AirplaneAerodynamics::ApplyPitch() {
  // Unsigned: a climb and a dive of 30 degrees both read 30.
  pitchAngle = Vector3::angle(flattened(nose()), nose());
  const float command = input ? input->Pitch() : 0.0f;
  rBody->addTorque(right() * (command * pitchSpeed * csEfficiencyValue));
}

void AirplaneAerodynamics::ApplyRoll() {
  const Vector3 r = right();
  const Vector3 flatRight = flattened(r);
  const float magnitude = Vector3::angle(r, flatRight);
  // Vector3::angle has no sign, so the side comes from whether the cross product points along the
  // nose or against it. The result stays within -90 to 90, even when inverted.
  rollAngle = Vector3::dot(Vector3::cross(r, flatRight), nose()) < 0 ? -magnitude : magnitude;
  const float command = input ? input->Roll() : 0.0f;
  rBody->addTorque(nose() * (command * rollSpeed * csEfficiencyValue));
}

void AirplaneAerodynamics::ApplyYaw() {
  const float command = input ? input->Yaw() : 0.0f;
  // Both main wheels must touch; on one wheel the airborne branch applies. At 10 m/s the ground
  // torque is half.
  if (mainWheelGrounded(wheelLeft) && mainWheelGrounded(wheelRight)) {
    // Taxiing: full authority from 20 m/s, none at a standstill, whatever the control effectiveness.
    rBody->addTorque(up() * (-command * yawSpeedOnFloor) * math::clamp01(linearMagnitude / 20));
  } else {
    rBody->addTorque(up() * (-command * yawSpeed * csEfficiencyValue));
  }
}

void AirplaneAerodynamics::ApplyBanking() {
  // Maps -90..90 degrees to -1..1, so level wings give no torque and 45 degrees gives 0.5. The
  // torque uses rollSpeed, so roll calibration changes banking as well.
  const float k = math::clamp01((rollAngle + 90) / 180) * 2 - 1;
  rBody->addTorque(up() * (rollSpeed * k * bankEffect.evaluate(normalizedMPH) * multiBankEffect));
}

void AirplaneAerodynamics::HandleRigibodyTransform() {
  // A creeping aircraft is not turned towards its drift. The ground rule must follow the
  // alignment, which can put vertical velocity back through the nose direction.
  if (linearMagnitude > 1) alignVelocityAndAttitude();
  applyGroundRule();
  applyWind();
}

void AirplaneAerodynamics::alignVelocityAndAttitude() {
  const Vector3 upHint = up();
  // Flying straight along the up axis leaves no roll for the target attitude to keep.
  if (Vector3::cross(linearNormalized, upHint).magnitude() <= 0.00001f) return;
  const float dt = eng::Time::fixedDeltaTime();
  // The velocity's pull grows with speed: at 50 m/s along the nose with a 0.02 s step, t is 0.03,
  // or 3 percent per step. The attitude's share below ignores speed and is 0.0006.
  const float t = math::clamp01(speed * angleOfAttack * dt * rBodyLerpSpeed);
  const Vector3 v = rBody->velocity();
  rBody->setVelocity(v + (nose() * speed - v) * t);
  const Quaternion target = Quaternion::lookRotation(linearNormalized, upHint);
  rBody->moveRotation(Quaternion::slerp(rBody->rotation(), target, math::clamp01(dt * rBodyLerpSpeed)));
}

// Without a release speed of its own the threshold compares the configured top-speed number,
// unconverted, with the speed in m/s: for the default 120 the aircraft stays pinned below 48 m/s on
// both main wheels.
void AirplaneAerodynamics::applyGroundRule() {
  const float dt = eng::Time::fixedDeltaTime();
  const float release = groundReleaseSpeed.value_or(0.4f * maxSpeed);
  if (speed < release && mainWheelGrounded(wheelLeft) && mainWheelGrounded(wheelRight))
    linearYFixer = 0;
  else
    linearYFixer += (1 - linearYFixer) * math::clamp01(2 * dt);
  Vector3 v = rBody->velocity();
  v.y *= linearYFixer;
  rBody->setVelocity(v);
}

void AirplaneAerodynamics::applyWind() {
  // The setting is a fraction of a full turn: 0.25 points along +z. The initial -1 makes the first
  // step compute the vector for any setting from 0 to 1.
  if (VX_STATICS::WIND_DIRECTION != lastWindDirection) {
    lastWindDirection = VX_STATICS::WIND_DIRECTION;
    const float theta = VX_STATICS::WIND_DIRECTION * 360 * math::kDeg2Rad;
    windDirection = Vector3(std::cos(theta), 0, std::sin(theta)).normalized();
  }
  // The force scales with the aircraft's speed, so a parked aircraft feels no wind and one at 25
  // m/s gets half.
  rBody->addForce(windDirection * (windForce * math::clamp01(speed / 50) * VX_STATICS::WIND_STRENGTH));
}

void AirplaneAerodynamics::ApplyGroundEffect() {
  if (!rBody) return;
  const Vector3 position = rBody->position();
  if (position.y >= 5) return;
  eng::RaycastHit hit;
  if (!eng::Physics::raycast(position, Vector3::down(), hit)) return;
  if (hit.distance >= groundEffectDistance) return;
  const float strength = math::clamp01(linearMagnitude / groundEffectMaxSpeed);
  rBody->addForce(Vector3::up() * (groundEffectLiftForce * (groundEffectDistance - hit.distance) * strength));
}

bool AirplaneAerodynamics::mainWheelGrounded(const eng::Ref<AirplaneWheel>& wheel) const {
  // An unassigned wheel counts as airborne, so the runway rule and taxi steering never apply
  // without both.
  return wheel && wheel->grounded;
}

// Without an engine the power is 0, which leaves damping at its 0.1 floor.
float AirplaneAerodynamics::enginePower() const { return airplaneEngine ? airplaneEngine->forceNormalizedMulti : 0.0f; }

Vector3 AirplaneAerodynamics::nose() const { return rBody->rotation() * Vector3::forward(); }
Vector3 AirplaneAerodynamics::up() const { return rBody->rotation() * Vector3::up(); }
Vector3 AirplaneAerodynamics::right() const { return rBody->rotation() * Vector3::right(); }

}  // namespace Ventrix

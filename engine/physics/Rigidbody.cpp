/*
 * Holds a body's mass, damping, pose and velocity on the game side and records what the physics
 * world has yet to pick up. Setters check their input, store it and raise a dirty flag, and those
 * that should rouse the body also go through drive(). Continuous forces gather in the pending
 * fields until integratePending turns them into velocity, while impulses change the velocity at
 * once. Pose reads and writes use the cached pose while a proxy exists and the transform
 * otherwise. Reading a computed centre of mass or inertia may first make the world flush, so even
 * const calls can trigger that work.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/Refusal.h"
#include "engine/core/TextFormat.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/backends/BulletWorld.h"
#include "engine/scene/GameObject.h"

namespace eng {
namespace {

// Floor for the mass, which keeps the divisions by mass_ finite, and the threshold at or below
// which a principal moment counts as zero.
constexpr float kMinMass = 1e-7f;

std::string shown(const Vector3& v) {
  return "(" + text::formatFloat(v.x) + ", " + text::formatFloat(v.y) + ", " + text::formatFloat(v.z) + ")";
}
std::string shown(const Quaternion& q) {
  return "(" + text::formatFloat(q.x) + ", " + text::formatFloat(q.y) + ", " + text::formatFloat(q.z) + ", " +
         text::formatFloat(q.w) + ")";
}

}  // namespace

// Each setter takes a value only when it is finite and in its range; anything else is refused
// (eng::refuse): logged, a stop in a debug build, and the body keeps what it had.
bool Rigidbody::accepts(const char* call, float value, float lo) const {
  // The finite test also rejects infinities, which would pass the range test alone; with the
  // default lo of minus infinity, any finite value is accepted.
  if (std::isfinite(value) && value >= lo) return true;
  refuse("Rigidbody on '" + gameObject().name() + "': " + call + "(" + text::formatFloat(value) + ")",
         std::isfinite(value) ? "below " + text::formatFloat(lo) : "not a finite number");
  return false;
}

bool Rigidbody::accepts(const char* call, const Vector3& value) const {
  if (isFinite(value)) return true;
  refuse("Rigidbody on '" + gameObject().name() + "': " + call + shown(value), "not a finite vector");
  return false;
}

bool Rigidbody::accepts(const char* call, const Quaternion& value) const {
  if (isFinite(value)) return true;
  refuse("Rigidbody on '" + gameObject().name() + "': " + call + shown(value), "not a finite rotation");
  return false;
}

Rigidbody::~Rigidbody() {
  // world_ is set only while registered, so a body that was never enabled or is already removed
  // skips this.
  if (world_) world_->removeRigidbody(*this);
}

void Rigidbody::onEnable() { PhysicsWorld::current().addRigidbody(*this); }

void Rigidbody::onDisable() {
  if (world_) world_->removeRigidbody(*this);
}

void Rigidbody::markSettingsChanged() {
  settingsDirty_ = true;
  drive();
}

// Also cancels an earlier sleep request: a force added after sleep() wins over it.
void Rigidbody::drive() {
  driven_ = true;
  sleeping_ = false;
  sleepRequested_ = false;
}

void Rigidbody::setMass(float mass) {
  if (!accepts("setMass", mass)) return;
  // Negative and zero masses are raised rather than refused: setMass(-5) stores 1e-7.
  mass_ = std::max(mass, kMinMass);
  markSettingsChanged();
}

void Rigidbody::setDrag(float drag) {
  // Drag is stored without drive(), so changing it does not wake a sleeping body.
  if (accepts("setDrag", drag, 0)) drag_ = drag;
}

void Rigidbody::setAngularDrag(float angularDrag) {
  if (accepts("setAngularDrag", angularDrag, 0)) angularDrag_ = angularDrag;
}

void Rigidbody::setUseGravity(bool useGravity) {
  if (useGravity_ == useGravity) return;
  useGravity_ = useGravity;
  markSettingsChanged();
}

void Rigidbody::setIsKinematic(bool kinematic) {
  if (isKinematic_ == kinematic) return;
  isKinematic_ = kinematic;
  if (kinematic) {
    clearPending();
    velocity_ = Vector3();
    angularVelocity_ = Vector3();
  }
  // A target left from movePosition or moveRotation is dropped in both directions, so it cannot
  // apply after a later switch back to kinematic.
  hasKinematicTarget_ = false;
  markSettingsChanged();
}

void Rigidbody::setCollisionDetectionMode(CollisionDetectionMode mode) {
  if (collisionMode_ == mode) return;
  collisionMode_ = mode;
  markSettingsChanged();
}

void Rigidbody::setMaxAngularVelocity(float radiansPerSecond) {
  if (!accepts("setMaxAngularVelocity", radiansPerSecond)) return;
  maxAngularVelocity_ = std::max(0.0f, radiansPerSecond);
}

void Rigidbody::setVelocity(const Vector3& velocity) {
  if (isKinematic_ || !accepts("setVelocity", velocity)) return;
  velocity_ = velocity;
  drive();
}

void Rigidbody::setAngularVelocity(const Vector3& radiansPerSecond) {
  if (isKinematic_ || !accepts("setAngularVelocity", radiansPerSecond)) return;
  angularVelocity_ = radiansPerSecond;
  drive();
}

Vector3 Rigidbody::getPointVelocity(const Vector3& worldPoint) const {
  // Linear velocity plus spin times lever arm: turning at (0, 2, 0) rad/s, a point 3 units along
  // +X from the centre of mass gains (0, 0, -6).
  return velocity_ + Vector3::cross(angularVelocity_, worldPoint - worldCenterOfMass());
}

float Rigidbody::effectiveMassAt(const Vector3& worldPoint, const Vector3& direction) const {
  if (isKinematic_) return math::kInfinity;
  const Vector3 d = direction.normalized();
  const Vector3 arm = Vector3::cross(worldPoint - worldCenterOfMass(), d);
  // Adds the inverse mass to the rotational give at the point. With mass 2, a lever arm of 1 and a
  // moment of 1 about that axis, 0.5 + 1 = 1.5, so the push feels about 0.67 kg; a push through
  // the centre of mass has no arm and feels the full 2 kg.
  const float inverse = 1.0f / mass_ + Vector3::dot(arm, applyInverseInertia(arm));
  return inverse > 0 ? 1.0f / inverse : mass_;
}

Vector3 Rigidbody::getRelativePointVelocity(const Vector3& localPoint) const {
  return getPointVelocity(position() + rotation() * localPoint);
}

// False without a world, which is what lets the getters call world_->flush() without a null check
// of their own.
bool Rigidbody::massPending() const {
  return world_ && (settingsDirty_ || massStale_ || world_->backend().structurePending());
}

Vector3 Rigidbody::centerOfMass() const {
  if (autoCenterOfMass_ && massPending()) world_->flush();
  return centerOfMass_;
}

void Rigidbody::setCenterOfMass(const Vector3& bodyFrame) {
  if (!accepts("setCenterOfMass", bodyFrame)) return;
  autoCenterOfMass_ = false;
  // An equal value needs no update unless other settings are still pending.
  if (centerOfMass_ == bodyFrame && !settingsDirty_) return;
  centerOfMass_ = bodyFrame;
  centerDirty_ = true;
}

void Rigidbody::resetCenterOfMass() {
  autoCenterOfMass_ = true;
  markSettingsChanged();
}

Vector3 Rigidbody::worldCenterOfMass() const { return position() + rotation() * centerOfMass(); }

Vector3 Rigidbody::inertiaTensor() const {
  if (autoInertia_ && massPending()) world_->flush();
  return inertia_;
}

void Rigidbody::setInertiaTensor(const Vector3& principalMoments) {
  if (!accepts("setInertiaTensor", principalMoments)) return;
  // All three moments are checked before anything is stored, so one negative moment leaves the
  // whole tensor as it was. Zero is accepted.
  for (float moment : {principalMoments.x, principalMoments.y, principalMoments.z})
    if (!accepts("setInertiaTensor", moment, 0)) return;
  autoInertia_ = false;
  inertia_ = principalMoments;
  centerDirty_ = true;
}

Quaternion Rigidbody::inertiaTensorRotation() const {
  if (autoInertia_ && massPending()) world_->flush();
  return inertiaRotation_;
}

void Rigidbody::setInertiaTensorRotation(const Quaternion& rotation) {
  if (!accepts("setInertiaTensorRotation", rotation)) return;
  autoInertia_ = false;
  inertiaRotation_ = rotation.normalized();
  centerDirty_ = true;
}

void Rigidbody::resetInertiaTensor() {
  autoInertia_ = true;
  markSettingsChanged();
}

// Rotates the vector into the principal axes, divides by each moment there and rotates back. An
// axis with a moment near zero yields 0 instead of a division by zero, so torque about it causes
// no turn.
Vector3 Rigidbody::applyInverseInertia(const Vector3& worldVector) const {
  const Quaternion frame = rotation() * inertiaTensorRotation();
  const Vector3 local = frame.inverse() * worldVector;
  const Vector3 moments = inertiaTensor();
  auto divide = [](float v, float m) { return m > kMinMass ? v / m : 0.0f; };
  return frame * Vector3(divide(local.x, moments.x), divide(local.y, moments.y), divide(local.z, moments.z));
}

void Rigidbody::addForce(const Vector3& force, ForceMode mode) {
  if (isKinematic_ || !accepts("addForce", force)) return;
  switch (mode) {
    case ForceMode::Force: pendingForce_ += force; break;
    case ForceMode::Acceleration: pendingAcceleration_ += force; break;
    // Takes effect immediately, with no time step: an impulse of 10 on a mass of 2 adds 5 to the
    // velocity.
    case ForceMode::Impulse: velocity_ += force / mass_; break;
    case ForceMode::VelocityChange: velocity_ += force; break;
  }
  drive();
}

void Rigidbody::addRelativeForce(const Vector3& bodyFrameForce, ForceMode mode) {
  addForce(rotation() * bodyFrameForce, mode);
}

void Rigidbody::addTorque(const Vector3& torque, ForceMode mode) {
  if (isKinematic_ || !accepts("addTorque", torque)) return;
  switch (mode) {
    case ForceMode::Force: pendingTorque_ += torque; break;
    case ForceMode::Acceleration: pendingAngularAcceleration_ += torque; break;
    case ForceMode::Impulse: angularVelocity_ += applyInverseInertia(torque); break;
    case ForceMode::VelocityChange: angularVelocity_ += torque; break;
  }
  drive();
}

void Rigidbody::addRelativeTorque(const Vector3& bodyFrameTorque, ForceMode mode) {
  addTorque(rotation() * bodyFrameTorque, mode);
}

void Rigidbody::addForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode) {
  // Both arguments are checked up front; otherwise a bad point would be refused only after the
  // force had been added.
  if (isKinematic_ || !accepts("addForceAtPosition", force) || !accepts("addForceAtPosition", worldPoint)) return;
  addForce(force, mode);
  addTorque(Vector3::cross(worldPoint - worldCenterOfMass(), force), mode);
}

Vector3 Rigidbody::position() const { return proxy_ ? position_ : transform().position(); }
Quaternion Rigidbody::rotation() const { return proxy_ ? rotation_ : transform().rotation(); }

void Rigidbody::setPosition(const Vector3& position) {
  if (!accepts("setPosition", position)) return;
  position_ = position;
  hasKinematicTarget_ = false;
  poseDirty_ = true;
  drive();
  // Without a proxy, position() reads the transform, so it must be written here for the new value
  // to read back.
  if (!proxy_) transform().setPosition(position);
}

void Rigidbody::setRotation(const Quaternion& rotation) {
  if (!accepts("setRotation", rotation)) return;
  rotation_ = rotation.normalized();
  hasKinematicTarget_ = false;
  poseDirty_ = true;
  drive();
  if (!proxy_) transform().setRotation(rotation);
}

void Rigidbody::movePosition(const Vector3& position) {
  if (!accepts("movePosition", position)) return;
  if (!isKinematic_ || !proxy_) {
    setPosition(position);
    return;
  }
  // The first move of a pair fills the other half of the target with the current pose.
  // movePosition and moveRotation can therefore be called in either order, or alone, without
  // disturbing each other.
  if (!hasKinematicTarget_) kinematicTargetRotation_ = rotation_;
  hasKinematicTarget_ = true;
  kinematicTargetPosition_ = position;
}

void Rigidbody::moveRotation(const Quaternion& rotation) {
  if (!accepts("moveRotation", rotation)) return;
  if (!isKinematic_ || !proxy_) {
    setRotation(rotation);
    return;
  }
  if (!hasKinematicTarget_) kinematicTargetPosition_ = position_;
  hasKinematicTarget_ = true;
  kinematicTargetRotation_ = rotation.normalized();
}

void Rigidbody::sleep() {
  if (isKinematic_) return;
  sleepRequested_ = true;
  sleeping_ = true;
  driven_ = false;
  // Forces gathered before the call are discarded, so they cannot set the body moving again later.
  clearPending();
  velocity_ = Vector3();
  angularVelocity_ = Vector3();
}

void Rigidbody::wakeUp() {
  sleepRequested_ = false;
  sleeping_ = false;
  drive();
}

void Rigidbody::integratePending(float dt) {
  if (isKinematic_) {
    clearPending();
    return;
  }
  // Forces are divided by mass, accelerations are not: force 10 on mass 2 plus acceleration 3 over
  // 0.02 s adds (5 + 3) · 0.02 = 0.16.
  velocity_ += (pendingForce_ / mass_ + pendingAcceleration_) * dt;
  angularVelocity_ += (applyInverseInertia(pendingTorque_) + pendingAngularAcceleration_) * dt;
  const float limit = maxAngularVelocity_;
  // Shortens the spin to the limit and keeps its axis. setAngularVelocity does not clamp, so a
  // larger value can be read back until this runs.
  if (angularVelocity_.sqrMagnitude() > limit * limit) angularVelocity_ = angularVelocity_.normalized() * limit;
  // Pending forces last for one integration; a lasting push must be added again for each step.
  clearPending();
}

void Rigidbody::clearPending() {
  pendingForce_ = Vector3();
  pendingTorque_ = Vector3();
  pendingAcceleration_ = Vector3();
  pendingAngularAcceleration_ = Vector3();
}

}  // namespace eng

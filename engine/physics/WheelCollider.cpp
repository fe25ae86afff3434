#include "engine/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace eng {
namespace {

// Below this the wheel's spin inertia counts as none (kg·m²).
constexpr float kMinSpinInertia = 1e-6f;
// Slips are measured against at least this speed so that they stay defined at rest (units/s).
constexpr float kSlipSpeedFloor = 1.0f;

}  // namespace

WheelCollider::WheelCollider() = default;

WheelCollider::~WheelCollider() {
  if (world_) world_->removeWheel(*this);
}

void WheelCollider::onEnable() { PhysicsWorld::current().addWheel(*this); }

void WheelCollider::onDisable() {
  if (world_) world_->removeWheel(*this);
  clearContact();
}

float WheelCollider::rpm() const { return angularVelocity_ * 60.0f / (2.0f * math::kPi); }

bool WheelCollider::getGroundHit(WheelHit& hit) const {
  if (!grounded_) return false;
  hit = hit_;
  hit.collider = ground_.get();
  return true;
}

Rigidbody* WheelCollider::attachedRigidbody() const { return world_ ? body_ : nullptr; }

Vector3 WheelCollider::mountPosition() const {
  if (body_) return body_->position() + body_->rotation() * localPosition_;
  return transform().transformPoint(center);
}

Quaternion WheelCollider::mountRotation() const {
  if (body_) return body_->rotation() * localRotation_;
  return transform().rotation();
}

void WheelCollider::getWorldPose(Vector3& position, Quaternion& rotation) const {
  const Quaternion mount = mountRotation();
  const Vector3 up = mount * Vector3::up();
  position = mountPosition() - up * (extension_ * suspensionDistance);
  rotation = mount * Quaternion::angleAxis(steerAngle, Vector3::up()) * Quaternion::angleAxis(spinDegrees_, Vector3::right());
}

void WheelCollider::clearContact() {
  grounded_ = false;
  extension_ = 1.0f;
  ground_.reset();
  hit_ = WheelHit{};
}

void WheelCollider::refreshMount() {
  const Transform& t = transform();
  if (!body_) return;
  const Transform& bt = body_->transform();
  if (t.worldVersion() == seenVersion_ && !mountDirty_) return;
  const Quaternion inverse = bt.rotation().inverse();
  localPosition_ = inverse * (t.transformPoint(center) - bt.position());
  localRotation_ = (inverse * t.rotation()).normalized();
  seenVersion_ = t.worldVersion();
  mountDirty_ = false;
}

void WheelCollider::computeSprungMasses(WheelCollider* const* wheels, std::size_t count, float bodyMass,
                                        const Vector3& centerOfMass) {
  if (count == 0) return;
  // Minimise the sum of squared shares subject to: they add up to the mass and balance about the
  // centre of mass in the body's horizontal plane (x, z). Lagrange: m_i = l0 + l1·dx_i + l2·dz_i.
  double a[3][3] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
  for (std::size_t i = 0; i < count; ++i) {
    const double dx = wheels[i]->localPosition_.x - centerOfMass.x;
    const double dz = wheels[i]->localPosition_.z - centerOfMass.z;
    const double row[3] = {1, dx, dz};
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) a[r][c] += row[r] * row[c];
  }
  // Regularised so that wheels in a line (or one wheel) still give the least-norm answer.
  const double trace = a[0][0] + a[1][1] + a[2][2];
  for (int d = 0; d < 3; ++d) a[d][d] += 1e-9 * (trace + 1);
  const double det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                     a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
  double l[3] = {static_cast<double>(bodyMass) / static_cast<double>(count), 0, 0};
  if (std::fabs(det) > 1e-30) {
    // Cramer's rule with the right-hand side (M, 0, 0): the first column of the inverse times M.
    l[0] = bodyMass * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) / det;
    l[1] = bodyMass * -(a[1][0] * a[2][2] - a[1][2] * a[2][0]) / det;
    l[2] = bodyMass * (a[1][0] * a[2][1] - a[1][1] * a[2][0]) / det;
  }
  double total = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double dx = wheels[i]->localPosition_.x - centerOfMass.x;
    const double dz = wheels[i]->localPosition_.z - centerOfMass.z;
    const double share = std::max(0.0, l[0] + l[1] * dx + l[2] * dz);
    wheels[i]->sprungMass_ = static_cast<float>(share);
    total += share;
  }
  // The centre of mass outside the wheels' footprint: the outer wheels carry all of it.
  for (std::size_t i = 0; i < count; ++i)
    wheels[i]->sprungMass_ = total > 0 ? static_cast<float>(wheels[i]->sprungMass_ * bodyMass / total)
                                       : bodyMass / static_cast<float>(count);
}

void WheelCollider::castAndSuspend(PhysicsWorld& world, float dt) {
  Rigidbody& body = *body_;
  const Vector3 mount = mountPosition();
  const Vector3 up = mountRotation() * Vector3::up();
  QueryFilter filter;
  filter.layerMask = static_cast<int>(world.collisionMask(gameObject().layer()));
  filter.triggers = QueryTriggerInteraction::Ignore;
  filter.ignoreBody = &body;
  const float travel = std::max(0.0f, suspensionDistance);
  RaycastHit hit;
  if (!world.raycast(mount, -up, travel + std::max(0.0f, radius), filter, &hit)) {
    clearContact();
    return;
  }
  grounded_ = true;
  ground_.reset(hit.collider);
  extension_ = travel > 0 ? math::clamp01((hit.distance - radius) / travel) : 0.0f;

  Vector3 relative = body.getPointVelocity(hit.point);
  if (hit.rigidbody) relative -= hit.rigidbody->getPointVelocity(hit.point);
  const float compressionSpeed = -Vector3::dot(relative, up);
  const float m = sprungMass_;
  // Capped at what one explicit step integrates stably for this wheel's share of the mass.
  const float stiffness = m > 0 && dt > 0 ? std::min(suspensionSpring.spring, m / (dt * dt)) : suspensionSpring.spring;
  float damping = suspensionSpring.damper * compressionSpeed;
  if (m > 0 && dt > 0) {
    const float limit = m * std::fabs(compressionSpeed) / dt;
    damping = math::clamp(damping, -limit, limit);
  }
  const float weight = body.useGravity() ? m * std::max(0.0f, -Vector3::dot(world.gravity(), up)) : 0.0f;
  const float spring = stiffness * (suspensionSpring.targetPosition - extension_) * travel;
  const float force = std::max(0.0f, weight + spring + damping);

  const Quaternion steer = Quaternion::angleAxis(steerAngle, up);
  Vector3 forward = Vector3::projectOnPlane(steer * (mountRotation() * Vector3::forward()), hit.normal).normalized();
  if (forward == Vector3::zero()) forward = Vector3::anyPerpendicular(hit.normal);
  const float previousForwardSlip = hit_.forwardSlip;
  hit_ = WheelHit{};
  hit_.point = hit.point;
  hit_.normal = hit.normal;
  hit_.forwardDir = forward;
  hit_.sidewaysDir = Vector3::cross(hit.normal, forward);
  hit_.force = force;
  hit_.forwardSlip = previousForwardSlip;
  if (body.isKinematic() || force <= 0) return;
  const Vector3 at = hit.point + up * forceAppPointDistance;
  body.addForceAtPosition(up * force, at);
  if (hit.rigidbody && !hit.rigidbody->isKinematic()) hit.rigidbody->addForceAtPosition(-up * force, hit.point);
}

void WheelCollider::applyTyreForces(const Vector3& bodyAcceleration, float dt) {
  if (!grounded_) {
    spinFreely(dt);
    return;
  }
  Rigidbody& body = *body_;
  Collider* ground = ground_.get();
  Rigidbody* groundBody = ground ? ground->attachedRigidbody() : nullptr;
  const Vector3 up = mountRotation() * Vector3::up();
  Vector3 relative = body.getPointVelocity(hit_.point);
  if (groundBody) relative -= groundBody->getPointVelocity(hit_.point);
  const float forwardSpeed = Vector3::dot(relative, hit_.forwardDir);
  // The contact's velocity at the end of the step without tyre forces: the tyre cancels that.
  const Vector3 predicted = relative + bodyAcceleration * dt;
  const float forwardPredicted = Vector3::dot(predicted, hit_.forwardDir);
  const float sidePredicted = Vector3::dot(predicted, hit_.sidewaysDir);
  const float load = hit_.force;
  const float m = sprungMass_;
  const float r = std::max(radius, 1e-4f);

  hit_.sidewaysSlip = Vector3::dot(relative, hit_.sidewaysDir) / std::max(std::fabs(forwardSpeed), kSlipSpeedFloor);
  const float sideLimit = sidewaysFriction.gripLimit(hit_.sidewaysSlip) * load;
  const float side = dt > 0 ? math::clamp(-m * sidePredicted / dt, -sideLimit, sideLimit) : 0.0f;

  const float drive = motorTorque / r;
  const float brakeLimit = std::max(0.0f, brakeTorque) / r;
  float along = drive;
  bool locked = false;
  if (brakeLimit > 0 && dt > 0) {
    const float stop = -m * forwardPredicted / dt;
    along = drive + math::clamp(stop - drive, -brakeLimit, brakeLimit);
    locked = brakeTorque >= std::fabs(motorTorque);
  }
  const float forwardLimit = forwardFriction.gripLimit(hit_.forwardSlip) * load;
  along = math::clamp(along, -forwardLimit, forwardLimit);

  angularVelocity_ = locked ? 0.0f : forwardSpeed / r;
  hit_.forwardSlip = (angularVelocity_ * r - forwardSpeed) / std::max(std::fabs(forwardSpeed), kSlipSpeedFloor);
  spinDegrees_ = math::repeat(spinDegrees_ + angularVelocity_ * dt * math::kRad2Deg, 360.0f);

  if (body.isKinematic()) return;
  const Vector3 tyre = hit_.forwardDir * along + hit_.sidewaysDir * side;
  const Vector3 at = hit_.point + up * forceAppPointDistance;
  body.addForceAtPosition(tyre, at);
  if (groundBody && !groundBody->isKinematic()) groundBody->addForceAtPosition(-tyre, hit_.point);
}

void WheelCollider::spinFreely(float dt) {
  const float r = std::max(radius, 1e-4f);
  const float inertia = 0.5f * std::max(0.0f, mass) * r * r;
  if (inertia > kMinSpinInertia) {
    angularVelocity_ += motorTorque / inertia * dt;
    const float slowing = (std::max(0.0f, brakeTorque) + std::max(0.0f, wheelDampingRate) * std::fabs(angularVelocity_)) / inertia * dt;
    angularVelocity_ = math::moveTowards(angularVelocity_, 0.0f, slowing);
  } else if (brakeTorque > 0) {
    angularVelocity_ = 0;
  }
  spinDegrees_ = math::repeat(spinDegrees_ + angularVelocity_ * dt * math::kRad2Deg, 360.0f);
}

}  // namespace eng

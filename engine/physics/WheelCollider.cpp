#include "engine/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Refusal.h"
#include "engine/core/TextFormat.h"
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

WheelCollider::WheelCollider() {
  const auto all = settings();
  for (std::size_t i = 0; i < kSettingCount; ++i) accepted_[i] = *all[i].value;
}

std::array<WheelCollider::Setting, WheelCollider::kSettingCount> WheelCollider::settings() {
  return {{
      {"radius", &radius},
      {"suspensionDistance", &suspensionDistance},
      {"suspensionSpring.spring", &suspensionSpring.spring},
      {"suspensionSpring.damper", &suspensionSpring.damper},
      {"suspensionSpring.targetPosition", &suspensionSpring.targetPosition},
      {"mass", &mass},
      {"wheelDampingRate", &wheelDampingRate},
      {"center.x", &center.x},
      {"center.y", &center.y},
      {"center.z", &center.z},
      {"forceAppPointDistance", &forceAppPointDistance},
      {"forwardFriction.extremumSlip", &forwardFriction.extremumSlip},
      {"forwardFriction.extremumValue", &forwardFriction.extremumValue},
      {"forwardFriction.asymptoteSlip", &forwardFriction.asymptoteSlip},
      {"forwardFriction.asymptoteValue", &forwardFriction.asymptoteValue},
      {"forwardFriction.stiffness", &forwardFriction.stiffness},
      {"sidewaysFriction.extremumSlip", &sidewaysFriction.extremumSlip},
      {"sidewaysFriction.extremumValue", &sidewaysFriction.extremumValue},
      {"sidewaysFriction.asymptoteSlip", &sidewaysFriction.asymptoteSlip},
      {"sidewaysFriction.asymptoteValue", &sidewaysFriction.asymptoteValue},
      {"sidewaysFriction.stiffness", &sidewaysFriction.stiffness},
      {"motorTorque", &motorTorque},
      {"brakeTorque", &brakeTorque},
      {"steerAngle", &steerAngle},
  }};
}

void WheelCollider::acceptSettings() {
  const auto all = settings();
  for (std::size_t i = 0; i < kSettingCount; ++i) {
    float& value = *all[i].value;
    if (std::isfinite(value)) {
      accepted_[i] = value;
      continue;
    }
    refuse("WheelCollider on '" + gameObject().name() + "': " + all[i].name + " = " + text::formatFloat(value),
           "not a finite number");
    value = accepted_[i];
  }
}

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
  rotation =
      mount * Quaternion::angleAxis(steerAngle, Vector3::up()) * Quaternion::angleAxis(spinDegrees_, Vector3::right());
}

void WheelCollider::clearContact() {
  grounded_ = false;
  extension_ = 1.0f;
  ground_.reset();
  hit_ = WheelHit{};
}

void WheelCollider::refreshMount() {
  acceptSettings();
  if (!body_) return;
  const Transform& t = gameObject().transform();
  if (t.worldVersion() != seenVersion_ || mountDirty_) {
    const Transform& bt = body_->gameObject().transform();
    const Quaternion inverse = bt.rotation().inverse();
    localPosition_ = inverse * (t.transformPoint(center) - bt.position());
    localRotation_ = (inverse * t.rotation()).normalized();
    seenVersion_ = t.worldVersion();
    mountDirty_ = false;
  }
  stepMount_ = mountPosition();
  stepRotation_ = mountRotation();
  stepUp_ = stepRotation_ * Vector3::up();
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
  const double det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                     a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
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
  const Vector3& mount = stepMount_;
  const Vector3& up = stepUp_;
  QueryFilter filter;
  filter.layerMask = static_cast<int>(world.collisionMask(gameObject().layer()));
  filter.triggers = QueryTriggerInteraction::Ignore;
  filter.ignoreBody = &body;
  const float travel = std::max(0.0f, suspensionDistance);
  const float reach = travel + std::max(0.0f, radius);
  // Cast from a wheel's reach above the mount: a wheel pressed past its travel (a hard landing, a
  // sudden stop) still finds the ground, and its spring pushes the harder, instead of losing the
  // ground under the surface and letting the body sink onto it.
  RaycastHit hit;
  if (!world.raycast(mount + up * reach, -up, 2 * reach, filter, &hit)) {
    clearContact();
    return;
  }
  grounded_ = true;
  ground_.reset(hit.collider);
  // Of the travel, from full compression; below 0 when pressed past it.
  const float stroke = travel > 0 ? (hit.distance - reach - radius) / travel : 0.0f;
  extension_ = math::clamp01(stroke);

  Vector3 relative = body.getPointVelocity(hit.point);
  if (hit.rigidbody) relative -= hit.rigidbody->getPointVelocity(hit.point);
  // Spring and damper integrated implicitly for the mass this wheel moves, so that stiff settings
  // on light bodies stay stable: F = (k·x − v·(dt·k + c)) / (1 + dt²·k/m + dt·c/m), with x the
  // compression beyond the target and v the contact's speed along the suspension (up positive).
  const float m = std::min(sprungMass_, body.effectiveMassAt(hit.point, up));
  const float k = std::max(0.0f, suspensionSpring.spring);
  const float c = std::max(0.0f, suspensionSpring.damper);
  const float x = (suspensionSpring.targetPosition - math::min(extension_, stroke)) * travel;
  const float v = Vector3::dot(relative, up);
  const float denominator = m > 0 ? 1.0f + dt * dt * k / m + dt * c / m : 1.0f;
  const float springAndDamper = (k * x - v * (dt * k + c)) / denominator;
  const float weight = body.useGravity() ? sprungMass_ * std::max(0.0f, -Vector3::dot(world.gravity(), up)) : 0.0f;
  const float force = std::max(0.0f, weight + springAndDamper);

  const Quaternion steer = Quaternion::angleAxis(steerAngle, up);
  Vector3 forward = Vector3::projectOnPlane(steer * (stepRotation_ * Vector3::forward()), hit.normal).normalized();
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

namespace {

// One friction direction of one wheel in the tyre solve.
struct TyreRow {
  Vector3 direction;
  Vector3 arm;            // contact point relative to the body's centre of mass
  float inverseMass = 0;  // 1 / effective mass along the direction at the contact
  float lowest = 0;       // bounds of the accumulated impulse (N·s)
  float highest = 0;
  float impulse = 0;
};

// The body's inverse inertia in world space for the duration of one solve.
struct InverseInertia {
  Vector3 x, y, z;  // its columns
  Vector3 operator()(const Vector3& v) const { return x * v.x + y * v.y + z * v.z; }
};

}  // namespace

void WheelCollider::solveTyres(WheelCollider* const* wheels, std::size_t count, float dt) {
  if (count == 0 || dt <= 0) return;
  Rigidbody& body = *wheels[0]->body_;
  // The body's velocity at the end of the step without tyre forces: gravity, the suspension and
  // whatever the game added, as the step will integrate them.
  const Vector3 gravity = body.useGravity() ? wheels[0]->world_->gravity() : Vector3();
  Vector3 velocity = body.velocity() + (gravity + body.pendingForce_ / body.mass_ + body.pendingAcceleration_) * dt;
  Vector3 spin =
      body.angularVelocity() + (body.applyInverseInertia(body.pendingTorque_) + body.pendingAngularAcceleration_) * dt;
  const Vector3 com = body.worldCenterOfMass();
  const float inverseMass = 1.0f / body.mass_;
  const InverseInertia inverseInertia{body.applyInverseInertia(Vector3::right()),
                                      body.applyInverseInertia(Vector3::up()),
                                      body.applyInverseInertia(Vector3::forward())};
  auto push = [&](const Vector3& arm, const Vector3& impulse) {
    velocity += impulse * inverseMass;
    spin += inverseInertia(Vector3::cross(arm, impulse));
  };
  auto inverseEffectiveMass = [&](const Vector3& arm, const Vector3& direction) {
    const Vector3 turn = Vector3::cross(arm, direction);
    return inverseMass + Vector3::dot(turn, inverseInertia(turn));
  };

  // Rows 2i (forward) and 2i + 1 (sideways); the drive impulse is fixed, braking and side grip are
  // solved for, each bounded by the brake and the tyre's grip on its load.
  std::vector<TyreRow> rows(2 * count);
  std::vector<float> drive(count, 0.0f);
  std::vector<Vector3> groundVelocity(count);
  for (std::size_t i = 0; i < count; ++i) {
    WheelCollider& w = *wheels[i];
    if (!w.grounded_) continue;
    const Vector3 at = w.hit_.point + w.stepUp_ * w.forceAppPointDistance;
    if (Collider* ground = w.ground_.get())
      if (Rigidbody* groundBody = ground->attachedRigidbody()) groundVelocity[i] = groundBody->getPointVelocity(at);
    const Vector3 relative = body.getPointVelocity(at) - groundVelocity[i];
    const float forwardSpeed = Vector3::dot(relative, w.hit_.forwardDir);
    w.hit_.sidewaysSlip =
        Vector3::dot(relative, w.hit_.sidewaysDir) / std::max(std::fabs(forwardSpeed), kSlipSpeedFloor);
    const float r = std::max(w.radius, 1e-4f);
    const float load = w.hit_.force * dt;
    const float forwardGrip = w.forwardFriction.gripLimit(w.hit_.forwardSlip) * load;
    const float sideGrip = w.sidewaysFriction.gripLimit(w.hit_.sidewaysSlip) * load;
    drive[i] = math::clamp(w.motorTorque / r * dt, -forwardGrip, forwardGrip);
    const float brake = std::min(std::max(0.0f, w.brakeTorque) / r * dt, forwardGrip);
    TyreRow& f = rows[2 * i];
    TyreRow& sRow = rows[2 * i + 1];
    f.direction = w.hit_.forwardDir;
    sRow.direction = w.hit_.sidewaysDir;
    f.arm = sRow.arm = at - com;
    f.inverseMass = inverseEffectiveMass(f.arm, f.direction);
    sRow.inverseMass = inverseEffectiveMass(sRow.arm, sRow.direction);
    // Drive and brake together never exceed the grip.
    f.lowest = std::max(-brake, -forwardGrip - drive[i]);
    f.highest = std::min(brake, forwardGrip - drive[i]);
    sRow.lowest = -sideGrip;
    sRow.highest = sideGrip;
    push(f.arm, f.direction * drive[i]);
  }
  constexpr int kIterations = 8;
  for (int iteration = 0; iteration < kIterations; ++iteration) {
    for (std::size_t k = 0; k < rows.size(); ++k) {
      TyreRow& row = rows[k];
      if (row.inverseMass == 0 || (row.lowest == 0 && row.highest == 0)) continue;
      const Vector3 point = velocity + Vector3::cross(spin, row.arm) - groundVelocity[k / 2];
      const float wanted = -Vector3::dot(point, row.direction) / row.inverseMass;
      const float next = math::clamp(row.impulse + wanted, row.lowest, row.highest);
      const float change = next - row.impulse;
      row.impulse = next;
      push(row.arm, row.direction * change);
    }
  }

  for (std::size_t i = 0; i < count; ++i) {
    WheelCollider& w = *wheels[i];
    if (!w.grounded_) {
      w.spinFreely(dt);
      continue;
    }
    const TyreRow& f = rows[2 * i];
    const TyreRow& sRow = rows[2 * i + 1];
    const Vector3 at = w.hit_.point + w.stepUp_ * w.forceAppPointDistance;
    const float r = std::max(w.radius, 1e-4f);
    const float forwardSpeed = Vector3::dot(body.getPointVelocity(at) - groundVelocity[i], w.hit_.forwardDir);
    // A wheel whose brake holds (not slipping past the brake's limit) does not turn.
    const bool held = w.brakeTorque > 0 && f.impulse > f.lowest + 1e-6f && f.impulse < f.highest - 1e-6f;
    const bool locked = w.brakeTorque >= std::fabs(w.motorTorque) && w.brakeTorque > 0;
    w.angularVelocity_ = held || locked ? 0.0f : forwardSpeed / r;
    w.hit_.forwardSlip = (w.angularVelocity_ * r - forwardSpeed) / std::max(std::fabs(forwardSpeed), kSlipSpeedFloor);
    w.spinDegrees_ = math::repeat(w.spinDegrees_ + w.angularVelocity_ * dt * math::kRad2Deg, 360.0f);
    if (body.isKinematic()) continue;
    const Vector3 tyre = (f.direction * (drive[i] + f.impulse) + sRow.direction * sRow.impulse) / dt;
    body.addForceAtPosition(tyre, at);
    if (Collider* ground = w.ground_.get())
      if (Rigidbody* groundBody = ground->attachedRigidbody(); groundBody && !groundBody->isKinematic())
        groundBody->addForceAtPosition(-tyre, at);
  }
}

void WheelCollider::spinFreely(float dt) {
  const float r = std::max(radius, 1e-4f);
  const float inertia = 0.5f * std::max(0.0f, mass) * r * r;
  if (inertia > kMinSpinInertia) {
    angularVelocity_ += motorTorque / inertia * dt;
    const float slowing =
        (std::max(0.0f, brakeTorque) + std::max(0.0f, wheelDampingRate) * std::fabs(angularVelocity_)) / inertia * dt;
    angularVelocity_ = math::moveTowards(angularVelocity_, 0.0f, slowing);
  } else if (brakeTorque > 0) {
    angularVelocity_ = 0;
  }
  spinDegrees_ = math::repeat(spinDegrees_ + angularVelocity_ * dt * math::kRad2Deg, 360.0f);
}

}  // namespace eng

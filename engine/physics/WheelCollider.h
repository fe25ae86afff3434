#pragma once
// A wheel as a ray-cast suspension with a tyre, driving the nearest Rigidbody above it. It is not a
// Bullet collider: its ground contact never raises collision callbacks and nothing else collides with
// it. Each fixed step the mount (the object's pose plus `center`) follows the object's transform
// relative to the body, a ray reaching radius + suspensionDistance below the mount is cast down the
// object's -Y axis (from as far above the mount, so that a wheel pressed past its travel still finds
// the ground and pushes the harder), and the suspension and tyre forces go to the body at the contact.
//
// The spring and damper are integrated implicitly for the mass the wheel carries, so stiff settings
// on light bodies stay stable. The tyres of one body are solved together, each bounded by its grip
// (friction curve × load) and its brake: a braked body holds on a slope, a resting one does not
// creep sideways, and free-rolling wheels leave the rolling direction alone.
//
// Units: world units (metres), kilograms, newtons, newton-metres; steerAngle in degrees; the wheel's
// spin in revolutions per minute.
//
// The settings are checked where they enter the step: one that is not finite is refused
// (engine/core/Refusal.h: an error line, a stop in a debug build) and goes back to the value the step
// last took. Negative travel, radius, spring, damper, masses and brake count as 0, as they always did.

#include <array>
#include <cstdint>

#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/physics/JointSpring.h"
#include "engine/physics/WheelFrictionCurve.h"
#include "engine/physics/WheelHit.h"
#include "engine/scene/Component.h"

namespace eng {

class Collider;
class PhysicsWorld;
class Rigidbody;

class WheelCollider : public Component {
 public:
  WheelCollider();
  ~WheelCollider() override;

  float radius = 0.5f;
  // Travel of the suspension below the mount, world units. At full compression the wheel's centre
  // is at the mount; at full extension it is this far down the object's -Y axis.
  float suspensionDistance = 0.3f;
  // At rest on level ground the wheel settles at targetPosition (1 = fully extended): the spring
  // carries the wheel's share of the body's weight (sprungMass) on top of spring × displacement.
  JointSpring suspensionSpring{35000.0f, 4500.0f, 0.5f};
  // The wheel's own mass for its spin (inertia ½·m·r²); 0 is allowed. It is not added to the body.
  float mass = 20.0f;
  // Torque slowing the free spin, N·m per rad/s.
  float wheelDampingRate = 0.25f;
  // Mount offset in the object's local space.
  Vector3 center;
  // Height above the contact point, along the suspension, at which the forces are applied.
  float forceAppPointDistance = 0.0f;
  WheelFrictionCurve forwardFriction{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
  WheelFrictionCurve sidewaysFriction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
  float motorTorque = 0.0f;  // positive drives forward
  float brakeTorque = 0.0f;  // not negative
  float steerAngle = 0.0f;   // degrees about the object's up axis, positive to the right

  float rpm() const;
  // Touched the ground in the last fixed step.
  bool isGrounded() const { return grounded_; }
  // The share of the body's mass this wheel carries (kg), from the wheels' layout about the centre
  // of mass.
  float sprungMass() const { return sprungMass_; }
  // The last step's contact; false (and `hit` untouched) when not grounded.
  bool getGroundHit(WheelHit& hit) const;
  // The wheel's centre at its present extension, and its rotation with steering and spin.
  void getWorldPose(Vector3& position, Quaternion& rotation) const;
  // The body this wheel drives, or null.
  Rigidbody* attachedRigidbody() const;

  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsWorld;

  // Shares the body's mass among its wheels so that their weights balance about the centre of mass
  // (least-squares solution for more than three wheels).
  static void computeSprungMasses(WheelCollider* const* wheels, std::size_t count, float bodyMass,
                                  const Vector3& centerOfMass);
  // Follows the object's transform relative to the body when it changed since the last step, and
  // places the mount for this step.
  void refreshMount();
  Vector3 mountPosition() const;
  Quaternion mountRotation() const;
  // Pass 1: the ground ray and the suspension force.
  void castAndSuspend(PhysicsWorld& world, float dt);
  // Pass 2, once every wheel of the body has its suspension force: the tyre forces of all the body's
  // wheels solved together (so that they do not fight each other through the body's rotation), and
  // the wheels' spin.
  static void solveTyres(WheelCollider* const* wheels, std::size_t count, float dt);
  void spinFreely(float dt);
  void clearContact();

  // The settings the step reads, by name.
  struct Setting {
    const char* name;
    float* value;
  };
  static constexpr std::size_t kSettingCount = 24;
  std::array<Setting, kSettingCount> settings();
  // Refuses the settings the step cannot take, putting back what it last took.
  void acceptSettings();
  std::array<float, kSettingCount> accepted_{};

  PhysicsWorld* world_ = nullptr;  // set while registered
  Rigidbody* body_ = nullptr;      // valid while registered; re-resolved when the hierarchy changes
  bool mountDirty_ = true;
  std::uint64_t seenVersion_ = 0;
  Vector3 localPosition_;     // mount point in the body's frame
  Quaternion localRotation_;  // object's rotation in the body's frame
  // The mount in world space for the step being computed.
  Vector3 stepMount_;
  Quaternion stepRotation_;
  Vector3 stepUp_;

  bool grounded_ = false;
  float extension_ = 1.0f;  // 0 compressed .. 1 extended
  float sprungMass_ = 0.0f;
  float angularVelocity_ = 0.0f;  // rad/s, positive rolling forward
  float spinDegrees_ = 0.0f;
  WheelHit hit_;
  Ref<Collider> ground_;
};

}  // namespace eng

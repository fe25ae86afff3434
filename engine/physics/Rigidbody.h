#pragma once
// A simulated body: the colliders on its object and below it (down to the next Rigidbody) form its
// shape. World units are metres, masses kilograms, angles of velocity radians. Positions and
// rotations are those of the object's pivot (its transform); velocities are those of the centre of
// mass. The body registers with the engine's physics world while enabled and active.
//
// Its transform is written after every fixed step; moving the transform from game code teleports the
// body at the next step. Values written here read back at once. A kinematic body follows its
// transform (or movePosition/moveRotation); forces and velocity writes on it are ignored.
//
// Every setter and force takes only finite values in its range: anything else is refused
// (engine/core/Refusal.h: an error line, a stop in a debug build) and the body keeps what it had.

#include <cstdint>
#include <limits>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics/CollisionDetectionMode.h"
#include "engine/physics/ForceMode.h"
#include "engine/scene/Component.h"

namespace eng {

class PhysicsWorld;
struct BulletScene;
struct BodyProxy;

class Rigidbody : public Component {
 public:
  ~Rigidbody() override;

  // Kilograms; values below 1e-7 are raised to it.
  float mass() const { return mass_; }
  void setMass(float mass);
  // Linear and angular damping per second, not negative, applied each step as v·max(0, 1 − dt·d);
  // values above 1/dt stop the body within a step.
  float drag() const { return drag_; }
  void setDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float angularDrag);
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool useGravity);
  bool isKinematic() const { return isKinematic_; }
  void setIsKinematic(bool kinematic);
  CollisionDetectionMode collisionDetectionMode() const { return collisionMode_; }
  void setCollisionDetectionMode(CollisionDetectionMode mode);
  // Radians per second (below 0 reads as 0); the angular speed is clamped to it after every step.
  // Default 7.
  float maxAngularVelocity() const { return maxAngularVelocity_; }
  void setMaxAngularVelocity(float radiansPerSecond);

  // World units per second, of the centre of mass.
  const Vector3& velocity() const { return velocity_; }
  void setVelocity(const Vector3& velocity);
  // World axis times radians per second.
  const Vector3& angularVelocity() const { return angularVelocity_; }
  void setAngularVelocity(const Vector3& radiansPerSecond);
  // The mass a push along `direction` at a world point feels, rotation included (kg): what a
  // constraint there has to move. Infinite for kinematic bodies.
  float effectiveMassAt(const Vector3& worldPoint, const Vector3& direction) const;
  // Velocity of a world point moving with the body.
  Vector3 getPointVelocity(const Vector3& worldPoint) const;
  // The same for a point given in the body's local frame.
  Vector3 getRelativePointVelocity(const Vector3& localPoint) const;

  // Body frame (the pivot's frame, unscaled). Computed from the colliders (uniform density) until set;
  // writing it never moves the object's pivot and may be done every step.
  Vector3 centerOfMass() const;
  void setCenterOfMass(const Vector3& bodyFrame);
  // Back to the value computed from the colliders.
  void resetCenterOfMass();
  Vector3 worldCenterOfMass() const;
  // Principal moments (kg·m²) about the centre of mass, along the axes of inertiaTensorRotation (body
  // frame). Computed from the colliders about the computed centre of mass until set.
  Vector3 inertiaTensor() const;
  void setInertiaTensor(const Vector3& principalMoments);
  Quaternion inertiaTensorRotation() const;
  void setInertiaTensorRotation(const Quaternion& rotation);
  void resetInertiaTensor();

  void addForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void addRelativeForce(const Vector3& bodyFrameForce, ForceMode mode = ForceMode::Force);
  void addTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  void addRelativeTorque(const Vector3& bodyFrameTorque, ForceMode mode = ForceMode::Force);
  // A force at a world point: the force at the centre of mass plus the torque of its lever arm.
  void addForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode = ForceMode::Force);

  // The pivot's world pose as the simulation has it.
  Vector3 position() const;
  Quaternion rotation() const;
  // Teleports (the transform follows after the next step).
  void setPosition(const Vector3& position);
  void setRotation(const Quaternion& rotation);
  // Kinematic bodies move there during the next step, pushing dynamic bodies on the way; other
  // bodies are placed there at once, keeping their velocity.
  void movePosition(const Vector3& position);
  void moveRotation(const Quaternion& rotation);

  // A body at rest for two seconds sleeps until something drives it: a force, a velocity or pose
  // write, a wheel, or a collision with an awake body. A driven body never sleeps.
  bool isSleeping() const { return sleeping_; }
  void sleep();
  void wakeUp();

  void onEnable() override;
  void onDisable() override;

 private:
  friend class BulletWorld;
  friend struct BulletScene;
  friend class PhysicsWorld;
  friend class WheelCollider;

  void markSettingsChanged();
  // Something pushed the body: it stays awake through the next step.
  void drive();
  // Folds the forces and accelerations of the step into the velocities (dt in seconds).
  void integratePending(float dt);
  Vector3 applyInverseInertia(const Vector3& worldVector) const;
  // False (and the value refused) unless finite and at least `lo`.
  bool accepts(const char* call, float value, float lo = -std::numeric_limits<float>::infinity()) const;
  bool accepts(const char* call, const Vector3& value) const;
  bool accepts(const char* call, const Quaternion& value) const;
  // Whether the computed centre of mass or inertia may be out of date until the world flushes.
  bool massPending() const;
  void clearPending();

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  CollisionDetectionMode collisionMode_ = CollisionDetectionMode::Discrete;
  float maxAngularVelocity_ = 7.0f;

  bool autoCenterOfMass_ = true;
  bool autoInertia_ = true;
  Vector3 centerOfMass_;
  Vector3 inertia_{1.0f, 1.0f, 1.0f};
  Quaternion inertiaRotation_;

  Vector3 position_;
  Quaternion rotation_;
  Vector3 velocity_;
  Vector3 angularVelocity_;

  Vector3 pendingForce_;
  Vector3 pendingTorque_;
  Vector3 pendingAcceleration_;
  Vector3 pendingAngularAcceleration_;
  bool hasKinematicTarget_ = false;
  Vector3 kinematicTargetPosition_;
  Quaternion kinematicTargetRotation_;

  bool poseDirty_ = false;      // the pose was written here and Bullet has not seen it yet
  bool centerDirty_ = false;    // the centre of mass or inertia was written here
  bool settingsDirty_ = false;  // mass, gravity, kinematic flag or detection mode changed
  bool massStale_ = false;      // its colliders changed: the computed mass distribution is out of date
  bool driven_ = false;         // something pushed it since the last step: keep it awake
  bool sleepRequested_ = false;
  bool sleeping_ = false;

  PhysicsWorld* world_ = nullptr;  // set while registered
  BodyProxy* proxy_ = nullptr;     // owned by the world's backend
};

}  // namespace eng

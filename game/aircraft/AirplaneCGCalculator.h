#pragma once
// An authoring aid for aircraft models, on the root beside AirplaneController: estimates the centre of
// gravity from a simple mass budget (engine, fuel, landing gear, the rest of the airframe), moves the
// rigid body's centre of mass there and can log each contribution. The game never calls it.
//
// Positions are in the aircraft's own space with z along its length; the wheel with the highest z is
// the nose wheel. Masses in kilograms. The result always lies on the plane of symmetry (x = 0).

#include <string>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class Rigidbody;
class Transform;
class WheelCollider;
}  // namespace eng

class AirplaneCGCalculator : public eng::Behaviour {
 public:
  // Share of the total mass given to the landing gear.
  static constexpr float kGearMassShare = 0.08f;
  // Weight of a nose wheel in the gear's centre.
  static constexpr float kNoseWheelWeight = 0.3f;
  // Share of the nose-to-main distance the centre lies ahead of the main wheels.
  static constexpr float kNoseShare = 0.1f;

  eng::Ref<eng::Transform> motorPosition;
  std::vector<eng::Ref<eng::WheelCollider>> wheels;
  float motorMassPercentage = 0.35f;  // engine's share of the total mass
  float fuelMassPercentage = 0.2f;    // fuel's share of the total mass
  eng::Ref<eng::Transform> fuelTankPosition;
  eng::Vector3 manualOffset;       // added to the computed centre
  bool showDebugInfo = true;       // log each step
  float mainWingPosition = 0.25f;  // share of the length from the end with the lowest z
  float stabilityMargin = 0.05f;   // share of the length kept between the centre and the wing
  eng::Ref<eng::Rigidbody> rb;     // found on first use
  eng::Vector3 calculatedCG;       // the last result

  // Stores the parts, sets the body's mass from the flight model, computes the centre and moves the
  // body's centre of mass there.
  void DefineCG(const std::vector<eng::Ref<eng::WheelCollider>>& w, eng::Ref<eng::Transform> enginePosition,
                eng::Ref<eng::Transform> fuelPosition);
  // A fuel share ≥ 0 replaces the present one (clamped to 0..1); then DefineCG with the stored parts.
  void RecalculateCG(float newFuelPercentage);
  eng::Vector3 CalculateCenterOfGravity();
  // The box around every active renderer of the aircraft, in its own space.
  eng::Bounds GetAirplaneBounds() const;
  // The weighted mean of the wheels' positions, a nose wheel counting 0.3.
  eng::Vector3 CalculateGearCenterPosition() const;
  // Every other wheel lies strictly behind it.
  bool IsNoseWheel(const eng::WheelCollider& wheel) const;
  // With landing gear, the centre's z goes one tenth of the way from the main wheels to the nose.
  void ValidateCGWithLandingGear(eng::Vector3& cg) const;

  std::string typeName() const override { return "AirplaneCGCalculator"; }

 private:
  eng::Vector3 localPosition(const eng::Transform& part) const;
  void addContribution(const char* format, float mass, const eng::Vector3& position, eng::Vector3& sum,
                       float& total) const;
};

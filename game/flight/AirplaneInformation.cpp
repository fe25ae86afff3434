/*
 * Gathers the aircraft's state into plain fields once per physics step, so that readers get stored
 * values instead of querying the engines and aerodynamics themselves. Everything but the altitudes
 * comes through the controller found at start; without one, nothing is refreshed or drawn.
 */
#include "game/flight/AirplaneInformation.h"

#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/flight/AirplaneAerodynamics.h"
#include "game/flight/AirplaneController.h"
#include "game/flight/AirplaneEngine.h"
#include "game/flight/AirplaneFuelTank.h"

namespace Ventrix {

using eng::Vector3;

void AirplaneInformation::start() { controller = getComponent<AirplaneController>(); }

void AirplaneInformation::fixedUpdate() {
  if (controller) UpdateInformation();
}

void AirplaneInformation::UpdateInformation() {
  const Vector3 position = transform().position();
  meanSeaLevel = position.y * metersToFeet;
  eng::RaycastHit hit;
  // Measured from this object's origin, not from the wheels, so it need not read 0 on the ground.
  if (eng::Physics::raycast(position, Vector3::down(), hit)) aboveGroundLevel = (position.y - hit.point.y) * metersToFeet;
  averageRMP = CalculateAvgRPM();
  averageFuel = CalculateAvgFuel(false);
  averageFuelNormalized = CalculateAvgFuel(true);
  // Without aerodynamics the speeds and angles keep their last values.
  if (const AirplaneAerodynamics* aero = controller->Aero()) {
    milesPerHour = aero->mph;
    knotsPerHour = aero->Knots();
    kmPerHour = aero->KPH();
    rollAngle = aero->rollAngle;
    pitchAngle = aero->pitchAngle;
  }
}

float AirplaneInformation::CalculateAvgRPM() const {
  float sum = 0;
  int count = 0;
  for (const auto& engine : controller->engines) {
    if (!engine) continue;
    sum += engine->RPM();
    ++count;
  }
  // Empty slots are left out, but a stopped engine counts: 2000 and 0 RPM average to 1000.
  return count > 0 ? sum / static_cast<float>(count) : 0.0f;
}

float AirplaneInformation::CalculateAvgFuel(bool normalized) const {
  float sum = 0;
  int count = 0;
  for (const auto& engine : controller->engines) {
    if (!engine || !engine->fuelTank) continue;
    sum += normalized ? engine->fuelTank->NormalizedFuel() : engine->fuelTank->CurrentFuel();
    ++count;
  }
  // The normalized result is the mean of the tanks' own fractions, not total fuel over total
  // capacity. A full tank of 10 and an empty one of 30 give 0.5, although a quarter of the fuel is
  // left.
  return count > 0 ? sum / static_cast<float>(count) : 0.0f;
}

void AirplaneInformation::onDrawGizmos(FlightGizmos& out) const {
  if (!showHelperGizmos || !controller) return;
  if (controller->centerOfGravity) {
    const eng::Transform& marker = controller->centerOfGravity->transform();
    const Vector3 c = marker.position();
    out.push_back(FlightGizmo::wireSphere(c, 0.1f, eng::Color::yellow()));
    for (const Vector3& axis : {marker.right(), marker.up(), marker.forward()})
      out.push_back(FlightGizmo::line(c + axis * 0.2f, c - axis * 0.2f, eng::Color::white()));
  }
  for (const auto& engine : controller->engines) {
    if (!engine) continue;
    const Vector3 p = engine->transform().position();
    // The length is fixed at 5 units; it shows the thrust's direction, not its strength.
    out.push_back(FlightGizmo::line(p, p + engine->transform().forward() * 5, eng::Color::cyan()));
  }
}

}  // namespace Ventrix

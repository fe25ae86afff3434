/*
 * Estimates an aircraft's centre of gravity and writes it to the rigid body. DefineCG stores the
 * parts, sets the body's mass and calls CalculateCenterOfGravity, which averages the parts by
 * mass, limits the result against the wing and lets the landing gear fix the final z. The steps
 * depend on this order, since the mass budget reads the body's mass and the gear step overrides
 * earlier z values. Part positions are converted to the aircraft's own space before they are
 * combined.
 */
#include "game/aircraft/AirplaneCGCalculator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/flight/AirplaneController.h"

namespace {

std::string vectorText(const eng::Vector3& v) {
  return "(" + eng::text::formatF(v.x, 2) + ", " + eng::text::formatF(v.y, 2) + ", " + eng::text::formatF(v.z, 2) + ")";
}

}  // namespace

eng::Vector3 AirplaneCGCalculator::localPosition(const eng::Transform& part) const {
  return transform().inverseTransformPoint(part.position());
}

void AirplaneCGCalculator::DefineCG(const std::vector<eng::Ref<eng::WheelCollider>>& w,
                                    eng::Ref<eng::Transform> enginePosition, eng::Ref<eng::Transform> fuelPosition) {
  wheels = w;
  motorPosition = enginePosition;
  fuelTankPosition = fuelPosition;
  if (!rb) rb = getComponent<eng::Rigidbody>();
  eng::Rigidbody* body = rb.get();
  if (!body) {
    eng::log::error("[AirplaneCGCalculator|DefineCG] '" + gameObject().name() + "' has no rigid body");
    return;
  }
  // The mass has to be set before the centre is computed, because every share below is a fraction
  // of the body's mass.
  if (const auto* controller = getComponent<Ventrix::AirplaneController>())
    body->setMass(controller->getMass());
  else
    eng::log::warning("[AirplaneCGCalculator|DefineCG] '" + gameObject().name() +
                      "' has no AirplaneController; the body keeps its mass");
  const eng::Vector3 c = CalculateCenterOfGravity();
  // Sideways offsets from unevenly placed parts or manualOffset are discarded here.
  calculatedCG = {0, c.y, c.z};
  body->setCenterOfMass(calculatedCG);
  if (showDebugInfo) {
    eng::log::info("Centro de Gravidade calculado: " + vectorText(calculatedCG));
    eng::log::info("Posição mundial do CG: " + vectorText(transform().transformPoint(calculatedCG)));
  }
}

void AirplaneCGCalculator::RecalculateCG(float newFuelPercentage) {
  // A negative value leaves the fuel share as it is, which allows a plain recompute; 1.5 becomes
  // 1.
  if (newFuelPercentage >= 0) fuelMassPercentage = std::clamp(newFuelPercentage, 0.0f, 1.0f);
  DefineCG(wheels, motorPosition, fuelTankPosition);
}

// Adds to running sums without dividing; the caller divides `sum` by `total` once all parts are
// in.
void AirplaneCGCalculator::addContribution(const char* part, float mass, const eng::Vector3& position,
                                           eng::Vector3& sum, float& total) const {
  sum += position * mass;
  total += mass;
  if (showDebugInfo)
    eng::log::info(std::string(part) + ": Massa=" + eng::text::formatF(mass, 1) +
                   "kg, Posição=" + vectorText(position));
}

// With the default shares and a 1000 kg body, the engine gets 350, fuel 200, gear 80 and the
// fuselage the remaining 370. A missing engine or an empty wheel list leaves its share to the
// fuselage. If the shares already use up the mass, the fuselage is left out and dividing by
// `total` still gives a weighted mean.
eng::Vector3 AirplaneCGCalculator::CalculateCenterOfGravity() {
  if (!rb) rb = getComponent<eng::Rigidbody>();
  const float M = rb ? rb->mass() : 0.0f;
  const eng::Bounds bounds = GetAirplaneBounds();
  eng::Vector3 sum;
  float total = 0;
  if (const eng::Transform* motor = motorPosition.get())
    addContribution("Motor", M * motorMassPercentage, localPosition(*motor), sum, total);
  const eng::Transform* tank = fuelTankPosition.get();
  addContribution("Combustível", M * fuelMassPercentage,
                  tank ? localPosition(*tank) : eng::Vector3(0, bounds.center.y, bounds.center.z), sum, total);
  if (!wheels.empty()) addContribution("Trem de pouso", M * kGearMassShare, CalculateGearCenterPosition(), sum, total);
  if (M - total > 0) addContribution("Fuselagem", M - total, bounds.center, sum, total);
  // Without any mass (no body, or a weight of 0) the airframe's centre stands for the whole.
  eng::Vector3 c = total > 0 ? sum / total : bounds.center;

  const float L = bounds.size().z;
  // The wing's place along the length, less the margin. For a box centred on z = 0 with length 10
  // and the defaults: -5 + 2.5 - 0.5 = -3. A centre ahead of this is pulled back; one behind it
  // stays.
  const float limit = bounds.center.z - L / 2 + L * mainWingPosition - L * stabilityMargin;
  if (c.z > limit) c.z = limit;
  // Added after the limit, so the offset itself is not clamped by it.
  c += manualOffset;
  ValidateCGWithLandingGear(c);
  return c;
}

eng::Bounds AirplaneCGCalculator::GetAirplaneBounds() const {
  // Starts as a point at the aircraft's position, so that point is always inside the box and an
  // aircraft with no enabled renderer gets a box of zero size.
  eng::Bounds box(transform().position(), eng::Vector3::zero());
  for (const eng::Renderer* renderer : gameObject().getComponentsInChildren<eng::Renderer>())
    if (renderer->enabled()) box.encapsulate(renderer->bounds());
  const eng::Vector3 size = transform().inverseTransformVector(box.size());
  // A rotated frame may turn a side negative; a box has none.
  return eng::Bounds(transform().inverseTransformPoint(box.center),
                     {std::abs(size.x), std::abs(size.y), std::abs(size.z)});
}

// Example: a nose wheel at z = 4 and two main wheels at z = -1 give (1.2 - 2) / 2.3, about -0.35.
// Empty references are skipped, and with no wheel left the result is the origin.
eng::Vector3 AirplaneCGCalculator::CalculateGearCenterPosition() const {
  eng::Vector3 sum;
  float weights = 0;
  for (const auto& ref : wheels) {
    const eng::WheelCollider* wheel = ref.get();
    if (!wheel) continue;
    const float weight = IsNoseWheel(*wheel) ? kNoseWheelWeight : 1.0f;
    sum += localPosition(wheel->transform()) * weight;
    weights += weight;
  }
  return weights > 0 ? sum / weights : eng::Vector3::zero();
}

// Two wheels sharing the highest z rule each other out, so neither is a nose wheel; a lone wheel
// is one.
bool AirplaneCGCalculator::IsNoseWheel(const eng::WheelCollider& wheel) const {
  const float z = localPosition(wheel.transform()).z;
  for (const auto& ref : wheels) {
    const eng::WheelCollider* other = ref.get();
    if (!other || other == &wheel) continue;
    if (!(localPosition(other->transform()).z < z)) return false;
  }
  return true;
}

void AirplaneCGCalculator::ValidateCGWithLandingGear(eng::Vector3& cg) const {
  if (wheels.size() < 2) return;
  float noseZ = 0;
  float mainSum = 0;
  int mainCount = 0;
  for (const auto& ref : wheels) {
    const eng::WheelCollider* wheel = ref.get();
    if (!wheel) continue;
    const float z = localPosition(wheel->transform()).z;
    if (IsNoseWheel(*wheel)) {
      noseZ = z;
    } else {
      mainSum += z;
      ++mainCount;
    }
  }
  // Also guards the division below, for instance when a single live wheel remains and counts as
  // the nose.
  if (mainCount == 0) return;
  const float mainZ = mainSum / static_cast<float>(mainCount);
  // Replaces z rather than blending it, so the mass budget then shows in y alone. Main wheels at
  // -1 and a nose wheel at 4 give -1 + 5 * 0.1 = -0.5.
  cg.z = mainZ + std::abs(noseZ - mainZ) * kNoseShare;
  if (showDebugInfo) {
    eng::log::info("Validação trem de pouso: CG ajustado para Z=" + eng::text::formatF(cg.z, 2));
    eng::log::info("Rodas principais em Z=" + eng::text::formatF(mainZ, 2) +
                   ", Roda dianteira em Z=" + eng::text::formatF(noseZ, 2));
  }
}

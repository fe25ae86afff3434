#include "content/aircraft/AircraftFlightTuning.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "game/flight/AirplaneAerodynamicsInterface.h"

namespace content {

namespace {

using Archetype = AircraftRecord::Archetype;
using eng::Vector3;

constexpr float kMphPerMetrePerSecond = Ventrix::AirplaneAerodynamicsInterface::metersToMiles;

float thrustToWeight(const AircraftRecord& s) { return s.engine.thrustN / (s.massKg * AircraftFlightTuning::kGravity); }

// The area-weighted mean of the main wings' aerodynamic centres, model frame, metres.
Vector3 wingCentre(const AircraftLayout& layout) {
  Vector3 sum;
  float total = 0;
  for (const auto& s : layout.surfaces) {
    if (s.kind != AircraftPartKind::Wing) continue;
    const float area = 0.5f * (s.rootChord + s.tipChord) * s.length;
    sum += s.aerodynamicCentre() * area;
    total += area;
  }
  if (total <= 0) return Vector3::zero();
  Vector3 c = sum / total;
  c.x = 0;
  return c;
}

// A curve through the keys with its slopes taken from the neighbours, flat at both ends.
eng::AnimationCurve smooth(std::vector<std::pair<float, float>> points) {
  std::vector<eng::Keyframe> keys;
  for (std::size_t i = 0; i < points.size(); ++i) {
    float slope = 0;
    if (i > 0 && i + 1 < points.size())
      slope = (points[i + 1].second - points[i - 1].second) / (points[i + 1].first - points[i - 1].first);
    keys.push_back({points[i].first, points[i].second, slope, slope});
  }
  return eng::AnimationCurve(std::move(keys));
}

}  // namespace

float AircraftFlightTuning::gameMass(const AircraftRecord& spec) {
  return kReferenceMassKg * std::cbrt(std::max(spec.massKg, 0.05f) / kReferenceModelKg);
}

float AircraftFlightTuning::worldTopSpeed(const AircraftRecord& spec, float worldUnitsPerMetre) {
  return spec.topSpeedKmh / 3.6f * std::sqrt(worldUnitsPerMetre);
}

AircraftFlightTuning::Rates AircraftFlightTuning::ratesFor(const AircraftRecord& s) {
  const float tw = thrustToWeight(s);
  switch (s.archetype) {
    case Archetype::JetAirliner:
    case Archetype::JetBomber:
    case Archetype::MultiProp: return {0.8f, 1.0f, 0.35f};
    case Archetype::Glider:
    case Archetype::MotorGlider:
    case Archetype::Drone: return {1.2f, 1.4f, 0.5f};
    case Archetype::Foamie3d: return {3.0f, 4.5f, 1.4f};
    case Archetype::TailSitter: return {0.7f, 2.0f, 0.6f};
    default: break;
  }
  if (tw >= 1.5f) return {2.6f, 4.0f, 1.2f};  // 3D aerobatic
  if (s.family == "packtrainer" || s.archetype == Archetype::Floatplane || s.archetype == Archetype::FlyingBoat)
    return {1.4f, 1.8f, 0.6f};
  if (s.archetype == Archetype::TwinProp) return {1.2f, 1.6f, 0.5f};
  return {1.9f, 3.0f, 0.8f};
}

float AircraftFlightTuning::normalizedSpeed(float speed) const {
  if (maxSpeedSetting <= 0) return 0;
  return eng::math::clamp01(speed * kMphPerMetrePerSecond / maxSpeedSetting);
}

AircraftFlightTuning AircraftFlightTuning::fromSpec(const AircraftRecord& spec, const AircraftGeometry& geometry) {
  AircraftFlightTuning t;
  const float scale = geometry.scale();
  const AircraftLayout& layout = geometry.layout();
  t.mass = gameMass(spec);
  const float weight = t.mass * kGravity;

  // Mass distribution: the centre at the main wings' aerodynamic centre on the fuselage's centre line;
  // the moments of a slender body and wing of the record's length and span.
  Vector3 centre = wingCentre(layout);
  centre.y = layout.fuselageAt(centre.z).centre.y;
  t.centreOfMass = centre * scale;
  const float length = spec.lengthM * scale;
  const float span = spec.wingspanM * scale;
  const float pitchMoment = t.mass * length * length / 16;
  const float rollMoment = t.mass * span * span / 20;
  t.inertia = {pitchMoment, pitchMoment + rollMoment, rollMoment};

  t.engines = std::max(1, spec.engine.count);
  t.thrustPerEngine = thrustToWeight(spec) * weight / static_cast<float>(t.engines);

  t.topSpeed = worldTopSpeed(spec, scale);
  t.releaseSpeed = kReleaseSpeed * t.topSpeed;
  t.trimSpeed = kTrimSpeed * t.topSpeed;
  t.maxSpeedSetting = t.releaseSpeed / 0.4f;

  // Full throttle balances drag at the top speed: damping d(v) = v·dragFactor + linearDrag, so the
  // drag force at v is mass·v·d(v).
  const float thrust = t.thrustPerEngine * static_cast<float>(t.engines);
  const float dragAtTop = thrust / (t.mass * t.topSpeed);
  t.linearDrag = kLinearDragShare * dragAtTop;
  t.dragFactor = (1 - kLinearDragShare) * dragAtTop / t.topSpeed;
  t.flapDragFactor = 0.15f * dragAtTop;

  // Lift reaches its full value a little below the release speed and holds it; the aerodynamics'
  // lift does not grow with speed beyond its curve.
  const float liftFull = t.normalizedSpeed(0.8f * t.releaseSpeed);
  t.liftCurve = smooth({{0, 0}, {0.5f * liftFull, 0.35f}, {liftFull, 1}, {1, 1}});
  t.maxLiftPower = kLiftMargin * weight;
  t.flapLiftPower = spec.flapSteps > 0 ? 0.08f * weight : 0;

  // Control effectiveness grows with speed over the whole normalised range, through the trim speed:
  // the speed stability of the trim.
  const float trimN = t.normalizedSpeed(t.trimSpeed);
  t.controlSurfaceEfficiency = eng::AnimationCurve::linear(0, 0, 1, 1);
  const float effAtTrim = t.controlSurfaceEfficiency.evaluate(trimN);

  // The rotation settles within kResponseTime at the trim speed: angular damping = speed × angularDrag.
  t.angularDrag = 1 / (kResponseTime * t.trimSpeed);
  const float dampingAtTrim = t.trimSpeed * t.angularDrag;
  t.rates = ratesFor(spec);
  t.pitchSpeed = t.rates.pitch * t.inertia.x * dampingAtTrim / effAtTrim;
  t.rollSpeed = t.rates.roll * t.inertia.z * dampingAtTrim / effAtTrim;
  t.yawSpeed = t.rates.yaw * t.inertia.y * dampingAtTrim / effAtTrim;
  t.yawSpeedOnFloor = 2 * t.yawSpeed;
  t.bankEffect = eng::AnimationCurve::linear(0, 0, 1, 1);
  t.multiBankEffect = 0.3f * t.rates.yaw * t.inertia.y * dampingAtTrim / t.rollSpeed;

  // The nose-down force, applied 2 world units ahead of the centre of mass, balances half
  // up-elevator at the trim speed at full power.
  const float trimForce = kHalfStickCommand * t.pitchSpeed * effAtTrim / 2;
  t.gravityByThrottle = eng::AnimationCurve::linear(0, 0, 1, trimForce / kMaxDisplacement);

  // Gear: travel half the main wheel radius at the spring's middle; stiffness and damping in
  // proportion to the mass (the flight model's 700 kg test aircraft: 35000 and 9000).
  const float massShare = t.mass / kReferenceMassKg;
  t.suspension = {35000 * massShare, 9000 * massShare, 0.5f};
  t.brakeTorque = 0.6f * weight;
  t.wheelColliderMass = 20 * massShare;
  return t;
}

}  // namespace content

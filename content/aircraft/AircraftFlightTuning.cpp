#include "content/aircraft/AircraftFlightTuning.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "game/flight/AirplaneAerodynamicsInterface.h"

namespace content {

namespace {

using Archetype = AircraftRecord::Archetype;
using Handling = AircraftFlightTuning::Handling;
using eng::Vector3;

constexpr float kMphPerMetrePerSecond = Ventrix::AirplaneAerodynamicsInterface::metersToMiles;
// The nose-down force acts 2 world units ahead of the centre of mass.
constexpr float kDisplacementArm = 2;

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

// A key with separate slopes on either side.
eng::Keyframe key(float time, float value, float in, float out) { return {time, value, in, out}; }

}  // namespace

float AircraftFlightTuning::gameMass(const AircraftRecord& spec) {
  return kReferenceMassKg * std::cbrt(std::max(spec.massKg, 0.05f) / kReferenceModelKg);
}

float AircraftFlightTuning::worldTopSpeed(const AircraftRecord& spec, float worldUnitsPerMetre) {
  return spec.topSpeedKmh / 3.6f * std::sqrt(worldUnitsPerMetre);
}

float AircraftFlightTuning::wingArea(const AircraftRecord& s) {
  const auto& w = s.wing;
  const float count = static_cast<float>(std::max(1, w.count));
  if (w.planform == AircraftRecord::Planform::Elliptical)
    return count * s.wingspanM * (w.tipChordM + (w.rootChordM - w.tipChordM) * eng::math::kPi / 4);
  return count * s.wingspanM * (w.rootChordM + w.tipChordM) / 2;
}

float AircraftFlightTuning::modelLevelSpeed(const AircraftRecord& s) {
  const float area = std::max(wingArea(s), 1e-3f);
  return std::sqrt(2 * s.massKg * kGravity / (kAirDensity * area * handlingFor(s).maxLiftCoefficient));
}

// The kinds by how their owners fly them. Loop diameters are those of full up-elevator; roll rates
// are those of full aileron at the top speed; glide ratios those of the closed throttle.
AircraftFlightTuning::Handling AircraftFlightTuning::handlingFor(const AircraftRecord& s) {
  const float tw = thrustToWeight(s);
  switch (s.archetype) {
    case Archetype::JetAirliner:
    case Archetype::JetBomber:
    case Archetype::MultiProp: return {.loopDiameterM = 150, .rollRateDeg = 60, .yawRateDeg = 20, .glideRatio = 14, .maxLiftCoefficient = 1.3f};
    case Archetype::Glider:
    case Archetype::MotorGlider:
    case Archetype::Drone: return {.loopDiameterM = 35, .rollRateDeg = 100, .yawRateDeg = 40, .glideRatio = 20, .maxLiftCoefficient = 1.2f};
    case Archetype::Foamie3d: return {.loopDiameterM = 14, .rollRateDeg = 450, .yawRateDeg = 160, .glideRatio = 5, .maxLiftCoefficient = 1.0f};
    case Archetype::FoamieWing:
      // The slope soarers among the foam wings glide like gliders.
      if (s.family == "packglider") return {.loopDiameterM = 25, .rollRateDeg = 240, .yawRateDeg = 50, .glideRatio = 16, .maxLiftCoefficient = 0.8f};
      [[fallthrough]];
    case Archetype::FlyingWing: return {.loopDiameterM = 25, .rollRateDeg = 300, .yawRateDeg = 60, .glideRatio = 7, .maxLiftCoefficient = 0.8f};
    case Archetype::TailSitter: return {.loopDiameterM = 30, .rollRateDeg = 240, .yawRateDeg = 80, .glideRatio = 5, .maxLiftCoefficient = 1.0f};
    case Archetype::JetFighter:
    case Archetype::JetTrainer:
    case Archetype::DeltaJet:
    case Archetype::VtolJet:
    case Archetype::Scifi: return {.loopDiameterM = 80, .rollRateDeg = 240, .yawRateDeg = 60, .glideRatio = 10, .maxLiftCoefficient = 0.9f};
    default: break;
  }
  if (tw >= 1.5f) return {.loopDiameterM = 36, .rollRateDeg = 360, .yawRateDeg = 120, .glideRatio = 6, .maxLiftCoefficient = 1.1f};
  if (s.archetype == Archetype::Biplane || s.archetype == Archetype::Triplane)
    return {.loopDiameterM = 35, .rollRateDeg = 180, .yawRateDeg = 70, .glideRatio = 6, .maxLiftCoefficient = 1.2f};
  if (s.family == "packtrainer" || s.archetype == Archetype::Floatplane || s.archetype == Archetype::FlyingBoat ||
      s.archetype == Archetype::PropHighWing)
    return {.loopDiameterM = 30, .rollRateDeg = 120, .yawRateDeg = 50, .glideRatio = 9, .maxLiftCoefficient = 1.2f};
  if (s.archetype == Archetype::TwinProp)
    return {.loopDiameterM = 50, .rollRateDeg = 120, .yawRateDeg = 40, .glideRatio = 10, .maxLiftCoefficient = 1.2f};
  return {.loopDiameterM = 45, .rollRateDeg = 220, .yawRateDeg = 70, .glideRatio = 9, .maxLiftCoefficient = 1.1f};
}

float AircraftFlightTuning::normalizedSpeed(float speed) const {
  if (maxSpeedSetting <= 0) return 0;
  return eng::math::clamp01(speed * kMphPerMetrePerSecond / maxSpeedSetting);
}

float AircraftFlightTuning::damping(float speed, float power) const {
  return speed * dragFactor * eng::math::clamp(power, kIdleDragShare, 1.0f) + linearDrag;
}

AircraftFlightTuning AircraftFlightTuning::fromSpec(const AircraftRecord& spec, const AircraftGeometry& geometry) {
  AircraftFlightTuning t;
  const float scale = geometry.scale();
  const float speedScale = std::sqrt(scale);
  const AircraftLayout& layout = geometry.layout();
  t.handling = handlingFor(spec);
  const Handling& h = t.handling;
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
  const float thrust = t.thrustPerEngine * static_cast<float>(t.engines);

  t.topSpeed = worldTopSpeed(spec, scale);
  t.maxSpeedSetting = kDiveSpeed * t.topSpeed * kMphPerMetrePerSecond;
  t.levelSpeed = std::min(modelLevelSpeed(spec) * speedScale, 0.8f * t.topSpeed);
  t.releaseSpeed = kReleaseSpeed * t.levelSpeed;
  const float top = t.topSpeed;
  const float level = t.levelSpeed;
  const float levelN = t.normalizedSpeed(level);
  const float topN = t.normalizedSpeed(top);
  const float dive = kDiveSpeed * top;

  // Lift: the weight at the wing's speed, growing with the square of the speed below it and in a
  // straight line to kTopSpeedLift of the weight at the top speed, held beyond.
  t.maxLiftPower = kTopSpeedLift * weight;
  const float atLevel = 1 / kTopSpeedLift;
  const float below = 2 * atLevel / levelN;
  const float above = (1 - atLevel) / (topN - levelN);
  t.liftCurve = eng::AnimationCurve(
      {key(0, 0, 0, 0), key(levelN, atLevel, below, above), key(topN, 1, above, 0), key(1, 1, 0, 0)});
  t.flapLiftPower = spec.flapSteps > 0 ? kFlapLiftShare * weight : 0;

  // Drag: the damping at speed v with the engine at power p is v·dragFactor·max(p, 0.1) + linearDrag,
  // the drag force mass·v·damping. Full power holds the top speed; idle glides at the glide ratio at
  // the best-glide speed (drag = weight / ratio).
  const float full = thrust / (t.mass * top);
  const float glide = kBestGlideSpeed * level;
  const float idle = kGravity / (h.glideRatio * glide);
  t.dragFactor = std::max(0.0f, (full - idle) / (top - kIdleDragShare * glide));
  t.linearDrag = std::max(0.0f, full - t.dragFactor * top);
  t.flapDragFactor = 0.3f * idle;

  // The path turns onto the nose as a wing of the record's loading turns it: a normal acceleration of
  // ρ·a·S / (2m) · v² per radian of angle of attack, in world units.
  const float loading = spec.massKg / std::max(wingArea(spec), 1e-3f);
  t.alignment = kAlignmentGain * kAirDensity * kLiftSlope / (2 * loading) / scale;

  // Controls: effectiveness n² (n = speed / dive speed) from a little below the wing's speed up, n⁴
  // scaled to meet it below; damping speed × angularDrag, settling in kResponseTime at the top speed.
  // The full-stick rotation rate is then pitchSpeed·n²/(I·v·angularDrag), in proportion to the speed
  // up to the dive speed.
  const float kneeN = kControlKnee * levelN;
  std::vector<eng::Keyframe> effectiveness;
  for (int i = 0; i <= 8; ++i) {
    const float n = kneeN * static_cast<float>(i) / 8;
    const float value = n * n * n * n / (kneeN * kneeN);
    const float slope = 4 * n * n * n / (kneeN * kneeN);
    effectiveness.push_back(key(n, value, slope, slope));
  }
  effectiveness.back().outTangent = 2 * kneeN;
  for (int i = 1; i <= 8; ++i) {
    const float n = kneeN + (1 - kneeN) * static_cast<float>(i) / 8;
    effectiveness.push_back(key(n, n * n, 2 * n, i == 8 ? 0.0f : 2 * n));
  }
  t.controlSurfaceEfficiency = eng::AnimationCurve(std::move(effectiveness));
  t.angularDrag = 1 / (kResponseTime * top);
  const float toWorld = eng::math::kDeg2Rad / speedScale;  // model degrees per second to world radians
  // A loop from level flight at the top speed must get over the top: no wider than the height the
  // entry speed would climb to, kLoopEnergyShare of v²/g.
  const float loopDiameter = std::min(h.loopDiameterM * scale, kLoopEnergyShare * top * top / kGravity);
  const float loopRate = 2 / loopDiameter;  // full-stick pitch rate per unit of speed
  // Torque scale for a full-stick rate of 1 rad/s per unit of speed, per unit of the moment.
  const float authority = t.angularDrag * dive * dive;
  t.pitchSpeed = loopRate * t.inertia.x * authority;
  t.rollSpeed = h.rollRateDeg * toWorld / top * t.inertia.z * authority;
  t.yawSpeed = h.yawRateDeg * toWorld / top * t.inertia.y * authority;
  t.yawSpeedOnFloor = 2 * t.yawSpeed;
  // Banked, the nose turns at about g·bank/v (a turn at constant height), from the wing's speed up.
  t.bankEffect = eng::AnimationCurve({key(0, 0, 0, 0), key(levelN, 1, 0, 0), key(1, 1, 0, 0)});
  t.multiBankEffect = 0.8f * kGravity * (eng::math::kPi / 2) * t.inertia.y * t.angularDrag / t.rollSpeed;

  // The nose-down force, 2 units ahead of the centre of mass, balances the lift above the weight at
  // the top speed at full power. The path follows the nose v times more strongly than the nose
  // follows the path, so the excess lift turns the nose up at about g·(lift/weight - 1)/v²; the force
  // turns it down as fast.
  const float excess = kGravity * (kTopSpeedLift - 1);
  const float trimForce = excess / (top * top) * t.inertia.x * t.angularDrag * top / kDisplacementArm;
  t.gravityByThrottle = eng::AnimationCurve::linear(0, 0, 1, trimForce / kMaxDisplacement);

  // Gear: stiffness and damping in proportion to the mass (the flight model's 700 kg test aircraft:
  // 35000 and 9000); brakes up to 0.6 of the weight per wheel, the tyres' grip the limit.
  const float massShare = t.mass / kReferenceMassKg;
  t.suspension = {35000 * massShare, 9000 * massShare, 0.5f};
  t.brakeTorque = 0.6f * weight;
  t.wheelColliderMass = 20 * massShare;
  return t;
}

}  // namespace content

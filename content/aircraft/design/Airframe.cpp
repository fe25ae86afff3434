/*
 * Settles what kind of airframe a record makes, then answers questions about it while the design
 * steps fill the layout. A style or engine placement named by the record's shape wins over the
 * archetype's habit, and the record's engine then overrules a placement it can't serve. The
 * fuselage and wing lookups read the layout as filled so far, so the fuselage and wings steps must
 * have run before their answers mean anything. The free functions below build tapered pods and
 * translate between a side, its name suffix and its sign.
 */
#include "content/aircraft/design/Airframe.h"

#include <algorithm>

namespace content::design {

namespace {

using Tail = AircraftRecord::Tail;

// The fuselage family an archetype habitually has; the record's shape may name another.
Style habitualStyle(const AircraftRecord& s) {
  switch (s.archetype) {
    case Archetype::PropLowWing:
      // Searching backward from position 0 can match only at the very start, so this is a prefix
      // test: any family that begins with WORLD_WAR passes.
      return (s.scaleModel && s.aircraftFamily.rfind("WORLD_WAR", 0) == 0) ? Style::Warbird
             : s.scaleModel && s.aircraftFamily == "SCALE"                 ? Style::Warbird
                                                                           : Style::Sport;
    case Archetype::PropMidWing: return Style::Sport;
    case Archetype::PropHighWing:
    case Archetype::Floatplane: return Style::Cabin;
    case Archetype::Biplane:
    case Archetype::Triplane: return Style::Sport;
    case Archetype::TwinProp: return s.tail == Tail::TwinBoom ? Style::Pod : Style::Transport;
    case Archetype::MultiProp: return Style::Transport;
    case Archetype::JetFighter: return s.engine.count >= 2 ? Style::JetWide : Style::Jet;
    case Archetype::JetTrainer:
    case Archetype::VtolJet: return Style::Jet;
    case Archetype::JetAirliner:
    case Archetype::JetBomber: return Style::Airliner;
    case Archetype::DeltaJet: return Style::Slender;
    case Archetype::FlyingWing:
    case Archetype::FoamieWing: return Style::Pod;
    case Archetype::TailSitter: return Style::Warbird;
    case Archetype::Glider:
    case Archetype::MotorGlider: return Style::Glider;
    case Archetype::Foamie3d: return Style::Profile;
    case Archetype::FlyingBoat: return Style::Hull;
    case Archetype::Canard: return Style::CanardBody;
    case Archetype::Scifi: return Style::Jet;
    case Archetype::Drone: return Style::Drone;
  }
  // Reached only by a value without a case above. With no default label, a compiler can still warn
  // when a new archetype is left out.
  return Style::Warbird;
}

// Where an archetype habitually carries its engines; the record's shape may say otherwise.
Power habitualPlacement(const AircraftRecord& s) {
  switch (s.archetype) {
    case Archetype::TwinProp: return s.tail == Tail::TwinBoom ? Power::BoomTractors : Power::WingTractors;
    case Archetype::MultiProp: return Power::WingTractors;
    case Archetype::FlyingBoat: return s.engine.count >= 2 ? Power::WingTractors : Power::PodPusher;
    case Archetype::Canard:
    case Archetype::Drone:
    case Archetype::FoamieWing:
    case Archetype::FlyingWing: return Power::TailPusher;
    case Archetype::JetFighter:
    case Archetype::JetTrainer:
    case Archetype::VtolJet: return Power::JetTail;
    case Archetype::JetAirliner:
    case Archetype::JetBomber:
    case Archetype::DeltaJet: return Power::JetPods;
    case Archetype::Scifi: return Power::Rockets;
    default: return Power::NoseTractor;
  }
}

bool turnsPropellers(Power p) {
  return p == Power::NoseTractor || p == Power::WingTractors || p == Power::BoomTractors || p == Power::TailPusher ||
         p == Power::PodPusher;
}

// The record's engine decides over the placement: propellers where it turns them, jets where not.
Power placementOf(const AircraftRecord& s) {
  // The order matters. A flying wing without a propeller starts as TailPusher and becomes JetTail;
  // the next test then leaves it alone, since it needs a propeller to act. The zero-engine test
  // comes last so that it beats both corrections.
  Power p = s.shape.enginePlacement.value_or(habitualPlacement(s));
  if (turnsPropellers(p) && !s.hasPropeller()) p = Power::JetTail;
  if (!turnsPropellers(p) && s.hasPropeller()) p = Power::NoseTractor;
  if (s.engine.count == 0) p = Power::None;
  return p;
}

}  // namespace

// Members initialise in declaration order, so `power` is ready when `jet` reads it. The record is
// held by reference and must outlive the airframe. With z forward and the origin at mid-length, a
// 1.2 m aircraft runs from 0.6 to -0.6.
Airframe::Airframe(const AircraftRecord& record)
    : spec(record),
      style(record.shape.fuselageStyle.value_or(habitualStyle(record))),
      power(placementOf(record)),
      tailless(record.tail == Tail::Tailless),
      jet(power != Power::None && !turnsPropellers(power)),
      lengthM(record.lengthM),
      halfSpanM(0.5f * record.wingspanM),
      noseZ(0.5f * record.lengthM),
      tailZ(-0.5f * record.lengthM),
      propRadius(0.5f * record.engine.propDiameterM) {
  out.lengthM = record.lengthM;
  out.spanM = record.wingspanM;
}

bool Airframe::nosePropeller() const {
  // Must agree with wingTractors in Engines.cpp, which plans a nose engine for the same odd
  // counts: three engines make one at the nose and one on each wing.
  const bool wingEngines = power == Power::WingTractors || power == Power::BoomTractors;
  return power == Power::NoseTractor || (wingEngines && spec.engine.count % 2 == 1);
}

float Airframe::spinnerRadius(float maxRadius) const {
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp doesn't
  // allow. A 0.25 m propeller gives 0.025 m, while a `maxRadius` of 0.005 still yields 0.008.
  return std::clamp(0.1f * spec.engine.propDiameterM, 0.008f, std::max(0.008f, maxRadius));
}

float Airframe::spinnerLength(float radius) const { return radius * (style == Style::Warbird ? 1.8f : 1.3f); }

float Airframe::fuselageTop(float z) const {
  const Section s = fuselageAt(z);
  return s.centre.y + s.top;
}

float Airframe::fuselageBottom(float z) const {
  const Section s = fuselageAt(z);
  return s.centre.y - s.bottom;
}

const AircraftLayout::Surface& Airframe::mainWing(AircraftSide side) const {
  // The reference points into `out.surfaces`, so it may dangle once a surface is added. The
  // fallback needs at least one surface to exist.
  for (const auto& w : out.surfaces)
    if (w.kind == AircraftPartKind::Wing && w.stack == 1 && w.side == side) return w;
  return out.surfaces.front();
}

const AircraftLayout::Surface& Airframe::wingOfStack(int stack, AircraftSide side) const {
  for (const auto& w : out.surfaces)
    if (w.kind == AircraftPartKind::Wing && w.stack == stack && w.side == side) return w;
  return mainWing(side);
}

AircraftLayout::Body podBody(const Airframe& a, const Pod& pod) {
  AircraftLayout::Body b;
  b.name = pod.name;
  b.parent = pod.parent;
  b.kind = pod.kind;
  b.side = pod.side;
  b.ringSegments = a.spec.engine.count >= 4 ? 10 : 12;
  // Each key is the fraction of the way back and the radius there in pod radii. A `frontRing` of
  // 0.3 gives 0.65 at the second key, which rounds the lip.
  const float keys[][2] = {{0.0f, pod.frontRing},
                           {0.06f, 0.5f * (pod.frontRing + 1.0f)},
                           {0.22f, 1.0f},
                           {0.6f, 0.92f},
                           {1.0f, pod.backRing}};
  for (const auto& k : keys) {
    Section sec;
    sec.centre = eng::Vector3(pod.x, pod.y, pod.front - k[0] * (pod.front - pod.back));
    sec.halfWidth = sec.top = sec.bottom = std::max(0.0f, k[1]) * pod.radius;
    sec.exponentTop = sec.exponentBottom = pod.exponent;
    sec.u = k[0];
    b.sections.push_back(sec);
  }
  b.pivot = eng::Vector3(pod.x, pod.y, pod.front);
  return b;
}

std::string sideName(const std::string& base, AircraftSide side) {
  return base + (side == AircraftSide::Left ? "L" : side == AircraftSide::Right ? "R" : "");
}

AircraftSide sideOf(float x) {
  // The narrow band around zero makes rounding residue count as the centre line.
  return x < -1e-5f ? AircraftSide::Left : x > 1e-5f ? AircraftSide::Right : AircraftSide::Centre;
}

// The centre counts as positive, so a product with this sign never vanishes.
float sideSign(AircraftSide side) { return side == AircraftSide::Left ? -1.0f : 1.0f; }

}  // namespace content::design

// The gear step: the legs and wheels of the record's gear layout (or floats, skids, a hull or a
// belly), set so the resting aircraft keeps its propellers, nozzles and tail off the ground; the
// flying boats' wing-tip floats; and the struts of stacked, parasol and strut-braced wings.

#include <algorithm>
#include <cmath>
#include <string>

#include "content/aircraft/design/Airframe.h"
#include "engine/core/Math.h"

namespace content::design {

namespace {

using eng::Vector3;
using GearLayout = AircraftRecord::GearLayout;
using Leg = AircraftLayout::Leg;
using WingPosition = AircraftRecord::WingPosition;

constexpr float kDeg = eng::math::kDeg2Rad;

float mainWheelRadius(const Airframe& a) {
  switch (a.spec.archetype) {
    case Archetype::JetFighter:
    case Archetype::JetTrainer:
    case Archetype::VtolJet:
    case Archetype::Scifi:
    case Archetype::DeltaJet: return 0.022f * a.lengthM;
    case Archetype::JetAirliner:
    case Archetype::JetBomber: return 0.018f * a.lengthM;
    case Archetype::Foamie3d: return 0.035f * a.lengthM;
    default: return a.spec.gear.layout == GearLayout::Taildragger ? 0.033f * a.lengthM : 0.028f * a.lengthM;
  }
}

// The ground line through the main wheels at zMain, rising by `slope` toward the tail, lowered until
// everything the resting aircraft must keep off the ground clears it: propeller tips, the surfaces'
// edges, gun barrels and every body but the canopy.
float lowestClearance(const Airframe& a, float zMain, float slope, float yGround) {
  auto keepAbove = [&](float z, float need) {
    const float lineY = yGround - (z - zMain) * slope;
    if (need < lineY) yGround -= (lineY - need);
  };
  for (const auto& p : a.out.propellers) keepAbove(p.hub.z, p.hub.y - p.radius - 0.025f * a.lengthM);
  for (const auto& w : a.out.surfaces)
    for (float sp : {0.0f, 1.0f}) {
      const Vector3 le = w.leadingEdgeAt(sp);
      for (const Vector3& p : {le, le + w.chordDir * w.chordAt(sp)}) keepAbove(p.z, p.y - 0.01f * a.lengthM);
    }
  for (const auto& gun : a.out.guns)
    for (const Vector3& p : {gun.a, gun.b}) keepAbove(p.z, p.y - gun.halfWidth - 0.01f * a.lengthM);
  for (const auto& b : a.out.bodies) {
    if (b.kind == AircraftPartKind::Canopy) continue;
    for (const Section& sec : b.sections) keepAbove(sec.centre.z, sec.centre.y - sec.bottom - 0.01f * a.lengthM);
  }
  return yGround;
}

Leg makeLeg(const std::string& suffix, AircraftSide side, const Vector3& top, const Vector3& axle, float radius,
            bool retracts, const std::string& parent) {
  Leg l;
  l.leg = "GearLeg" + suffix;
  l.wheel = "Wheel" + suffix;
  l.parent = parent;
  l.side = side;
  l.top = top;
  l.axle = axle;
  l.wheelRadius = radius;
  l.wheelWidth = 0.45f * radius;
  l.strutRadius = std::max(0.0015f, 0.09f * radius);
  l.retracts = retracts;
  return l;
}

// The main legs: on the wing where a low or mid wing reaches them, else on the fuselage.
void mainLegs(Airframe& a, float zMain, float yGround, float radius, bool retracts) {
  const float fusW = a.fuselageHalfWidth(zMain);
  const bool wingMount = (a.spec.wing.position == WingPosition::Low || a.spec.wing.position == WingPosition::Mid) &&
                         (retracts || a.style == Style::Warbird || a.jet);
  float track = std::max(1.35f * fusW, (a.jet ? 0.2f : 0.17f) * a.halfSpanM);
  if (a.style == Style::Profile) track = std::max(track, 0.16f * a.halfSpanM);
  if (a.spec.archetype == Archetype::JetAirliner || a.spec.archetype == Archetype::JetBomber)
    track = std::max(1.4f * fusW, 0.15f * a.halfSpanM);
  // Wing-mounted when the wing reaches over the wheels; retracting legs in the fuselage hang straight
  // down from its sides, so they fold flat into it.
  const auto& wr = a.mainWing(AircraftSide::Right);
  const float reachSpan = std::clamp(track / a.halfSpanM, 0.0f, 1.0f);
  const float reachLe = wr.leadingEdgeAt(reachSpan).z, reachChord = wr.chordAt(reachSpan);
  const bool onWing = wingMount && zMain < reachLe + 0.6f * reachChord && zMain > reachLe - 1.3f * reachChord;
  if (retracts && !onWing) track = 0.9f * fusW;
  for (AircraftSide side : {AircraftSide::Left, AircraftSide::Right}) {
    const float sx = sideSign(side);
    const Vector3 axle(sx * track, yGround + radius, zMain);
    Vector3 top;
    std::string parent = "Fuselage";
    const auto& w = a.mainWing(side);
    const float sp = std::clamp(track / a.halfSpanM, 0.0f, 1.0f);
    const Vector3 le = w.leadingEdgeAt(sp);
    const float c = w.chordAt(sp);
    if (onWing) {
      const float z = std::clamp(zMain, le.z - 0.85f * c, le.z - 0.1f * c);
      top = Vector3(axle.x, le.y - 0.3f * w.thicknessAt(sp) * c, z);
      parent = w.name;
    } else if (retracts) {
      top = Vector3(axle.x, a.fuselageBottom(zMain) + 0.15f * a.outlineRadius, zMain);
    } else {
      top = Vector3(sx * 0.65f * fusW, a.fuselageBottom(zMain) + 0.15f * a.outlineRadius, zMain);
    }
    Leg l = makeLeg(side == AircraftSide::Left ? "L" : "R", side, top, axle, radius, retracts, parent);
    if (retracts) {
      // Fold sideways, inward when the leg fits under the centre section.
      const float legLength = (top - axle).magnitude();
      const bool inward = legLength < std::fabs(top.x) * 0.95f;
      l.foldToward = Vector3((inward ? -1.0f : 1.0f) * sx, 0, 0);
    }
    a.out.legs.push_back(l);
  }
}

// Main wheels behind the centre of lift and a nose wheel, clear of the ground when the aircraft
// rotates for take-off.
void tricycle(Airframe& a, float zAc, float slope) {
  const float r = mainWheelRadius(a);
  const float zMain = zAc - 0.06f * a.lengthM;
  float zNose =
      a.nosePropeller() ? a.fuselageFrontZ - 0.07f * a.lengthM : a.noseZ - (a.jet ? 0.17f : 0.12f) * a.lengthM;
  if (a.spec.archetype == Archetype::JetAirliner || a.spec.archetype == Archetype::JetBomber)
    zNose = a.noseZ - 0.1f * a.lengthM;
  float yGround = std::min(a.fuselageBottom(zMain), a.wingY) - 1.6f * r - 0.015f * a.lengthM;
  yGround = lowestClearance(a, zMain, slope, yGround);
  yGround = lowestClearance(a, zMain, std::tan(AircraftLayout::kRotationClearanceDeg * kDeg), yGround);
  a.out.groundY = yGround;
  mainLegs(a, zMain, yGround, r, a.spec.gear.retracts);
  const float rn = 0.8f * r;
  const float yNose = yGround - (zNose - zMain) * slope;
  Leg nose = makeLeg("Nose", AircraftSide::Centre, Vector3(0, a.fuselageBottom(zNose) + 0.2f * a.outlineRadius, zNose),
                     Vector3(0, yNose + rn, zNose - 0.2f * rn), rn, a.spec.gear.retracts, "Fuselage");
  if (a.spec.gear.retracts) nose.foldToward = Vector3(0, 0, -1);
  a.out.legs.push_back(nose);
}

// Main wheels ahead of the centre of lift and a small tail wheel, the aircraft resting at its start
// angle.
void taildragger(Airframe& a, float zAc, float slope) {
  const float r = mainWheelRadius(a);
  const float rt = 0.38f * r;
  const float zMain = std::min(zAc + 0.08f * a.lengthM, a.fuselageFrontZ - 0.05f * a.lengthM);
  const float zTail = a.tailZ + 0.06f * a.lengthM;
  float yTail = a.fuselageBottom(zTail) - 1.6f * rt;
  float yGround = yTail - (zMain - zTail) * slope;
  const float before = yGround;
  yGround = lowestClearance(a, zMain, slope, yGround);
  yTail += (yGround - before);
  yGround = std::min(yGround, std::min(a.fuselageBottom(zMain), a.wingY) - 1.3f * r);
  a.out.groundY = yGround;
  mainLegs(a, zMain, yGround, r, a.spec.gear.retracts);
  const float tailY = yGround + (zMain - zTail) * slope;
  const float zTop = zTail + 0.02f * a.lengthM;
  Leg tail = makeLeg("Tail", AircraftSide::Centre, Vector3(0, a.fuselageBottom(zTop) + 0.1f * a.outlineRadius, zTop),
                     Vector3(0, tailY + rt, zTail), rt, a.spec.gear.retracts, "Fuselage");
  if (a.spec.gear.retracts) tail.foldToward = Vector3(0, 0, -1);
  a.out.legs.push_back(tail);
}

// Two floats under the fuselage on struts, low enough to keep the propellers out of the water.
void floats(Airframe& a) {
  const float zAc = a.mainWing(AircraftSide::Right).aerodynamicCentre().z;
  const float length = 0.8f * a.lengthM;
  const float height = 0.07f * a.lengthM;
  const float halfWidth = 0.036f * a.lengthM;
  const float bow = std::min(a.noseZ - 0.05f * a.lengthM, zAc + 0.6f * length);
  const float x = std::max(0.2f * a.halfSpanM, 1.9f * a.fuselageHalfWidth(zAc));
  float bottom =
      std::min(a.fuselageBottom(zAc) - 0.13f * a.lengthM - height, -a.propRadius - 0.05f * a.lengthM - height * 0.3f);
  for (const auto& p : a.out.propellers) bottom = std::min(bottom, p.hub.y - p.radius - 0.02f * a.lengthM);
  a.out.groundY = bottom;
  for (AircraftSide side : {AircraftSide::Left, AircraftSide::Right}) {
    const float sx = sideSign(side);
    AircraftLayout::Body f;
    f.name = sideName("Float", side);
    f.parent = "Fuselage";
    f.kind = AircraftPartKind::Float;
    f.side = side;
    f.ringSegments = 12;
    // Deck, depth below the deck line and upsweep, along the float from bow (0) to stern (1).
    const float keys[][4] = {{0, .0f, .0f, .5f}, {.06f, .55f, .5f, .35f}, {.18f, .95f, .95f, .08f}, {.55f, 1, 1, 0},
                             {.56f, 1, .75f, 0}, {.8f, .7f, .55f, .1f},   {1, .25f, .2f, .3f}};
    for (const auto& k : keys) {
      Section sec;
      const float deck = bottom + height;
      sec.centre = Vector3(sx * x, deck - 0.35f * height + k[3] * height, bow - k[0] * length);
      sec.halfWidth = k[1] * halfWidth;
      sec.top = 0.35f * height * (k[1] > 0 ? 1.0f : 0.0f);
      sec.bottom = 0.65f * height * k[2];
      sec.exponentTop = 3.0f;
      sec.exponentBottom = 1.5f;
      sec.u = k[0];
      f.sections.push_back(sec);
    }
    f.pivot = Vector3(sx * x, bottom + height, bow - 0.5f * length);
    a.out.bodies.push_back(f);
    // Two struts from the deck to the fuselage's underside.
    for (float zs : {bow - 0.3f * length, bow - 0.62f * length}) {
      const float zf = std::clamp(zs, a.fuselageBackZ + 0.05f * a.lengthM, a.fuselageFrontZ - 0.02f * a.lengthM);
      a.out.struts.push_back(
          {Vector3(sx * x, bottom + height, zs),
           Vector3(sx * 0.6f * a.fuselageHalfWidth(zf), a.fuselageBottom(zf) + 0.02f * a.outlineRadius, zf),
           std::max(0.002f, 0.004f * a.lengthM)});
    }
  }
}

// A wheel at the trailing edge of each tip of the tail sitter's cross.
void tailSitterWheels(Airframe& a) {
  const float r = a.tailSitterWheelRadius;
  int n = 1;
  a.out.groundY = 0.0f;
  for (const auto& s : a.out.surfaces) {
    if (s.kind != AircraftPartKind::VerticalTail && s.kind != AircraftPartKind::HorizontalTail) continue;
    const Vector3 tipLe = s.leadingEdgeAt(1.0f);
    const Vector3 tipTe = tipLe + s.chordDir * s.chordAt(1.0f);
    const Vector3 axle(tipTe.x, tipTe.y, a.tailZ + r);
    Leg l = makeLeg("Tail" + std::to_string(n), s.side, tipTe + s.chordDir * (-0.3f * s.chordAt(1.0f)), axle, r, false,
                    "Fuselage");
    a.out.groundY = std::min(a.out.groundY, axle.y - r);
    a.out.legs.push_back(l);
    ++n;
  }
}

float strutHalfWidth(const Airframe& a) { return std::max(0.0015f, 0.004f * a.lengthM); }

// Stacked wings: cabanes from the fuselage to the top wing, interplane struts out on the span.
void stackStruts(Airframe& a) {
  const float w = strutHalfWidth(a);
  const int count = a.spec.wing.count;
  const auto& top = a.wingOfStack(count, AircraftSide::Right);
  const float c = top.rootChord;
  for (float sx : {-1.0f, 1.0f}) {
    for (float f : {0.2f, 0.65f}) {
      const float z = top.root.z - f * c;
      const Vector3 foot(sx * 0.5f * a.fuselageHalfWidth(z), a.fuselageTop(z) - 0.05f * a.outlineRadius, z);
      const Vector3 head(sx * 0.8f * a.fuselageHalfWidth(z), top.leadingEdgeAt(0.08f).y, z);
      a.out.struts.push_back({foot, head, w});
    }
    const float sp = 0.68f;
    const AircraftSide side = sx < 0 ? AircraftSide::Left : AircraftSide::Right;
    for (float f : {0.22f, 0.68f})
      for (int k = 1; k < count; ++k) {
        const auto& lo = a.wingOfStack(k, side);
        const auto& hi = a.wingOfStack(k + 1, side);
        a.out.struts.push_back({lo.leadingEdgeAt(sp) + lo.chordDir * (f * lo.chordAt(sp)),
                                hi.leadingEdgeAt(sp) + hi.chordDir * (f * hi.chordAt(sp)), w});
      }
  }
}

void parasolCabanes(Airframe& a) {
  const auto& wr = a.mainWing(AircraftSide::Right);
  for (float sx : {-1.0f, 1.0f})
    for (float f : {0.2f, 0.7f}) {
      const float z = wr.root.z - f * wr.rootChord;
      a.out.struts.push_back(
          {Vector3(sx * 0.6f * a.fuselageHalfWidth(z), a.fuselageTop(z) - 0.05f * a.outlineRadius, z),
           Vector3(sx * 0.14f * a.halfSpanM, wr.root.y, z), strutHalfWidth(a)});
    }
}

// V struts from the fuselage's lower sides to the middle of each wing half.
void liftStruts(Airframe& a) {
  for (AircraftSide side : {AircraftSide::Left, AircraftSide::Right}) {
    const auto& wg = a.mainWing(side);
    const float sp = 0.55f;
    const Vector3 le = wg.leadingEdgeAt(sp);
    const float c = wg.chordAt(sp);
    const float zf = le.z - 0.5f * c;
    const Vector3 foot(sideSign(side) * a.fuselageHalfWidth(zf), a.fuselageBottom(zf) + 0.3f * a.outlineRadius, zf);
    for (float f : {0.2f, 0.7f})
      a.out.struts.push_back({foot, le + wg.chordDir * (f * c) - Vector3(0, 0.03f * c, 0), strutHalfWidth(a)});
  }
}

}  // namespace

void tipFloats(Airframe& a) {
  // The flying boats' floats under the wing tips, each on a strut.
  if (a.spec.archetype != Archetype::FlyingBoat) return;
  for (AircraftSide side : {AircraftSide::Left, AircraftSide::Right}) {
    const auto& wg = a.mainWing(side);
    const float sp = 0.84f;
    const Vector3 le = wg.leadingEdgeAt(sp);
    const float c = wg.chordAt(sp);
    const float r = 0.028f * a.lengthM;
    const float y = le.y - 0.1f * a.lengthM;
    const float front = le.z + 0.05f * a.lengthM;
    a.out.bodies.push_back(podBody(a, {.name = sideName("TipFloat", side),
                                       .parent = wg.name,
                                       .kind = AircraftPartKind::Float,
                                       .side = side,
                                       .x = le.x,
                                       .y = y,
                                       .front = front,
                                       .back = front - 0.2f * a.lengthM,
                                       .radius = r,
                                       .frontRing = 0.0f,
                                       .backRing = 0.2f}));
    a.out.struts.push_back(
        {Vector3(le.x, y + 0.7f * r, le.z - 0.3f * c), Vector3(le.x, le.y, le.z - 0.3f * c), strutHalfWidth(a)});
  }
}

void gear(Airframe& a) {
  const float zAc = a.mainWing(AircraftSide::Right).aerodynamicCentre().z;
  const float slope = std::tan(std::clamp(a.spec.startAngleDeg, -10.0f, 45.0f) * kDeg);
  switch (a.spec.gear.layout) {
    case GearLayout::Tricycle: tricycle(a, zAc, slope); return;
    case GearLayout::Taildragger: taildragger(a, zAc, slope); return;
    case GearLayout::Floats: floats(a); return;
    case GearLayout::Hull: a.out.groundY = a.fuselageBottom(zAc); return;
    case GearLayout::Skids: {
      const float y = a.fuselageBottom(zAc) - 0.03f * a.lengthM;
      a.out.groundY = y;
      a.out.struts.push_back(
          {Vector3(0, y, zAc + 0.18f * a.lengthM), Vector3(0, y, zAc - 0.2f * a.lengthM), 0.006f * a.lengthM});
      return;
    }
    case GearLayout::Belly: a.out.groundY = a.fuselageBottom(zAc); return;
    case GearLayout::TailSitter: tailSitterWheels(a); return;
  }
}

void struts(Airframe& a) {
  if (a.spec.wing.count > 1 && !a.spec.shape.crossedWings) stackStruts(a);
  if (a.spec.wing.position == WingPosition::Parasol) parasolCabanes(a);
  const bool fullSizeHighWing =
      a.spec.scaleModel && a.spec.wing.count == 1 &&
      (a.spec.archetype == Archetype::PropHighWing || a.spec.archetype == Archetype::Floatplane) &&
      a.spec.wing.position == WingPosition::High;
  if (fullSizeHighWing) liftStruts(a);
}

}  // namespace content::design

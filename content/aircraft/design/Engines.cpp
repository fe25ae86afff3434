// The engines step: the propellers, nacelles, booms, pods and nozzles of the airframe's engine
// placement, numbered from the left wing tip to the right; then the twin booms' tail, which hangs on
// the booms this step builds.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content/aircraft/design/Airframe.h"

namespace content::design {

namespace {

using eng::Vector3;
using WingPosition = AircraftRecord::WingPosition;

std::string numbered(const char* base, int i) { return std::string(base) + std::to_string(i); }

// A propeller with its spinner at `hub`.
struct PropellerMount {
  std::string parent;
  Vector3 hub;
  float spinnerRadius = 0.0f;
  float spinnerLength = 0.0f;
  bool pusher = false;  // the spinner points backward
  AircraftSide side = AircraftSide::Centre;
};

// Adds the propeller and its engine entry together, so both lists grow in numbering order. The
// entry refers to the propeller and its disc by name and leaves the nozzle name empty.
void addPropeller(Airframe& a, int i, const PropellerMount& m) {
  AircraftLayout::Propeller p;
  p.name = numbered("Propeller", i);
  p.disc = numbered("PropDisc", i);
  p.parent = m.parent;
  p.hub = m.hub;
  p.radius = a.propRadius;
  // A record with no blade count, or with one blade, still gets two.
  p.blades = std::max(2, a.spec.engine.propBlades);
  p.spinnerRadius = m.spinnerRadius;
  p.spinnerLength = m.spinnerLength;
  p.pusher = m.pusher;
  // Only the pure glider folds its blades; a motor glider is a separate archetype and doesn't.
  p.folding = a.spec.archetype == Archetype::Glider;
  p.side = m.side;
  a.out.propellers.push_back(p);
  a.out.engines.push_back({p.name, p.disc, "", m.hub});
}

// A nozzle from its joint with its body at `front`, `length` backward.
struct NozzleMount {
  std::string parent;
  Vector3 front;
  float radius = 0.0f;
  float length = 0.0f;
  bool bell = false;  // a rocket bell that widens backward
  AircraftSide side = AircraftSide::Centre;
};

// The jet counterpart of addPropeller: the engine entry carries only the nozzle's name, and its
// position is the exit rather than the joint.
void addNozzle(Airframe& a, int i, const NozzleMount& m) {
  AircraftLayout::Nozzle nz;
  nz.name = numbered("Nozzle", i);
  nz.parent = m.parent;
  nz.front = m.front;
  nz.frontRadius = m.radius;
  // A 0.02 m joint opens to 0.038 m as a bell and narrows to 0.0172 m as a plain nozzle.
  nz.exitRadius = m.bell ? m.radius * 1.9f : m.radius * 0.86f;
  nz.length = m.length;
  nz.bell = m.bell;
  nz.side = m.side;
  a.out.nozzles.push_back(nz);
  // The exit is asked for only now because front and length have to be set first.
  a.out.engines.push_back({"", "", nz.name, nz.exit()});
}

// The hub and spinner come from the fuselage step, which ends its loft to suit them; nothing is
// measured again here.
void noseTractor(Airframe& a, int i) {
  addPropeller(a, i,
               {.parent = "Fuselage",
                .hub = Vector3(0, 0, a.noseSpinner.hubZ),
                .spinnerRadius = a.noseSpinner.radius,
                .spinnerLength = a.noseSpinner.length});
}

void tailPusher(Airframe& a, int i) {
  addPropeller(a, i,
               {.parent = "Fuselage",
                .hub = Vector3(0, 0, a.tailSpinner.hubZ),
                .spinnerRadius = a.tailSpinner.radius,
                .spinnerLength = a.tailSpinner.length,
                .pusher = true});
}

// A pusher in a pod on a pylon over the wing, clear of the fuselage and the wing.
void podPusher(Airframe& a, int i) {
  // Works from the propeller outward: the hub goes just behind the root's trailing edge, the
  // height follows from what the disc must clear, and the pod then reaches forward from the hub.
  const float sr = a.spinnerRadius(0.03f * a.lengthM);
  const float sl = a.spinnerLength(sr);
  // z grows forward, so the trailing edge is the leading edge minus the chord.
  const float rootTe = a.wingRootZ - a.spec.wing.rootChordM;
  const float hubZ = rootTe - 0.04f * a.lengthM;
  // At 1.3 spinner radii or more, the back ring below stays at or under 1.05 / 1.3, about 0.81 of
  // the pod radius, so the pod always tapers toward the spinner.
  const float podR = std::max(1.3f * sr, 0.025f * a.lengthM);
  // The wing's upper side is taken as half of a section 12% of the root chord thick.
  const float clearTop = std::max(a.fuselageTop(hubZ), a.wingY + 0.5f * a.spec.wing.rootChordM * 0.12f);
  // The first bound lifts the lowest blade tip 2% of the length above the obstacle; the second
  // keeps the pod itself off the wing when the propeller is small.
  const float y = std::max(clearTop + a.propRadius + 0.02f * a.lengthM, a.wingY + podR + 0.03f * a.lengthM);
  const float front = hubZ + 0.3f * sl + 0.22f * a.lengthM;
  const std::string name = numbered("Nacelle", i);
  AircraftLayout::Body b = podBody(a, {.name = name,
                                       .parent = "Fuselage",
                                       .y = y,
                                       .front = front,
                                       .back = hubZ + 0.3f * sl,
                                       .radius = podR,
                                       .frontRing = 0.3f,
                                       .backRing = sr / podR * 1.05f});
  // Closes the nose to a point. The 0.3 front ring still matters, as podBody has already used it
  // to shape the second section, at 0.65 of the radius.
  b.sections.front().halfWidth = b.sections.front().top = b.sections.front().bottom = 0.0f;
  a.out.bodies.push_back(std::move(b));
  // A pylon down to the fuselage or the wing.
  const float zp = hubZ + 0.12f * a.lengthM;
  // Both ends are sunk into what they join, 0.2 pod radii above the pod's underside and 5 mm below
  // the higher of fuselage top and wing, so no gap shows.
  a.out.struts.push_back({Vector3(0, y - podR * 0.8f, zp),
                          Vector3(0, std::max(a.fuselageTop(zp), a.wingY) - 0.005f, zp - 0.02f * a.lengthM),
                          std::max(0.003f, 0.25f * podR)});
  addPropeller(a, i,
               {.parent = name, .hub = Vector3(0, y, hubZ), .spinnerRadius = sr, .spinnerLength = sl, .pusher = true});
}

// A nacelle on the wing's leading edge at span position x, hanging under a high wing.
void wingTractor(Airframe& a, int i, float x) {
  const AircraftSide side = sideOf(x);
  const auto& w = a.mainWing(side);
  // The wing lookups take a fraction of the half span, from 0 at the centre line to 1 at the tip.
  const float sp = std::clamp(std::fabs(x) / a.halfSpanM, 0.0f, 1.0f);
  const Vector3 le = w.leadingEdgeAt(sp);
  const float c = w.chordAt(sp);
  // The nacelle follows the propeller's size but stays within 2% to 5% of the length: on a 1.2 m
  // aircraft a 0.25 m propeller gives 0.0375 m, inside 0.024 to 0.06.
  const float rn = std::clamp(0.15f * a.spec.engine.propDiameterM, 0.02f * a.lengthM, 0.05f * a.lengthM);
  const bool high = a.spec.wing.position == WingPosition::High || a.spec.wing.position == WingPosition::Shoulder;
  const float y = le.y + (high ? -0.45f : 0.2f) * rn;
  // Capped at 0.8 of the nacelle radius, so the front ring, 5% wider than the spinner, is at most
  // 0.84 and the nacelle still swells behind it.
  const float sr = std::min(0.1f * a.spec.engine.propDiameterM, 0.8f * rn);
  const float sl = a.spinnerLength(sr);
  float front = le.z + std::max(0.55f * c, 3.0f * rn);
  // The hub sits 0.3 spinner lengths ahead of the nacelle and the spinner adds one more, so this
  // cap keeps its tip from passing the aircraft's nose.
  front = std::min(front, a.noseZ - 1.3f * sl);
  // A quarter chord beyond the trailing edge.
  const float back = le.z - 1.25f * c;
  const std::string name = numbered("Nacelle", i);
  a.out.bodies.push_back(podBody(a, {.name = name,
                                     .parent = w.name,
                                     .side = side,
                                     .x = x,
                                     .y = y,
                                     .front = front,
                                     .back = back,
                                     .radius = rn,
                                     .frontRing = sr / rn * 1.05f,
                                     .backRing = 0.3f}));
  addPropeller(a, i,
               {.parent = name,
                .hub = Vector3(x, y, front + 0.3f * sl),
                .spinnerRadius = sr,
                .spinnerLength = sl,
                .side = side});
}

// An engine at the front of a tail boom; the boom runs back to the tail.
void boomTractor(Airframe& a, int i, float x) {
  const AircraftSide side = sideOf(x);
  const auto& w = a.mainWing(side);
  const float sp = std::clamp(std::fabs(x) / a.halfSpanM, 0.0f, 1.0f);
  const Vector3 le = w.leadingEdgeAt(sp);
  const float rb = std::clamp(0.13f * a.spec.engine.propDiameterM, 0.02f * a.lengthM, 0.04f * a.lengthM);
  const float sr = std::min(0.1f * a.spec.engine.propDiameterM, 0.8f * rb);
  const float sl = a.spinnerLength(sr);
  // The same nose limit as in wingTractor, applied to a boom that starts a quarter of the length
  // ahead of the wing.
  const float front = std::min(le.z + 0.25f * a.lengthM, a.noseZ - 1.3f * sl);
  // Named by side rather than by engine number, unlike the nacelles.
  const std::string name = sideName("Boom", side);
  AircraftLayout::Body b = podBody(a, {.name = name,
                                       .parent = w.name,
                                       .kind = AircraftPartKind::Boom,
                                       .side = side,
                                       .x = x,
                                       .y = le.y,
                                       .front = front,
                                       .back = a.tailZ + 0.02f * a.lengthM,
                                       .radius = rb,
                                       .frontRing = sr / rb * 1.05f,
                                       .backRing = 0.45f});
  // Overrides the coarser ring that podBody picks for four or more engines.
  b.ringSegments = 12;
  a.out.bodies.push_back(std::move(b));
  // Left for boomTail, which runs once every engine is built. `x` is stored as a distance from the
  // centre line, so the left and right booms write the same value.
  a.booms.x = std::fabs(x);
  a.booms.radius = rb;
  a.booms.y = le.y;
  addPropeller(a, i,
               {.parent = name,
                .hub = Vector3(x, le.y, front + 0.3f * sl),
                .spinnerRadius = sr,
                .spinnerLength = sl,
                .side = side});
}

// Positions in units of the nozzle spacing, centred on zero: two nozzles give -0.5 and 0.5, four
// give -1.5, -0.5, 0.5 and 1.5. tailNozzles sorts by the same values, so numbers run left to
// right.
float tailNozzleX(int k, int count) {
  if (count == 1) return 0.0f;
  if (count == 3) return k == 0 ? -1.0f : k == 1 ? 0.0f : 1.0f;
  return (static_cast<float>(k) - 0.5f * static_cast<float>(count - 1));
}

// Nozzle k of `count` out of the fuselage's open end; rockets as three bells, one high on the centre
// line and two below it.
void tailNozzle(Airframe& a, int i, int k, int count) {
  // Sampled a tenth of a millimetre inside the loft's back end rather than exactly on it.
  const Section end = a.fuselageAt(a.fuselageBackZ + 1e-4f);
  const float endR = std::min(end.halfWidth, end.top);
  if (a.power == Power::Rockets) {
    const float r = 0.18f * end.halfWidth;
    const Vector3 offsets[3] = {{-0.5f * end.halfWidth, -0.35f * end.top, 0},
                                {0, 0.45f * end.top, 0},
                                {0.5f * end.halfWidth, -0.35f * end.top, 0}};
    // Three rockets use the triangle; other counts line up in one level row.
    const Vector3 o = count == 3 ? offsets[k] : Vector3(tailNozzleX(k, count) * 0.45f * end.halfWidth, 0, 0);
    addNozzle(a, i,
              {.parent = "Fuselage",
               .front = Vector3(o.x, end.centre.y + o.y, a.fuselageBackZ),
               .radius = r,
               .length = a.tailNozzleLength,
               .bell = true,
               .side = sideOf(o.x)});
    return;
  }
  // A lone nozzle fills 92% of the opening, measured by the smaller of its half width and its
  // height above the centre, so it fits a flattened end too.
  if (count == 1) {
    addNozzle(a, i,
              {.parent = "Fuselage",
               .front = Vector3(0, end.centre.y, a.fuselageBackZ),
               .radius = 0.92f * endR,
               .length = a.tailNozzleLength});
    return;
  }
  // Two nozzles sit at half the half-width either side. From three on, the outermost centres stay
  // at 0.8 of it: three give 0 and 0.8, four give about 0.27 and 0.8.
  const float spacing = end.halfWidth * (count == 2 ? 1.0f : 1.6f / static_cast<float>(count - 1));
  const float x = tailNozzleX(k, count) * spacing;
  // Shrinks as nozzles are added: 0.45 of the half width for two, 0.3 for three, 0.225 for four.
  // The last term keeps them inside a flat fuselage end.
  const float r =
      std::min(0.45f * end.halfWidth * (count == 2 ? 1.0f : 2.0f / static_cast<float>(count)), 0.92f * end.top);
  addNozzle(a, i,
            {.parent = "Fuselage",
             .front = Vector3(x, end.centre.y, a.fuselageBackZ),
             .radius = r,
             .length = a.tailNozzleLength,
             .side = sideOf(x)});
}

// Shared by wingPod, which builds the pod, and podStations, which spaces the pods; a change here
// moves both together.
float podRadius(const Airframe& a) {
  if (a.spec.archetype == Archetype::JetBomber) return 0.014f * a.lengthM;
  if (a.spec.archetype == Archetype::DeltaJet) return 0.016f * a.lengthM;
  return 0.022f * a.lengthM;
}

// A jet pod under the wing at span position x, on a pylon; a delta's sits flat under the wing.
void wingPod(Airframe& a, int i, float x) {
  const AircraftSide side = sideOf(x);
  const auto& w = a.mainWing(side);
  const float sp = std::clamp(std::fabs(x) / a.halfSpanM, 0.0f, 1.0f);
  const Vector3 le = w.leadingEdgeAt(sp);
  const float c = w.chordAt(sp);
  const float r = podRadius(a);
  const bool delta = a.spec.archetype == Archetype::DeltaJet;
  const float length =
      delta ? 0.16f * a.lengthM : (a.spec.archetype == Archetype::JetBomber ? 0.09f : 0.11f) * a.lengthM;
  // The wing stores thickness as a fraction of the chord, so this turns it into metres.
  const float thick = w.thicknessAt(sp) * c;
  // Measured down from the wing's underside. At 0.9 radii a delta's pod overlaps the wing
  // slightly, while 1.6 radii leaves a gap of 0.6 for the pylon to bridge.
  const float y = le.y - 0.5f * thick - (delta ? 0.9f : 1.6f) * r;
  // A delta's pod is anchored at the trailing edge and grows forward from there; the others are
  // placed about the leading edge, with three quarters of `length` ahead of it.
  const float back = delta ? le.z - c + 0.02f * a.lengthM : le.z - 0.15f * c;
  const float front = delta ? back + length : le.z + 0.75f * length;
  const float nozzleL = 0.9f * r;
  const std::string name = numbered("Nacelle", i);
  // The body stops one nozzle length short of `back`, and the nozzle added below starts at that
  // joint and ends exactly at `back`.
  a.out.bodies.push_back(podBody(a, {.name = name,
                                     .parent = w.name,
                                     .side = side,
                                     .x = x,
                                     .y = y,
                                     .front = front,
                                     .back = back + nozzleL,
                                     .radius = r,
                                     .frontRing = 0.85f,
                                     .backRing = 0.8f,
                                     .exponent = delta ? 4.0f : 2.0f}));
  const float pylonZ = 0.5f * (front + back);
  // A delta's pod already meets the wing, so it needs no pylon.
  if (!delta)
    a.out.struts.push_back({Vector3(x, y + 0.7f * r, pylonZ + 0.1f * length), Vector3(x, le.y, pylonZ - 0.25f * length),
                            std::max(0.002f, 0.18f * r)});
  addNozzle(
      a, i,
      {.parent = name, .front = Vector3(x, y, back + nozzleL), .radius = 0.8f * r, .length = nozzleL, .side = side});
}

// A pod at the wing tip on side sx; the long pods of the ywing placement reach back past the tail.
void wingTipPod(Airframe& a, int i, float sx) {
  const AircraftSide side = sideOf(sx);
  const auto& w = a.mainWing(side);
  const bool ywing = a.power == Power::YWingEngines;
  const float r = ywing ? 0.055f * a.lengthM : 0.04f * a.lengthM;
  // Pulled in by one radius so that the pod's outer side ends at the wing tip and doesn't widen
  // the span.
  const float x = sx * (a.halfSpanM - r);
  const float sp = std::clamp(std::fabs(x) / a.halfSpanM, 0.0f, 1.0f);
  const Vector3 le = w.leadingEdgeAt(sp);
  const float c = w.chordAt(sp);
  const float length = ywing ? 0.55f * a.lengthM : 0.3f * a.lengthM;
  // The long pods are placed from the fuselage's back end, so they line up with it whatever the
  // sweep; the short ones end just behind the tip's trailing edge.
  const float back = ywing ? a.fuselageBackZ + 0.06f * a.lengthM : le.z - c - 0.05f * a.lengthM;
  const float nozzleL = 0.8f * r;
  const std::string name = numbered("Nacelle", i);
  a.out.bodies.push_back(podBody(a, {.name = name,
                                     .parent = w.name,
                                     .side = side,
                                     .x = x,
                                     .y = le.y,
                                     .front = back + length,
                                     .back = back + nozzleL,
                                     .radius = r,
                                     .frontRing = ywing ? 0.9f : 0.7f,
                                     .backRing = 0.85f}));
  addNozzle(a, i,
            {.parent = name,
             .front = Vector3(x, le.y, back + nozzleL),
             .radius = 0.85f * r,
             .length = nozzleL,
             .side = side});
}

// Pods on pylons over the fuselage behind the wing, or over its flanks near the tail.
void topPod(Airframe& a, int i, float sx) {
  // An exact comparison is fine here, because topPods passes a literal 0, -1 or 1.
  const bool single = sx == 0.0f;
  const bool rear = a.power == Power::JetRearPods;
  const float r = (rear ? 0.05f : 0.045f) * a.lengthM;
  const float length = 0.22f * a.lengthM;
  const float back = rear ? a.tailZ + 0.28f * a.lengthM : a.wingRootZ - a.spec.wing.rootChordM - 0.02f * a.lengthM;
  const float zMid = back + 0.5f * length;
  const Section sec = a.fuselageAt(zMid);
  // Rear pods stand outside the fuselage flank with their inner side 0.1 radii into its width; the
  // others sit 0.75 radii off the centre line as a close pair.
  const float x = single ? 0.0f : sx * (rear ? sec.halfWidth + 0.9f * r : 0.75f * r);
  const float y = sec.centre.y + sec.top + (single ? 0.75f : 0.45f) * r;
  const float nozzleL = 0.8f * r;
  const std::string name = numbered("Nacelle", i);
  a.out.bodies.push_back(podBody(a, {.name = name,
                                     .parent = "Fuselage",
                                     .side = sideOf(x),
                                     .x = x,
                                     .y = y,
                                     .front = back + length,
                                     .back = back + nozzleL,
                                     .radius = r,
                                     .frontRing = 0.85f,
                                     .backRing = 0.8f}));
  // The pylon leans inward, from 0.8 to 0.5 of the pod's offset, and starts and ends inside the
  // two bodies. A single pod has x = 0, so its pylon stands upright.
  a.out.struts.push_back({Vector3(x * 0.8f, y - 0.6f * r, zMid + 0.1f * length),
                          Vector3(x * 0.5f, sec.centre.y + 0.8f * sec.top, zMid - 0.15f * length),
                          std::max(0.002f, 0.2f * r)});
  addNozzle(a, i,
            {.parent = name,
             .front = Vector3(x, y, back + nozzleL),
             .radius = 0.8f * r,
             .length = nozzleL,
             .side = sideOf(x)});
}

// One of four engines at the wing roots (sx, sy the quadrant), with a laser cannon along the tip of
// its wing.
void xwingEngine(Airframe& a, int i, float sx, float sy) {
  const float r = 0.04f * a.lengthM;
  const float x = sx * (a.fuselageHalfWidth(a.wingRootZ) + 0.9f * r);
  // The upper and lower engines of a side are 1.9 radii apart, so they just touch into a pair.
  const float y = a.fuselageAt(a.wingRootZ).centre.y + sy * 0.95f * r;
  const float back = a.fuselageBackZ + 0.02f * a.lengthM;
  const float nozzleL = 0.6f * r;
  const std::string name = numbered("Nacelle", i);
  const AircraftSide side = sideOf(x);
  // The lower engine hangs on the first wing of the stack and the upper on the second, so each
  // moves with its own wing.
  const std::string wing = sideName(sy < 0 ? "Wing1" : "Wing2", side);
  a.out.bodies.push_back(podBody(a, {.name = name,
                                     .parent = wing,
                                     .side = side,
                                     .x = x,
                                     .y = y,
                                     .front = back + 0.4f * a.lengthM,
                                     .back = back + nozzleL,
                                     .radius = r,
                                     .frontRing = 0.7f,
                                     .backRing = 0.85f}));
  addNozzle(
      a, i,
      {.parent = name, .front = Vector3(x, y, back + nozzleL), .radius = 0.8f * r, .length = nozzleL, .side = side});
  // Without a surface of that name the engine is still built, only its cannon is left out.
  if (const auto* w = a.out.surface(wing)) {
    const Vector3 tip = w->leadingEdgeAt(1.0f);
    // The cannon runs from the tip's trailing edge to 0.3 of the length ahead of its leading edge.
    a.out.guns.push_back({Vector3(tip.x, tip.y, tip.z - w->tipChord), Vector3(tip.x, tip.y, tip.z + 0.3f * a.lengthM),
                          0.012f * a.lengthM});
  }
}

// Span positions (x) of the wing engines on one side: clear of the fuselage, a propeller apart.
std::vector<float> wingEngineStations(const Airframe& a, int perSide, float clearance, float radius) {
  std::vector<float> xs;
  if (perSide <= 0) return xs;
  // The width is taken at the middle of the root chord, where the fuselage and wing overlap.
  const float fusW = a.fuselageHalfWidth(a.wingRootZ - 0.5f * a.spec.wing.rootChordM);
  const float first = std::max(fusW + clearance, 0.3f * a.halfSpanM);
  // Neighbouring discs keep a gap of 4% of the length.
  float step = 2.0f * radius + 0.04f * a.lengthM;
  const float last = a.halfSpanM * 0.97f - radius;
  // Squeezes the row when the outermost engine would pass `last`. With half span and length 1,
  // radius 0.15 and the first at 0.3, two engines sit at 0.3 and 0.64; a third would land at 0.98,
  // so the step drops from 0.34 to 0.26 and they sit at 0.3, 0.56 and 0.82.
  if (perSide > 1 && first + step * static_cast<float>(perSide - 1) > last)
    step = std::max(0.0f, (last - first) / static_cast<float>(perSide - 1));
  // If the fuselage leaves so little wing that `last` lies inboard of `first`, clearing the
  // fuselage wins and the stations stay at `first`.
  for (int k = 0; k < perSide; ++k) xs.push_back(std::min(first + step * static_cast<float>(k), std::max(first, last)));
  return xs;
}

// Span positions of the jet pods on one side.
std::vector<float> podStations(const Airframe& a, int perSide) {
  const float podR = podRadius(a);
  const float semi = a.halfSpanM;
  std::vector<float> xs;
  // A delta's pods are packed beside the fuselage rather than spread by span: 2.1 radii between
  // centres leaves a tenth of a radius between neighbours.
  if (a.spec.archetype == Archetype::DeltaJet) {
    for (int k = 0; k < perSide; ++k)
      xs.push_back(a.fuselageHalfWidth(a.wingRootZ) + podR * (1.3f + 2.1f * static_cast<float>(k)));
  } else if (perSide == 4) {
    // Two close pairs a side, at 26% and 56% of the half span, each pair 2.2 radii between
    // centres.
    xs = {0.26f * semi, 0.26f * semi + 2.2f * podR, 0.56f * semi, 0.56f * semi + 2.2f * podR};
  } else if (perSide == 2) {
    xs = {0.33f * semi, 0.62f * semi};
  } else {
    for (int k = 0; k < perSide; ++k) xs.push_back((0.34f + 0.28f * static_cast<float>(k)) * semi);
  }
  return xs;
}

// An engine to build once all are known: its span position orders the numbering.
struct PendingEngine {
  // Used only for sorting. Some plans give metres and others just -1, 0 or 1, which works because
  // a single plan never mixes scales in a way that changes the left-to-right order.
  float x = 0.0f;
  // Receives the airframe and the final number, counted from 1.
  std::function<void(Airframe&, int)> build;
};
using Plan = std::vector<PendingEngine>;

Plan wingTractors(const Airframe& a) {
  Plan plan;
  const int n = a.spec.engine.count;
  // An odd engine out turns a propeller at the nose.
  if (n % 2 == 1) plan.push_back({0, noseTractor});
  // The clearance includes the propeller radius, so it is the disc's inner edge, not the hub, that
  // stays 3% of the length away from the fuselage. Integer halving leaves the odd engine to the
  // nose.
  for (float x : wingEngineStations(a, n / 2, a.propRadius + 0.03f * a.lengthM, a.propRadius))
    for (float sx : {-1.0f, 1.0f})
      plan.push_back({sx * x, [x, sx](Airframe& f, int i) {
                        // The placement is read when the engine is built; stations and numbering
                        // are the same for both kinds. The lambda copies x and sx because it runs
                        // after these loops have ended.
                        if (f.power == Power::BoomTractors)
                          boomTractor(f, i, sx * x);
                        else
                          wingTractor(f, i, sx * x);
                      }});
  return plan;
}

Plan tailNozzles(const Airframe& a) {
  Plan plan;
  const int count = std::max(1, a.spec.engine.count);
  for (int k = 0; k < count; ++k)
    plan.push_back({tailNozzleX(k, count), [k, count](Airframe& f, int i) { tailNozzle(f, i, k, count); }});
  return plan;
}

Plan wingPods(const Airframe& a) {
  Plan plan;
  // Pods come in mirrored pairs: four engines give two stations a side, and a count of one still
  // gives one pod under each wing.
  for (float x : podStations(a, std::max(1, a.spec.engine.count / 2)))
    for (float sx : {-1.0f, 1.0f}) plan.push_back({sx * x, [x, sx](Airframe& f, int i) { wingPod(f, i, sx * x); }});
  return plan;
}

// Needs no airframe: the placement itself means one pod at each tip, whatever the engine count.
Plan wingTipPods() {
  Plan plan;
  for (float sx : {-1.0f, 1.0f}) plan.push_back({sx, [sx](Airframe& f, int i) { wingTipPod(f, i, sx); }});
  return plan;
}

Plan topPods(const Airframe& a) {
  Plan plan;
  const int count = std::max(1, a.spec.engine.count);
  for (int k = 0; k < count; ++k) {
    const float sx = count == 1 ? 0.0f : (k == 0 ? -1.0f : 1.0f);
    plan.push_back({sx, [sx](Airframe& f, int i) { topPod(f, i, sx); }});
  }
  return plan;
}

// Both engines of a side share one sort key, so the stable sort keeps the lower before the upper:
// 1 and 2 on the left, 3 and 4 on the right.
Plan xwingEngines() {
  Plan plan;
  for (float sx : {-1.0f, 1.0f})
    for (float sy : {-1.0f, 1.0f}) plan.push_back({sx, [sx, sy](Airframe& f, int i) { xwingEngine(f, i, sx, sy); }});
  return plan;
}

// Only lists the engines and leaves the airframe unchanged; building waits until the numbers are
// known.
Plan planEngines(const Airframe& a) {
  switch (a.power) {
    case Power::None: return {};
    case Power::NoseTractor: return {{0, noseTractor}};
    case Power::TailPusher: return {{0, tailPusher}};
    case Power::PodPusher: return {{0, podPusher}};
    case Power::WingTractors:
    case Power::BoomTractors: return wingTractors(a);
    case Power::JetTail:
    case Power::Rockets: return tailNozzles(a);
    case Power::JetPods: return wingPods(a);
    case Power::JetWingTips:
    case Power::YWingEngines: return wingTipPods();
    case Power::JetTopPods:
    case Power::JetRearPods: return topPods(a);
    case Power::XWingEngines: return xwingEngines();
  }
  return {};
}

}  // namespace

// Plans first and builds second, since an engine's number depends on all the others. It needs the
// fuselage and wings in place, because the builders measure against both.
void engines(Airframe& a) {
  Plan plan = planEngines(a);
  // Stations are planned from the root outward in mirrored pairs: -0.3, 0.3, -0.64, 0.64 sorts to
  // -0.64, -0.3, 0.3, 0.64, which become engines 1 to 4.
  std::stable_sort(plan.begin(), plan.end(), [](const PendingEngine& x, const PendingEngine& y) { return x.x < y.x; });
  for (std::size_t i = 0; i < plan.size(); ++i) plan[i].build(a, static_cast<int>(i) + 1);
  // Has to follow the loop, as boomTractor only now has left the boom position and radius that the
  // tail is set on.
  if (a.boomTail) boomTail(a);
}

}  // namespace content::design

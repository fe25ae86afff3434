// The tail step: the tailplane and fins of the record's tail layout, sized for the archetype, with
// their elevators, rudders and ruddervators; the twin booms' tail once the engines stand; and last
// the rule that keeps swept tail surfaces ahead of the tail.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

#include "content/aircraft/design/Airframe.h"
#include "engine/core/Math.h"

namespace content::design {

namespace {

using Airfoil = AircraftMeshBuilder::Airfoil;
using eng::Vector3;
using Tail = AircraftRecord::Tail;
using TaillessFin = AircraftRecord::TaillessFin;

constexpr float kDeg = eng::math::kDeg2Rad;

// An archetype's tail in shares: of the wing's half span, of its mean chord, of the length, of the
// chord (the controls' depth), with the tapers from root to tip.
struct TailPlan {
  float stabHalfSpanShare = 0.32f;  // of the wing's half span
  // The mean chord is half the sum of the wing's root and tip chords, so wing chords of 0.3 m and
  // 0.2 m give a default tailplane root of 0.75 * 0.25 = 0.1875 m.
  float stabRootShare = 0.75f;      // of the wing's mean chord
  float stabTaper = 0.6f;
  float stabSweepDeg = 6;
  float elevatorShare = 0.38f;
  float finHeightShare = 0.14f;  // of the length
  // The chord follows the fin's height, so anything that rescales the height rescales the whole
  // fin. With the defaults on a 1 m aircraft the fin is 0.14 m high, 0.161 m long at the root and
  // 0.0805 m at the tip.
  float finChordShare = 1.15f;   // root chord, of the fin's height
  float finTaper = 0.5f;
  float finSweepDeg = 35;
  float rudderShare = 0.4f;
  float thickness = 0.08f;  // of the chord at the root; the tips are 0.8 of it
  Airfoil airfoil = Airfoil::Symmetric;
};

// Each case names only what differs from the member defaults of TailPlan; whatever it leaves out
// keeps its default, so editing a default changes every archetype that doesn't override it. The
// initialisers have to stay in the order the members are declared.
TailPlan tailPlan(const Airframe& a) {
  const float sweep = a.spec.wing.sweepDeg;
  switch (a.spec.archetype) {
    case Archetype::PropMidWing:
      return {.stabHalfSpanShare = 0.4f,
              .stabRootShare = 0.8f,
              .elevatorShare = 0.45f,
              .finHeightShare = 0.16f,
              .rudderShare = 0.5f};
    // The flat plate is thin: 0.025 of the chord at the root, and 0.02 at the tip once tailSurface
    // has applied its 0.8.
    case Archetype::Foamie3d:
      return {.stabHalfSpanShare = 0.42f,
              .stabRootShare = 0.9f,
              .stabTaper = 0.7f,
              .elevatorShare = 0.5f,
              .finHeightShare = 0.17f,
              .finChordShare = 1.2f,
              .finSweepDeg = 25,
              .rudderShare = 0.55f,
              .thickness = 0.025f,
              .airfoil = Airfoil::FlatPlate};
    case Archetype::PropHighWing:
    case Archetype::Floatplane: return {.stabHalfSpanShare = 0.36f};
    case Archetype::Glider:
    case Archetype::MotorGlider:
      return {.stabHalfSpanShare = a.spec.archetype == Archetype::Glider ? 0.19f : 0.25f,
              .stabRootShare = 0.6f,
              .stabSweepDeg = 3,
              .elevatorShare = 0.4f,
              .finHeightShare = 0.15f,
              .finChordShare = 0.8f,
              .finTaper = 0.55f,
              .finSweepDeg = 20};
    // The tailplane follows the wing's sweep but has at least 30 degrees: a wing swept 20 gives
    // 30, one swept 42 gives 42.
    case Archetype::JetFighter:
    case Archetype::VtolJet:
      return {.stabHalfSpanShare = 0.5f,
              .stabRootShare = 1.0f,
              .stabTaper = 0.35f,
              .stabSweepDeg = std::max(30.0f, sweep),
              .elevatorShare = 0.35f,
              .finHeightShare = 0.17f,
              .finChordShare = 1.3f,
              .finTaper = 0.35f,
              .finSweepDeg = 45,
              .thickness = 0.05f};
    // Works as for the fighters with a floor of 20 degrees. The elevator and rudder depths stay at
    // the defaults of 0.38 and 0.4.
    case Archetype::JetTrainer:
      return {.stabHalfSpanShare = 0.4f,
              .stabRootShare = 0.9f,
              .stabTaper = 0.45f,
              .stabSweepDeg = std::max(20.0f, sweep),
              .finHeightShare = 0.17f,
              .finChordShare = 1.2f,
              .finTaper = 0.4f,
              .finSweepDeg = 40,
              .thickness = 0.06f};
    // Here the tailplane has no least sweep; it is simply three degrees more than the wing, so a
    // straight wing gives 3.
    case Archetype::JetAirliner:
    case Archetype::JetBomber:
      return {.stabHalfSpanShare = a.spec.archetype == Archetype::JetBomber ? 0.3f : 0.37f,
              .stabRootShare = 0.8f,
              .stabTaper = 0.35f,
              .stabSweepDeg = sweep + 3,
              .elevatorShare = 0.3f,
              .finHeightShare = 0.19f,
              .finChordShare = 1.1f,
              .finTaper = 0.4f,
              .finSweepDeg = 40};
    case Archetype::TwinProp:
    case Archetype::MultiProp: return {.stabHalfSpanShare = 0.35f};
    case Archetype::FlyingBoat: return {.stabHalfSpanShare = 0.35f, .finHeightShare = 0.17f};
    case Archetype::Drone: return {.stabHalfSpanShare = 0.3f, .stabRootShare = 0.9f};
    default: return {};
  }
}

// The tail's sizes in metres and degrees; the controls' depth as shares of the chord.
struct TailSizes {
  // Measured from the centre line to one tip, so the whole tailplane spans twice this.
  float stabHalfSpan = 0;
  float stabRoot = 0;
  float stabTip = 0;
  float stabSweepDeg = 0;
  float elevatorShare = 0;
  float finHeight = 0;
  float finRoot = 0;
  float finTip = 0;
  float finSweepDeg = 0;
  float rudderShare = 0;
  float thickness = 0;
  Airfoil airfoil = Airfoil::Symmetric;
};

// Turns the shares into sizes, and the order matters: the record's span and the cap come before
// anything reads the span, and the layout's factor on the fin's height comes before the fin's
// chords, which derive from it. The tips are left out of the initialiser because they depend on
// the finished roots.
TailSizes tailSizes(const Airframe& a) {
  const TailPlan p = tailPlan(a);
  const float meanChord = 0.5f * (a.spec.wing.rootChordM + a.spec.wing.tipChordM);
  TailSizes t{.stabHalfSpan = p.stabHalfSpanShare * a.halfSpanM,
              .stabRoot = p.stabRootShare * meanChord,
              .stabSweepDeg = p.stabSweepDeg,
              .elevatorShare = p.elevatorShare,
              .finHeight = p.finHeightShare * a.lengthM,
              .finSweepDeg = p.finSweepDeg,
              .rudderShare = p.rudderShare,
              .thickness = p.thickness,
              .airfoil = p.airfoil};
  // The record's own share replaces the archetype's, but still passes through the cap below.
  if (a.spec.shape.tailplaneSpanShare) t.stabHalfSpan = *a.spec.shape.tailplaneSpanShare * a.halfSpanM;
  // Keeps wide wings on short fuselages from getting an oversized tailplane: a half span of 0.7 m
  // at a share of 0.5 asks for 0.35 m, and a 1 m length cuts that to 0.3 m. The chords are not
  // reduced with it.
  t.stabHalfSpan = std::min(t.stabHalfSpan, 0.3f * a.lengthM);
  t.stabTip = t.stabRoot * p.stabTaper;
  // Two fins share the work, so each is lower. Because the chords follow, a default fin on a 1 m
  // aircraft becomes 0.112 m high with a root of about 0.129 m.
  if (a.spec.tail == Tail::TwinTail) t.finHeight *= 0.8f;
  if (a.spec.tail == Tail::TTail) t.finHeight *= 1.15f;
  t.finRoot = t.finHeight * p.finChordShare;
  t.finTip = t.finRoot * p.finTaper;
  return t;
}

// One tail panel (a tailplane or V-tail half, a fin) before its controls.
struct Panel {
  std::string name;
  AircraftPartKind kind = AircraftPartKind::VerticalTail;
  AircraftSide side = AircraftSide::Centre;
  // The leading edge at the root, not the middle of the chord. As z grows toward the nose, callers
  // find it by adding the root chord to the z where the trailing edge should end.
  Vector3 root;
  Vector3 spanDir;  // normalised here
  // Measured along spanDir, so an inclined panel reaches less far sideways or upward than this.
  float length = 0;
  float rootChord = 0;
  float tipChord = 0;
  float sweepDeg = 0;
};

// Builds the surface without controls and attached to the fuselage. Callers add the controls, and
// those whose panel hangs on something else replace the parent afterwards.
AircraftLayout::Surface tailSurface(const Panel& p, const TailSizes& t) {
  AircraftLayout::Surface s;
  s.name = p.name;
  s.parent = "Fuselage";
  s.kind = p.kind;
  s.side = p.side;
  s.root = p.root;
  s.spanDir = p.spanDir.normalized();
  s.length = p.length;
  s.rootChord = p.rootChord;
  s.tipChord = p.tipChord;
  s.sweepDeg = p.sweepDeg;
  s.rootThickness = t.thickness;
  s.tipThickness = t.thickness * 0.8f;
  s.airfoil = t.airfoil;
  return s;
}

// Both halves of a tailplane (or foreplane) from `root`, with their elevators.
struct Tailplane {
  // Both halves start from this one point on the centre line; only their span directions are
  // mirrored.
  Vector3 root;
  // Horizontal reach of one half; addTailplane lengthens the panel to keep it when there is
  // dihedral.
  float halfSpan = 0;
  float rootChord = 0;
  float tipChord = 0;
  float sweepDeg = 0;
  float dihedralDeg = 0;
  std::string name = "HStab";
  std::string elevator = "Elevator";
};

// Appends exactly two surfaces, left first and then right. twinTail finds the tips by that order,
// so keep it.
void addTailplane(Airframe& a, const TailSizes& t, const Tailplane& p) {
  for (AircraftSide side : {AircraftSide::Left, AircraftSide::Right}) {
    // Dividing the half span by the cosine keeps the horizontal reach unchanged by dihedral: at 60
    // degrees the panel is twice as long. The floor of 0.2 limits the stretch to five times as the
    // angle nears vertical, where the cosine goes to zero.
    const float g = p.dihedralDeg * kDeg;
    auto surf = tailSurface({.name = sideName(p.name, side),
                             .kind = AircraftPartKind::HorizontalTail,
                             .side = side,
                             .root = p.root,
                             .spanDir = Vector3(sideSign(side) * std::cos(g), std::sin(g), 0.0f),
                             .length = p.halfSpan / std::max(0.2f, std::cos(g)),
                             .rootChord = p.rootChord,
                             .tipChord = p.tipChord,
                             .sweepDeg = p.sweepDeg},
                            t);
    // The elevator starts just outside the fuselage, whose half width is taken at the middle of
    // the root chord. A half width of 0.03 m on a half span of 0.2 m gives 0.15 + 0.02 = 0.17 of
    // the span. The cap of 0.4 leaves a usable elevator on a wide body, and the small floor
    // prevents a division by zero.
    const float sIn =
        std::min(0.4f, a.fuselageHalfWidth(p.root.z - 0.5f * p.rootChord) / std::max(1e-3f, p.halfSpan) + 0.02f);
    surf.controls.push_back({sideName(p.elevator, side), AircraftPartKind::Elevator, sIn, 0.97f, t.elevatorShare});
    a.out.surfaces.push_back(std::move(surf));
  }
}

// A fin from `root` along `spanDir`, with a rudder unless `rudder` is empty.
struct FinPanel {
  std::string name = "Fin";
  std::string rudder = "Rudder";
  std::string parent = "Fuselage";
  AircraftSide side = AircraftSide::Centre;
  Vector3 root;
  // Upright unless a caller cants it or points it down; the height is measured along this
  // direction.
  Vector3 spanDir = Vector3::up();
  float height = 0;
  float rootChord = 0;
  float tipChord = 0;
  float sweepDeg = 0;
  // The boom fins raise this, since their roots lie on the boom's axis.
  float rudderFrom = 0.04f;  // span share where the rudder starts
};

// Appends one surface, so the new fin is the last in the list until something else is added; tTail
// depends on that.
void addFin(Airframe& a, const TailSizes& t, const FinPanel& f) {
  auto fin = tailSurface({.name = f.name,
                          .kind = AircraftPartKind::VerticalTail,
                          .side = f.side,
                          .root = f.root,
                          .spanDir = f.spanDir,
                          .length = f.height,
                          .rootChord = f.rootChord,
                          .tipChord = f.tipChord,
                          .sweepDeg = f.sweepDeg},
                         t);
  // Replaces the fuselage that tailSurface put in, which is how the fins of the twin booms come to
  // hang on their booms.
  fin.parent = f.parent;
  if (!f.rudder.empty())
    fin.controls.push_back({f.rudder, AircraftPartKind::Rudder, f.rudderFrom, 0.96f, t.rudderShare});
  a.out.surfaces.push_back(std::move(fin));
}

// Where the roots of the fin and the tailplane end: at the tail, or just ahead of a pusher
// propeller; jets carry their tailplanes further back than their fins.
float tailEnd(const Airframe& a) {
  // Reads the tail spinner's hub, so for a tail pusher that has to be placed before any tail
  // surface. The margin of 0.025 of the length is slightly more than the 0.02 that keepTailInside
  // enforces, so an unswept root ending here is not moved.
  return a.power == Power::TailPusher ? a.tailSpinner.hubZ + 0.025f * a.lengthM : a.tailZ;
}
// This and stabTrailingEdge mirror each other: on a jet the fin ends 0.03 of the length ahead of
// the tailplane, on the others the tailplane ends that far ahead of the fin.
float finTrailingEdge(const Airframe& a) { return tailEnd(a) + (a.jet ? 0.03f * a.lengthM : 0.0f); }
float stabTrailingEdge(const Airframe& a) { return a.jet ? tailEnd(a) : tailEnd(a) + 0.03f * a.lengthM; }

// Root heights: fins sit into the fuselage's top, tailplanes on its centre line.
float finRootY(const Airframe& a, float zRoot, float chord) {
  // The fuselage is sampled under the middle of the root chord, as its height changes along the
  // fin. Rooting at 0.75 of the upper height buries the edge: a centre at 0.10 m with 0.04 m above
  // it gives 0.13 m, 0.01 m below the skin.
  const Section sec = a.fuselageAt(zRoot - 0.5f * chord);
  return sec.centre.y + 0.75f * sec.top;
}
float stabRootY(const Airframe& a, float zRoot, float chord) { return a.fuselageAt(zRoot - 0.5f * chord).centre.y; }

void addCentreFin(Airframe& a, const TailSizes& t) {
  // From the wanted trailing edge forward by one chord to the leading edge: a trailing edge at z =
  // -0.6 and a root chord of 0.161 m put the root at -0.439.
  const float zf = finTrailingEdge(a) + t.finRoot;
  addFin(a, t,
         {.root = Vector3(0, finRootY(a, zf, t.finRoot), zf),
          .height = t.finHeight,
          .rootChord = t.finRoot,
          .tipChord = t.finTip,
          .sweepDeg = t.finSweepDeg});
}

// The tailplane's two halves become the last two surfaces, which twinTail relies on.
void addTailplaneAtTheTail(Airframe& a, const TailSizes& t) {
  const float zs = stabTrailingEdge(a) + t.stabRoot;
  addTailplane(a, t,
               {.root = Vector3(0, stabRootY(a, zs, t.stabRoot), zs),
                .halfSpan = t.stabHalfSpan,
                .rootChord = t.stabRoot,
                .tipChord = t.stabTip,
                .sweepDeg = t.stabSweepDeg});
}

void conventionalTail(Airframe& a, const TailSizes& t) {
  addCentreFin(a, t);
  addTailplaneAtTheTail(a, t);
}

// The tailplane on the fin's tip, centred on its tip chord.
void tTail(Airframe& a, const TailSizes& t) {
  // The fin has to be added first, because the tailplane's place is read from its finished tip.
  addCentreFin(a, t);
  // The tip is kept as a point of its own, not as a reference into the surfaces, so it stays valid
  // when addTailplane grows that list.
  const Vector3 tipLe = a.out.surfaces.back().leadingEdgeAt(1.0f);
  // The first term puts the two mid-chords at the same z; the second lets the tailplane's leading
  // edge reach at most 0.2 of its root chord ahead of the fin's. With a fin tip of 0.08 m and a
  // tailplane root of 0.15 m, centring asks for 0.035 m and the limit gives 0.03 m. The limit
  // takes over when the fin's tip is shorter than 0.6 of the tailplane's root.
  const float zs = std::min(tipLe.z - 0.5f * (t.finTip - t.stabRoot), tipLe.z + 0.2f * t.stabRoot);
  addTailplane(a, t,
               {.root = Vector3(0, tipLe.y, zs),
                .halfSpan = t.stabHalfSpan,
                .rootChord = t.stabRoot,
                .tipChord = t.stabTip,
                .sweepDeg = t.stabSweepDeg});
}

// Two inclined surfaces with ruddervators, pointing down on an inverted V, some with a ventral fin.
void vTail(Airframe& a, const TailSizes& t) {
  const AircraftRecord::Shape::VTail& v = a.spec.shape.vTail;
  // The pair stands in for both tailplane and fin, so it takes the larger of the two sizes plus 15
  // percent: 0.2 m and 0.14 m give 0.23 m. This is the length along the panel and is not corrected
  // for dihedral, so at 35 degrees it reaches about 0.19 m sideways.
  const float semi = 1.15f * std::max(t.stabHalfSpan, t.finHeight);
  const float chord = std::max(t.stabRoot, 0.8f * t.finRoot);
  const float zs = stabTrailingEdge(a) + chord;
  const Section sec = a.fuselageAt(zs - 0.5f * chord);
  // The roots sit in the upper half of the fuselage for a positive dihedral and in the lower half
  // otherwise, zero included, so the panels leave the body on the side they point to.
  const float y = v.dihedralDeg > 0 ? sec.centre.y + 0.5f * sec.top : sec.centre.y - 0.5f * sec.bottom;
  for (AircraftSide side : {AircraftSide::Left, AircraftSide::Right}) {
    const float g = v.dihedralDeg * kDeg;
    auto surf = tailSurface({.name = sideName("VTail", side),
                             .kind = AircraftPartKind::HorizontalTail,
                             .side = side,
                             .root = Vector3(0, y, zs),
                             .spanDir = Vector3(sideSign(side) * std::cos(g), std::sin(g), 0),
                             .length = semi,
                             .rootChord = chord,
                             .tipChord = 0.55f * chord,
                             .sweepDeg = std::max(t.stabSweepDeg, v.sweepDeg)},
                            t);
    // The depth is fixed at 0.35 of the chord, whatever the archetype's elevator and rudder shares
    // say.
    surf.controls.push_back({sideName("Ruddervator", side), AircraftPartKind::Ruddervator, 0.06f, 0.95f, 0.35f});
    a.out.surfaces.push_back(std::move(surf));
  }
  // The ventral fin shares the V's root chord and root z, so their root edges line up.
  if (v.ventralFin)
    addFin(a, t,
           {.name = "FinLower",
            .rudder = "RudderLower",
            .root = Vector3(0, sec.centre.y - 0.5f * sec.bottom, zs),
            .spanDir = Vector3::down(),
            .height = 0.6f * t.finHeight,
            .rootChord = chord,
            .tipChord = 0.6f * chord,
            .sweepDeg = 25});
}

// Jets carry their two fins on the fuselage, canted out; propeller types as end plates on the
// tailplane's tips, reaching above and below it.
void twinTail(Airframe& a, const TailSizes& t) {
  // Comes before the fins, since the end plates are placed from the tailplane's tips.
  addTailplaneAtTheTail(a, t);
  // An index rather than a reference, because addFin appends to the same list and may move its
  // elements. The left half is second from the end at this point, the right half follows it, and
  // both positions hold while fins are added behind them.
  const std::size_t stabLeft = a.out.surfaces.size() - 2;
  for (AircraftSide side : {AircraftSide::Left, AircraftSide::Right}) {
    const float sx = sideSign(side);
    if (a.jet) {
      const float zf = finTrailingEdge(a) + t.finRoot;
      // The roots go at 0.6 of the half width and 0.6 of the upper height. On an elliptical
      // section that is inside the skin (0.36 + 0.36 = 0.72, below 1), so no gap shows under a
      // canted fin.
      const Section sec = a.fuselageAt(zf - 0.5f * t.finRoot);
      // Measured from the vertical: zero stands the fins upright, and a positive angle leans each
      // one outward on its own side.
      const float cant = a.spec.shape.finCantDeg;
      addFin(a, t,
             {.name = sideName("Fin", side),
              .rudder = sideName("Rudder", side),
              .side = side,
              .root = Vector3(sx * 0.6f * sec.halfWidth, sec.centre.y + 0.6f * sec.top, zf),
              .spanDir = Vector3(sx * std::sin(cant * kDeg), std::cos(cant * kDeg), 0),
              .height = t.finHeight,
              .rootChord = t.finRoot,
              .tipChord = t.finTip,
              .sweepDeg = t.finSweepDeg});
    } else {
      const Vector3 tip = a.out.surfaces[stabLeft + (side == AircraftSide::Left ? 0 : 1)].leadingEdgeAt(1.0f);
      // At least a quarter longer than the tailplane's tip chord, so the plate covers it. The root
      // starts 0.35 of the fin's height below the tip, leaving 0.65 above. For a tip chord of 0.08
      // m and a fin root of 0.129 m the chord is 0.1 m, and the root's leading edge sits 0.016 m
      // ahead of the tip's.
      const float chord = std::max(1.25f * t.stabTip, 0.7f * t.finRoot);
      addFin(a, t,
             {.name = sideName("Fin", side),
              .rudder = sideName("Rudder", side),
              .side = side,
              .root = Vector3(tip.x, tip.y - 0.35f * t.finHeight, tip.z + 0.3f * (chord - t.stabTip) + 0.1f * chord),
              .height = t.finHeight,
              .rootChord = chord,
              .tipChord = 0.7f * chord,
              .sweepDeg = 15});
    }
  }
}

// A foreplane near the nose with elevators; fins with rudders on the wing tips.
void canardTail(Airframe& a, const TailSizes& t) {
  // The foreplane is sized from the wing directly, not from the archetype's tailplane, so the
  // record's tailplane span has no effect here. From the tail sizes it takes only the thickness,
  // the airfoil and the elevator's depth.
  const float meanChord = 0.5f * (a.spec.wing.rootChordM + a.spec.wing.tipChordM);
  const float z = a.noseZ - 0.12f * a.lengthM;
  const float chord = 0.6f * meanChord;
  addTailplane(a, t,
               {.root = Vector3(0, a.fuselageAt(z).centre.y + 0.3f * a.fuselageAt(z).top, z),
                .halfSpan = 0.5f * a.halfSpanM,
                .rootChord = chord,
                .tipChord = 0.85f * chord,
                .name = "Canard"});
  for (AircraftSide side : {AircraftSide::Left, AircraftSide::Right}) {
    const auto& w = a.mainWing(side);
    // The fin's root begins at the wing tip's leading edge and is 1.3 times as long as the tip
    // chord, so it runs past the trailing edge: a tip chord of 0.1 m leaves 0.03 m behind the
    // wing.
    addFin(a, t,
           {.name = sideName("Fin", side),
            .rudder = sideName("Rudder", side),
            .side = side,
            .root = w.leadingEdgeAt(1.0f),
            .height = 0.18f * a.lengthM,
            .rootChord = w.tipChord * 1.3f,
            .tipChord = w.tipChord * 0.7f,
            .sweepDeg = 35});
  }
}

// Winglets on the foam and flying wings, a fin without a rudder on some, a big fin with a rudder on
// the delta jets; the record may say otherwise.
AircraftRecord::Shape::Fin taillessFin(const Airframe& a) {
  // A fin in the record replaces the archetype's choice whole, its kind as well as its shares.
  if (a.spec.shape.taillessFin) return *a.spec.shape.taillessFin;
  AircraftRecord::Shape::Fin fin;
  if (a.spec.archetype == Archetype::FoamieWing || a.spec.archetype == Archetype::FlyingWing)
    fin.kind = TaillessFin::Winglets;
  if (a.spec.archetype == Archetype::DeltaJet) fin.kind = TaillessFin::Rudder;
  return fin;
}

// The sizes here come from the aircraft's length and the wing's tip chord; the tail sizes supply
// only thickness, airfoil and the rudder's depth.
void taillessFins(Airframe& a, const TailSizes& t) {
  const AircraftRecord::Shape::Fin fin = taillessFin(a);
  switch (fin.kind) {
    case TaillessFin::None: return;
    // The winglet's root chord equals the wing's tip chord and starts at the same leading edge, so
    // the two join flush.
    case TaillessFin::Winglets:
      for (AircraftSide side : {AircraftSide::Left, AircraftSide::Right}) {
        const auto& w = a.mainWing(side);
        addFin(a, t,
               {.name = sideName("Fin", side),
                .rudder = "",
                .side = side,
                .root = w.leadingEdgeAt(1.0f),
                .height = 0.16f * a.lengthM,
                .rootChord = w.tipChord,
                .tipChord = 0.6f * w.tipChord,
                .sweepDeg = 30});
      }
      return;
    case TaillessFin::Centre: {
      // The fin's root lies on the fuselage's centre line, so its lower part is inside the body,
      // and it ends at the back of the fuselage rather than at tailZ.
      const float root = 0.3f * a.lengthM;
      const float zf = a.fuselageBackZ + root;
      addFin(a, t,
             {.rudder = "",
              .root = Vector3(0, a.fuselageAt(zf).centre.y, zf),
              .height = 0.18f * a.lengthM,
              .rootChord = root,
              .tipChord = 0.4f * root,
              .sweepDeg = 50});
      return;
    }
    case TaillessFin::Rudder: {
      // The root chord and the height are both shares of the aircraft's length, unlike in
      // tailSizes, where the chord follows the height.
      const float root = fin.rootShare * a.lengthM;
      const float zf = a.fuselageBackZ + root;
      const Section sec = a.fuselageAt(zf - 0.5f * root);
      addFin(a, t,
             {.root = Vector3(0, sec.centre.y + 0.6f * sec.top, zf),
              .height = fin.heightShare * a.lengthM,
              .rootChord = root,
              .tipChord = 0.35f * root,
              .sweepDeg = fin.sweepDeg});
      return;
    }
  }
}

// The tail sitter's cross of four equal surfaces, their tips carrying the landing wheels.
void crossTail(Airframe& a, const TailSizes& t) {
  // tailSitterWheels reads this radius and takes its axles from the tips of these surfaces, so the
  // tail has to be built before the gear.
  a.tailSitterWheelRadius = 0.03f * a.lengthM;
  const float span = 0.24f * a.lengthM;
  const float root = 0.3f * a.lengthM;
  const float tip = 0.6f * root;
  const float sweep = 25.0f;
  // The tips' trailing edges end one wheel diameter ahead of the tail.
  const float tipTe = a.tailZ + 2.0f * a.tailSitterWheelRadius;
  // Works back from the tip: its trailing edge, plus the tip chord, plus what the sweep sets back
  // over the span. On a 1 m aircraft that is 0.06 + 0.18 + 0.112 = 0.352 m ahead of the tail.
  const float zRoot = tipTe + span * std::tan(sweep * kDeg) + tip;
  // The second value keeps the root's own trailing edge from passing the tail. With the present
  // shares the first is larger (0.352 against 0.3 of the length), but a smaller sweep or span
  // could reverse that.
  const float rootZ = std::max(zRoot, a.tailZ + root);
  const Vector3 centre(0, a.fuselageAt(rootZ - 0.5f * root).centre.y, rootZ);
  const FinPanel upper{.root = centre,
                       .spanDir = Vector3(0, 1, 0),
                       .height = span,
                       .rootChord = root,
                       .tipChord = tip,
                       .sweepDeg = sweep};
  addFin(a, t, upper);
  // A copy keeps the lower fin identical to the upper but for its names and direction. The
  // tailplane below gets the same root, chords and span, which makes the four surfaces equal.
  FinPanel lower = upper;
  lower.name = "FinLower";
  lower.rudder = "RudderLower";
  lower.spanDir = Vector3(0, -1, 0);
  addFin(a, t, lower);
  addTailplane(a, t, {.root = centre, .halfSpan = span, .rootChord = root, .tipChord = tip, .sweepDeg = sweep});
}

// Booms from the wings' trailing edges to the tail, for a twin-boom type without engines in them.
void plainBooms(Airframe& a) {
  const float x = 0.33f * a.halfSpanM;
  for (AircraftSide side : {AircraftSide::Left, AircraftSide::Right}) {
    const auto& w = a.mainWing(side);
    // The boom's distance as a share of the half span, used to find the wing's leading edge and
    // chord where the boom crosses it.
    const float sp = std::clamp(x / a.halfSpanM, 0.0f, 1.0f);
    const Vector3 le = w.leadingEdgeAt(sp);
    // Each boom starts a tenth of the local chord ahead of the leading edge, so it passes right
    // through the wing, and ends 0.02 of the length short of the tail.
    a.out.bodies.push_back(podBody(a, {.name = sideName("Boom", side),
                                       .parent = w.name,
                                       .kind = AircraftPartKind::Boom,
                                       .side = side,
                                       .x = sideSign(side) * x,
                                       .y = le.y,
                                       .front = le.z + 0.1f * w.chordAt(sp),
                                       .back = a.tailZ + 0.02f * a.lengthM,
                                       .radius = 0.025f * a.lengthM,
                                       .frontRing = 0.0f,
                                       .backRing = 0.45f}));
    a.booms.y = le.y;
  }
  // A positive distance from the centre line; boomTail applies the sign for each side. These three
  // boom values are what it uses to place the tailplane and fins.
  a.booms.x = x;
  a.booms.radius = 0.025f * a.lengthM;
}

}  // namespace

// Needs the fuselage, the main wing and the power layout in place, since the sizes and positions
// are read from them. For twin booms it adds no surfaces and only sets a flag; boomTail has to run
// later to build them.
void tail(Airframe& a) {
  const TailSizes t = tailSizes(a);
  switch (a.spec.tail) {
    case Tail::Conventional:
      // The tail sitter has no tail layout of its own: the cross is chosen by archetype within the
      // conventional one.
      if (a.spec.archetype == Archetype::TailSitter)
        crossTail(a, t);
      else
        conventionalTail(a, t);
      return;
    case Tail::TTail: tTail(a, t); return;
    case Tail::VTail: vTail(a, t); return;
    case Tail::TwinTail: twinTail(a, t); return;
    case Tail::TwinBoom: a.boomTail = true; return;  // built with the booms, after the engines
    case Tail::Canard: canardTail(a, t); return;
    case Tail::Tailless: taillessFins(a, t); return;
  }
}

void boomTail(Airframe& a) {
  // With tractor engines on the booms, the boom position, height and radius must already be filled
  // in; otherwise plainBooms builds the booms and sets them. Either way this comes before anything
  // below reads them.
  if (a.power != Power::BoomTractors) plainBooms(a);
  const TailSizes t = tailSizes(a);
  const float chord = t.stabRoot;
  const float zs = a.tailZ + 0.05f * a.lengthM + chord;
  // The span comes from the booms, not the tail sizes: with booms at 0.33 m the half span is about
  // 0.37 m, just past them. The chord is constant, and the root lies 0.45 of a radius above the
  // booms' axis, within their thickness.
  addTailplane(a, t,
               {.root = Vector3(0, a.booms.y + 0.45f * a.booms.radius, zs),
                .halfSpan = a.booms.x * 1.12f,
                .rootChord = chord,
                .tipChord = chord});
  for (AircraftSide side : {AircraftSide::Left, AircraftSide::Right}) {
    // The root chord is also the distance ahead of tailZ at which the root is placed, so the fin's
    // trailing edge meets the tail exactly at the root; any sweep beyond that is left to
    // keepTailInside.
    const float finChord = 0.9f * t.finRoot;
    addFin(a, t,
           {.name = sideName("Fin", side),
            .rudder = sideName("Rudder", side),
            .parent = sideName("Boom", side),
            .side = side,
            .root = Vector3(sideSign(side) * a.booms.x, a.booms.y, a.tailZ + finChord),
            .spanDir = Vector3(0, 1, 0),
            .height = 0.8f * t.finHeight,
            .rootChord = finChord,
            .tipChord = 0.6f * finChord,
            .sweepDeg = 20,
            .rudderFrom = 0.1f});
  }
  // The tailplane hangs on the booms, not on the short central pod.
  for (auto& s : a.out.surfaces)
    if (s.kind == AircraftPartKind::HorizontalTail) s.parent = sideName("Boom", s.side);
}

// Runs once all tail surfaces exist, boom tails included, and before anything takes positions from
// them, as the gear does for its clearances and tail wheels.
void keepTailInside(Airframe& a) {
  // Swept tail surfaces reach behind their root's trailing edge: move any that pass the tail (or the
  // pusher propeller ahead of it) forward, with the controls they carry.
  const float limit = a.power == Power::TailPusher ? a.tailSpinner.hubZ + 0.02f * a.lengthM : a.tailZ;
  for (auto& w : a.out.surfaces) {
    // Only the wings are exempt; winglets and fins on the wing tips count as tail surfaces and can
    // be moved too.
    if (w.kind == AircraftPartKind::Wing) continue;
    const float aft = w.root.z + w.aftOffset();
    // Moves the surface by exactly the excess: a limit of -0.50 and a rearmost point at -0.53
    // shift the root 0.03 m forward. Surfaces already ahead of the limit stay put. Moving the root
    // is enough for the controls, whose extents are shares of the span and chord.
    if (aft < limit) w.root.z += limit - aft;
  }
}

}  // namespace content::design

// The wings step: the main wing's halves (stacked, or crossed) placed on the fuselage by the
// archetype's centre of lift and the record's wing position, with their flaps, ailerons or elevons.

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "content/aircraft/design/Airframe.h"
#include "engine/core/Math.h"

namespace content::design {

namespace {

using Airfoil = AircraftMeshBuilder::Airfoil;
using eng::Vector3;
using WingPosition = AircraftRecord::WingPosition;

constexpr float kDeg = eng::math::kDeg2Rad;

// Thickness at root and tip (shares of the chord) and the airfoil.
struct WingSection {
  float root = 0.14f;
  float tip = 0.1f;
  Airfoil airfoil = Airfoil::Symmetric;
};

WingSection habitualSection(const Airframe& a) {
  switch (a.spec.archetype) {
    case Archetype::Foamie3d: return {.root = 0.025f, .tip = 0.025f, .airfoil = Airfoil::FlatPlate};
    case Archetype::FoamieWing: return {.root = 0.09f, .tip = 0.07f};
    case Archetype::FlyingWing: return {.root = 0.1f, .tip = 0.08f};
    case Archetype::Glider:
    case Archetype::MotorGlider: return {.root = 0.11f, .tip = 0.09f};
    case Archetype::PropHighWing:
    case Archetype::Floatplane: return {.root = 0.14f, .tip = 0.12f, .airfoil = Airfoil::FlatBottom};
    case Archetype::Biplane:
    case Archetype::Triplane:
      if (a.style == Style::Profile) return {.root = 0.025f, .tip = 0.025f, .airfoil = Airfoil::FlatPlate};
      return {.root = 0.1f, .tip = 0.09f};
    case Archetype::JetFighter:
    case Archetype::JetTrainer: return {.root = 0.06f, .tip = 0.045f};
    case Archetype::VtolJet: return {.root = 0.07f, .tip = 0.05f};
    case Archetype::JetAirliner:
    case Archetype::JetBomber: return {.root = 0.11f, .tip = 0.08f};
    case Archetype::DeltaJet: return {.root = 0.04f, .tip = 0.03f};
    case Archetype::Scifi: return {.root = 0.05f, .tip = 0.04f};
    default: return {.root = 0.14f, .tip = 0.1f};
  }
}

// Where the area-weighted quarter chord of the main wing should sit, as a share of the length
// behind the nose.
float aerodynamicCentreShare(const Airframe& a) {
  switch (a.spec.archetype) {
    case Archetype::TwinProp:
    case Archetype::MultiProp:
    case Archetype::Drone: return 0.4f;
    case Archetype::JetFighter: return 0.56f;
    case Archetype::JetTrainer:
    case Archetype::JetAirliner:
    case Archetype::JetBomber: return 0.5f;
    case Archetype::VtolJet: return 0.5f;
    case Archetype::Canard: return 0.72f;
    case Archetype::Foamie3d: return 0.36f;
    case Archetype::Scifi: return 0.6f;
    default: return 0.33f;
  }
}

// One half of the main wing, its root still at the origin.
AircraftLayout::Surface wingHalf(const Airframe& a, AircraftSide side, float dihedralDeg) {
  AircraftLayout::Surface w;
  w.kind = AircraftPartKind::Wing;
  w.side = side;
  const float g = dihedralDeg * kDeg;
  w.spanDir = Vector3(sideSign(side) * std::cos(g), std::sin(g), 0.0f);
  w.length = a.halfSpanM / std::max(0.2f, std::cos(g));
  w.rootChord = a.spec.wing.rootChordM;
  w.tipChord = a.spec.wing.tipChordM;
  w.sweepDeg = a.spec.wing.sweepDeg;
  w.elliptical = a.spec.wing.planform == AircraftRecord::Planform::Elliptical;
  WingSection section = habitualSection(a);
  if (a.spec.shape.wingThickness) {
    section.root = a.spec.shape.wingThickness->root;
    section.tip = a.spec.shape.wingThickness->tip;
  }
  w.rootThickness = section.root;
  w.tipThickness = section.tip;
  w.airfoil = section.airfoil;
  if (a.spec.shape.strake) {
    w.strakeSpan = a.spec.shape.strake->span;
    w.strakeLength = a.spec.shape.strake->length * a.lengthM;
  }
  return w;
}

// The root's leading edge along z: the centre of lift at its share of the length (a tailless wing's
// trailing edge at the tail), kept behind the nose and its propeller and ahead of the tail.
float wingRootZ(const Airframe& a, const AircraftLayout::Surface& probe) {
  const float acOffset = probe.aerodynamicCentre().z;
  const float aftOffset = probe.aftOffset();
  float rootZ = a.noseZ - aerodynamicCentreShare(a) * a.lengthM - acOffset;
  if (a.tailless) {
    const float wingEnd = a.power == Power::TailPusher ? a.tailSpinner.hubZ + 0.015f * a.lengthM
                          : a.jet                      ? a.fuselageBackZ - 0.01f * a.lengthM
                                                       : a.tailZ + 0.02f * a.lengthM;
    rootZ = wingEnd - aftOffset;
  }
  const float frontLimit = (a.nosePropeller() ? a.fuselageFrontZ - 0.04f * a.lengthM : a.noseZ - 0.06f * a.lengthM);
  const float aftLimit = a.tailZ + 0.02f * a.lengthM + (a.tailless ? 0.0f : 0.12f * a.lengthM);
  rootZ = std::min(rootZ, frontLimit);
  rootZ = std::max(rootZ, aftLimit - aftOffset);
  return std::min(rootZ, a.noseZ - 0.02f * a.lengthM);
}

// The root's height by the record's wing position on the fuselage section `sec`.
float wingRootY(const Airframe& a, const Section& sec, float rootThickness) {
  const float c = a.spec.wing.rootChordM;
  const float yTop = sec.centre.y + sec.top;
  const float yBottom = sec.centre.y - sec.bottom;
  const float tm = rootThickness * c;
  float y = sec.centre.y;
  switch (a.spec.wing.position) {
    case WingPosition::Low: y = yBottom + 0.6f * tm; break;
    case WingPosition::Mid: y = sec.centre.y; break;
    case WingPosition::High: y = yTop - 0.6f * tm; break;
    case WingPosition::Shoulder: y = yTop - 1.0f * tm; break;
    case WingPosition::Parasol: y = yTop + std::max(0.35f * c, 0.8f * a.outlineRadius); break;
  }
  if (a.style == Style::Profile) y = std::clamp(y, yBottom + 0.01f * a.lengthM, yTop);
  return y;
}

// Flaps inboard on the lowest wing, ailerons outboard (elevons across a tailless wing); `sIn` is the
// span share where the wing leaves the fuselage.
void addWingControls(const Airframe& a, AircraftLayout::Surface& w, const std::string& stackTag, bool lowest,
                     float sIn) {
  auto control = [&](const std::string& base, AircraftPartKind kind, float from, float to, float cf) {
    if (to - from < 0.06f) return;
    w.controls.push_back({sideName(base + stackTag, w.side), kind, from, to, cf});
  };
  const bool flaps = a.spec.flapSteps > 0 && lowest;
  if (a.tailless) {
    const float elevonFrom = flaps ? 0.37f : std::max(sIn, 0.15f);
    if (flaps) control("Flap", AircraftPartKind::Flap, sIn, 0.34f, 0.22f);
    control("Elevon", AircraftPartKind::Elevon, elevonFrom, 0.95f, 0.22f);
    return;
  }
  float from = 0.55f, to = 0.95f, cf = 0.25f;
  switch (a.spec.archetype) {
    case Archetype::Foamie3d:
      from = std::max(sIn, 0.1f);
      to = 0.97f;
      cf = 0.3f;
      break;
    case Archetype::Glider:
    case Archetype::MotorGlider:
      from = 0.6f;
      to = 0.97f;
      cf = 0.2f;
      break;
    case Archetype::JetFighter:
    case Archetype::JetTrainer:
    case Archetype::VtolJet:
      from = 0.6f;
      to = 0.94f;
      cf = 0.22f;
      break;
    case Archetype::JetAirliner:
    case Archetype::JetBomber:
      from = 0.7f;
      to = 0.93f;
      cf = 0.22f;
      break;
    default: break;
  }
  if (flaps)
    control("Flap", AircraftPartKind::Flap, sIn, from - 0.02f, a.spec.archetype == Archetype::Glider ? 0.2f : 0.25f);
  control("Aileron", AircraftPartKind::Aileron, from, to, cf);
}

}  // namespace

void wings(Airframe& a) {
  const int count = a.spec.wing.count;
  AircraftLayout::Surface probe = wingHalf(a, AircraftSide::Right, a.spec.wing.dihedralDeg);
  probe.root = Vector3::zero();
  const float rootZ = wingRootZ(a, probe);
  const float c = a.spec.wing.rootChordM;
  const Section sec = a.fuselageAt(rootZ - 0.5f * c);
  const float y = wingRootY(a, sec, probe.rootThickness);
  a.wingRootZ = rootZ;
  a.wingY = y;

  const float yTop = sec.centre.y + sec.top;
  const float gap = count == 3 ? std::max(0.75f * c, 0.6f * (yTop - y)) : std::max(0.95f * c, (yTop - y) + 0.3f * c);
  const float stagger = count == 3 ? 0.12f * c : 0.25f * c;
  const float sIn = std::min(0.3f, sec.halfWidth / a.halfSpanM + 0.03f);
  for (int k = 1; k <= count; ++k) {
    for (AircraftSide side : {AircraftSide::Left, AircraftSide::Right}) {
      float dihedral = a.spec.wing.dihedralDeg;
      Vector3 root(0.0f, y + gap * static_cast<float>(k - 1), rootZ + stagger * static_cast<float>(k - 1));
      if (a.spec.shape.crossedWings) {
        // Two crossed pairs: the first pair's halves run down and out, the second's up and out.
        dihedral = k == 1 ? -a.spec.wing.dihedralDeg : a.spec.wing.dihedralDeg;
        root = Vector3(0.0f, sec.centre.y + (k == 1 ? -0.3f : 0.3f) * a.outlineRadius, rootZ);
      }
      AircraftLayout::Surface w = wingHalf(a, side, dihedral);
      w.root = root;
      w.stack = k;
      const std::string stackTag = count > 1 ? std::to_string(k) : "";
      w.name = sideName("Wing" + stackTag, side);
      w.parent = "Fuselage";
      addWingControls(a, w, stackTag, k == 1, sIn);
      a.out.surfaces.push_back(std::move(w));
    }
  }
}

}  // namespace content::design

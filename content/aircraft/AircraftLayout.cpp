/*
 * Answers geometric questions about one aircraft's design in metres and runs the steps that create
 * it. The surface methods share two chord formulas, the plain planform and the linear leading-edge
 * extension, so chord, edges, rearmost point and aerodynamic centre agree along the span. Span
 * fractions run from 0 at the root to 1 at the tip. design() passes one Airframe through its steps
 * in a fixed order and moves the finished layout out of it.
 */
#include "content/aircraft/AircraftLayout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "content/aircraft/design/Airframe.h"
#include "engine/core/Math.h"

namespace content {

using eng::Vector3;

namespace {

constexpr float kDeg = eng::math::kDeg2Rad;

float strakeAt(const AircraftLayout::Surface& w, float s) {
  return w.strakeSpan > 0.0f ? w.strakeLength * std::max(0.0f, 1.0f - s / w.strakeSpan) : 0.0f;
}

float planformChord(const AircraftLayout::Surface& w, float s) {
  // At s = 0.6 the square root is 0.8, so chords of 0.30 and 0.10 give 0.10 + 0.20 * 0.8 = 0.26.
  if (w.elliptical) return w.tipChord + (w.rootChord - w.tipChord) * std::sqrt(std::max(0.0f, 1.0f - s * s));
  return w.rootChord + (w.tipChord - w.rootChord) * s;
}

}  // namespace

float AircraftLayout::Surface::chordAt(float s) const {
  s = eng::math::clamp01(s);
  return planformChord(*this, s) + strakeAt(*this, s);
}

Vector3 AircraftLayout::Surface::leadingEdgeAt(float s) const {
  s = eng::math::clamp01(s);
  const float d = s * length;
  Vector3 p = root + spanDir * d + chordDir * (d * std::tan(sweepDeg * kDeg));
  // Moves the edge back by a quarter of the chord lost, which keeps the quarter-chord line
  // straight: with a root chord of 0.4 and 0.2 here, the shift is 0.05 and the quarter point stays
  // 0.1 behind the unshifted edge.
  if (elliptical) p += chordDir * (0.25f * (rootChord - planformChord(*this, s)));
  // The extension moves the edge forward by the amount chordAt adds, so the trailing edge stays
  // where the plain planform puts it.
  return p - chordDir * strakeAt(*this, s);
}

float AircraftLayout::Surface::aftOffset() const {
  float aft = 0.0f;
  for (int i = 0; i <= 32; ++i) {
    const float s = static_cast<float>(i) / 32.0f;
    aft = std::min(aft, leadingEdgeAt(s).z - root.z + chordDir.z * chordAt(s));
  }
  return aft;
}

float AircraftLayout::Surface::thicknessAt(float s) const {
  return rootThickness + (tipThickness - rootThickness) * eng::math::clamp01(s);
}

Vector3 AircraftLayout::Surface::up() const {
  Vector3 n = Vector3::cross(chordDir, spanDir).normalized();
  const bool flat = kind != AircraftPartKind::VerticalTail;
  if (flat ? n.y < 0.0f : n.x > 0.0f) n = -n;
  return n;
}

Vector3 AircraftLayout::Surface::aerodynamicCentre() const {
  Vector3 sum;
  float weight = 0.0f;
  const int n = 32;
  for (int i = 0; i < n; ++i) {
    const float s = (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
    const float c = chordAt(s);
    sum += (leadingEdgeAt(s) + chordDir * (0.25f * c)) * c;
    weight += c;
  }
  return weight > 0.0f ? sum / weight : root;
}

AircraftMeshBuilder::LoftSection AircraftLayout::fuselageAt(float z) const {
  const auto& s = fuselage().sections;
  if (s.empty()) return {};
  if (z >= s.front().centre.z) return s.front();
  if (z <= s.back().centre.z) return s.back();
  for (std::size_t i = 0; i + 1 < s.size(); ++i) {
    const auto& a = s[i];
    const auto& b = s[i + 1];
    if (z <= a.centre.z && z >= b.centre.z) {
      const float t = (a.centre.z - b.centre.z) > 1e-7f ? (a.centre.z - z) / (a.centre.z - b.centre.z) : 0.0f;
      // The exponents and u stay those of the section in front; the centre and the extents are
      // interpolated.
      AircraftMeshBuilder::LoftSection r = a;
      r.centre = Vector3::lerp(a.centre, b.centre, t);
      r.halfWidth = eng::math::lerp(a.halfWidth, b.halfWidth, t);
      r.top = eng::math::lerp(a.top, b.top, t);
      r.bottom = eng::math::lerp(a.bottom, b.bottom, t);
      return r;
    }
  }
  return s.back();
}

const AircraftLayout::Surface* AircraftLayout::surface(const std::string& name) const {
  for (const Surface& s : surfaces)
    if (s.name == name) return &s;
  return nullptr;
}

AircraftLayout AircraftLayout::design(const AircraftRecord& spec) {
  design::Airframe a(spec);
  design::fuselage(a);
  design::wings(a);
  design::tail(a);
  design::intakes(a);
  design::engines(a);
  design::keepTailInside(a);
  design::canopy(a);
  design::tipFloats(a);
  design::gear(a);
  design::struts(a);
  return std::move(a.out);
}

}  // namespace content

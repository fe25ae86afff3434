/*
 * Builds closed aircraft pieces (lofted bodies, airfoil panels, struts, tubes) and two-sided
 * discs, and adds them to one growing mesh. Lofts and panels become a grid of points, one row per
 * section, which the grid step triangulates, turns outward by signed volume and gives smooth
 * normals. Struts and discs write their triangles directly with flat normals, while tubes are
 * lofted in a scratch builder and then appended. Every path puts its indices in the first submesh
 * and offsets them by the vertex count on entry, so positions, normals and uv must stay the same
 * length between calls.
 */
#include "content/aircraft/AircraftMeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Math.h"

namespace content {

namespace {

using eng::Vector2;
using eng::Vector3;

// Creates the first submesh on demand. The reference stays valid only while no further submesh is
// added.
std::vector<std::uint32_t>& triangles(eng::MeshData& mesh) {
  if (mesh.subMeshes.empty()) mesh.subMeshes.emplace_back();
  return mesh.subMeshes.front();
}

// sign(v) * |v|^e
float signedPow(float v, float e) { return std::copysign(std::pow(std::fabs(v), e), v); }

// Traces a superellipse whose upper and lower halves have their own height and exponent. An
// exponent of 2 gives e = 1, a plain ellipse; 4 gives e = 0.5, which pushes the point at 45
// degrees from 0.71 to 0.84 of the half-width, so the section gets boxier. Both halves reach y = 0
// at full half-width, so they join without a step.
Vector3 ringPoint(const AircraftMeshBuilder::LoftSection& s, float theta) {
  const float sn = std::sin(theta);
  const float cs = std::cos(theta);
  const bool lower = cs >= 0.0f;  // theta = 0 is the bottom centre line
  // The floor of 0.2 keeps the division finite and e no larger than 10.
  const float e = 2.0f / std::max(0.2f, lower ? s.exponentBottom : s.exponentTop);
  const float x = s.halfWidth * signedPow(sn, e);
  const float y = lower ? -s.bottom * std::pow(std::fabs(cs), e) : s.top * std::pow(std::fabs(cs), e);
  return {s.centre.x + x, s.centre.y + y, s.centre.z};
}

// All three extents must vanish: a section with no width but some height still counts as an open
// end and gets a cap.
bool isPoint(const AircraftMeshBuilder::LoftSection& s) {
  return s.halfWidth <= 1e-7f && s.top <= 1e-7f && s.bottom <= 1e-7f;
}

// Half-thickness of the upper and lower faces (fractions of the chord, lower negative) at x along the
// chord (0 leading edge, 1 trailing edge) for thickness t.
std::pair<float, float> airfoilFaces(AircraftMeshBuilder::Airfoil kind, float x, float t) {
  // Keeps the square roots below away from negative input.
  x = eng::math::clamp01(x);
  switch (kind) {
    case AircraftMeshBuilder::Airfoil::FlatPlate: {
      // Rounds the nose over the first 5% of the chord, then thins the last 15% to 40% of full
      // thickness. At x = 0.0125 the nose factor is sqrt(0.25) = 0.5.
      const float nose = std::sqrt(std::min(1.0f, x / 0.05f));
      const float tail = 1.0f - 0.6f * std::max(0.0f, (x - 0.85f) / 0.15f);
      const float y = 0.5f * t * nose * tail;
      return {y, -y};
    }
    case AircraftMeshBuilder::Airfoil::Wedge: {
      // The 0.35 leaves a blunt leading edge with 59% of the thickness; the factor reaches 1 at x
      // = 0.052. The linear taper leaves 12% at the trailing edge.
      const float nose = std::sqrt(std::min(1.0f, 0.35f + x / 0.08f));
      const float y = 0.5f * t * nose * (1.0f - 0.88f * x);
      return {y, -y};
    }
    case AircraftMeshBuilder::Airfoil::Symmetric:
    case AircraftMeshBuilder::Airfoil::Blade:
    case AircraftMeshBuilder::Airfoil::FlatBottom: {
      // The NACA four-digit thickness curve, with the last coefficient chosen so the terms sum to
      // zero at x = 1 and the trailing edge closes.
      const float yt =
          5.0f * t *
          (0.2969f * std::sqrt(x) - 0.1260f * x - 0.3516f * x * x + 0.2843f * x * x * x - 0.1036f * x * x * x * x);
      if (kind != AircraftMeshBuilder::Airfoil::FlatBottom) return {yt, -yt};
      // The split moves thickness to the upper face but keeps the total at 2 * yt, the same as the
      // symmetric section.
      return {1.75f * yt, -0.25f * yt};
    }
  }
  return {0.0f, 0.0f};
}

// Chordwise samples from the trailing edge (1) to the leading edge (0).
const std::vector<float>& chordSamples(AircraftMeshBuilder::Airfoil kind) {
  // Each list must start at 1 and end at 0, because addPanel takes the last index as the leading
  // edge and walks back from it. Samples crowd toward the nose, where the curvature is greatest.
  static const std::vector<float> smooth = {1.0f, 0.72f, 0.48f, 0.28f, 0.13f, 0.04f, 0.0f};
  static const std::vector<float> plate = {1.0f, 0.85f, 0.5f, 0.15f, 0.04f, 0.0f};
  static const std::vector<float> wedge = {1.0f, 0.55f, 0.15f, 0.0f};
  static const std::vector<float> blade = {1.0f, 0.55f, 0.2f, 0.0f};
  switch (kind) {
    case AircraftMeshBuilder::Airfoil::FlatPlate: return plate;
    case AircraftMeshBuilder::Airfoil::Wedge: return wedge;
    case AircraftMeshBuilder::Airfoil::Blade: return blade;
    default: return smooth;
  }
}

// Points that share a position (to 10 micrometres, within 10 m of the origin) share a normal.
std::uint64_t keyOf(const Vector3& p) {
  // Gives each axis 21 bits, with 2^20 added so negative coordinates fit: 0.5 m becomes 50000 +
  // 1048576 = 1098576. Values beyond the range clamp to its end, so distant points can end up
  // sharing a key.
  auto q = [](float v) {
    const long long k = std::llround(static_cast<double>(v) * 1.0e5) + (1ll << 20);
    return static_cast<std::uint64_t>(std::clamp(k, 0ll, (1ll << 21) - 1));
  };
  return (q(p.x) << 42) | (q(p.y) << 21) | q(p.z);
}

}  // namespace

// Full thickness as a fraction of the chord; the lower face is negative, so subtracting adds the
// two halves.
float AircraftMeshBuilder::airfoilThickness(Airfoil airfoil, float x, float t) {
  const auto [upper, lower] = airfoilFaces(airfoil, x, t);
  return upper - lower;
}

// Sums the signed tetrahedra between the origin and each triangle; the triple product is six times
// a tetrahedron's volume. The result is positive when a closed mesh is wound with cross(b - a, c -
// a) pointing outward. An open mesh gives a value that depends on where the origin lies.
float AircraftMeshBuilder::signedVolume(const eng::MeshData& mesh) {
  double v = 0.0;
  for (const auto& sub : mesh.subMeshes)
    for (std::size_t i = 0; i + 2 < sub.size(); i += 3) {
      const Vector3& a = mesh.positions[sub[i]];
      const Vector3& b = mesh.positions[sub[i + 1]];
      const Vector3& c = mesh.positions[sub[i + 2]];
      v += static_cast<double>(Vector3::dot(a, Vector3::cross(b, c)));
    }
  return static_cast<float>(v / 6.0);
}

// Normals take the rotation but not the offset, which is enough because no scaling is involved.
void AircraftMeshBuilder::transform(eng::MeshData& mesh, const eng::Quaternion& rotation, const Vector3& offset) {
  for (Vector3& p : mesh.positions) p = rotation * p + offset;
  for (Vector3& n : mesh.normals) n = rotation * n;
}

// Flips every triangle from firstIndex to the end of the list if their volume is negative. It
// decides for the piece as a whole, so the triangles must already be wound consistently, and at
// least one must exist. Call it before the next piece is added.
void AircraftMeshBuilder::orientPiece(std::size_t firstIndex) {
  auto& tris = triangles(mesh_);
  double v = 0.0;
  // Relative to the piece's first point, so a piece far from the origin keeps its precision.
  const Vector3 o = mesh_.positions[tris[firstIndex]];
  for (std::size_t i = firstIndex; i + 2 < tris.size(); i += 3) {
    const Vector3 a = mesh_.positions[tris[i]] - o;
    const Vector3 b = mesh_.positions[tris[i + 1]] - o;
    const Vector3 c = mesh_.positions[tris[i + 2]] - o;
    v += static_cast<double>(Vector3::dot(a, Vector3::cross(b, c)));
  }
  if (v < 0.0)
    for (std::size_t i = firstIndex; i + 2 < tris.size(); i += 3) std::swap(tris[i + 1], tris[i + 2]);
}

// Expects rows * cols positions and uvs, row by row. Neighbouring rows and columns are joined, but
// the last column is not joined to the first, so a closed outline must repeat its starting point.
void AircraftMeshBuilder::addGrid(const Grid& g) {
  if (g.rows < 2 || g.cols < 2) return;
  const auto base = static_cast<std::uint32_t>(mesh_.positions.size());
  auto& tris = triangles(mesh_);
  const std::size_t first = tris.size();
  mesh_.positions.insert(mesh_.positions.end(), g.positions.begin(), g.positions.end());
  mesh_.uv.insert(mesh_.uv.end(), g.uv.begin(), g.uv.end());
  auto at = [&](int r, int c) { return base + static_cast<std::uint32_t>(r * g.cols + c); };
  for (int r = 0; r + 1 < g.rows; ++r)
    for (int c = 0; c + 1 < g.cols; ++c) {
      const std::uint32_t a = at(r, c), b = at(r, c + 1), d = at(r + 1, c), e = at(r + 1, c + 1);
      // Both halves of the quad wind the same way, as orientPiece requires. Where a row collapses
      // to a point, one half has no area and adds nothing to the volume or the normals.
      tris.insert(tris.end(), {a, d, b, b, d, e});
    }
  orientPiece(first);

  // Area-weighted face normals, summed over every point sharing a position: points are grouped by
  // sorting their keys, and each gets its group's slot.
  const std::size_t count = g.positions.size();
  // Sorting puts equal keys side by side, so a group number rises only when the key changes. Keys
  // 7, 7, 9 give groups 0, 0, 1, and groups + 1 sums are needed.
  std::vector<std::pair<std::uint64_t, std::uint32_t>> keys(count);
  for (std::size_t i = 0; i < count; ++i) keys[i] = {keyOf(g.positions[i]), static_cast<std::uint32_t>(i)};
  std::sort(keys.begin(), keys.end());
  std::vector<std::uint32_t> group(count);
  std::uint32_t groups = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0 && keys[i].first != keys[i - 1].first) ++groups;
    group[keys[i].second] = groups;
  }
  std::vector<Vector3> sums(groups + 1);
  for (std::size_t i = first; i + 2 < tris.size(); i += 3) {
    const Vector3& a = mesh_.positions[tris[i]];
    const Vector3& b = mesh_.positions[tris[i + 1]];
    const Vector3& c = mesh_.positions[tris[i + 2]];
    // Left unnormalized: its length is twice the triangle's area, which provides the weighting.
    // This must follow orientPiece, or the normals could point inward.
    const Vector3 n = Vector3::cross(b - a, c - a);
    for (int k = 0; k < 3; ++k) sums[group[tris[i + static_cast<std::size_t>(k)] - base]] += n;
  }
  Vector3 centroid;
  for (const Vector3& p : g.positions) centroid += p;
  centroid /= static_cast<float>(count);
  // Pads with default normals if earlier vertices lack them, so the new ones line up with their
  // positions.
  mesh_.normals.resize(base);
  for (std::size_t i = 0; i < count; ++i) {
    Vector3 n = sums[group[i]].normalized();
    // A sum can vanish when the surrounding triangles have no area or opposite faces cancel. The
    // direction away from the centroid stands in, and up serves for a point at the centroid
    // itself.
    if (n == Vector3::zero()) n = (g.positions[i] - centroid).normalized();
    if (n == Vector3::zero()) n = Vector3::up();
    mesh_.normals.push_back(n);
  }
}

// Skins the sections in order and closes each end that isn't already a point. Section u is
// expected to run from 0 to 1.
void AircraftMeshBuilder::addLoft(const std::vector<LoftSection>& input, int ringSegments, float capU) {
  if (input.size() < 2) return;
  const int n = std::max(3, ringSegments);
  std::vector<LoftSection> s;
  s.reserve(input.size() + 2);
  // Shrinks an end section to its centre, so the strip between the two forms the cap.
  auto closed = [](LoftSection end, float u) {
    end.halfWidth = end.top = end.bottom = 0.0f;
    end.u = u;
    return end;
  };
  const bool openFront = !isPoint(input.front());
  const bool openBack = !isPoint(input.back());
  // Reserves a share of u for each cap. With capU = 0.1 and both ends open, u = 0.25 maps to 0.1 +
  // 0.8 * 0.25 = 0.3; a pointed end gives up no space.
  const float lo = openFront ? capU : 0.0f;
  const float hi = openBack ? 1.0f - capU : 1.0f;
  if (openFront) s.push_back(closed(input.front(), 0.0f));
  for (LoftSection sec : input) {
    sec.u = lo + (hi - lo) * sec.u;
    s.push_back(sec);
  }
  if (openBack) s.push_back(closed(input.back(), 1.0f));

  Grid g;
  g.rows = static_cast<int>(s.size());
  // The extra column returns to the bottom centre line with v = 1, so the texture doesn't run
  // backward across the seam.
  g.cols = n + 1;
  for (const LoftSection& sec : s)
    for (int j = 0; j <= n; ++j) {
      const float v = static_cast<float>(j) / static_cast<float>(n);
      g.positions.push_back(ringPoint(sec, v * 2.0f * eng::math::kPi));
      g.uv.emplace_back(sec.u, v);
    }
  addGrid(g);
}

// Skins airfoil stations from one end of the span to the other. Unlike addLoft it always caps both
// ends.
void AircraftMeshBuilder::addPanel(const std::vector<PanelStation>& input, Airfoil airfoil, float capU) {
  if (input.size() < 2) return;
  std::vector<PanelStation> s;
  s.reserve(input.size() + 2);
  // Zero thickness flattens the outline onto the chord line but keeps its length, so the cap is a
  // flat rib.
  auto cap = [](PanelStation end, float u) {
    end.thickness = 0.0f;
    end.u = u;
    return end;
  };
  s.push_back(cap(input.front(), 0.0f));
  for (PanelStation st : input) {
    st.u = capU + (1.0f - 2.0f * capU) * st.u;
    s.push_back(st);
  }
  s.push_back(cap(input.back(), 1.0f));

  const std::vector<float>& samples = chordSamples(airfoil);
  const int k = static_cast<int>(samples.size()) - 1;
  Grid g;
  g.rows = static_cast<int>(s.size());
  // k + 1 lower points, k upper points and one closing point; the smooth sections have k = 6 and
  // so 14 columns.
  g.cols = 2 * k + 2;
  for (const PanelStation& st : s) {
    auto point = [&](float c, bool upper) {
      // The samples are squeezed into the front part of the chord while the profile is still
      // evaluated on the full chord. With chordFraction = 0.75 the last sample is at x = 0.75,
      // where the section is still thick, so the panel ends in a blunt face.
      const float x = c * st.chordFraction;
      const auto [yu, yl] = airfoilFaces(airfoil, x, st.thickness);
      return st.leadingEdge + st.chordDir * (x * st.chord) + st.up * ((upper ? yu : yl) * st.chord);
    };
    for (int j = 0; j <= k; ++j) {  // lower face, trailing edge to leading edge
      const float c = samples[static_cast<std::size_t>(j)];
      g.positions.push_back(point(c, false));
      // The lower face fills v from 0 to 0.49, the upper from 0.49 to 0.98, and the rear face the
      // remainder. The leading-edge point is shared by both faces and emitted once.
      g.uv.emplace_back(st.u, 0.49f * (1.0f - c));
    }
    for (int j = k - 1; j >= 0; --j) {  // upper face, back to the trailing edge
      const float c = samples[static_cast<std::size_t>(j)];
      g.positions.push_back(point(c, true));
      g.uv.emplace_back(st.u, 0.49f + 0.49f * c);
    }
    g.positions.push_back(point(1.0f, false));  // across a blunt trailing edge
    g.uv.emplace_back(st.u, 1.0f);
  }
  addGrid(g);
}

// Adds a box from a to b with flat-shaded faces; ends less than a micrometre apart add nothing.
// For a vertical strut, halfWidth runs along X and halfDepth along Z.
void AircraftMeshBuilder::addStrut(const Vector3& a, const Vector3& b, float halfWidth, float halfDepth) {
  const Vector3 along = b - a;
  if (along.sqrMagnitude() < 1e-12f) return;
  const Vector3 axis = along.normalized();
  Vector3 side = Vector3::cross(Vector3::forward(), axis);
  // A strut nearly parallel to Z has no usable cross product with forward, so up takes over as the
  // reference.
  if (side.sqrMagnitude() < 1e-6f) side = Vector3::cross(Vector3::up(), axis);
  side = side.normalized();
  const Vector3 depth = Vector3::cross(axis, side).normalized();
  const Vector3 corners[4] = {side * halfWidth + depth * halfDepth, side * -halfWidth + depth * halfDepth,
                              side * -halfWidth + depth * -halfDepth, side * halfWidth + depth * -halfDepth};
  auto& tris = triangles(mesh_);
  const std::size_t first = tris.size();
  // Each face gets its own four vertices, so no normal is shared across an edge.
  auto quad = [&](const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, Vector2 uv0) {
    const auto i = static_cast<std::uint32_t>(mesh_.positions.size());
    for (const Vector3& p : {p0, p1, p2, p3}) mesh_.positions.push_back(p);
    mesh_.uv.insert(mesh_.uv.end(),
                    {uv0, uv0 + Vector2(0.25f, 0.0f), uv0 + Vector2(0.25f, 1.0f), uv0 + Vector2(0.0f, 1.0f)});
    tris.insert(tris.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
  };
  for (int k = 0; k < 4; ++k) {
    const Vector3& c0 = corners[k];
    const Vector3& c1 = corners[(k + 1) % 4];
    quad(a + c0, a + c1, b + c1, b + c0, Vector2(0.25f * static_cast<float>(k), 0.0f));
  }
  quad(a + corners[0], a + corners[3], a + corners[2], a + corners[1], Vector2(0.0f, 0.0f));
  quad(b + corners[0], b + corners[1], b + corners[2], b + corners[3], Vector2(0.0f, 0.0f));
  // Each face is planar, but the caps were wound independently of the sides: orient each quad
  // against the strut's centre line instead of by volume.
  const Vector3 mid = (a + b) * 0.5f;
  for (std::size_t i = first; i + 5 < tris.size(); i += 6) {
    const Vector3& p0 = mesh_.positions[tris[i]];
    const Vector3 n = Vector3::cross(mesh_.positions[tris[i + 1]] - p0, mesh_.positions[tris[i + 2]] - p0);
    // The first and third corners are diagonal, so their midpoint is the face centre. It has to be
    // taken before the swap, which changes what index i + 2 refers to.
    const Vector3 faceCentre = (p0 + mesh_.positions[tris[i + 2]]) * 0.5f;
    if (Vector3::dot(n, faceCentre - mid) < 0.0f) {
      std::swap(tris[i + 1], tris[i + 2]);
      std::swap(tris[i + 4], tris[i + 5]);
    }
  }
  // Six faces of four vertices make the 24 just added. Earlier vertices are padded if needed, then
  // one normal per vertex is pushed in the order the quads were emitted.
  mesh_.normals.resize(mesh_.positions.size() - 24);
  for (std::size_t i = first; i + 5 < tris.size(); i += 6) {
    const Vector3& p0 = mesh_.positions[tris[i]];
    const Vector3 n = Vector3::cross(mesh_.positions[tris[i + 1]] - p0, mesh_.positions[tris[i + 2]] - p0).normalized();
    for (int k = 0; k < 4; ++k) mesh_.normals.push_back(n);
  }
}

void AircraftMeshBuilder::addTube(const Vector3& a, const Vector3& b, float radius, int segments) {
  const Vector3 along = b - a;
  const float length = along.magnitude();
  if (length < 1e-6f) return;
  // Lofted along +Z from the origin in a separate builder, then turned onto the real direction and
  // moved to a.
  AircraftMeshBuilder piece;
  LoftSection s0;
  s0.halfWidth = s0.top = s0.bottom = radius;
  LoftSection s1 = s0;
  s1.centre = Vector3(0.0f, 0.0f, length);
  s1.u = 1.0f;
  piece.addLoft({s0, s1}, segments, 0.1f);
  append(piece.mesh(), eng::Quaternion::fromToRotation(Vector3::forward(), along / length), a);
}

// Needs a nonzero normal and at least three segments to enclose any area.
void AircraftMeshBuilder::addDisc(const Vector3& centre, const Vector3& normal, float radius, int segments) {
  const Vector3 n = normal.normalized();
  const Vector3 e1 = Vector3::anyPerpendicular(n);
  const Vector3 e2 = Vector3::cross(n, e1);
  auto& tris = triangles(mesh_);
  mesh_.normals.resize(mesh_.positions.size());
  // Each side has its own vertices because the normals are opposite; the reversed winding keeps
  // both sides visible under back-face culling.
  for (float face : {1.0f, -1.0f}) {
    const auto c = static_cast<std::uint32_t>(mesh_.positions.size());
    mesh_.positions.push_back(centre);
    mesh_.normals.push_back(n * face);
    mesh_.uv.emplace_back(0.5f, 0.5f);
    for (int k = 0; k < segments; ++k) {
      const float phi = 2.0f * eng::math::kPi * static_cast<float>(k) / static_cast<float>(segments);
      const float cx = std::cos(phi), sy = std::sin(phi);
      mesh_.positions.push_back(centre + (e1 * cx + e2 * sy) * radius);
      mesh_.normals.push_back(n * face);
      mesh_.uv.emplace_back(0.5f + 0.5f * cx, 0.5f + 0.5f * sy);
    }
    for (int k = 0; k < segments; ++k) {
      const std::uint32_t p = c + 1 + static_cast<std::uint32_t>(k);
      // The modulo joins the last rim point to the first: with 12 segments, k = 11 pairs with rim
      // point 0.
      const std::uint32_t q = c + 1 + static_cast<std::uint32_t>((k + 1) % segments);
      // cross(e1, e2) = n: (centre, p, q) faces +n.
      if (face > 0.0f)
        tris.insert(tris.end(), {c, p, q});
      else
        tris.insert(tris.end(), {c, q, p});
    }
  }
}

// Merges all submeshes of the piece into the first one here, so its submesh division is lost.
// Normals or uvs whose count doesn't match the positions are replaced by up and zero. The piece
// must not be this builder's own mesh, since a vector can't insert its own range.
void AircraftMeshBuilder::append(const eng::MeshData& piece) {
  const auto base = static_cast<std::uint32_t>(mesh_.positions.size());
  mesh_.positions.insert(mesh_.positions.end(), piece.positions.begin(), piece.positions.end());
  mesh_.normals.resize(base);
  if (piece.normals.size() == piece.positions.size())
    mesh_.normals.insert(mesh_.normals.end(), piece.normals.begin(), piece.normals.end());
  else
    mesh_.normals.resize(mesh_.positions.size(), Vector3::up());
  mesh_.uv.resize(base);
  if (piece.uv.size() == piece.positions.size())
    mesh_.uv.insert(mesh_.uv.end(), piece.uv.begin(), piece.uv.end());
  else
    mesh_.uv.resize(mesh_.positions.size(), Vector2::zero());
  auto& tris = triangles(mesh_);
  for (const auto& sub : piece.subMeshes)
    for (std::uint32_t i : sub) tris.push_back(base + i);
}

void AircraftMeshBuilder::append(const eng::MeshData& piece, const eng::Quaternion& rotation, const Vector3& offset) {
  // Works on a copy, so the caller's piece keeps its placement and can be appended again
  // elsewhere.
  eng::MeshData moved = piece;
  transform(moved, rotation, offset);
  append(moved);
}

}  // namespace content

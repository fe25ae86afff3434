/*
 * Builds single shapes and measures the finished meshes. Signed volume shows at once that a shape
 * has the right size and that its triangles face outward, since inverted winding turns the sign. A
 * shared helper then compares winding with the stored normals, and the texture coordinates serve
 * to find known points on a section. Each shape gets its own builder, so a measured volume belongs
 * to that shape alone.
 */
#include "content/aircraft/AircraftMeshBuilder.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Math.h"

namespace {

using content::AircraftMeshBuilder;
using eng::Vector3;
using Airfoil = AircraftMeshBuilder::Airfoil;

constexpr float kPi = eng::math::kPi;

// A circular section: half width, top and bottom are all the radius. A radius of 0 shrinks the
// ring to a point, which gives a loft a pointed end.
AircraftMeshBuilder::LoftSection ring(float z, float radius, float u) {
  AircraftMeshBuilder::LoftSection s;
  s.centre = Vector3(0, 0, z);
  s.halfWidth = s.top = s.bottom = radius;
  s.u = u;
  return s;
}

// Each triangle's winding (read the way MeshData::recalculateNormals reads it) agrees with the
// normals the builder gave its corners.
void expectWindingMatchesNormals(const eng::MeshData& m) {
  int agree = 0, total = 0;
  const auto& t = m.subMeshes.front();
  for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
    const Vector3 a = m.positions[t[i]];
    const Vector3 n = Vector3::cross(m.positions[t[i + 1]] - a, m.positions[t[i + 2]] - a);
    // A triangle with no area has no direction to compare. Its dot product would be about 0 and
    // count as a disagreement, so it is left out of both counters.
    if (n.magnitude() < 1e-9f) continue;
    ++total;
    // The sum of the three corner normals stands for the face, so one smoothed corner does not
    // decide alone. A sum at right angles to the face gives 0 and fails.
    agree += Vector3::dot(n, m.normals[t[i]] + m.normals[t[i + 1]] + m.normals[t[i + 2]]) > 0.0f;
  }
  // Without this an empty mesh would pass, as 0 equals 0.
  EXPECT_GT(total, 0);
  EXPECT_EQ(agree, total);
}

TEST(AircraftMeshBuilderTest, LoftIsAClosedOutwardBody) {
  AircraftMeshBuilder b;
  b.addLoft({ring(0.5f, 0.1f, 0.0f), ring(-0.5f, 0.1f, 1.0f)}, 32);
  const eng::MeshData& m = b.mesh();
  ASSERT_TRUE(m.isValid());
  // A 32-sided prism of circumradius 0.1 and length 1, with its ends closed.
  const float prism = 16.0f * 0.01f * std::sin(2.0f * kPi / 32.0f);
  // A regular n-gon has area n/2 * r^2 * sin(2*pi/n), here 0.16 * 0.1951 = 0.03121. A true circle
  // would give 0.03142, which the tolerance of 0.0001 already rejects.
  EXPECT_NEAR(AircraftMeshBuilder::signedVolume(m), prism, 1e-4f);
  for (std::size_t i = 0; i < m.positions.size(); ++i) {
    const Vector3 p = m.positions[i];
    const Vector3 radial(p.x, p.y, 0.0f);
    if (std::fabs(std::fabs(p.z) - 0.5f) > 1e-5f) {
      EXPECT_GT(Vector3::dot(m.normals[i], radial), 0.0f) << i;
    }
    EXPECT_GE(m.uv[i].x, 0.0f);
    EXPECT_LE(m.uv[i].x, 1.0f);
  }
  expectWindingMatchesNormals(m);
}

TEST(AircraftMeshBuilderTest, LoftRingStartsAtTheBottomAndRunsThroughTheRightSide) {
  AircraftMeshBuilder b;
  auto s = ring(0.0f, 0.2f, 0.5f);
  s.top = 0.3f;
  s.bottom = 0.1f;
  // The middle ring has a different height above and below the axis, so top and bottom cannot be
  // confused. The end rings are points at z = 0.2 and -0.2, so the z test in the loop keeps the
  // middle ring only.
  b.addLoft({ring(0.2f, 0.0f, 0.0f), s, ring(-0.2f, 0.0f, 1.0f)}, 8);
  const eng::MeshData& m = b.mesh();
  for (std::size_t i = 0; i < m.positions.size(); ++i) {
    if (std::fabs(m.positions[i].z) > 1e-6f) continue;
    const float v = m.uv[i].y;
    const Vector3 p = m.positions[i];
    // The ring closes on itself: v = 0 and v = 1 are both the bottom point. Between them v passes
    // the right side at 0.25, the top at 0.5 and the left side at 0.75.
    if (std::fabs(v) < 1e-6f || std::fabs(v - 1.0f) < 1e-6f) {
      EXPECT_NEAR(p.y, -0.1f, 1e-6f);
    }
    if (std::fabs(v - 0.25f) < 1e-6f) {
      EXPECT_NEAR(p.x, 0.2f, 1e-6f);
    }
    if (std::fabs(v - 0.5f) < 1e-6f) {
      EXPECT_NEAR(p.y, 0.3f, 1e-6f);
    }
    if (std::fabs(v - 0.75f) < 1e-6f) {
      EXPECT_NEAR(p.x, -0.2f, 1e-6f);
    }
  }
}

TEST(AircraftMeshBuilderTest, PanelHasTheAirfoilsThicknessAndFaces) {
  struct Case {
    Airfoil airfoil;
    Vector3 up;
  };
  const Case cases[] = {{Airfoil::Symmetric, {0, 1, 0}},
                        {Airfoil::FlatBottom, {0, 1, 0}},
                        {Airfoil::FlatPlate, {0, 1, 0}},
                        {Airfoil::Symmetric, {-1, 0, 0}}};
  for (const Case& c : cases) {
    // The span is at right angles to both up and the aft direction, -z. Up = +y gives a span along
    // -x; up = -x, as on a fin, gives one along -y.
    const Vector3 span = Vector3::cross(c.up, Vector3(0, 0, -1)).normalized();
    AircraftMeshBuilder::PanelStation root;
    root.leadingEdge = Vector3::zero();
    root.up = c.up;
    root.chord = 0.3f;
    root.thickness = 0.12f;
    AircraftMeshBuilder::PanelStation tip = root;
    tip.leadingEdge = span * 0.8f;
    tip.u = 1.0f;
    AircraftMeshBuilder b;
    b.addPanel({root, tip}, c.airfoil);
    const eng::MeshData& m = b.mesh();
    ASSERT_TRUE(m.isValid());
    EXPECT_GT(AircraftMeshBuilder::signedVolume(m), 0.0f);
    float lo = 0, hi = 0;
    for (std::size_t i = 0; i < m.positions.size(); ++i) {
      // Height is measured along the panel's own up, from the plane through the leading edges, so
      // the same limits serve the upright panel too.
      const float h = Vector3::dot(m.positions[i], c.up);
      lo = std::min(lo, h);
      hi = std::max(hi, h);
      // v below 0.49 is the lower face, up to 0.98 the upper one.
      if (m.uv[i].y > 0.02f && m.uv[i].y < 0.47f) {
        EXPECT_LE(h, 1e-6f);
      }
      if (m.uv[i].y > 0.51f && m.uv[i].y < 0.96f) {
        EXPECT_GE(h, -1e-6f);
      }
    }
    // Thickness is a fraction of the chord: 0.12 * 0.3 = 0.036 in length units, accepted within 10
    // %.
    EXPECT_NEAR(hi - lo, 0.12f * 0.3f, 0.1f * 0.036f);
    expectWindingMatchesNormals(m);
  }
}

TEST(AircraftMeshBuilderTest, CutPanelEndsInABluntFace) {
  AircraftMeshBuilder::PanelStation root;
  root.chord = 0.2f;
  root.thickness = 0.12f;
  root.chordFraction = 0.75f;
  AircraftMeshBuilder::PanelStation tip = root;
  tip.leadingEdge = Vector3(0.5f, 0, 0);
  tip.u = 1.0f;
  AircraftMeshBuilder b;
  b.addPanel({root, tip}, Airfoil::Symmetric);
  float aft = 0.0f;
  for (const Vector3& p : b.mesh().positions) aft = std::min(aft, p.z);
  // The chord runs from the leading edge towards -z, so the smallest z is the cut: 0.75 * 0.2 =
  // 0.15 behind the leading edge.
  EXPECT_NEAR(aft, -0.15f, 1e-5f);
  EXPECT_GT(AircraftMeshBuilder::signedVolume(b.mesh()), 0.0f);
  // Full thickness at the hinge: the NACA section is still about 60 % of its thickness there.
  EXPECT_NEAR(AircraftMeshBuilder::airfoilThickness(Airfoil::Symmetric, 0.75f, 0.12f), 0.12f * 0.52f, 0.01f);
  // The section is thickest near 30 % of the chord, where the result must be the full 0.12, again
  // as a fraction of the chord.
  EXPECT_NEAR(AircraftMeshBuilder::airfoilThickness(Airfoil::Symmetric, 0.3f, 0.12f), 0.12f, 0.002f);
}

TEST(AircraftMeshBuilderTest, TubesStrutsAndDiscs) {
  AircraftMeshBuilder tube;
  tube.addTube(Vector3(0, 0, 0), Vector3(0.3f, 0.4f, 0), 0.05f, 24);
  // The slanted axis is a 3-4-5 triangle of length 0.5. The volume is 12 * 0.0025 * sin(15
  // degrees) * 0.5, about 0.00388.
  const float prism = 12.0f * 0.0025f * std::sin(2.0f * kPi / 24.0f) * 0.5f;
  EXPECT_NEAR(AircraftMeshBuilder::signedVolume(tube.mesh()), prism, 1e-5f);

  AircraftMeshBuilder strut;
  strut.addStrut(Vector3(0, 0, 0), Vector3(0, 1, 0), 0.02f, 0.01f);
  // The two sizes are half extents: the box is 0.04 by 0.02 and 1 long, so its volume is 0.0008.
  EXPECT_NEAR(AircraftMeshBuilder::signedVolume(strut.mesh()), 1.0f * 0.04f * 0.02f, 1e-6f);
  expectWindingMatchesNormals(strut.mesh());

  AircraftMeshBuilder disc;
  disc.addDisc(Vector3(0, 0, 1), Vector3(0, 0, 1), 0.5f, 16);
  const eng::MeshData& d = disc.mesh();
  int front = 0, back = 0;
  // The disc has two faces with separate vertices. Any normal that does not point along +z counts
  // as back, so equal counts mean each front vertex has a partner.
  for (const Vector3& n : d.normals) (n.z > 0.99f ? front : back)++;
  EXPECT_EQ(front, back);
  expectWindingMatchesNormals(d);
  for (const Vector3& p : d.positions) EXPECT_LE(Vector3::distance(p, Vector3(0, 0, 1)), 0.5f + 1e-6f);
}

}  // namespace

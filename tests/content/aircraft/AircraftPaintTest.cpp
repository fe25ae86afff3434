/*
 * Checks the generated paint of aircraft against what their records ask for: region layout,
 * insignia, colour schemes, hinge continuity and the ground shadow. The record table is loaded
 * once for the suite, and `paint` turns a key into a record, its geometry and then a paint built
 * from both. Tests find colours in two ways: `texelNear` goes from a model point through the
 * nearest vertex's uv to a texel, while `dominant` counts texels over a part's atlas region. The
 * first way proves that mesh, uv and texture agree, not just that the pixels were drawn.
 */
#include "content/aircraft/AircraftPaint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

namespace {

using content::AircraftGeometry;
using content::AircraftMaterialSlot;
using content::AircraftPaint;
using content::AircraftPart;
using content::AircraftPartKind;
using content::AircraftRecord;
using eng::Color32;
using eng::Vector3;
using Insignia = AircraftPaint::Insignia;

// `spec` is borrowed from the table lookup and is not deleted here, so a `Painted` is for use
// inside a test, while the suite's table is alive.
struct Painted {
  const AircraftRecord* spec;
  AircraftGeometry geometry;
  AircraftPaint paint;
};

class AircraftPaintTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Loaded once for the suite and held by pointer, because suite set-up is static and has to run
    // before the table can exist.
    table_ = new std::vector<AircraftRecord>(
        content::loadAircraftTable(std::filesystem::path(BALSA_SOURCE_DATA_DIR) / "aircraft.json"));
  }
  static void TearDownTestSuite() { delete table_; }

  static Painted paint(const std::string& key) {
    const AircraftRecord* s = content::findAircraftRecord(*table_, key);
    // Throwing makes a mistyped key fail its test with the key in the message; the next line would
    // otherwise dereference null.
    if (!s) throw std::runtime_error("no aircraft " + key);
    AircraftGeometry g = AircraftGeometry::build(*s);
    // The paint reads the geometry, so it has to be built before `g` is moved into the result.
    AircraftPaint p(*s, g);
    return {s, std::move(g), std::move(p)};
  }

  static std::vector<AircraftRecord>* table_;
};

std::vector<AircraftRecord>* AircraftPaintTest::table_ = nullptr;

// Sum of the channel differences, from 0 to 765, with alpha left out. For example (10, 20, 30) and
// (13, 18, 30) are 3 + 2 + 0 = 5 apart.
int distance(Color32 a, Color32 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

Color32 texel(const AircraftPaint& p, eng::Vector2 uv) {
  const auto& t = *p.texture();
  // The cast truncates, so a uv picks the pixel it falls inside: at width 512, u = 0.5 gives
  // column 256.
  return t.getPixel32(static_cast<int>(uv.x * static_cast<float>(t.width())),
                      static_cast<int>(uv.y * static_cast<float>(t.height())));
}

// The texel under the vertex of `part` nearest to a model point, among vertices facing `facing`.
Color32 texelNear(const Painted& a, const char* part, const Vector3& point, const Vector3& facing,
                  float* gap = nullptr) {
  const AircraftPart* p = a.geometry.part(part);
  // An ASSERT cannot be used in a function that returns a value, so the failure is recorded here
  // and the next line leaves before the null part is used.
  EXPECT_NE(p, nullptr) << part;
  if (!p) return {};
  // If no vertex faces the right way, this value is handed back as the gap and the colour means
  // nothing. Callers that may meet this must look at the gap before the colour.
  float best = 1e9f;
  eng::Vector2 uv;
  const auto q = a.geometry.modelRotation(*p);
  for (std::size_t i = 0; i < p->mesh.positions.size(); ++i) {
    // Normals are turned into model space to match `facing`. With unit vectors, 0.7 keeps those
    // within about 45 degrees, which separates the top of a thin wing from its underside although
    // both lie near the same point.
    if (Vector3::dot(q * p->mesh.normals[i], facing) < 0.7f) continue;
    const float d = Vector3::distance(a.geometry.toModel(*p, p->mesh.positions[i]), point);
    if (d < best) {
      best = d;
      uv = p->mesh.uv[i];
    }
  }
  if (gap) *gap = best;
  return texel(a.paint, uv);
}

// The colour most texels of a part's region have.
Color32 dominant(const Painted& a, const char* part) {
  const auto region = a.paint.uvRegion(part);
  EXPECT_TRUE(region.has_value()) << part;
  std::map<std::uint32_t, int> counts;
  const auto& t = *a.paint.texture();
  // Region bounds are fractions of the texture, so 512 must match its size. The end is exclusive:
  // bounds of 0.25 and 0.5 cover rows 128 to 255.
  for (int y = static_cast<int>(region->yMin() * 512); y < static_cast<int>(region->yMax() * 512); ++y)
    for (int x = static_cast<int>(region->xMin() * 512); x < static_cast<int>(region->xMax() * 512); ++x) {
      const Color32 c = t.getPixel32(x, y);
      // Packed into one integer to serve as a map key: (0x4A, 0x5A, 0x3A) becomes 0x4A5A3A. Alpha
      // is dropped and comes back as 255 in the result.
      ++counts[(static_cast<std::uint32_t>(c.r) << 16) | (static_cast<std::uint32_t>(c.g) << 8) | c.b];
    }
  std::uint32_t best = 0;
  int most = 0;
  // The map runs in ascending order and the comparison is strict, so on a tie the smallest packed
  // colour wins and the result is repeatable.
  for (const auto& [c, n] : counts)
    if (n > most) {
      most = n;
      best = c;
    }
  return {static_cast<std::uint8_t>(best >> 16), static_cast<std::uint8_t>(best >> 8), static_cast<std::uint8_t>(best),
          255};
}

TEST_F(AircraftPaintTest, TextureIsASquareOpaqueRgba8SharedByThePaintParts) {
  const Painted a = paint("ailerontrainner");
  const auto& t = *a.paint.texture();
  EXPECT_EQ(t.width(), 512);
  EXPECT_EQ(t.height(), 512);
  // ASSERT stops at the first bad pixel; EXPECT could report up to 262144 of them.
  for (const Color32 c : t.getPixels32()) ASSERT_EQ(c.a, 255);
  for (const AircraftPart& p : a.geometry.parts()) {
    const auto region = a.paint.uvRegion(p.name);
    // Checked both ways: paint parts must have a region and parts of other materials must have
    // none.
    EXPECT_EQ(region.has_value(), p.material == AircraftMaterialSlot::Paint) << p.name;
    if (region) {
      EXPECT_EQ(*region, *a.geometry.atlas().region(p.name)) << p.name;
    }
  }
  EXPECT_FALSE(a.paint.uvRegion("NoSuchPart").has_value());
}

TEST_F(AircraftPaintTest, MarkingsPlaceTheirInsignia) {
  struct Case {
    const char* key;
    std::map<Insignia, int> expected;
  };
  // The counts are compared as whole maps, so a surplus insignia fails just as a missing one does,
  // and `{}` demands no decals at all.
  const Case cases[] = {
      {"spitfire", {{Insignia::Roundel, 4}, {Insignia::FinFlash, 2}}},
      {"p51", {{Insignia::StarAndBars, 4}}},
      {"f14", {{Insignia::StarAndBars, 4}}},
      {"henschelhs132jet", {{Insignia::Balkenkreuz, 6}}},
      {"fokkerdr1", {{Insignia::IronCross, 8}}},
      {"a6zero", {{Insignia::Disc, 6}}},
      {"mig15", {{Insignia::RedStar, 6}}},
      {"jf17thunder", {{Insignia::Crescent, 4}}},
      {"geebeer2", {{Insignia::RaceNumber, 2}}},
      {"a380", {{Insignia::TailLogo, 2}}},
      {"votec351", {}},
      {"hu16b", {}},
  };
  for (const Case& c : cases) {
    const Painted a = paint(c.key);
    std::map<Insignia, int> found;
    for (const auto& d : a.paint.decals()) {
      ++found[d.insignia];
      // `normal` and `up` must form a unit, perpendicular frame. The next test also passes
      // `normal` as a facing, where the 0.7 limit relies on unit length.
      EXPECT_NEAR(d.normal.magnitude(), 1.0f, 1e-4f);
      EXPECT_NEAR(Vector3::dot(d.normal, d.up), 0.0f, 1e-4f);
      EXPECT_GT(d.radius, 0.0f);
    }
    EXPECT_EQ(found, c.expected) << c.key;
  }
}

// The texel at the middle of each insignia has the insignia's centre colour.
TEST_F(AircraftPaintTest, InsigniaAreInTheTextureWhereThePartsMapThem) {
  for (const char* key :
       {"spitfire", "f14", "henschelhs132jet", "a6zero", "mig15", "geebeer2", "a380", "spaceshuttle"}) {
    const Painted a = paint(key);
    ASSERT_FALSE(a.paint.decals().empty()) << key;
    for (const auto& d : a.paint.decals()) {
      const char* part = nullptr;
      std::vector<std::string> candidates;
      // A decal names a kind of place, not a part, so both wings may be candidates; the one with
      // the closest vertex is then taken as its carrier.
      for (const AircraftPart& p : a.geometry.parts()) {
        const bool wing = d.place == AircraftPaint::Place::Wing && p.kind == AircraftPartKind::Wing;
        const bool body = d.place == AircraftPaint::Place::Fuselage && p.kind == AircraftPartKind::Fuselage;
        const bool fin = d.place == AircraftPaint::Place::Fin && p.kind == AircraftPartKind::VerticalTail;
        if (wing || body || fin) candidates.push_back(p.name);
      }
      // Same start value as in `texelNear`, so a part without a facing vertex cannot win. If no
      // candidate wins, `part` stays null and the assertion below fails.
      float bestGap = 1e9f;
      Color32 seen;
      for (const std::string& c : candidates) {
        float gap = 0.0f;
        const Color32 col = texelNear(a, c.c_str(), d.centre, d.normal, &gap);
        if (gap < bestGap) {
          bestGap = gap;
          seen = col;
          part = c.c_str();
        }
      }
      ASSERT_NE(part, nullptr) << key;
      // A vertex close enough to the centre to land inside the insignia's middle.
      if (bestGap > 0.25f * d.radius) continue;
      if (d.insignia == Insignia::FinFlash || d.insignia == Insignia::StarAndBars)
        continue;  // striped or starred middles
      // The tolerance is for the three channels together, for example 4 in each.
      EXPECT_LE(distance(seen, d.centreColour), 12) << key << " on " << part;
    }
  }
}

TEST_F(AircraftPaintTest, SchemesColourTheRightSurfaces) {
  // A plain trainer is mostly its primary colour.
  {
    const Painted a = paint("ailerontrainner");
    // Exact equality works because the most frequent colour is taken, so lines and markings do not
    // disturb it while they cover fewer texels than the base colour.
    EXPECT_EQ(dominant(a, "Fuselage"), a.spec->colors.primary);
    EXPECT_EQ(dominant(a, "WingL"), a.spec->colors.primary);
  }
  // An airliner's fin carries its livery colour.
  {
    const Painted a = paint("a380");
    EXPECT_EQ(dominant(a, "Fin"), a.spec->colors.secondary);
    EXPECT_EQ(dominant(a, "Fuselage"), a.spec->colors.primary);
  }
  // Camouflage on top, the second colour underneath.
  {
    const Painted a = paint("spitfire");
    const auto* wing = a.geometry.layout().surface("WingR");
    // Half the chord back from the leading edge, multiplied by the scale to go from layout to
    // model units. The downward facing passed below is what selects the underside.
    const Vector3 under =
        (wing->leadingEdgeAt(0.3f) + wing->chordDir * (0.5f * wing->chordAt(0.3f))) * a.geometry.scale();
    EXPECT_EQ(texelNear(a, "WingR", under, Vector3::down()), a.spec->colors.secondary);
  }
  // The shuttle's belly is black.
  {
    const Painted a = paint("spaceshuttle");
    const auto* wing = a.geometry.layout().surface("WingL");
    const Vector3 under =
        (wing->leadingEdgeAt(0.5f) + wing->chordDir * (0.5f * wing->chordAt(0.5f))) * a.geometry.scale();
    // The expected black comes from the record's secondary colour, not from a literal.
    EXPECT_EQ(texelNear(a, "WingL", under, Vector3::down()), a.spec->colors.secondary);
  }
  // Intake mouths are dark.
  {
    const Painted a = paint("f15");
    const AircraftPart* intake = a.geometry.part("IntakeR");
    ASSERT_NE(intake, nullptr);
    const Vector3 front = a.geometry.modelPosition(*intake);
    // Allows for slight shading: (18, 18, 20) is 15 away and passes.
    EXPECT_LT(distance(texelNear(a, "IntakeR", front, Vector3::forward()), Color32{13, 13, 15}), 20);
  }
}

// Patterns are laid on the model, so a control surface continues the colour of its wing at the hinge.
TEST_F(AircraftPaintTest, ControlSurfacesContinueTheirHostsPaint) {
  for (const char* key : {"votec351", "alleycat", "spitfire", "pittss2b"}) {
    const Painted a = paint(key);
    int compared = 0, same = 0;
    for (const AircraftPart& p : a.geometry.parts()) {
      if (p.kind != AircraftPartKind::Aileron && p.kind != AircraftPartKind::Elevator) continue;
      const AircraftPart* host = a.geometry.part(p.parent);
      const auto q = a.geometry.modelRotation(p);
      for (std::size_t i = 0; i < p.mesh.positions.size(); ++i) {
        const Vector3 at = a.geometry.toModel(p, p.mesh.positions[i]);
        const Vector3 n = q * p.mesh.normals[i];
        // Keeps vertices whose normal points mostly up or down and which lie near the hinge
        // height, taken as y = 0 in the part's own space. Limits follow the scale, so they suit
        // models of different sizes.
        if (std::fabs(n.y) < 0.8f || std::fabs(p.mesh.positions[i].y) > 0.01f * a.geometry.scale()) continue;
        // Distance from the part's local x axis, which serves as the hinge line. Farther back the
        // host has no neighbouring surface to compare with.
        if (std::hypot(p.mesh.positions[i].y, p.mesh.positions[i].z) > 0.015f * a.geometry.scale()) continue;
        float gap = 0.0f;
        const Color32 there = texelNear(a, host->name.c_str(), at, n, &gap);
        // Without a host vertex close by, the two colours would come from different spots of the
        // pattern.
        if (gap > 0.02f * a.geometry.scale()) continue;
        ++compared;
        same += distance(there, texel(a.paint, p.mesh.uv[i])) < 60;
      }
    }
    // Guards against an empty pass: with nothing compared, the next check would read 0 >= 0.
    EXPECT_GT(compared, 4) << key;
    // Four in five must match, rounded down: of 11 pairs, 88 / 10 gives 8.
    EXPECT_GE(same, compared * 8 / 10) << key;
  }
}

TEST_F(AircraftPaintTest, ShadowQuadFacesUpAndCoversTenUnits) {
  eng::MeshData quad = AircraftGeometry::shadowQuadMesh();
  ASSERT_TRUE(quad.isValid());
  EXPECT_EQ(quad.triangleCount(), 2u);
  EXPECT_EQ(quad.computeBounds().size(), Vector3(10, 0, 10));
  // Recomputed from the triangles, so the check below tests their winding and not normals stored
  // with the mesh.
  quad.recalculateNormals();
  for (const Vector3& n : quad.normals) EXPECT_EQ(n, Vector3::up());
}

// The shadow is the aircraft from above, laid out for a quad turned half a turn: the nose toward
// v = 0 and the right wing toward u = 0.
TEST_F(AircraftPaintTest, ShadowIsTheAircraftSeenFromAbove) {
  struct Case {
    const char* key;
    bool wingForward;  // of the centre of the painted parts
  };
  for (const Case& c : {Case{"spitfire", true}, Case{"longeze", false}}) {
    const Painted a = paint(c.key);
    const auto shadow = AircraftPaint::shadowTexture(a.geometry, 64);
    ASSERT_EQ(shadow->width(), 64);
    // Rows follow v, so y = 0 is the nose edge; column x mirrors column 63 - x.
    auto alpha = [&](int x, int y) { return shadow->getPixel32(x, y).a; };
    // The widest row is the wing's.
    int wingRow = 0, widest = 0;
    for (int y = 0; y < 64; ++y) {
      int n = 0;
      for (int x = 0; x < 64; ++x) n += alpha(x, y) > 60;
      if (n > widest) widest = n, wingRow = y;
    }
    EXPECT_GT(widest, 50) << c.key;
    // Rows below 32 are the nose half. The two cases have their wings on opposite sides of the
    // middle, so a shadow flipped end to end fails both.
    EXPECT_EQ(wingRow < 32, c.wingForward) << c.key;
    // Left and right alike; dark under the fuselage, clear off the tips at the nose.
    for (int y = 0; y < 64; y += 4)
      for (int x = 0; x < 32; x += 4) EXPECT_NEAR(alpha(x, y), alpha(63 - x, y), 40) << c.key << " " << x << "," << y;
    EXPECT_GT(alpha(32, 32), 150) << c.key;
    EXPECT_EQ(alpha(0, 0), 0) << c.key;
  }
}

TEST_F(AircraftPaintTest, PaintingIsDeterministic) {
  const Painted a = paint("xwing");
  // A second paint from the same record and geometry must match pixel for pixel, so painting may
  // not depend on unseeded randomness or on earlier paints.
  const AircraftPaint again(*a.spec, a.geometry);
  EXPECT_EQ(again.texture()->getPixels32(), a.paint.texture()->getPixels32());
}

}  // namespace

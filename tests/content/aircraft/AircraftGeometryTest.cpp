/*
 * Builds aircraft models from the records of aircraft.json and measures them: mesh validity, size,
 * part tree, hinges, landing gear, texture mapping and debris. The checks are plain functions that
 * take a record and the geometry built from it. The fleet tests run groups of them over the whole
 * table, and UnusualRecordsStillBuild runs a selection over altered copies of records. Tests of
 * named aircraft share the models cached by geometry(), while the fleet tests build their own, one
 * at a time.
 */
#include "content/aircraft/AircraftGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>

#include "content/aircraft/AircraftMeshBuilder.h"
#include "engine/core/Math.h"
#include "tests/content/aircraft/AircraftSilhouette.h"

namespace {

using content::AircraftGeometry;
using content::AircraftMaterialSlot;
using content::AircraftPart;
using content::AircraftPartKind;
using content::AircraftSide;
using content::AircraftRecord;
using eng::Quaternion;
using eng::Vector3;
using Kind = AircraftPartKind;

// Records are in metres and meshes in world units, so a length from a record is multiplied by this
// before it is compared with a mesh, and an area by its square.
constexpr float kScale = AircraftGeometry::kWorldUnitsPerMetre;

const std::vector<AircraftRecord>& table() {
  // Loaded on the first call and kept until the program ends, so references to its records stay
  // valid.
  static const std::vector<AircraftRecord> specs =
      content::loadAircraftTable(std::filesystem::path(BALSA_SOURCE_DATA_DIR) / "aircraft.json");
  return specs;
}

const AircraftRecord& spec(const std::string& key) {
  const AircraftRecord* s = content::findAircraftRecord(table(), key);
  // A mistyped key ends the test with its name in the message instead of a null dereference.
  if (!s) throw std::runtime_error("no aircraft " + key);
  return *s;
}

// Built on first use, once per test program.
const AircraftGeometry& geometry(const std::string& key) {
  // A std::map does not move its elements when it grows, so references returned earlier stay valid
  // while more aircraft are added.
  static std::map<std::string, AircraftGeometry> built;
  auto it = built.find(key);
  if (it == built.end()) it = built.emplace(key, AircraftGeometry::build(spec(key))).first;
  return it->second;
}

int count(const AircraftGeometry& g, Kind kind) { return static_cast<int>(g.partsOfKind(kind).size()); }

bool finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Signed volume has a meaning only for a closed surface, so discs and debris are kept out of that
// check.
bool closedPart(const AircraftPart& p) { return p.kind != Kind::PropellerDisc && p.kind != Kind::Debris; }

// Model-frame bounds of the parts of one kind.
eng::Bounds boundsOf(const AircraftGeometry& g, Kind kind) {
  // The bounds start inverted so that the first vertex sets both corners. For a kind without parts
  // they stay infinite, so ask only for kinds the model has.
  Vector3 lo = Vector3::positiveInfinity(), hi = Vector3::negativeInfinity();
  for (const AircraftPart* p : g.partsOfKind(kind))
    for (const Vector3& v : p->mesh.positions) {
      lo = Vector3::min(lo, g.toModel(*p, v));
      hi = Vector3::max(hi, g.toModel(*p, v));
    }
  return eng::Bounds::fromMinMax(lo, hi);
}

void expectEveryPartIsAValidFiniteMeshWithNormalsAndUvs(const AircraftRecord& s, const AircraftGeometry& g) {
  const std::string& key = s.key;
  std::set<std::string> names;
  // The set of names is shared by the parts and the debris, so a name may occur only once in both
  // together. The ASSERTs return from this lambda alone, so a bad part does not stop the ones
  // after it from being checked.
  auto check = [&](const AircraftPart& p) {
    const auto& m = p.mesh;
    EXPECT_TRUE(names.insert(p.name).second) << key << ": " << p.name << " twice";
    ASSERT_TRUE(m.isValid()) << key << " " << p.name;
    ASSERT_GT(m.triangleCount(), 0u) << key << " " << p.name;
    ASSERT_EQ(m.normals.size(), m.positions.size()) << key << " " << p.name;
    ASSERT_EQ(m.uv.size(), m.positions.size()) << key << " " << p.name;
    // Normals and texture coordinates are read with the position's index, which relies on the
    // equal sizes asserted above.
    for (std::size_t v = 0; v < m.positions.size(); ++v) {
      ASSERT_TRUE(finite(m.positions[v]) && finite(m.normals[v])) << key << " " << p.name;
      ASSERT_TRUE(std::isfinite(m.uv[v].x) && std::isfinite(m.uv[v].y)) << key << " " << p.name;
      ASSERT_NEAR(m.normals[v].magnitude(), 1.0f, 1e-3f) << key << " " << p.name;
    }
    ASSERT_TRUE(finite(p.localPosition)) << key << " " << p.name;
  };
  for (const AircraftPart& p : g.parts()) check(p);
  for (const AircraftPart& p : g.debris()) check(p);
}

void expectSpanAndLengthMatchTheRecord(const AircraftRecord& s, const AircraftGeometry& g) {
  const eng::Vector3 size = g.modelBounds().size();
  // Ratios give small and large aircraft the same relative tolerance: a 2 m span may measure 1.94
  // m to 2.06 m.
  EXPECT_NEAR(size.x / (s.wingspanM * kScale), 1.0f, 0.03f) << s.key;
  EXPECT_NEAR(size.z / (s.lengthM * kScale), 1.0f, 0.03f) << s.key;
  // Origin halfway from nose to tail.
  const eng::Bounds b = g.modelBounds();
  EXPECT_NEAR(b.center.z / (s.lengthM * kScale), 0.0f, 0.02f) << s.key;
}

TEST(AircraftGeometryTest, WorldUnitsFollowTheScale) {
  const AircraftRecord& s = spec("cessna");
  // Scale 1 gives a model in metres, the yardstick for the model at the default scale.
  const AircraftGeometry metres = AircraftGeometry::build(s, 1.0f);
  const AircraftGeometry& game = geometry("cessna");
  EXPECT_FLOAT_EQ(game.scale(), kScale);
  EXPECT_NEAR(game.modelBounds().size().x / metres.modelBounds().size().x, kScale, 1e-3f);
  const AircraftPart* wing = game.part("WingR");
  ASSERT_NE(wing, nullptr);
  EXPECT_NEAR(game.modelPosition(*wing).z, kScale * metres.modelPosition(*metres.part("WingR")).z, 1e-4f);
  EXPECT_NEAR(game.groundHeight(), kScale * metres.groundHeight(), 1e-4f);
}

// The fresh model is compared with the cached one part by part, so a build may depend on nothing
// but its record and scale, not on a counter or random state carried over from an earlier build.
TEST(AircraftGeometryTest, TheSameRecordBuildsTheSameModel) {
  const AircraftRecord& s = spec("p38j");
  const AircraftGeometry again = AircraftGeometry::build(s);
  const AircraftGeometry& first = geometry("p38j");
  ASSERT_EQ(again.parts().size(), first.parts().size());
  for (std::size_t i = 0; i < first.parts().size(); ++i) {
    EXPECT_EQ(again.parts()[i].name, first.parts()[i].name);
    EXPECT_EQ(again.parts()[i].mesh.positions, first.parts()[i].mesh.positions);
  }
}

void expectPartTreeHangsTogether(const AircraftRecord& s, const AircraftGeometry& g) {
  const std::string& key = s.key;
  ASSERT_FALSE(g.parts().empty());
  EXPECT_EQ(g.parts().front().name, "Fuselage") << key;
  EXPECT_TRUE(g.parts().front().parent.empty()) << key;
  std::set<std::string> seen;
  for (const AircraftPart& p : g.parts()) {
    // A parent must already have been seen, so the list can be turned into a tree in one pass from
    // front to back. A child listed before its parent, or a parent name that does not exist, fails
    // here.
    if (!p.parent.empty()) {
      EXPECT_TRUE(seen.count(p.parent)) << key << ": " << p.name << " before " << p.parent;
    }
    seen.insert(p.name);
  }
  for (const AircraftPart& p : g.debris()) EXPECT_TRUE(p.parent.empty()) << key << " " << p.name;
}

void expectTrianglesStayWithinBudget(const AircraftRecord& s, const AircraftGeometry& g) {
  EXPECT_LT(g.triangleCount(), 6000u) << s.key;
  // The debris has a budget of its own, for all pieces together and not for each.
  std::size_t debris = 0;
  for (const AircraftPart& p : g.debris()) debris += p.mesh.triangleCount();
  EXPECT_LT(debris, 6000u) << s.key;
}

void expectClosedPartsFaceOutward(const AircraftRecord& s, const AircraftGeometry& g) {
  for (const AircraftPart& p : g.parts())
    if (closedPart(p)) {
      // The volume is positive when the triangles are wound to face outward and negative when the
      // whole part is inside out. A few flipped faces on a large part can still leave it positive.
      EXPECT_GT(content::AircraftMeshBuilder::signedVolume(p.mesh), 0.0f) << s.key << " " << p.name;
    }
}

// Every fuselage triangle faces away from the fuselage's centre line at its own station, and so do
// the vertex normals around it.
void expectFuselageNormalsPointAwayFromItsCentreLine(const AircraftRecord& s, const AircraftGeometry& g) {
  const AircraftPart& f = *g.part("Fuselage");
  const auto& m = f.mesh;
  // The centre of each cross-section ring, by its station.
  std::map<long, std::pair<Vector3, Vector3>> rings;
  // Vertices are grouped by z in steps of 1/10000 unit, which absorbs rounding: z = 1.23456 goes
  // to key 12346. Each group keeps the two corners of its bounding box.
  for (const Vector3& p : m.positions) {
    // try_emplace leaves an existing ring as it is and returns it, so the next two lines widen the
    // box in both cases.
    auto [it, fresh] = rings.try_emplace(std::lround(p.z * 1e4f), p, p);
    it->second.first = Vector3::min(it->second.first, p);
    it->second.second = Vector3::max(it->second.second, p);
  }
  // Finds the rings on either side of z and interpolates between their centres, since the body's
  // centre line need not be straight. With rings at z = 1 and 2 whose centres are 0.1 and 0.3
  // high, z = 1.5 gives 0.2. Past the last ring the search steps back to it, and at the first ring
  // both neighbours are the same; the map must not be empty.
  auto axisAt = [&](float z) {
    auto above = rings.lower_bound(std::lround(z * 1e4f));
    if (above == rings.end()) --above;
    auto below = above == rings.begin() ? above : std::prev(above);
    // The middle of the box, unlike the mean of the vertices, does not shift when vertices are
    // unevenly spaced or doubled along a seam.
    const auto centre = [](const std::pair<Vector3, Vector3>& r) { return (r.first + r.second) * 0.5f; };
    const float z0 = static_cast<float>(below->first) * 1e-4f, z1 = static_cast<float>(above->first) * 1e-4f;
    // When both neighbours are the same ring, the division would be by zero, so t is 0.
    const float t = z1 > z0 ? std::clamp((z - z0) / (z1 - z0), 0.0f, 1.0f) : 0.0f;
    const Vector3 c = Vector3::lerp(centre(below->second), centre(above->second), t);
    return Vector3(c.x, c.y, z);
  };
  int faces = 0, outward = 0, vertexAgree = 0;
  const auto& tris = m.subMeshes.front();
  for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
    const Vector3 a = m.positions[tris[t]], bb = m.positions[tris[t + 1]], c = m.positions[tris[t + 2]];
    const Vector3 n = Vector3::cross(bb - a, c - a);
    // The cross product is twice the triangle's area long; a sliver this small has no dependable
    // direction.
    if (n.magnitude() < 1e-7f) continue;
    const Vector3 centroid = (a + bb + c) / 3.0f;
    Vector3 away = centroid - axisAt(centroid.z);
    // Flat end faces look along the body, away from its middle.
    if (std::fabs(n.z) > 0.95f * n.magnitude()) away = Vector3(0, 0, centroid.z - m.computeBounds().center.z);
    // A centroid on the centre line has no outward direction to compare with.
    if (away.magnitude() < 1e-5f) continue;
    ++faces;
    outward += Vector3::dot(n, away) > 0.0f;
    // The three vertex normals together must lean the same way as the face, or the shading would
    // contradict the surface.
    vertexAgree += Vector3::dot(m.normals[tris[t]] + m.normals[tris[t + 1]] + m.normals[tris[t + 2]], n) > 0.0f;
  }
  // Percentages of a handful of faces would say little, so a minimum comes first. The limits round
  // down: of 250 faces, 245 must face outward and 247 must agree with their vertex normals.
  ASSERT_GT(faces, 100) << s.key;
  EXPECT_GE(outward, faces * 98 / 100) << s.key;
  EXPECT_GE(vertexAgree, faces * 99 / 100) << s.key;
}

void expectPartsExistWhereTheRecordSaysSo(const AircraftRecord& s, const AircraftGeometry& g) {
  // Each wing is made of a left and a right part, so a biplane has 4.
  EXPECT_EQ(count(g, Kind::Wing), 2 * s.wing.count) << s.key;
  EXPECT_EQ(count(g, Kind::Flap) > 0, s.flapSteps > 0) << s.key;
  if (s.tail == AircraftRecord::Tail::Tailless) {
    EXPECT_GE(count(g, Kind::Elevon), 2) << s.key;
  } else {
    EXPECT_GE(count(g, Kind::Aileron), 2) << s.key;
    // A ruddervator does the work of both surfaces, so a V-tail's pair satisfies this line and the
    // next without any elevator or rudder.
    EXPECT_GE(count(g, Kind::Elevator) + count(g, Kind::Ruddervator), 2) << s.key;
    EXPECT_GE(count(g, Kind::Rudder) + count(g, Kind::Ruddervator), 1) << s.key;
  }
  // Propellers and nozzles exclude each other. With an engine count of 0, as for an engineless
  // glider, both are expected to be 0.
  const int props = s.hasPropeller() ? s.engine.count : 0;
  EXPECT_EQ(count(g, Kind::Propeller), props) << s.key;
  EXPECT_EQ(count(g, Kind::PropellerDisc), props) << s.key;
  EXPECT_EQ(count(g, Kind::Nozzle), s.hasPropeller() ? 0 : s.engine.count) << s.key;
  EXPECT_EQ(static_cast<int>(g.engines().size()), s.engine.count) << s.key;
  // A canopy is required except for the listed types. Those may still have one, because the
  // condition only asks for one side to be true.
  EXPECT_EQ(g.part("Canopy") != nullptr || s.archetype == AircraftRecord::Archetype::Drone ||
                s.archetype == AircraftRecord::Archetype::FoamieWing || s.key == "spaceshuttle",
            true)
      << s.key;

  const bool wheels = s.gear.layout == AircraftRecord::GearLayout::Tricycle ||
                      s.gear.layout == AircraftRecord::GearLayout::Taildragger ||
                      s.gear.layout == AircraftRecord::GearLayout::TailSitter;
  // A tail sitter stands on 4 wheels and the other wheeled layouts on 3; skids, floats and the
  // remaining layouts have none.
  EXPECT_EQ(count(g, Kind::Wheel), wheels ? (s.gear.layout == AircraftRecord::GearLayout::TailSitter ? 4 : 3) : 0)
      << s.key;
  EXPECT_EQ(count(g, Kind::GearLeg), count(g, Kind::Wheel)) << s.key;
  int retracting = 0;
  // Adding the flag counts the legs that fold. The 3 expected below fits the layouts with three
  // legs, all of which must fold together.
  for (const AircraftPart* leg : g.partsOfKind(Kind::GearLeg)) retracting += leg->retracts;
  EXPECT_EQ(retracting, s.gear.retracts ? 3 : 0) << s.key;
  EXPECT_EQ(count(g, Kind::Boom), s.tail == AircraftRecord::Tail::TwinBoom ? 2 : 0) << s.key;
  if (s.gear.layout == AircraftRecord::GearLayout::Skids) {
    EXPECT_NE(g.part("Struts"), nullptr) << s.key;
  }
  // Comparing two truths works both ways: floats must be there when the record calls for them, and
  // at most one may exist when it does not.
  EXPECT_EQ(count(g, Kind::Float) >= 2,
            s.gear.layout == AircraftRecord::GearLayout::Floats || s.archetype == AircraftRecord::Archetype::FlyingBoat)
      << s.key;
}

void expectEngineMountsNameTheirPartsLeftToRight(const AircraftRecord& s, const AircraftGeometry& g) {
  float lastX = -1e9f;
  for (const auto& e : g.engines()) {
    // Mounts must come in order of rising x. The small allowance lets engines at the same x pass
    // despite rounding.
    EXPECT_GE(e.position.x, lastX - 1e-4f) << s.key;
    lastX = e.position.x;
    EXPECT_EQ(e.direction, Vector3::forward());
    // A mount without a propeller names its nozzle instead, and either way the mount sits at that
    // part's origin.
    const AircraftPart* source = g.part(e.propeller.empty() ? e.nozzle : e.propeller);
    ASSERT_NE(source, nullptr) << s.key;
    EXPECT_LT(Vector3::distance(g.modelPosition(*source), e.position), 1e-3f) << s.key;
    if (!e.propeller.empty()) {
      const AircraftPart* disc = g.part(e.disc);
      ASSERT_NE(disc, nullptr);
      EXPECT_EQ(disc->axis, Vector3::forward());
      // The disc's width in x is its diameter, so half of it is compared with half the record's
      // diameter: 0.3 m gives a radius of 0.15 m times the scale.
      const float radius = 0.5f * disc->mesh.computeBounds().size().x;
      EXPECT_NEAR(radius, 0.5f * s.engine.propDiameterM * kScale, 1e-3f) << s.key;
      EXPECT_EQ(disc->material, AircraftMaterialSlot::PropellerDisc);
    }
  }
}

// A positive angle about a control surface's axis moves its trailing edge down (right for a rudder,
// toward the lower face for a V-tail).
void expectControlSurfacesHingeAtTheirLeadingEdges(const AircraftRecord& s, const AircraftGeometry& g) {
  for (const AircraftPart& p : g.parts()) {
    const bool control = p.kind == Kind::Aileron || p.kind == Kind::Flap || p.kind == Kind::Elevon ||
                         p.kind == Kind::Elevator || p.kind == Kind::Rudder || p.kind == Kind::Ruddervator;
    if (!control) continue;
    ASSERT_EQ(p.axis, Vector3::right()) << s.key << " " << p.name;
    // The pivot lies on the hinge: every vertex is behind it, none far ahead.
    Vector3 trailing;
    // Takes the vertex farthest from the hinge line. The hinge runs along the part's x axis, so x
    // is ignored: a vertex at (5, 0.1, -0.3) counts as about 0.32 away, however far out on the
    // span it lies.
    for (const Vector3& v : p.mesh.positions)
      if (std::hypot(v.y, v.z) > std::hypot(trailing.y, trailing.z)) trailing = v;
    const auto q = g.modelRotation(p);
    // The deflection is applied first, in the part's own frame where the axis is defined, and q
    // then turns the result into the model frame. In the opposite order a swept or upright surface
    // would turn about the wrong line.
    const Vector3 moved = q * (Quaternion::angleAxis(10.0f, p.axis) * trailing) - q * trailing;
    const AircraftPart* host = g.part(p.parent);
    ASSERT_NE(host, nullptr);
    if (p.kind == Kind::Rudder) {
      EXPECT_GT(moved.x, 0.0f) << s.key << " " << p.name;
    } else {
      EXPECT_LT(moved.y, 0.0f) << s.key << " " << p.name;
    }
    EXPECT_GT(trailing.magnitude(), 0.0f);
  }
}

void expectRetractingLegsFoldUpAndAway(const AircraftRecord& s, const AircraftGeometry& g) {
  for (const AircraftPart* leg : g.partsOfKind(Kind::GearLeg)) {
    const AircraftPart* wheel = nullptr;
    for (const AircraftPart& p : g.parts())
      if (p.parent == leg->name && p.kind == Kind::Wheel) wheel = &p;
    ASSERT_NE(wheel, nullptr) << s.key << " " << leg->name;
    if (!leg->retracts) {
      // A fixed leg carries a zero axis, so there is no direction to swing it in and the folding
      // check is skipped.
      EXPECT_EQ(leg->axis, Vector3::zero());
      continue;
    }
    ASSERT_EQ(leg->axis, Vector3::right()) << s.key << " " << leg->name;
    const auto q = g.modelRotation(*leg);
    const Vector3 before = q * wheel->localPosition;
    // Both positions are relative to the leg's pivot, so their difference is the wheel's travel. A
    // wheel hanging 0.4 below the pivot has to rise by more than 0.2.
    const Vector3 after = q * (Quaternion::angleAxis(90.0f, leg->axis) * wheel->localPosition);
    const float length = before.magnitude();
    EXPECT_GT(after.y - before.y, 0.5f * length) << s.key << " " << leg->name;
    // Nose and tail legs fold backward, main legs sideways.
    if (leg->side == AircraftSide::Centre) {
      EXPECT_LT(after.z, 0.0f) << s.key << " " << leg->name;
    } else {
      // The absolute value accepts main legs that fold inward as well as outward.
      EXPECT_GT(std::fabs(after.x - before.x), 0.5f * length) << s.key << " " << leg->name;
    }
  }
}

// Resting on its wheels, a taildragger sits at its start angle and a tricycle about level.
void expectGearHoldsTheStartAngle(const AircraftRecord& s, const AircraftGeometry& g) {
  if (s.gear.layout != AircraftRecord::GearLayout::Taildragger && s.gear.layout != AircraftRecord::GearLayout::Tricycle)
    return;
  // Gives the lowest point of a wheel at the height it touches the ground, placed at the wheel's
  // own z; x is dropped because the angle is measured in side view. ASSERT cannot be used in a
  // lambda that returns a value, so a missing wheel is reported and zero is returned.
  auto contact = [&](const char* name) {
    const AircraftPart* w = g.part(name);
    EXPECT_NE(w, nullptr) << s.key << " " << name;
    if (!w) return Vector3::zero();
    float lowest = 1e9f;
    for (const Vector3& v : w->mesh.positions) lowest = std::min(lowest, g.toModel(*w, v).y);
    return Vector3(0, lowest, g.modelPosition(*w).z);
  };
  const Vector3 main = contact("WheelR");
  const Vector3 other = contact(s.gear.layout == AircraftRecord::GearLayout::Taildragger ? "WheelTail" : "WheelNose");
  EXPECT_NEAR(main.y, g.groundHeight(), 0.002f * kScale) << s.key;
  // Nose up: the contact further back sits higher in the aircraft's own frame.
  const Vector3 front = main.z > other.z ? main : other, back = main.z > other.z ? other : main;
  // The slope of the line through both contacts, seen in the aircraft's frame. With the front
  // contact at y = -0.3 and the back one at y = -0.2, 1 unit further aft, the angle is atan2(0.1,
  // 1), about 5.7 degrees.
  const float angle = std::atan2(back.y - front.y, front.z - back.z) * eng::math::kRad2Deg;
  EXPECT_NEAR(angle, s.startAngleDeg, 1.0f) << s.key;
  // Nothing but the wheels reaches below the ground line, at rest nor, on a nose wheel, rotated for
  // the take-off about the main wheels' contact (12 degrees held, and the main legs' spring).
  std::vector<float> angles{s.startAngleDeg};
  if (s.gear.layout == AircraftRecord::GearLayout::Tricycle) angles.push_back(14);
  for (float degrees : angles) {
    const float slope = std::tan(degrees * eng::math::kDeg2Rad);
    for (const AircraftPart& p : g.parts()) {
      if (p.kind == Kind::Wheel || p.kind == Kind::GearLeg) continue;
      for (const Vector3& v : p.mesh.positions) {
        const Vector3 m = g.toModel(p, v);
        // The ground line passes through the main wheels' contact and rises toward the tail as the
        // nose goes up. At 14 degrees it is about 0.25 higher 1 unit behind the contact, and a
        // part reaching below it there would scrape.
        const float ground = main.y + (main.z - m.z) * slope;
        ASSERT_GT(m.y, ground - 1e-4f) << s.key << " " << p.name << " at " << degrees << " degrees";
      }
    }
  }
}

// The mesh's wing area (seen from above) is the record's lifting area, plus any glove or strake.
void expectWingAreaMatchesTheRecord(const AircraftRecord& s, const AircraftGeometry& g) {
  const auto& w = s.wing;
  // On an elliptical wing the chord beyond the tip chord follows a quarter ellipse, whose mean is
  // pi/4 of its height. With a root of 0.3 and a tip of 0.1 the mean chord is about 0.257, against
  // 0.2 for a straight taper.
  const float area = w.planform == AircraftRecord::Planform::Elliptical
                         ? w.count * s.wingspanM * (w.tipChordM + (w.rootChordM - w.tipChordM) * eng::math::kPi / 4)
                         : w.count * s.wingspanM * (w.rootChordM + w.tipChordM) / 2;
  // The span is tip to tip as seen from above, so dihedral does not shrink the area.
  float strakes = 0.0f;
  // Each strake counts as a triangle whose width is a fraction of the surface's length. The x part
  // of the span direction reduces it to what is seen from above, as the measured area is.
  for (const auto& surface : g.layout().surfaces)
    if (surface.kind == Kind::Wing)
      strakes += 0.5f * surface.strakeLength * surface.strakeSpan * surface.length * std::fabs(surface.spanDir.x);
  float projected = 0.0f;
  for (const AircraftPart& p : g.parts()) {
    // Ailerons, flaps and elevons fill part of the wing's outline, so their area belongs to the
    // sum.
    if (p.kind != Kind::Wing && p.kind != Kind::Aileron && p.kind != Kind::Flap && p.kind != Kind::Elevon) continue;
    const auto& t = p.mesh.subMeshes.front();
    for (std::size_t k = 0; k + 2 < t.size(); k += 3) {
      const Vector3 a = g.toModel(p, p.mesh.positions[t[k]]), b = g.toModel(p, p.mesh.positions[t[k + 1]]),
                    c = g.toModel(p, p.mesh.positions[t[k + 2]]);
      const Vector3 n = Vector3::cross(b - a, c - a);
      // The y component of the cross product is twice the triangle's area seen from above. Taking
      // only upward-facing triangles counts the upper skin and leaves out the lower one, which
      // would double the result.
      if (n.y > 0.0f) projected += 0.5f * n.y;
    }
  }
  projected /= kScale * kScale;
  EXPECT_NEAR(projected / (area + strakes), 1.0f, 0.04f) << s.key;
}

void expectPaintPartsMapIntoTheirOwnRegions(const AircraftRecord& s, const AircraftGeometry& g) {
  const std::string& key = s.key;
  std::vector<eng::Rect> regions;
  for (const AircraftPart& p : g.parts()) {
    const auto region = g.atlas().region(p.name);
    // Works both ways: a painted part must have a region, and a part of another material must not.
    ASSERT_EQ(region.has_value(), p.material == AircraftMaterialSlot::Paint) << key << " " << p.name;
    if (!region) continue;
    EXPECT_GT(p.uvExtent.x * p.uvExtent.y, 0.0f) << key << " " << p.name;
    for (const eng::Vector2& uv : p.mesh.uv) {
      ASSERT_GE(uv.x, region->xMin() - 1e-5f) << key << " " << p.name;
      ASSERT_LE(uv.x, region->xMax() + 1e-5f) << key << " " << p.name;
      ASSERT_GE(uv.y, region->yMin() - 1e-5f) << key << " " << p.name;
      ASSERT_LE(uv.y, region->yMax() + 1e-5f) << key << " " << p.name;
    }
    // The region is compared with the earlier ones before it joins the list, so each pair is
    // tested once and no region is tested against itself.
    for (const eng::Rect& other : regions) EXPECT_FALSE(region->overlaps(other)) << key << " " << p.name;
    regions.push_back(*region);
  }
  // The fuselage, wings, tails and control surfaces are all painted.
  for (Kind k : {Kind::Fuselage, Kind::Wing, Kind::Aileron, Kind::Elevator, Kind::Rudder, Kind::HorizontalTail,
                 Kind::VerticalTail, Kind::Elevon, Kind::Flap})
    for (const AircraftPart* p : g.partsOfKind(k)) EXPECT_EQ(p->material, AircraftMaterialSlot::Paint) << key;
}

// Painting by ray-cast texture coordinates needs every texel of a part to belong to one place on
// its surface: no two triangles of a part may cover the same texel centre.
void expectPaintPartsNeverFoldTheirTextureOverItself(const AircraftRecord& s, const AircraftGeometry& g) {
  const int size = AircraftGeometry::kTexturePixels;
  // One byte for each texel, shared by all parts, so a texel used by two different parts is caught
  // as well as one used twice within a part.
  std::vector<std::uint8_t> hits(static_cast<std::size_t>(size * size), 0);
  int twice = 0, covered = 0;
  for (const AircraftPart& p : g.parts()) {
    if (p.material != AircraftMaterialSlot::Paint) continue;
    const auto& t = p.mesh.subMeshes.front();
    for (std::size_t k = 0; k + 2 < t.size(); k += 3) {
      const eng::Vector2 a = p.mesh.uv[t[k]] * size, b = p.mesh.uv[t[k + 1]] * size, c = p.mesh.uv[t[k + 2]] * size;
      // Twice the signed area in texels. Its sign cancels in the weights below, so triangles of
      // either winding work, and triangles without area are skipped before they are divided by.
      const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
      if (std::fabs(area) < 1e-6f) continue;
      const int x0 = static_cast<int>(std::floor(std::min({a.x, b.x, c.x})));
      const int x1 = static_cast<int>(std::ceil(std::max({a.x, b.x, c.x})));
      const int y0 = static_cast<int>(std::floor(std::min({a.y, b.y, c.y})));
      const int y1 = static_cast<int>(std::ceil(std::max({a.y, b.y, c.y})));
      // The box around the triangle is clipped to the texture, so the index into hits stays in
      // range.
      for (int y = std::max(0, y0); y < std::min(size, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(size, x1); ++x) {
          const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
          // w0 and w1 are barycentric weights and the third is what remains to 1; the texel centre
          // is inside when all three are positive. For corners (0,0), (4,0) and (0,4) and the
          // centre (0.5,0.5) they are 0.75, 0.125 and 0.125.
          const float w0 = ((b.x - px) * (c.y - py) - (b.y - py) * (c.x - px)) / area;
          const float w1 = ((c.x - px) * (a.y - py) - (c.y - py) * (a.x - px)) / area;
          const float eps = 1e-3f;
          // Centres on or very near an edge are left out, because neighbouring triangles share
          // that edge and rounding could give the texel to both.
          if (w0 <= eps || w1 <= eps || 1.0f - w0 - w1 <= eps) continue;
          auto& h = hits[static_cast<std::size_t>(y * size + x)];
          // Both counters read the mark before it is set. A texel hit three times adds 2 to twice
          // and 1 to covered.
          twice += h > 0;
          covered += h == 0;
          h = 1;
        }
    }
  }
  // At least a fifth of the texture must be in use, which also shows that the overlap test had
  // texels to look at.
  EXPECT_GT(covered, size * size / 5) << s.key;
  EXPECT_EQ(twice, 0) << s.key;
}

void expectDebrisBreaksTheAircraftIntoAFewPaintedPieces(const AircraftRecord& s, const AircraftGeometry& g) {
  const std::string& key = s.key;
  ASSERT_GE(g.debris().size(), 4u) << key;
  ASSERT_LE(g.debris().size(), 6u) << key;
  float mass = 0.0f;
  std::size_t triangles = 0;
  for (const AircraftPart& d : g.debris()) {
    EXPECT_EQ(d.kind, Kind::Debris);
    EXPECT_EQ(d.material, AircraftMaterialSlot::Paint);
    EXPECT_GT(d.massFraction, 0.0f) << key << " " << d.name;
    // The fractions must add up to 1, so that the pieces together weigh what the aircraft did.
    mass += d.massFraction;
    triangles += d.mesh.triangleCount();
    // Painted alike: each texture coordinate lies in some paint part's region.
    for (const eng::Vector2& uv : d.mesh.uv) {
      // Any region will do, since it is not known here which painted part a debris triangle came
      // from.
      bool inside = false;
      for (const auto& r : g.atlas().regions())
        inside = inside || (uv.x >= r.rect.xMin() - 1e-5f && uv.x <= r.rect.xMax() + 1e-5f &&
                            uv.y >= r.rect.yMin() - 1e-5f && uv.y <= r.rect.yMax() + 1e-5f);
      ASSERT_TRUE(inside) << key << " " << d.name;
    }
  }
  EXPECT_NEAR(mass, 1.0f, 1e-4f) << key;
  std::size_t painted = 0;
  for (const AircraftPart& p : g.parts())
    if (p.material == AircraftMaterialSlot::Paint) painted += p.mesh.triangleCount();
  // Equal totals show that breaking up neither drops nor repeats painted triangles; the unpainted
  // parts are not counted.
  EXPECT_EQ(triangles, painted) << key;
  // Together the pieces cover the same space as the intact aircraft.
  Vector3 lo = Vector3::positiveInfinity(), hi = Vector3::negativeInfinity();
  for (const AircraftPart& d : g.debris())
    for (const Vector3& v : d.mesh.positions) {
      // Debris has no parent, so its local position alone places it in the model.
      lo = Vector3::min(lo, v + d.localPosition);
      hi = Vector3::max(hi, v + d.localPosition);
    }
  EXPECT_NEAR((hi - lo).x, g.modelBounds().size().x, 0.03f * g.modelBounds().size().x) << key;
}

// The chord of a wing part where the plane x = const cuts its mesh.
float chordAt(const AircraftGeometry& g, const char* part, float x) {
  // Looks at every triangle edge that crosses the plane and keeps the foremost and rearmost
  // crossing. The part must exist and x must lie within its span: with no crossing the result is a
  // huge negative number.
  const AircraftPart* w = g.part(part);
  const auto& t = w->mesh.subMeshes.front();
  float lo = 1e9f, hi = -1e9f;
  for (std::size_t k = 0; k + 2 < t.size(); k += 3)
    for (int e = 0; e < 3; ++e) {
      const Vector3 a = g.toModel(*w, w->mesh.positions[t[k + static_cast<std::size_t>(e)]]);
      const Vector3 b = g.toModel(*w, w->mesh.positions[t[k + static_cast<std::size_t>((e + 1) % 3)]]);
      // Skips edges with both ends on one side of the plane. An end exactly on the plane makes the
      // product 0 and is kept, while an edge parallel to the plane is dropped because the next
      // line would divide by zero.
      if ((a.x - x) * (b.x - x) > 0.0f || a.x == b.x) continue;
      // Interpolates along the edge: from x = 1, z = 0 to x = 3, z = 4, the plane x = 1.5 is met
      // at z = 1.
      const float z = a.z + (b.z - a.z) * (x - a.x) / (b.x - a.x);
      lo = std::min(lo, z);
      hi = std::max(hi, z);
    }
  return hi - lo;
}

// Types named by their looks: the features that tell them apart, one case a type so that each
// type's failures show on their own.
struct FamousType {
  const char* key;
  std::function<void(const AircraftGeometry&)> hasItsFeatures;
};

// Failure messages then show the key instead of the bytes of the struct, which mean nothing to a
// reader.
void PrintTo(const FamousType& t, std::ostream* os) { *os << t.key; }

// The lambdas run only inside the tests, so setting up this table builds no model.
const FamousType kFamousTypes[] = {
    // Spitfire: the elliptical wing narrows sharply only near its tip.
    {"spitfire",
     [](const AircraftGeometry& g) {
       // Half the span, 0.75 m, in world units. On a pure ellipse the chord is sqrt(1 - t²) of the
       // root's at fraction t: about 0.99 at 0.12, 0.87 at 0.5 and 0.31 at 0.95, so both limits
       // leave some room.
       const float semi = 0.75f * kScale;
       EXPECT_GT(chordAt(g, "WingR", 0.5f * semi), 0.75f * chordAt(g, "WingR", 0.12f * semi));
       EXPECT_LT(chordAt(g, "WingR", 0.95f * semi), 0.6f * chordAt(g, "WingR", 0.12f * semi));
     }},
    // F-14: swept wings and two fins.
    {"f14",
     [](const AircraftGeometry& g) {
       EXPECT_EQ(count(g, Kind::VerticalTail), 2);
       const auto tip = g.layout().surface("WingR")->leadingEdgeAt(1.0f);
       // Forward is +z, so a swept-back tip has a smaller z than the root.
       EXPECT_LT(tip.z, g.layout().surface("WingR")->root.z - 0.2f);
     }},
    // A380: four engines in pods hanging below the wing.
    {"a380",
     [](const AircraftGeometry& g) {
       ASSERT_EQ(count(g, Kind::Nacelle), 4);
       for (const AircraftPart* n : g.partsOfKind(Kind::Nacelle))
         EXPECT_LT(g.modelPosition(*n).y, g.modelPosition(*g.part("WingR")).y);
     }},
    // Glider: a long thin wing.
    {"dynaflite",
     [](const AircraftGeometry& g) {
       const eng::Vector3 wing = boundsOf(g, Kind::Wing).size();
       EXPECT_GT(wing.x / chordAt(g, "WingR", 0.3f * wing.x * 0.5f), 10.0f);
     }},
    // Biplane: two wings one above the other, joined by struts.
    {"pittss2b",
     [](const AircraftGeometry& g) {
       EXPECT_GT(g.modelPosition(*g.part("Wing2R")).y - g.modelPosition(*g.part("Wing1R")).y, 0.15f * kScale);
       EXPECT_NE(g.part("Struts"), nullptr);
     }},
    // Foamie: a flat profile fuselage.
    {"alleycat",
     [](const AircraftGeometry& g) {
       const eng::Vector3 f = g.part("Fuselage")->mesh.computeBounds().size();
       EXPECT_LT(f.x, 0.02f * f.z);
       EXPECT_GT(f.y, 5.0f * f.x);
     }},
    // X-wing: four wings, two rising and two falling, with a cannon on each tip.
    {"xwing",
     [](const AircraftGeometry& g) {
       EXPECT_EQ(count(g, Kind::Wing), 4);
       int rising = 0;
       // Counts the wings whose span direction climbs. With four wings in all, the two that are
       // left do not rise.
       for (const auto& s : g.layout().surfaces) rising += s.kind == Kind::Wing && s.spanDir.y > 0.1f;
       EXPECT_EQ(rising, 2);
       EXPECT_NE(g.part("Guns"), nullptr);
     }},
    // Tail sitter: four wheels at the very tail.
    {"lockheedxfv1",
     [](const AircraftGeometry& g) {
       // The nose points to +z, so the smallest z is the tail end, and each wheel's rearmost
       // vertex must come within 1 cm of it at model size.
       const float tail = g.modelBounds().min().z;
       ASSERT_EQ(count(g, Kind::Wheel), 4);
       for (const AircraftPart* w : g.partsOfKind(Kind::Wheel)) {
         float back = 1e9f;
         for (const Vector3& v : w->mesh.positions) back = std::min(back, g.toModel(*w, v).z);
         EXPECT_NEAR(back, tail, 0.01f * kScale);
       }
     }},
    // Space shuttle: a delta with a fin, no tailplane, three rocket bells.
    {"spaceshuttle",
     [](const AircraftGeometry& g) {
       EXPECT_EQ(count(g, Kind::Nozzle), 3);
       EXPECT_EQ(count(g, Kind::HorizontalTail), 0);
       EXPECT_EQ(count(g, Kind::VerticalTail), 1);
     }},
};

class FamousTypeTest : public ::testing::TestWithParam<FamousType> {};

TEST_P(FamousTypeTest, HasTheFeaturesThatTellItApart) { GetParam().hasItsFeatures(geometry(GetParam().key)); }

// The key becomes part of the test's name, where GoogleTest allows only letters, digits and
// underscores, and it has to be unique in the table.
INSTANTIATE_TEST_SUITE_P(FamousTypes, FamousTypeTest, ::testing::ValuesIn(kFamousTypes),
                         [](const auto& info) { return std::string(info.param.key); });

// The silhouettes from above tell the types apart.
TEST(AircraftGeometryTest, TopSilhouettesDiffer) {
  const char* keys[] = {"spitfire", "f14", "a380", "dynaflite", "pittss2b", "alleycat", "xwing", "concorde", "p38j"};
  const int size = 48;
  std::vector<std::vector<std::uint8_t>> masks;
  for (const char* key : keys) {
    // Every silhouette on the same square grid, the aircraft stretched to fill it.
    const auto s = balsa::test::aircraftSilhouette(geometry(key), balsa::test::AircraftView::Top, 160);
    std::vector<std::uint8_t> grid(size * size, 0);
    // Multiplying before dividing keeps the integer scaling exact enough: column 100 of a mask 160
    // wide lands in 100 * 48 / 160 = 30. Stretching both sides to 48 removes size and proportions,
    // so only the outline can tell two types apart.
    for (int y = 0; y < s.height; ++y)
      for (int x = 0; x < s.width; ++x)
        if (s.mask[static_cast<std::size_t>(y * s.width + x)])
          grid[static_cast<std::size_t>(y * size / s.height * size + x * size / s.width)] = 1;
    masks.push_back(grid);
  }
  for (std::size_t a = 0; a < masks.size(); ++a)
    for (std::size_t b = a + 1; b < masks.size(); ++b) {
      int differ = 0;
      for (std::size_t k = 0; k < masks[a].size(); ++k) differ += masks[a][k] != masks[b][k];
      // 48 * 48 / 12 is 192, so more than 192 of the 2304 cells must differ for every pair.
      EXPECT_GT(differ, size * size / 12) << keys[a] << " and " << keys[b];
    }
}

// Records the table does not hold (other gear, engine counts, tails, stacks) still build sound
// models of the right size with the parts they ask for.
TEST(AircraftGeometryTest, UnusualRecordsStillBuild) {
  struct Case {
    const char* base;
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*change)(AircraftRecord&);
  };
  const Case cases[] = {
      {"dynaflite", "glider on skids", [](AircraftRecord& s) { s.gear.layout = AircraftRecord::GearLayout::Skids; }},
      {"dynaflite", "engineless glider",
       [](AircraftRecord& s) {
         // With a count of 0 the parts check expects no mounts, propellers or nozzles.
         s.engine = {AircraftRecord::EngineKind::None, 0, 0, 0, 0};
       }},
      {"b25", "three-engined transport", [](AircraftRecord& s) { s.engine.count = 3; }},
      {"c130", "six-engined transport", [](AircraftRecord& s) { s.engine.count = 6; }},
      {"pittss2b", "triplane with retracts",
       [](AircraftRecord& s) {
         s.wing.count = 3;
         s.gear = {AircraftRecord::GearLayout::Tricycle, true};
       }},
      {"f14", "jet on floats",
       [](AircraftRecord& s) {
         s.gear = {AircraftRecord::GearLayout::Floats, false};
       }},
      {"spitfire", "warbird with every tail", [](AircraftRecord& s) { s.tail = AircraftRecord::Tail::TwinBoom; }},
      {"cessna", "V-tailed trainer", [](AircraftRecord& s) { s.tail = AircraftRecord::Tail::VTail; }},
      {"cessna", "tailless trainer with flaps",
       [](AircraftRecord& s) {
         s.tail = AircraftRecord::Tail::Tailless;
         s.flapSteps = 2;
       }},
      {"a380", "airliner with a canard", [](AircraftRecord& s) { s.tail = AircraftRecord::Tail::Canard; }},
      {"concorde", "propeller delta",
       [](AircraftRecord& s) {
         s.engine = {AircraftRecord::EngineKind::Electric, 1, 20, 0.3f, 2};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The change is made to a copy, because the table is shared by the other tests.
    AircraftRecord s = spec(c.base);
    c.change(s);
    const AircraftGeometry g = AircraftGeometry::build(s);
    expectEveryPartIsAValidFiniteMeshWithNormalsAndUvs(s, g);
    expectPartTreeHangsTogether(s, g);
    expectClosedPartsFaceOutward(s, g);
    expectSpanAndLengthMatchTheRecord(s, g);
    expectPartsExistWhereTheRecordSaysSo(s, g);
    expectEngineMountsNameTheirPartsLeftToRight(s, g);
    expectPaintPartsMapIntoTheirOwnRegions(s, g);
    expectControlSurfacesHingeAtTheirLeadingEdges(s, g);
    expectRetractingLegsFoldUpAndAway(s, g);
  }
}

// Each check below runs on every aircraft of the table; they are grouped so the fleet is built once
// per group.
class AircraftFleetTest : public ::testing::Test {
 protected:
  using Check = void (*)(const AircraftRecord&, const AircraftGeometry&);
  // Builds one model at a time and hands it to each check in the order given. A failed ASSERT
  // leaves only the check it stands in, so the checks after it still run on the same model, even
  // one already found unsound.
  static void forEveryAircraft(std::initializer_list<Check> checks) {
    for (const AircraftRecord& s : table()) {
      SCOPED_TRACE(s.key);
      const AircraftGeometry g = AircraftGeometry::build(s);
      for (Check check : checks) check(s, g);
    }
  }
};

// Valid, finite meshes with normals and texture coordinates; parents before children; closed parts
// facing outward; a fuselage whose normals point away from its centre line; a modest triangle count.
TEST_F(AircraftFleetTest, EveryModelIsSoundGeometry) {
  forEveryAircraft({expectEveryPartIsAValidFiniteMeshWithNormalsAndUvs, expectPartTreeHangsTogether,
                    expectTrianglesStayWithinBudget, expectClosedPartsFaceOutward,
                    expectFuselageNormalsPointAwayFromItsCentreLine});
}

// Span, length and wing area of the record; the parts, engines and gear it asks for, the gear holding
// the start angle.
TEST_F(AircraftFleetTest, EveryModelMatchesItsRecord) {
  forEveryAircraft({expectSpanAndLengthMatchTheRecord, expectPartsExistWhereTheRecordSaysSo,
                    expectEngineMountsNameTheirPartsLeftToRight, expectWingAreaMatchesTheRecord,
                    expectGearHoldsTheStartAngle});
}

// Control surfaces hinge at their leading edges; retracting legs fold up and away.
TEST_F(AircraftFleetTest, EveryModelMovesAboutItsPivots) {
  forEveryAircraft({expectControlSurfacesHingeAtTheirLeadingEdges, expectRetractingLegsFoldUpAndAway});
}

// Painted parts map into their own atlas regions without reusing a texel; debris is painted alike.
TEST_F(AircraftFleetTest, EveryModelPaintsAndBreaksCleanly) {
  forEveryAircraft({expectPaintPartsMapIntoTheirOwnRegions, expectPaintPartsNeverFoldTheirTextureOverItself,
                    expectDebrisBreaksTheAircraftIntoAFewPaintedPieces});
}

}  // namespace

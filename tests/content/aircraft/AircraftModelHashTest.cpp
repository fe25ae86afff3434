// The generated fleet stays what it is while its code is reshaped: every "Aircrafts/<key>" model is
// reduced to one hash of everything it is made of (the object tree with names, layers and local
// transforms, each component's kind, the meshes' vertices, normals, texture coordinates, colours and
// sub-meshes, the materials with their colours, values and texture pixels, the mesh colliders, wheel
// colliders and rigid body) together with the generated assets behind it (the parts with their
// pivots, the debris, the paint and shadow pictures, the flight values), and compared with the hash
// the same code gave when it was committed (aircraft-model-hashes.txt beside this file).
//
// A change that means to change the models updates the list: a failing case prints the new line.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/aircraft/AircraftAssets.h"
#include "content/aircraft/AircraftContent.h"
#include "content/aircraft/AircraftModelBuilder.h"
#include "content/aircraft/AircraftRecord.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Hash128.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "tests/content/aircraft/FleetEngine.h"

namespace {

using content::AircraftRecord;

// The table is read on the first call and kept for the rest of the run, so all cases share one
// load and the references they hold into it stay valid.
const std::vector<AircraftRecord>& table() {
  static const std::vector<AircraftRecord> specs =
      content::loadAircraftTable(std::filesystem::path(BALSA_SOURCE_DATA_DIR) / "aircraft.json");
  return specs;
}

// The parent of the data directory is taken as the source root: "/src/data" leads to
// "/src/tests/content/aircraft/...". The macro must not end in a separator, because parent_path()
// would then strip only that separator and the list would be looked for inside the data directory.
std::filesystem::path hashListPath() {
  return std::filesystem::path(BALSA_SOURCE_DATA_DIR).parent_path() /
         "tests/content/aircraft/aircraft-model-hashes.txt";
}

// key -> hash, from the committed list ("<key> <32 hex digits>" a line, '#' starts a comment).
const std::map<std::string, std::string>& committedHashes() {
  static const std::map<std::string, std::string> hashes = [] {
    std::map<std::string, std::string> out;
    // A file that can't be opened gives an empty map, since the first getline fails. The
    // comparisons then fail for want of a line instead of passing silently.
    std::ifstream in(hashListPath());
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#') continue;
      std::istringstream fields(line);
      std::string key, hash;
      // Lines with fewer than two fields are dropped and anything after the second field is
      // ignored. A later line for the same key replaces the earlier one.
      if (fields >> key >> hash) out[key] = hash;
    }
    return out;
  }();
  return hashes;
}

// The bytes of everything fed to it, hashed once at the end. Floats go in by their bits: the models
// must stay the same to the last bit, not only nearly.
class Digest {
 public:
  void bytes(const void* data, std::size_t size) { buffer_.append(static_cast<const char*>(data), size); }
  // Numbers go in with the byte order of the machine. Counts are widened to 64 bits here, so the
  // width of size_t doesn't matter.
  void u64(std::uint64_t v) { bytes(&v, sizeof v); }
  void i32(int v) { bytes(&v, sizeof v); }
  void flag(bool v) { i32(v ? 1 : 0); }
  void f32(float v) {
    std::uint32_t bits;
    // Copying the bits tells apart values that compare equal, such as 0.0f and -0.0f.
    std::memcpy(&bits, &v, sizeof bits);
    bytes(&bits, sizeof bits);
  }
  // The length goes first so that neighbouring strings can't run together: "ab","c" is fed as
  // 2,ab,1,c but "a","bc" as 1,a,2,bc.
  void text(const std::string& s) {
    u64(s.size());
    bytes(s.data(), s.size());
  }
  void vec(const eng::Vector2& v) {
    f32(v.x);
    f32(v.y);
  }
  void vec(const eng::Vector3& v) {
    f32(v.x);
    f32(v.y);
    f32(v.z);
  }
  void vec(const eng::Vector4& v) {
    f32(v.x);
    f32(v.y);
    f32(v.z);
    f32(v.w);
  }
  void quat(const eng::Quaternion& q) {
    f32(q.x);
    f32(q.y);
    f32(q.z);
    f32(q.w);
  }
  void colour(const eng::Color& c) {
    f32(c.r);
    f32(c.g);
    f32(c.b);
    f32(c.a);
  }
  // The count is written even for an empty list, so an element that moves from the end of one list
  // to the start of the next still changes the hash.
  template <class T, class F>
  void list(const std::vector<T>& items, F&& each) {
    u64(items.size());
    for (const T& item : items) each(item);
  }
  std::string hex() const { return eng::Hash128::compute(buffer_).toString(); }

 private:
  std::string buffer_;
};

// The order of these calls is part of the hash. Swapping two lists, or adding one that is always
// empty, changes the hash of every model with a mesh, and the committed list must then be renewed.
void feedMesh(Digest& d, const eng::MeshData& m) {
  d.list(m.positions, [&](const auto& v) { d.vec(v); });
  d.list(m.normals, [&](const auto& v) { d.vec(v); });
  d.list(m.tangents, [&](const auto& v) { d.vec(v); });
  d.list(m.uv, [&](const auto& v) { d.vec(v); });
  d.list(m.uv2, [&](const auto& v) { d.vec(v); });
  d.list(m.colors, [&](const auto& c) { d.colour(c); });
  // Each sub-mesh carries its own count, so two of 3 indices (2, 3, ..., 3, ...) differ from one
  // of 6 (1, 6, ...).
  d.list(m.subMeshes, [&](const auto& indices) { d.list(indices, [&](std::uint32_t i) { d.u64(i); }); });
}

void feedTexture(Digest& d, const eng::Texture* t) {
  // The flag keeps a missing texture distinct from a present one; after a null nothing more is
  // fed.
  d.flag(t != nullptr);
  if (!t) return;
  d.text(t->name());
  d.i32(t->width());
  d.i32(t->height());
  // A texture of another kind adds only its name and size.
  if (const auto* t2 = dynamic_cast<const eng::Texture2D*>(t)) {
    const auto& pixels = t2->getPixels32();
    // The sizeof operand is never evaluated, so front() is harmless on an empty pixel array. The
    // pixels are fed as raw memory, so their type must have no padding bytes.
    d.bytes(pixels.data(), pixels.size() * sizeof(pixels.front()));
  }
}

void feedMaterial(Digest& d, const eng::Material* m) {
  d.flag(m != nullptr);
  if (!m) return;
  d.text(m->name());
  d.text(m->shaderName());
  d.i32(m->renderQueue());
  // Entries are fed in the container's own iteration order, which therefore has to be the same
  // from run to run.
  for (const auto& [name, c] : m->colors()) {
    d.text(name);
    d.colour(c);
  }
  for (const auto& [name, f] : m->floats()) {
    d.text(name);
    d.f32(f);
  }
  for (const auto& [name, v] : m->vectors()) {
    d.text(name);
    d.vec(v);
  }
  for (const auto& [name, t] : m->textures()) {
    d.text(name);
    feedTexture(d, t.get());
  }
  d.vec(m->mainTextureScale());
  d.vec(m->mainTextureOffset());
}

void feedCurve(Digest& d, const eng::AnimationCurve& c) {
  d.list(c.keys(), [&](const eng::Keyframe& k) {
    d.f32(k.time);
    d.f32(k.value);
    d.f32(k.inTangent);
    d.f32(k.outTangent);
  });
}

// The type name is fed for every component, so one that matches none of the casts below still
// counts by its kind. The casts are separate tests, not an else chain: a component that matched
// two would feed both.
void feedComponent(Digest& d, const eng::Component& c) {
  d.text(c.typeName());
  if (const auto* f = dynamic_cast<const eng::MeshFilter*>(&c)) {
    d.flag(f->sharedMesh() != nullptr);
    if (f->sharedMesh()) {
      d.text(f->sharedMesh()->name());
      feedMesh(d, f->sharedMesh()->data());
    }
  }
  if (const auto* r = dynamic_cast<const eng::Renderer*>(&c))
    d.list(r->sharedMaterials(), [&](const auto& m) { feedMaterial(d, m.get()); });
  if (const auto* m = dynamic_cast<const eng::MeshCollider*>(&c)) {
    d.flag(m->convex());
    d.flag(m->sharedMesh() != nullptr);
    if (m->sharedMesh()) feedMesh(d, *m->sharedMesh());
  }
  if (const auto* w = dynamic_cast<const eng::WheelCollider*>(&c)) {
    d.f32(w->radius);
    d.f32(w->suspensionDistance);
    d.f32(w->mass);
    d.f32(w->wheelDampingRate);
    d.f32(w->suspensionSpring.spring);
    d.f32(w->suspensionSpring.damper);
    d.f32(w->suspensionSpring.targetPosition);
    d.vec(w->center);
    d.f32(w->forceAppPointDistance);
    // Forward friction comes first, then sideways, five floats each.
    for (const eng::WheelFrictionCurve& f : {w->forwardFriction, w->sidewaysFriction})
      for (float v : {f.extremumSlip, f.extremumValue, f.asymptoteSlip, f.asymptoteValue, f.stiffness}) d.f32(v);
  }
  if (const auto* b = dynamic_cast<const eng::Rigidbody*>(&c)) {
    d.f32(b->mass());
    d.f32(b->drag());
    d.f32(b->angularDrag());
  }
}

// Walks the tree depth first, parent before children. The child count fixes the shape: A holding B
// holding C gives counts 1, 1, 0, while A holding both B and C gives 2, 0, 0. The order of
// siblings and of components matters too.
void feedObject(Digest& d, const eng::GameObject& go) {
  d.text(go.name());
  d.text(go.tag());
  d.i32(go.layer());
  d.flag(go.activeSelf());
  const eng::Transform& t = go.transform();
  d.vec(t.localPosition());
  d.quat(t.localRotation());
  d.vec(t.localScale());
  d.list(go.components(), [&](const auto& c) { feedComponent(d, *c); });
  d.u64(t.childCount());
  for (std::size_t i = 0; i < t.childCount(); ++i) feedObject(d, t.child(i).gameObject());
}

void feedPart(Digest& d, const content::AircraftPart& p) {
  d.text(p.name);
  d.text(p.parent);
  // Enums are fed as their numbers, so inserting an enumerator ahead of others changes hashes even
  // where the parts stay the same.
  d.i32(static_cast<int>(p.kind));
  d.i32(static_cast<int>(p.material));
  d.i32(static_cast<int>(p.side));
  d.vec(p.localPosition);
  d.quat(p.localRotation);
  d.vec(p.axis);
  d.vec(p.uvExtent);
  d.flag(p.retracts);
  d.f32(p.massFraction);
  feedMesh(d, p.mesh);
}

void feedAssets(Digest& d, const content::AircraftAssets& a) {
  const content::AircraftGeometry& g = a.geometry;
  d.list(g.parts(), [&](const auto& p) { feedPart(d, p); });
  d.list(g.debris(), [&](const auto& p) { feedPart(d, p); });
  d.list(g.engines(), [&](const auto& e) {
    d.text(e.propeller);
    d.text(e.disc);
    d.text(e.nozzle);
    d.vec(e.position);
    d.vec(e.direction);
  });
  d.f32(g.groundHeight());
  feedTexture(d, a.paintTexture.get());
  feedTexture(d, a.shadowTexture.get());
  const content::AircraftFlightTuning& t = a.tuning;
  // The values are fed without names, so their position in this list is what identifies them;
  // append or reorder only together with a new hash list.
  for (float v : {t.mass,         t.thrustPerEngine,  t.maxRPM,       t.topSpeed,        t.levelSpeed,
                  t.releaseSpeed, t.maxSpeedSetting,  t.maxLiftPower, t.flapLiftPower,   t.dragFactor,
                  t.linearDrag,   t.flapDragFactor,   t.angularDrag,  t.pitchSpeed,      t.rollSpeed,
                  t.yawSpeed,     t.yawSpeedOnFloor,  t.alignment,    t.multiBankEffect, t.brakeTorque,
                  t.steerAngle,   t.wheelColliderMass})
    d.f32(v);
  d.vec(t.centreOfMass);
  d.vec(t.inertia);
  d.i32(t.engines);
  for (const eng::AnimationCurve* c : {&t.liftCurve, &t.controlSurfaceEfficiency, &t.gravityByThrottle, &t.bankEffect})
    feedCurve(d, *c);
}

// Builds the assets, then the model from them, and feeds both into one digest, assets first. The
// model is declared after the assets and so is destroyed before them.
std::string modelHash(const AircraftRecord& spec) {
  const std::shared_ptr<content::AircraftAssets> assets = content::AircraftAssets::build(spec);
  const std::unique_ptr<eng::GameObject> model = content::AircraftModelBuilder::build(*assets);
  Digest d;
  feedAssets(d, *assets);
  feedObject(d, *model);
  return d.hex();
}

// Comparing whole sets catches both directions: an aircraft without a line, and a line whose
// aircraft has left the table, which the family cases never look up.
TEST(AircraftModelHashTest, TheListNamesEveryAircraftOfTheTableOnce) {
  std::set<std::string> keys;
  for (const AircraftRecord& s : table()) keys.insert(s.key);
  std::set<std::string> listed;
  for (const auto& [key, hash] : committedHashes()) listed.insert(key);
  EXPECT_EQ(listed, keys) << "in " << hashListPath();
}

// The parameter is a family name, matched against the family field of the records.
class AircraftModelHashFamilyTest : public ::testing::TestWithParam<std::string> {};

TEST_P(AircraftModelHashFamilyTest, EveryModelOfTheFamilyIsTheOneCommitted) {
  balsa::test::FleetEngine fleet;
  // ASSERT ends the case here, whereas the EXPECT in the loop lets it go on, so one run prints the
  // new line of every changed aircraft in the family.
  ASSERT_GT(fleet.registered, 0);
  int compared = 0;
  for (const AircraftRecord& s : table()) {
    if (s.family != GetParam()) continue;
    const auto committed = committedHashes().find(s.key);
    // Hashed even when the key has no committed line, so the failure message can supply the line
    // to add.
    const std::string hash = modelHash(s);
    // The end() test must come first, as it guards the dereference of the iterator.
    EXPECT_TRUE(committed != committedHashes().end() && committed->second == hash)
        << "the model of " << s.key << " changed; its line is now:\n"
        << s.key << " " << hash;
    ++compared;
  }
  // Without this a misspelt family name would match no record and the case would pass having
  // compared nothing.
  EXPECT_GT(compared, 0);
}

// A family new to the table needs its name here, or no case compares its aircraft. The name also
// becomes the suffix of the test name, so it must be made of characters GoogleTest accepts there,
// such as letters and digits.
INSTANTIATE_TEST_SUITE_P(Families, AircraftModelHashFamilyTest,
                         ::testing::Values("packaerobatic", "packtrainer", "packexclusive", "packspecial", "packglider",
                                           "packworldwar", "packmodernfighters", "packcommercial", "packfoamie"),
                         [](const auto& info) { return info.param; });

}  // namespace

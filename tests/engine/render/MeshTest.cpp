/*
 * Checks that mesh data stays consistent through edits, and that the built-in shapes come out well
 * formed. The mesh tests build small meshes by hand, push streams, indices or blend shapes through
 * the setters, then read back the return values, counts, bounds and, where refusals are expected,
 * the captured error lines. The primitive tests run one winding check over several generated
 * shapes by passing a factory function as the test parameter. No engine instance or scene is
 * created here.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"

using eng::Mesh;
using eng::Vector3;

namespace {

TEST(MeshTest, EditsAfterSharingLeaveTheSharedGeometryAlone) {
  auto mesh = eng::Primitives::quad(2.0f);
  // Taken before the edit, so this pointer shows whether setVertices replaces the shared data or
  // writes through it.
  std::shared_ptr<const eng::MeshData> collider = mesh->sharedData();
  const auto version = mesh->version();
  std::vector<Vector3> moved = mesh->vertices();
  for (Vector3& v : moved) v += Vector3(0, 0, 5);
  mesh->setVertices(moved);
  EXPECT_EQ(collider->positions[0].z, 0.0f);
  EXPECT_EQ(mesh->vertices()[0].z, 5.0f);
  EXPECT_GT(mesh->version(), version);
  EXPECT_EQ(mesh->bounds().center, Vector3(0, 0, 5));
  EXPECT_EQ(mesh->uv().size(), 4u) << "streams of the same length survive";
}

// Geometry grown by appending has spare capacity; a mesh lives as long as its scene and keeps none.
TEST(MeshTest, HoldsNoSpareCapacityFromHowItsDataWasBuilt) {
  eng::MeshData grown;
  grown.subMeshes.emplace_back();
  for (std::uint32_t i = 0; i < 3; ++i) {
    grown.positions.push_back({static_cast<float>(i), 0, 0});
    grown.normals.push_back(Vector3::up());
    grown.colors.push_back(eng::Color::white());
    grown.subMeshes[0].push_back(i);
  }
  for (auto* stream : {&grown.positions, &grown.normals}) stream->reserve(1000);
  grown.subMeshes[0].reserve(1000);
  eng::MeshData again = grown;
  // Copying a vector need not carry its capacity over, so the copy gets spare room of its own. One
  // object goes in through the constructor and the other through setData, covering both ways in.
  again.colors.reserve(1000);
  Mesh built(std::move(grown), "built");
  Mesh replaced;
  replaced.setData(std::move(again));
  for (const Mesh* mesh : {&built, &replaced}) {
    SCOPED_TRACE(mesh == &built ? "built" : "replaced");
    EXPECT_EQ(mesh->data().positions.capacity(), 3u);
    EXPECT_EQ(mesh->data().normals.capacity(), 3u);
    EXPECT_EQ(mesh->data().colors.capacity(), 3u);
    EXPECT_EQ(mesh->data().subMeshes[0].capacity(), 3u);
    EXPECT_EQ(mesh->triangles(0), (std::vector<std::uint32_t>{0, 1, 2}));
  }
}

TEST(MeshTest, RefusesInconsistentStreamsAndTriangles) {
  eng::log::Capture capture;
  Mesh mesh;
  mesh.setVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}});
  // Three refusals follow: one normal for three vertices, two indices that make no whole triangle,
  // and index 3 where the last vertex is 2. Each logs one error, which gives the count of 3 below.
  EXPECT_FALSE(mesh.setNormals({{0, 0, -1}}));
  EXPECT_FALSE(mesh.setTriangles({0, 1}));
  EXPECT_FALSE(mesh.setTriangles({0, 1, 3}));
  // Filling submesh 1 first also brings submesh 0 into being, empty.
  EXPECT_TRUE(mesh.setTriangles({0, 1, 2}, 1));
  EXPECT_EQ(mesh.subMeshCount(), 2);
  EXPECT_TRUE(mesh.triangles(0).empty());
  EXPECT_TRUE(mesh.triangles(7).empty());
  EXPECT_EQ(capture.count(eng::log::Level::Error), 3);
}

TEST(MeshTest, BlendShapesAreNamedAndWidenTheBounds) {
  eng::log::Capture capture;
  Mesh mesh;
  mesh.setVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  EXPECT_EQ(mesh.addBlendShape("Key 1", {{0, 0, 0}, {0, 0, 0}, {0, 3, 0}}), 0);
  EXPECT_EQ(mesh.addBlendShape("Key 2", {{0, 0, -2}, {0, 0, 0}, {0, 0, 0}}), 1);
  EXPECT_EQ(mesh.addBlendShape("Key 2", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}), -1);
  EXPECT_EQ(mesh.addBlendShape("Short", {{0, 0, 0}}), -1);
  EXPECT_EQ(mesh.blendShapeCount(), 2);
  EXPECT_EQ(mesh.getBlendShapeIndex("Key 2"), 1);
  EXPECT_EQ(mesh.getBlendShapeIndex("Key 3"), -1);
  EXPECT_EQ(mesh.getBlendShapeName(0), "Key 1");
  // Bounds include the shapes' offsets: vertex 2 at y 1 plus 3 reaches 4, and vertex 0 at z 0
  // minus 2 reaches -2.
  EXPECT_EQ(mesh.bounds().max().y, 4.0f);
  EXPECT_EQ(mesh.bounds().min().z, -2.0f);
  // New positions of another count drop the shapes that no longer fit.
  mesh.setVertices({{0, 0, 0}});
  EXPECT_EQ(mesh.blendShapeCount(), 0);
}

struct PrimitiveCase {
  const char* name;
  std::shared_ptr<Mesh> (*make)();
};

class PrimitiveTest : public ::testing::TestWithParam<PrimitiveCase> {};

// The stored normals point where the clockwise winding says the front is.
TEST_P(PrimitiveTest, WindingAgreesWithNormals) {
  auto mesh = GetParam().make();
  ASSERT_TRUE(mesh->data().isValid());
  eng::MeshData recomputed = mesh->data();
  recomputed.recalculateNormals();
  for (std::size_t i = 0; i < recomputed.normals.size(); ++i) {
    if (recomputed.normals[i].sqrMagnitude() == 0) continue;  // degenerate pole vertices
    // For unit normals, 0.9 allows about 26 degrees, room for the difference between a coarse
    // sphere's facets and its smooth normals, while a flipped winding gives a negative dot.
    EXPECT_GT(Vector3::dot(recomputed.normals[i], mesh->normals()[i]), 0.9f) << "vertex " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Primitives, PrimitiveTest,
                         ::testing::Values(PrimitiveCase{"Cube", [] { return eng::Primitives::cube(2); }},
                                           PrimitiveCase{"Quad", [] { return eng::Primitives::quad(); }},
                                           PrimitiveCase{"Sphere", [] { return eng::Primitives::sphere(1, 12, 8); }},
                                           PrimitiveCase{"Plane", [] { return eng::Primitives::plane(4, 3); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MeshTest, HeightfieldSpansItsSizeAndFacesUp) {
  // Five samples a side make 4 by 4 cells of two triangles. Heights run from 0 to 4 + 4 = 8, and
  // the 8 by 4 footprint is centred on the origin.
  auto mesh = eng::Primitives::heightfield(5, 8, 4, [](int ix, int iz) { return static_cast<float>(ix + iz); });
  EXPECT_EQ(mesh->vertexCount(), 25u);
  EXPECT_EQ(mesh->triangles(0).size(), 4u * 4u * 6u);
  EXPECT_EQ(mesh->bounds().min(), Vector3(-4, 0, -2));
  EXPECT_EQ(mesh->bounds().max(), Vector3(4, 8, 2));
  for (const Vector3& n : mesh->normals()) EXPECT_GT(n.y, 0.0f);
}

}  // namespace

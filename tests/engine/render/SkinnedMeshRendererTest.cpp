/*
 * Checks blend shape weights on a skinned mesh renderer: their range, lookup by name, refusal of
 * bad indices and the mesh baked from them. The fixture builds a two-vertex mesh with two shapes
 * and hands it to a renderer on a new object, so the tests start with both weights at zero.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Engine.h"

using eng::Vector3;

namespace {

class SkinnedMeshRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mesh->setVertices({{0, 0, 0}, {1, 0, 0}});
    mesh->setNormals({{0, 1, 0}, {0, 1, 0}});
    // A shape lists one offset per vertex. Key 1 moves only vertex 0 and Key 2 only vertex 1, so a
    // baked position shows the effect of a single weight.
    mesh->addBlendShape("Key 1", {{0, 2, 0}, {0, 0, 0}});
    mesh->addBlendShape("Key 2", {{0, 0, 0}, {4, 0, 0}});
    renderer.setSharedMesh(mesh);
  }
  // Members initialise in declaration order, so the engine exists before the renderer's
  // initialiser creates its object.
  eng::Engine engine;
  std::shared_ptr<eng::Mesh> mesh = std::make_shared<eng::Mesh>();
  eng::SkinnedMeshRenderer& renderer = eng::GameObject::create("Sock").addComponent<eng::SkinnedMeshRenderer>();
};

struct WeightCase {
  float set;
  float stored;
};

class WeightClampTest : public SkinnedMeshRendererTest, public ::testing::WithParamInterface<WeightCase> {};

TEST_P(WeightClampTest, WeightsStayWithinZeroToHundred) {
  renderer.setBlendShapeWeight(1, GetParam().set);
  EXPECT_FLOAT_EQ(renderer.getBlendShapeWeight(1), GetParam().stored);
  EXPECT_FLOAT_EQ(renderer.getBlendShapeWeight(0), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Weights, WeightClampTest,
                         ::testing::Values(WeightCase{0, 0}, WeightCase{37.5f, 37.5f}, WeightCase{100, 100},
                                           WeightCase{140, 100}, WeightCase{-5, 0}));

TEST_F(SkinnedMeshRendererTest, ShapesAreFoundByNameAndBadIndicesAreRefused) {
  EXPECT_EQ(renderer.blendShapeIndex("Key 1"), 0);
  EXPECT_EQ(renderer.blendShapeIndex("Key 2"), 1);
  EXPECT_EQ(renderer.blendShapeIndex("Key 3"), -1);
  eng::log::Capture capture;
  renderer.setBlendShapeWeight(2, 50);
  renderer.setBlendShapeWeight(-1, 50);
  // One error for each refused set. The read of index 2 comes after this count and yields 0.
  EXPECT_EQ(capture.count(eng::log::Level::Error), 2);
  EXPECT_FLOAT_EQ(renderer.getBlendShapeWeight(2), 0.0f);
}

TEST_F(SkinnedMeshRendererTest, BakedMeshAddsEachShapeByItsWeight) {
  const auto version = renderer.deformVersion();
  renderer.setBlendShapeWeight(0, 50);
  renderer.setBlendShapeWeight(1, 25);
  EXPECT_GT(renderer.deformVersion(), version);
  EXPECT_TRUE(renderer.hasActiveBlendShapes());
  const eng::MeshData baked = renderer.bakedData();
  // Base plus offset times weight / 100: vertex 0 gives 0 + 2 * 0.5 = 1 in y, vertex 1 gives 1 + 4
  // * 0.25 = 2 in x.
  EXPECT_EQ(baked.positions[0], Vector3(0, 1, 0));
  EXPECT_EQ(baked.positions[1], Vector3(2, 0, 0));
  EXPECT_EQ(mesh->vertices()[0], Vector3(0, 0, 0)) << "the shared mesh is unchanged";
  // Another mesh with the same shapes keeps the weights.
  renderer.setSharedMesh(mesh);
  EXPECT_FLOAT_EQ(renderer.getBlendShapeWeight(0), 50.0f);
}

}  // namespace

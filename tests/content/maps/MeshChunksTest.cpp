// Static geometry cut into chunks: the chunks draw exactly what the whole did, and a map's ground
// and trees are drawn chunk by chunk, so a camera leaves out what it does not look at.

#include "content/maps/MeshChunks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "content/maps/MapProps.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace {

// Every triangle as its three corners (position and colour), in a canonical order.
using Corner = std::tuple<float, float, float, float, float, float>;
using Triangle = std::array<Corner, 3>;

// Two meshes give equal lists when they draw the same triangles, however their vertices are
// numbered or their triangles ordered. A triangle drawn twice appears twice, so doubles show up as
// well as gaps.
std::vector<Triangle> triangles(const eng::Mesh& mesh) {
  std::vector<Triangle> out;
  const eng::MeshData& d = mesh.data();
  for (const auto& tris : d.subMeshes)
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
      Triangle t;
      for (std::size_t k = 0; k < 3; ++k) {
        const eng::Vector3& p = d.positions[tris[i + k]];
        // A mesh without colours counts as white. No vertex of ground() is white, so chunks that
        // lost their colours would not compare equal.
        const eng::Color c = d.colors.empty() ? eng::Color::white() : d.colors[tris[i + k]];
        t[k] = {p.x, p.y, p.z, c.r, c.g, c.b};
      }
      // Rotated so the smallest corner leads; the winding stays.
      std::rotate(t.begin(), std::min_element(t.begin(), t.end()), t.end());
      out.push_back(t);
    }
  std::sort(out.begin(), out.end());
  return out;
}

std::shared_ptr<eng::Mesh> ground() {
  // 33 points a side make 32 by 32 cells, or 2048 triangles. Uneven heights and changing colours
  // make a vertex taken from the wrong place show up in the comparison.
  auto mesh = eng::Primitives::heightfield(33, 1000, 1000, [](int x, int z) { return static_cast<float>(x * z % 7); });
  std::vector<eng::Color> colours;
  for (std::size_t i = 0; i < mesh->vertexCount(); ++i) colours.emplace_back(0.01f * static_cast<float>(i % 97), 0.5f, 0.2f);
  mesh->setColors(std::move(colours));
  return mesh;
}

TEST(MeshChunksTest, TheChunksTogetherDrawExactlyTheMesh) {
  const std::shared_ptr<eng::Mesh> whole = ground();
  // One cell gives back the whole, 8 divides the 32 cells evenly into 4 each, and 3 does not
  // divide them, so chunks of unequal size are covered too.
  for (int cells : {1, 3, 8}) {
    SCOPED_TRACE(cells);
    const auto chunks = content::splitIntoChunks(*whole, cells);
    EXPECT_EQ(chunks.size(), static_cast<std::size_t>(cells * cells));
    std::vector<Triangle> together;
    for (const auto& c : chunks) {
      EXPECT_TRUE(c->data().isValid());
      EXPECT_EQ(c->data().normals.size(), c->vertexCount());
      const std::vector<Triangle> own = triangles(*c);
      together.insert(together.end(), own.begin(), own.end());
    }
    // Each chunk's list is sorted only in itself, so the joined list needs sorting again before it
    // can equal the whole's.
    std::sort(together.begin(), together.end());
    EXPECT_EQ(together, triangles(*whole));
  }
}

class ChunkedDrawingTest : public ::testing::Test {
 protected:
  ChunkedDrawingTest() { eng::RenderSystem::current(); }

  // How many renderers a camera at the origin looking along `forward` is handed.
  std::size_t drawnLookingAlong(const eng::Vector3& forward) {
    // The target is the camera's position plus the direction, so `forward` need not have unit
    // length. The camera stays turned this way afterwards, and drawnNames() relies on that.
    camera.transform().lookAt(camera.transform().position() + forward);
    for (const eng::RenderPass& pass : eng::RenderSystem::current().buildPasses())
      if (pass.camera == &camera) return pass.renderers.size();
    return 0;
  }

  std::vector<std::string> drawnNames() {
    std::vector<std::string> names;
    for (const eng::RenderPass& pass : eng::RenderSystem::current().buildPasses())
      if (pass.camera == &camera)
        for (const eng::Renderer* r : pass.renderers) names.push_back(r->gameObject().name());
    return names;
  }

  eng::Engine engine;
  // Must stay below `engine`: members are initialised in order, and creating an object needs the
  // engine to exist.
  eng::Camera& camera = eng::GameObject::create("Camera").addComponent<eng::Camera>();
};

TEST_F(ChunkedDrawingTest, AGroundInChunksIsDrawnOnlyWhereTheCameraLooks) {
  eng::GameObject& root = eng::GameObject::create("Ground");
  for (auto& piece : content::splitIntoChunks(*ground(), 8)) {
    eng::GameObject& chunk = root.addChild("Chunk");
    chunk.addComponent<eng::MeshFilter>().setMesh(std::move(piece));
    chunk.addComponent<eng::MeshRenderer>().setSharedMaterial(std::make_shared<eng::Material>());
  }
  camera.transform().setPosition({0, 20, 0});
  // Farther than the ground's diagonal of about 1414 units, so chunks are left out for their
  // direction and not for their distance.
  camera.farClipPlane = 2000;
  const std::size_t ahead = drawnLookingAlong({0, -0.2f, 1});
  EXPECT_GT(ahead, 0u);
  EXPECT_LT(ahead, 40u) << "the chunks behind and beside the camera are left out";
  // The small z keeps the direction off the exact vertical, where looking along the up axis leaves
  // the camera's roll undefined.
  EXPECT_EQ(drawnLookingAlong({0, 1, 0.01f}), 0u) << "looking at the sky";
}

TEST_F(ChunkedDrawingTest, TreesAreDrawnByChunkAndEachKeepsItsCrownCollider) {
  eng::GameObject& root = eng::GameObject::create("Trees");
  std::vector<content::TreePlace> places;
  // The trees stand in a row from x = -1000 to 950, 50 units apart. Squares of 500 units take ten
  // each: the tree at -550 is the last of the first square, the one at -500 the first of the
  // second.
  for (int i = 0; i < 40; ++i) places.push_back({{-1000.0f + 50.0f * static_cast<float>(i), 0, 600}, 1.2f});
  content::MapTrees colours;
  colours.trunk = {0.4f, 0.3f, 0.2f, 1};
  colours.crown = {0.1f, 0.5f, 0.1f, 1};
  content::addTrees(root, places, colours);

  std::size_t trees = 0, chunks = 0, colliders = 0;
  for (std::size_t i = 0; i < root.transform().childCount(); ++i) {
    eng::GameObject& child = root.transform().child(i).gameObject();
    trees += child.name() == "Tree";
    chunks += child.name() == "TreeChunk";
    // Drawing is merged by square, but collision is not: every tree keeps a collider of its own.
    colliders += child.getComponentsInChildren<eng::BoxCollider>().size();
  }
  EXPECT_EQ(trees, 40u);
  EXPECT_EQ(colliders, 40u);
  EXPECT_EQ(chunks, 4u) << "2000 units of trees in squares of 500";
  // 3 times 4 makes 12 renderers in all, so the trees themselves have none and are drawn only
  // through their chunks.
  EXPECT_EQ(root.getComponentsInChildren<eng::MeshRenderer>().size(), 3 * chunks) << "a near, middle and far mesh each";

  camera.transform().setPosition({-900, 5, 0});
  camera.fieldOfView = 30;
  EXPECT_EQ(drawnLookingAlong({0, 0, 1}), 1u) << "only the square straight ahead, at one level of detail";
  // In a 30 degree view a chunk looks as large as in a 60 degree view from under half as far.
  EXPECT_EQ(drawnNames(), std::vector<std::string>{"Near"}) << "600 units away";
  // Only the position changes from here on; the camera still looks along +z. The trees stand at z
  // = 600, so this is 1600 units away and z = -2500 below is 3100.
  camera.transform().setPosition({-900, 5, -1000});
  // Has to reach beyond the 3100 units of the last position, or the far level would be cut off
  // instead of drawn.
  camera.farClipPlane = 5000;
  EXPECT_EQ(drawnNames(), std::vector<std::string>(2, "Middle")) << "1600 units away, the view widened to two squares";
  camera.transform().setPosition({-900, 5, -2500});
  EXPECT_EQ(drawnNames(), std::vector<std::string>(4, "Far")) << "every square, 3100 units away and more";
}

}  // namespace

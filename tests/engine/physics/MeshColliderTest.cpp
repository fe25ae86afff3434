/*
 * Checks mesh colliders as ray targets and as parts of moving bodies. The quad and cube helpers
 * build meshes by hand; the quad is used for triangle indices, texture coordinates and back faces,
 * the cube for a convex hull with mass. The final case also captures the log, since meshes that
 * cannot take part in collisions are reported as warnings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using balsa::test::expectNear;
using balsa::test::runSteps;
using balsa::test::staticBox;
using eng::Engine;
using eng::GameObject;
using eng::MeshCollider;
using eng::MeshData;
using eng::Physics;
using eng::RaycastHit;
using eng::Vector2;
using eng::Vector3;

namespace {

// A unit quad in the XY plane facing -Z (clockwise seen from there), one triangle per sub-mesh, with
// texture coordinates equal to the vertex positions.
std::shared_ptr<MeshData> quad() {
  auto mesh = std::make_shared<MeshData>();
  mesh->positions = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  mesh->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // The diagonal runs from (0, 0) to (1, 1): the first sub-mesh is the half above it, the second
  // the half below.
  mesh->subMeshes = {{0, 3, 2}, {0, 2, 1}};
  return mesh;
}

std::shared_ptr<MeshData> cube(const Vector3& min, float side) {
  auto mesh = std::make_shared<MeshData>();
  // The bits of i choose the corner: bit 0 moves along x, bit 1 along y and bit 2 along z, so i =
  // 5 is min + (side, 0, side). The indices below rely on this numbering.
  for (int i = 0; i < 8; ++i)
    mesh->positions.push_back(min + Vector3((i & 1) ? side : 0, (i & 2) ? side : 0, (i & 4) ? side : 0));
  mesh->subMeshes = {
      {0, 1, 2, 1, 3, 2, 4, 6, 5, 5, 6, 7, 0, 4, 1, 1, 4, 5, 2, 3, 6, 3, 7, 6, 0, 2, 4, 2, 6, 4, 1, 5, 3, 3, 5, 7}};
  return mesh;
}

struct TriangleCase {
  const char* name;
  Vector2 at;  // world x, y of a ray along +Z
  // Counted across the whole mesh, not per sub-mesh: the single triangle of the second sub-mesh is
  // number 1.
  int triangle;
  // The board is scaled by 2 with its corner at x = y = 0, so the coordinate is half the world
  // position: (0.5, 1.5) gives (0.25, 0.75).
  Vector2 uv;
};

// GoogleTest finds this overload by argument lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const TriangleCase& c, std::ostream* os) { *os << c.name; }

const TriangleCase kTriangleCases[] = {
    {"UpperLeftFirstSubMesh", {0.5f, 1.5f}, 0, {0.25f, 0.75f}},
    {"LowerRightSecondSubMesh", {1.5f, 0.5f}, 1, {0.75f, 0.25f}},
    {"NearACorner", {1.9f, 0.1f}, 1, {0.95f, 0.05f}},
};

class TriangleHitTest : public ::testing::TestWithParam<TriangleCase> {};

TEST_P(TriangleHitTest, ReportsTriangleAndTextureCoordinateOnAScaledMesh) {
  Engine engine;
  GameObject& board = GameObject::create("Board");
  board.transform().setPosition({0, 0, 5});
  board.transform().setLocalScale({2, 2, 1});
  board.addComponent<MeshCollider>().setSharedMesh(quad());
  const Vector2 at = GetParam().at;
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast({at.x, at.y, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.triangleIndex, GetParam().triangle);
  EXPECT_NEAR(hit.textureCoord.x, GetParam().uv.x, 1e-4f);
  EXPECT_NEAR(hit.textureCoord.y, GetParam().uv.y, 1e-4f);
  EXPECT_NEAR(hit.distance, 5, 1e-4f);
  expectNear(hit.normal, {0, 0, -1}, 1e-4f);
  // The same through the collider alone.
  RaycastHit own;
  ASSERT_TRUE(board.getComponent<MeshCollider>()->raycast({at.x, at.y, 0}, {0, 0, 1}, own, 100));
  EXPECT_EQ(own.triangleIndex, hit.triangleIndex);
  EXPECT_NEAR(own.textureCoord.x, hit.textureCoord.x, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Points, TriangleHitTest, ::testing::ValuesIn(kTriangleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MeshColliderTest, BackFacesAreSkippedUnlessAsked) {
  Engine engine;
  GameObject& board = GameObject::create("Board");
  board.transform().setPosition({0, 0, 5});
  board.addComponent<MeshCollider>().setSharedMesh(quad());
  RaycastHit hit;
  // The ray starts behind the board and travels towards -Z, so it meets the side the triangles
  // face away from.
  EXPECT_FALSE(Physics::raycast({0.5f, 0.5f, 10}, {0, 0, -1}, hit));
  eng::PhysicsWorld::current().queriesHitBackfaces = true;
  ASSERT_TRUE(Physics::raycast({0.5f, 0.5f, 10}, {0, 0, -1}, hit));
  // A back-face hit reports the normal turned towards the ray's origin, opposite to the (0, 0, -1)
  // of the front.
  expectNear(hit.normal, {0, 0, 1}, 1e-4f);
}

TEST(MeshColliderTest, ConvexHullCarriesItsBodysMassAndLandsOnTheGround) {
  Engine engine;
  eng::log::Capture capture;
  staticBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
  GameObject& rock = GameObject::create("Rock");
  rock.transform().setPosition({0, 3, 0});
  auto& collider = rock.addComponent<MeshCollider>();
  collider.setConvex(true);
  collider.setSharedMesh(cube({0, 0, 0}, 1));  // the cube's centre is at (0.5, 0.5, 0.5)
  auto& rb = rock.addComponent<eng::Rigidbody>();
  rb.setMass(6);
  expectNear(rb.centerOfMass(), {0.5f, 0.5f, 0.5f}, 1e-4f);
  // With mass 6 and side 1 this is 6 · 1 / 6 = 1 on each axis.
  expectNear(rb.inertiaTensor(), {1, 1, 1}, 1e-3f);  // m·side²/6
  runSteps(engine, 100);
  // The mesh's lowest corners are at local y = 0, so the object's origin, not its centre, comes to
  // rest level with the ground's top.
  EXPECT_NEAR(rock.transform().position().y, 0, 0.02f);

  // A triangle mesh cannot push a moving body: it rides along and says so.
  GameObject& shell = rock.addChild("Shell");
  shell.addComponent<MeshCollider>().setSharedMesh(quad());
  // The collider still belongs to the parent's body although its triangles do not collide for it.
  EXPECT_EQ(shell.getComponent<MeshCollider>()->attachedRigidbody(), &rb);
  EXPECT_TRUE(capture.contains(eng::log::Level::Warning, "non-convex"));
  // An empty mesh collides with nothing, with a warning.
  staticBox("Marker", {5, 0, 0}, {1, 1, 1}).addComponent<MeshCollider>().setSharedMesh(std::make_shared<MeshData>());
  runSteps(engine, 1);
  EXPECT_TRUE(capture.contains(eng::log::Level::Warning, "no usable triangles"));
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/physics/Physics.h"
#include "engine/physics/TerrainCollider.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using balsa::test::dynamicBox;
using balsa::test::expectNear;
using balsa::test::runSteps;
using eng::Engine;
using eng::GameObject;
using eng::Heightfield;
using eng::Physics;
using eng::RaycastHit;
using eng::Vector3;

namespace {

constexpr int kResolution = 33;
constexpr float kSize = 64;          // along X and Z
constexpr float kHeight = 10;        // size.y
constexpr float kRise = 0.5f;        // the ramp climbs half of size.y across X
const Vector3 kOrigin(-32, 2, -32);  // the grid's corner
constexpr int kBumpX = 20, kBumpZ = 7;

// A ramp rising along +X, with one raised sample at (kBumpX, kBumpZ).
std::shared_ptr<Heightfield> ramp() {
  auto field = std::make_shared<Heightfield>();
  field->resolution = kResolution;
  field->size = {kSize, kHeight, kSize};
  field->heights.resize(kResolution * kResolution);
  for (int z = 0; z < kResolution; ++z)
    for (int x = 0; x < kResolution; ++x)
      field->heights[static_cast<std::size_t>(z * kResolution + x)] = kRise * static_cast<float>(x) / (kResolution - 1);
  field->heights[static_cast<std::size_t>(kBumpZ * kResolution + kBumpX)] += 0.1f;
  return field;
}

float rampHeight(float worldX) { return kOrigin.y + kRise * kHeight * (worldX - kOrigin.x) / kSize; }

GameObject& makeTerrain() {
  GameObject& go = GameObject::create("Terrain");
  go.transform().setPosition(kOrigin);
  go.addComponent<eng::TerrainCollider>().setTerrainData(ramp());
  return go;
}

TEST(TerrainColliderTest, RaysMeetTheGridWhereItsDataSays) {
  Engine engine;
  makeTerrain();
  const float slope = kRise * kHeight / kSize;
  const Vector3 normal = Vector3(-slope, 1, 0).normalized();
  for (float x : {-30.0f, -3.3f, 0.0f, 17.25f, 31.0f}) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({x, 50, 11}, Vector3::down(), hit)) << x;
    EXPECT_NEAR(hit.point.y, rampHeight(x), 1e-3f) << x;
    expectNear(hit.normal, normal, 1e-3f);
    EXPECT_EQ(hit.collider->gameObject().name(), "Terrain");
  }
  // The raised sample sits at grid column kBumpX (along X) and row kBumpZ (along Z).
  const float cell = kSize / (kResolution - 1);
  const Vector3 bump(kOrigin.x + kBumpX * cell, 50, kOrigin.z + kBumpZ * cell);
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast(bump, Vector3::down(), hit));
  EXPECT_NEAR(hit.point.y, rampHeight(bump.x) + 0.1f * kHeight, 1e-3f);
  EXPECT_NEAR(ramp()->interpolatedHeight(bump.x - kOrigin.x, bump.z - kOrigin.z) + kOrigin.y, hit.point.y, 1e-3f);
  // Outside the grid there is nothing; from below there is nothing either.
  EXPECT_FALSE(Physics::raycast({40, 50, 0}, Vector3::down(), hit));
  EXPECT_FALSE(Physics::raycast({0, -50, 0}, Vector3::up(), hit));
}

TEST(TerrainColliderTest, DroppedBodyComesToRestOnTheSlope) {
  Engine engine;
  makeTerrain();
  eng::Rigidbody& crate = dynamicBox("Crate", {0, 8, 0}, {1, 1, 1}, 5);
  runSteps(engine, 200);
  EXPECT_LT(crate.velocity().magnitude(), 0.05f);
  const float slope = kRise * kHeight / kSize;
  const float cosine = 1 / std::sqrt(1 + slope * slope);
  // Resting flat on the slope: its centre is half its height above the surface, along the normal.
  const Vector3 centre = crate.position();
  EXPECT_NEAR(centre.y, rampHeight(centre.x) + 0.5f / cosine, 0.02f);
  EXPECT_LT(Vector3::angle(crate.transform().up(), Vector3(-slope, 1, 0)), 1.0f);
  EXPECT_NEAR(centre.x, 0, 0.5f);  // it did not slide away
}

// A glider dropping flat: a wide thin wing on the centre of mass, the fuselage under it and a fin
// above, sinking 1.2 units per step onto a flat field. Its thinnest part is a tenth of the step.
TEST(TerrainColliderTest, AFastFlatBodyStopsOnTheTerrainAndReportsItsImpact) {
  for (const float sink : {40.0f, 60.0f, 120.0f}) {
    SCOPED_TRACE(sink);
    Engine engine;
    auto flat = std::make_shared<Heightfield>();
    flat->resolution = 9;
    flat->size = {4000, 1, 4000};
    flat->heights.assign(81, 0.0f);
    GameObject& field = GameObject::create("Field");
    field.transform().setPosition({-2000, 0, -2000});
    field.addComponent<eng::TerrainCollider>().setTerrainData(flat);

    GameObject& glider = GameObject::create("Glider");
    glider.transform().setPosition({0, 6, 0});
    auto part = [&](const char* name, const Vector3& at, const Vector3& size) {
      GameObject& go = glider.addChild(name);
      go.transform().setLocalPosition(at);
      go.addComponent<eng::BoxCollider>().setSize(size);
    };
    part("Wing", {0, 0, 0}, {9, 0.12f, 1});
    part("Fuselage", {0, -0.25f, -0.5f}, {0.3f, 0.3f, 4});
    part("Fin", {0, 0.5f, -2.2f}, {0.05f, 0.8f, 0.5f});
    auto& body = glider.addComponent<eng::Rigidbody>();
    body.setMass(700);
    body.setCenterOfMass({0, 0, 0});
    body.setUseGravity(false);
    body.setCollisionDetectionMode(eng::CollisionDetectionMode::Continuous);
    auto& journal = glider.addComponent<balsa::test::ContactJournal>();
    body.setVelocity({0, -sink, 0});
    // The fuselage's bottom is 0.4 below the pivot: it never goes under the ground.
    float lowest = body.position().y;
    for (int i = 0; i < 20; ++i) {
      runSteps(engine, 1);
      lowest = std::min(lowest, body.position().y);
    }
    EXPECT_GT(lowest, 0.4f - 0.05f);
    ASSERT_FALSE(journal.enterSpeeds.empty());
    EXPECT_NEAR(journal.enterSpeeds.front(), sink, 0.05f * sink);
  }
}

}  // namespace

/*
 * Tests the simple autopilot by placing targets around an aircraft at height 100 and reading the
 * commands it calculates. Each test chooses a route or a followed object, calls think() to refresh
 * the autopilot's view of the world, and then compares throttle, yaw, roll or pitch. The commands
 * depend on that refreshed state, so a think() has to follow each change of target or surroundings
 * before steering is read. Attitude commands also need the aerodynamics component on the same
 * object.
 */
#include "game/flight/AirplaneInputSimpleAI.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Math.h"
#include "engine/physics/BoxCollider.h"
#include "game/flight/AirplaneAerodynamics.h"
#include "tests/game/flight/FlightTestSupport.h"

namespace {

using balsa::test::FlightTest;
using eng::GameObject;
using eng::Vector3;
using Ventrix::AirplaneInputSimpleAI;
using Ventrix::SimpleAIMode;

class SimpleAITest : public FlightTest {
 protected:
  SimpleAITest()
      : aircraft(GameObject::create("Aircraft")), ai(aircraft.addComponent<AirplaneInputSimpleAI>()) {
    // Height 100 leaves empty space below, so the ground ray finds nothing unless a test adds
    // ground.
    aircraft.transform().setPosition({0, 100, 0});
  }

  GameObject& waypoint(const Vector3& position) {
    GameObject& go = GameObject::create("Waypoint");
    go.transform().setPosition(position);
    return go;
  }
  // Runs the refresh calls by hand in a fixed order, references first and the direction last,
  // because the direction is worked out from the target chosen just before it.
  void think() {
    ai.UpdateReferences();
    ai.UpdateGroundRay();
    ai.UpdateTarget();
    ai.UpdateDirectionToTarget();
  }

  // Declared before ai because members are initialised in declaration order and ai is added to
  // this object.
  GameObject& aircraft;
  AirplaneInputSimpleAI& ai;
};

TEST_F(SimpleAITest, ARouteIsFlownInTurnAndWraps) {
  ai.mode = SimpleAIMode::ROUTE;
  ai.waypointHitRadius = 5;
  GameObject* points[] = {&waypoint({0, 100, 50}), &waypoint({50, 100, 50}), &waypoint({50, 100, 0})};
  for (GameObject* p : points) ai.routeWaypoints.push_back(p);
  std::vector<int> visited;
  think();
  visited.push_back(ai.WaypointIndex());
  for (int round = 0; round < 3; ++round) {
    // Landing exactly on the target puts the aircraft inside the hit radius of 5. The points are
    // at least 50 apart, so one think() can advance the route by one waypoint only.
    aircraft.transform().setPosition(ai.CurrentTarget()->transform().position());
    think();
    visited.push_back(ai.WaypointIndex());
    EXPECT_EQ(ai.CurrentTarget(), points[ai.WaypointIndex()]);
  }
  EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 0}));
}

TEST_F(SimpleAITest, FollowTakesTheFollowedObjectAndThrottlesUntilNear) {
  EXPECT_EQ(ai.CalculateThrottle(), 0);  // no target yet: no throttle, no fault
  ai.followTarget = &waypoint({0, 100, 30});
  think();
  EXPECT_EQ(ai.CalculateThrottle(), 1);
  // Now 0.3 short of the target. There is no think() in between, so the throttle must follow the
  // new position by itself.
  aircraft.transform().setPosition({0, 100, 29.7f});
  EXPECT_EQ(ai.CalculateThrottle(), 0);
}

struct YawCase {
  float bearing;  // degrees of the target to the right of the nose
  float yaw;
  float roll;
};

class SimpleAISteerTest : public SimpleAITest, public ::testing::WithParamInterface<YawCase> {};

TEST_P(SimpleAISteerTest, YawsWithinTwentyDegreesAndBanksBeyond) {
  aircraft.addComponent<Ventrix::AirplaneAerodynamics>();
  const float a = GetParam().bearing * eng::math::kDeg2Rad;
  // Places the target 100 away at the aircraft's own height, with the nose along +z. A bearing of
  // 10 gives about (17.4, 100, 98.5), so yaw and roll are tested without any pitch error.
  ai.followTarget = &waypoint({100 * std::sin(a), 100, 100 * std::cos(a)});
  think();
  EXPECT_EQ(ai.CalculateYaw(), GetParam().yaw);
  EXPECT_EQ(ai.CalculateRoll(), GetParam().roll);
}

// The angle is measured from the target to the nose: a target to the right reads negative.
INSTANTIATE_TEST_SUITE_P(Table, SimpleAISteerTest,
                         ::testing::Values(YawCase{10, -1, 0}, YawCase{-10, 1, 0}, YawCase{25, 0, -1},
                                           YawCase{-25, 0, 1}, YawCase{0.5f, 0, 0}));

TEST_F(SimpleAITest, NoCommandsWithoutTheReadoutOrNearTheGround) {
  // The target is 45 degrees to the right, where a bank would be expected, so the zeros below come
  // from the missing component or the ground and not from good aim.
  ai.followTarget = &waypoint({100, 100, 100});
  think();
  EXPECT_EQ(ai.CalculatePitch(), 0);
  EXPECT_EQ(ai.CalculateYaw(), 0);
  aircraft.addComponent<Ventrix::AirplaneAerodynamics>();
  GameObject& ground = GameObject::create("Ground");
  ground.transform().setPosition({0, 97, 0});
  // The box top lies at 97.5, which is 2.5 below the aircraft.
  ground.addComponent<eng::BoxCollider>().setSize({50, 1, 50});
  steps(1);
  think();
  EXPECT_TRUE(ai.IsNearGround());
  EXPECT_EQ(ai.CalculateRoll(), 0);
  EXPECT_EQ(ai.CalculateYaw(), 0);
}

struct PitchCase {
  float targetHeight;  // the aircraft flies level at 100, the target 100 ahead
  float pitch;
};

class SimpleAIPitchTest : public SimpleAITest, public ::testing::WithParamInterface<PitchCase> {};

// A negative pitch command raises the nose.
TEST_P(SimpleAIPitchTest, PitchesTowardATargetAboveOrBelow) {
  aircraft.addComponent<Ventrix::AirplaneAerodynamics>();
  ai.followTarget = &waypoint({0, GetParam().targetHeight, 100});
  think();
  EXPECT_EQ(ai.CalculatePitch(), GetParam().pitch);
}

// The command is full size whatever the error: 100.2 is only about 0.1 degrees above the nose and
// still gives -1, whereas yaw stays at 0 for half a degree.
INSTANTIATE_TEST_SUITE_P(Table, SimpleAIPitchTest,
                         ::testing::Values(PitchCase{150, -1}, PitchCase{50, 1}, PitchCase{100.2f, -1}));

TEST_F(SimpleAITest, GuidesShowTheTargetTheGroundRayAndTheWaypointRadius) {
  Ventrix::FlightGizmos gizmos;
  ai.onDrawGizmos(gizmos);
  EXPECT_TRUE(gizmos.empty());
  ai.mode = SimpleAIMode::ROUTE;
  ai.routeWaypoints.push_back(&waypoint({0, 100, 50}));
  think();
  ai.onDrawGizmos(gizmos);
  ASSERT_EQ(gizmos.size(), 3u);
  EXPECT_EQ(gizmos[0].color, eng::Color::cyan());
  EXPECT_EQ(gizmos[1].color, eng::Color::green());
  EXPECT_EQ(gizmos[2].shape, Ventrix::FlightGizmo::Shape::WireSphere);
  // No radius is set in this test, so 100 is the component's own starting value.
  EXPECT_EQ(gizmos[2].radius, 100);
}

}  // namespace

#include "game/session/VXCameraFollow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/core/Math.h"
#include "engine/physics/BoxCollider.h"
#include "tests/game/session/CameraTestSupport.h"

namespace {

using cameratest::expectNear;

class VXCameraFollowTest : public cameratest::CameraTest {
 protected:
  VXCameraFollowTest() : chase(eng::GameObject::create("Chase").addComponent<VXCameraFollow>()) {}

  // The chase camera takes the main camera the way the manager hands it over.
  void takeCamera() {
    chase.initCamera(*mainCamera);
    mainCamera->transform().setParent(&chase.transform(), false);
  }
  // Long enough for the spring (0.35 s) to settle to well under a millimetre.
  void settle() { frames(400); }
  // The camera relative to the aircraft's centre of gravity.
  eng::Vector3 offset(const VXAeromodeloInterface& plane) const {
    return mainCamera->transform().position() - plane.centerOfGravity->position();
  }
  // A flat ground collider whose top is at height 0.
  static void ground() {
    eng::GameObject& g = eng::GameObject::create("Ground");
    g.transform().setPosition({0, -1, 0});
    g.addComponent<eng::BoxCollider>().setSize({2000, 2, 2000});
  }

  VXCameraFollow& chase;
};

TEST_F(VXCameraFollowTest, SetUpPlacesTheCameraBehindAndAboveAndShowsTheCameraPanels) {
  cameratest::StandInCanvas& hud = canvas();
  cameratest::StandInAircraft& plane = aircraft({0, 50, 0}, 6, 10);
  plane.transform().setRotation(eng::Quaternion::euler(0, 90, 0));  // nose along +x
  takeCamera();
  EXPECT_EQ(chase.target.get(), plane.centerOfGravity.get());
  EXPECT_EQ(chase.aeromodelo.get(), &plane);
  expectNear(chase.transform().position(), {-13, 53.2f, 0});
  EXPECT_FLOAT_EQ(chase.distanceBySpeed, 9);
  EXPECT_EQ(plane.dopplerLevels, std::vector<float>{0});
  EXPECT_TRUE(hud.painelCameraHUD->activeSelf());
  EXPECT_TRUE(hud.painelMinimapa->activeSelf());
}

struct ChaseCase {
  float wingspan, lenght;  // world units
  float speed;             // world units per second
  float distance;          // expected: behind the centre of gravity
};

void PrintTo(const ChaseCase& c, std::ostream* os) { *os << c.wingspan << " x " << c.lenght << " at " << c.speed; }

class ChaseDistanceTest : public VXCameraFollowTest, public ::testing::WithParamInterface<ChaseCase> {};

// The settled camera sits `distance` behind the aircraft and 3 × distance / 13 above it.
TEST_P(ChaseDistanceTest, SettlesAtTheDistanceForSpeedAndSize) {
  const ChaseCase& c = GetParam();
  cameratest::StandInAircraft& plane = aircraft({0, 50, 0}, c.wingspan, c.lenght);
  VXAeromodeloInterface::SPEED = c.speed;
  takeCamera();
  settle();
  expectNear(offset(plane), {0, 3 * c.distance / 13, -c.distance}, 1e-2f);
  EXPECT_NEAR(eng::Vector3::angle(mainCamera->transform().forward(), -offset(plane)), 0, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Table, ChaseDistanceTest,
                         ::testing::Values(ChaseCase{1, 1, 0, 13},     // at rest: 13 behind, 3 up
                                           ChaseCase{4, 5, 30, 5},     // 20: the smallest distance
                                           ChaseCase{4, 5, 80, 5},     // faster changes nothing
                                           ChaseCase{4, 5, 15, 9},     // half speed: half way
                                           ChaseCase{6, 10, 30, 9},    // 60
                                           ChaseCase{6, 10, 15, 11},   // 60 at half speed
                                           ChaseCase{10, 10, 30, 13},  // 100: as at rest
                                           ChaseCase{20, 10, 45, 13},  // beyond 100: still 13
                                           ChaseCase{2, 3, -5, 13}));  // backwards counts as rest

TEST_F(VXCameraFollowTest, NearTheGroundTheCameraIsLiftedToKeepItsClearance) {
  ground();
  cameratest::StandInAircraft& plane = aircraft({0, 0.5f, 0});
  takeCamera();
  frames(1);  // the first step finds the camera 3.7 above the ground
  EXPECT_NEAR(chase.height, 3 + (11 - 3.7f), 1e-3f);
  settle();
  // Settled, each step still sets the height from the camera's own clearance.
  const float cameraHeight = mainCamera->transform().position().y;
  EXPECT_NEAR(chase.height, 3 + (11 - cameraHeight), 1e-2f);
  EXPECT_NEAR(offset(plane).y, chase.height, 1e-2f);
  EXPECT_GT(offset(plane).y, 3.5f);

  // High above, the height is not re-evaluated.
  const float kept = chase.height;
  plane.transform().setPosition({0, 60, 0});
  settle();
  EXPECT_FLOAT_EQ(chase.height, kept);
  EXPECT_NEAR(offset(plane).y, kept, 1e-2f);
}

TEST_F(VXCameraFollowTest, WithoutGroundBelowTheHeightIsKept) {
  cameratest::StandInAircraft& plane = aircraft({0, 2, 0});
  takeCamera();
  settle();
  EXPECT_FLOAT_EQ(chase.height, 3);
  expectNear(offset(plane), {0, 3, -13}, 1e-2f);
}

struct OrbitCase {
  eng::Vector2 drag;
  eng::Vector3 offset;  // of the settled camera from the centre of gravity
};

TEST_F(VXCameraFollowTest, TheDragSwingsTheCameraAroundTheAircraftsOwnAxes) {
  const float s45 = std::sin(45 * eng::math::kDeg2Rad), s20 = std::sin(20 * eng::math::kDeg2Rad),
              c20 = std::cos(20 * eng::math::kDeg2Rad);
  const OrbitCase cases[] = {
      {{1, 0}, {-13 * s45, 3, -13 * s45}},                    // 45 degrees about up
      {{-3, 0}, {13 * s45, 3, -13 * s45}},                    // clamped to −1
      {{0, 1}, {0, 3 * c20 + 13 * s20, 3 * s20 - 13 * c20}},  // 20 degrees about right: higher
  };
  for (const OrbitCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "drag " << c.drag.x << ", " << c.drag.y);
    cameratest::StandInAircraft& plane = aircraft({0, 50, 0});
    VX_STATICS::INPUT_SCREEN_DRAG = c.drag;
    takeCamera();
    settle();
    expectNear(offset(plane), c.offset, 1e-2f);
    plane.gameObject().setActive(false);
  }

  // The orbit turns about the aircraft's own up axis: rolled onto its side, a horizontal drag swings
  // the camera 45 degrees in the vertical plane behind it, not around world up.
  cameratest::StandInAircraft& rolled = aircraft({0, 50, 0});
  rolled.transform().setRotation(eng::Quaternion::euler(0, 0, -90));
  VX_STATICS::INPUT_SCREEN_DRAG = {1, 0};
  takeCamera();
  settle();
  const eng::Vector3 seen = offset(rolled);
  EXPECT_NEAR(seen.x, 0, 1e-2f);
  EXPECT_NEAR(eng::Vector3::angle(seen, {0, 3, -13}), 45, 0.1f);
  EXPECT_NEAR(seen.magnitude(), std::sqrt(178.0f), 1e-2f);
}

}  // namespace

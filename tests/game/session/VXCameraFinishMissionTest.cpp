/*
 * Checks the camera that takes over when a mission ends. On initCamera it freezes the aircraft,
 * hides the camera panels and notes the start and end points; over the following frames it glides
 * from one to the other and then circles the centre of gravity, looking at it throughout. Its
 * motion runs on real time, so it goes on while the time scale is 0. The tests hand the camera
 * over from a previous mode, step frames of known length and compare positions and bearings.
 */
#include "game/session/VXCameraFinishMission.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "tests/game/session/CameraTestSupport.h"

namespace {

using cameratest::expectNear;

class VXCameraFinishMissionTest : public cameratest::CameraTest {
 protected:
  VXCameraFinishMissionTest() : finish(eng::GameObject::create("Finish").addComponent<VXCameraFinishMission>()) {
    // A glide of 2 s makes the frame counts below easy to follow: 20 frames of 0.05 s are half of
    // it.
    finish.duration = 2;
  }
  // The time scale is global and one test sets it to 0, so it is put back here even when an
  // assertion ends that test early.
  ~VXCameraFinishMissionTest() override { eng::Time::setTimeScale(1); }

  // The main camera, carried by the last mode at `at`, is handed to the end-of-mission camera.
  void takeCameraFrom(const eng::Vector3& at) {
    eng::GameObject& last = eng::GameObject::create("LastMode");
    last.transform().setPosition(at);
    mainCamera->transform().setParent(&last.transform(), false);
    // initCamera must run while the camera still hangs on the previous mode, because it takes the
    // camera's world position as the start of the glide. Parenting it to the finish object first
    // would lose that position.
    finish.initCamera(*mainCamera);
    mainCamera->transform().setParent(&finish.transform(), false);
  }
  eng::Vector3 cameraPosition() const { return mainCamera->transform().position(); }
  float bearingFrom(const eng::Vector3& centre) const {
    const eng::Vector3 d = cameraPosition() - centre;
    // With x before z, the bearing is 0 along +z and 90 along +x, growing in the direction of a
    // positive yaw.
    return std::atan2(d.x, d.z) * eng::math::kRad2Deg;
  }
  void expectLooksAt(const eng::Vector3& p) const {
    EXPECT_NEAR(eng::Vector3::angle(mainCamera->transform().forward(), p - cameraPosition()), 0, 0.05f);
  }

  VXCameraFinishMission& finish;
};

TEST_F(VXCameraFinishMissionTest, SetUpFreezesTheAircraftHidesTheCameraPanelsAndAimsAheadOfIt) {
  cameratest::StandInCanvas& hud = canvas();
  hud.painelCameraHUD->setActive(true);
  hud.painelMinimapa->setActive(true);
  cameratest::StandInAircraft& plane = aircraft({10, 40, 0});
  plane.transform().setRotation(eng::Quaternion::euler(0, 90, 0));  // nose along +x, right along -z
  takeCameraFrom({4, 30, -20});
  EXPECT_TRUE(plane.getComponent<eng::Rigidbody>()->isKinematic());
  EXPECT_FALSE(hud.painelCameraHUD->activeSelf());
  EXPECT_FALSE(hud.painelMinimapa->activeSelf());
  EXPECT_FLOAT_EQ(mainCamera->fieldOfView, 35);
  expectNear(finish.startPos, {4, 30, -20});
  // The end point is 12 ahead, 5 up and 3 to the right of the centre of gravity. With the nose
  // along +x and right along −z, a centre at (10, 40.2, 0) gives (22, 45.2, −3).
  expectNear(finish.finalPosition, {22, 45.2f, -3});
  EXPECT_EQ(plane.dopplerLevels, std::vector<float>{0});
}

struct EndCase {
  const char* what;
  eng::Vector3 position, euler;  // of the centre of gravity
  eng::Vector3 end;
};

TEST_F(VXCameraFinishMissionTest, TheEndPointIsAheadAboveAndRightAndNeverBelowHeightOne) {
  const float s60 = std::sin(60 * eng::math::kDeg2Rad);
  // In the nose-down case the plain offset would end at 0.2 − 12 × sin 60° + 5 × cos 60° = −7.69,
  // which is below 1, so the height becomes 5 while x and z are kept. In the last case −4 + 5 is
  // exactly 1 and is left alone.
  const EndCase cases[] = {
      {"level", {0, 2, 0}, {0, 0, 0}, {3, 7, 12}},
      {"nose down on the ground: lifted", {0, 0.2f, 0}, {60, 0, 0}, {3, 5, 6 + 5 * s60}},
      {"just at 1 stays", {0, -4, 0}, {0, 0, 0}, {3, 1, 12}},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.what);
    eng::GameObject& go = eng::GameObject::create("CenterOfGravity");
    go.transform().setPositionAndRotation(c.position, eng::Quaternion::euler(c.euler));
    expectNear(VXCameraFinishMission::endPointFor(go.transform()), c.end);
  }
}

TEST_F(VXCameraFinishMissionTest, GlidesThenCirclesInRealTimeWhileTheGameIsPaused) {
  cameratest::StandInAircraft& plane = aircraft({0, 20, 0});
  const eng::Vector3 centre = plane.centerOfGravity->position();
  takeCameraFrom({-30, 40, -30});
  eng::Time::setTimeScale(0);
  const double realStep = 0.05;

  frames(20, realStep);  // 1 s of real time: half way
  EXPECT_TRUE(finish.moving);
  expectNear(cameraPosition(), (finish.startPos + finish.finalPosition) * 0.5f, 1e-2f);
  expectLooksAt(centre);

  // Together with the first 20 frames this makes 41 frames or 2.05 s, one more than the glide
  // needs, so rounding in the summed time cannot leave it unfinished.
  frames(21, realStep);  // the glide ends on the end point once 2 s have passed
  EXPECT_FALSE(finish.moving);
  expectNear(cameraPosition(), finish.finalPosition, 1e-2f);

  // Distance, height and bearing are noted after the glide; turning about world up must change
  // only the bearing, by 10 × 1.2 = 12 degrees.
  const float radius = eng::Vector3::distance(cameraPosition(), centre);
  const float height = cameraPosition().y;
  const float start = bearingFrom(centre);
  frames(200, realStep);  // 10 s of circling at 1.2 degrees per second about world up
  EXPECT_NEAR(eng::math::deltaAngle(start, bearingFrom(centre)), 12, 0.05f);
  EXPECT_NEAR(eng::Vector3::distance(cameraPosition(), centre), radius, 1e-2f);
  EXPECT_NEAR(cameraPosition().y, height, 1e-2f);
  expectLooksAt(centre);
  EXPECT_FLOAT_EQ(eng::Time::time(), 0);  // no game time passed
}

TEST_F(VXCameraFinishMissionTest, ASecondSetUpDoesNotRestartTheGlide) {
  aircraft({0, 20, 0});
  takeCameraFrom({-30, 40, -30});
  // 2.5 s is past the 2 s glide. The second hand-over then comes from a distant point, yet elapsed
  // must stay as it was, even after one more frame.
  frames(50, 0.05);
  ASSERT_FALSE(finish.moving);
  const float elapsed = finish.elapsed;
  takeCameraFrom({50, 50, 50});
  frames(1, 0.05);
  EXPECT_FALSE(finish.moving);
  EXPECT_FLOAT_EQ(finish.elapsed, elapsed);
}

}  // namespace

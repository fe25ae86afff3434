/*
 * Tests the intro camera, which visits marked points in index order and changes its movement
 * pattern at each change of point. The points must exist before the hand-over, since the set-up
 * collects and sorts them. After that only game time drives the mode: a stay lasts about eight
 * seconds, with a fade canvas placed shortly before its end and another around the change. The
 * point and the pattern advance together but wrap separately, the patterns after four.
 */
#include "game/session/VXCameraOverview.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "tests/game/session/CameraTestSupport.h"

namespace {

class VXCameraOverviewTest : public cameratest::CameraTest {
 protected:
  // Both fade canvases are registered under their names so the mode can place them. The lambda
  // copies the pointer, which stays valid because it points to a string literal.
  VXCameraOverviewTest() : intro(eng::GameObject::create("Intro").addComponent<VXCameraOverview>()) {
    for (const char* name : {"Canvas_FADE_IN", "Canvas_FADE_OUT"})
      engine.resources().addPrefab(name, [name] { return std::make_unique<eng::GameObject>(name); });
  }

  VXCameraOverviewTarget& point(const std::string& name, int index, const eng::Vector3& at) {
    eng::GameObject& go = eng::GameObject::create(name);
    go.transform().setPosition(at);
    VXCameraOverviewTarget& p = go.addComponent<VXCameraOverviewTarget>();
    p.index = index;
    return p;
  }
  void takeCamera() {
    intro.initCamera(*mainCamera);
    mainCamera->transform().setParent(&intro.transform(), false);
  }
  std::string pointName() const { return intro.target ? intro.target->gameObject().name() : "none"; }
  // Counts the copies present in the scene by their "(Clone)" suffix. The timeline below expects
  // running totals, so it relies on placed canvases staying there.
  static int placed(const char* canvas) {
    int n = 0;
    for (auto* t : eng::findObjectsOfType<eng::Transform>())
      if (t->gameObject().name() == std::string(canvas) + "(Clone)") ++n;
    return n;
  }
  // Horizontal distance and bearing (degrees, positive clockwise seen from above) of the camera
  // from the present point.
  float distanceFromPoint() const {
    // Measured in space, height included: the start offset (−110, 50, 80) gives √21000, about
    // 144.9. Only bearing() leaves the height out.
    return eng::Vector3::distance(mainCamera->transform().position(), intro.target->position());
  }
  // Zero lies along +z and 90 along +x, hence x before z in atan2.
  float bearing() const {
    const eng::Vector3 d = mainCamera->transform().position() - intro.target->position();
    return std::atan2(d.x, d.z) * eng::math::kRad2Deg;
  }
  // Rounds to the nearest whole number of frames, so a quotient just under an integer does not
  // lose a frame.
  void seconds(double s) { frames(static_cast<int>(std::lround(s / cameratest::kStep))); }

  VXCameraOverview& intro;
};

// A1 and A2 share index 0 and must keep the order they were created in. The inactive point has
// index −1 and would come first if it were collected.
TEST_F(VXCameraOverviewTest, SetUpSortsTheActivePointsStartsOffTheFirstAndSilencesTheAircraft) {
  point("C", 2, {0, 0, 100});
  point("A1", 0, {0, 0, 0});
  point("B", 1, {100, 0, 0});
  point("A2", 0, {50, 0, 50});
  point("Off", -1, {9, 9, 9}).gameObject().setActive(false);
  cameratest::StandInAircraft& plane = aircraft();
  takeCamera();
  std::vector<std::string> order;
  for (const auto& p : intro.lstTargets) order.push_back(p->gameObject().name());
  EXPECT_EQ(order, (std::vector<std::string>{"A1", "A2", "B", "C"}));
  EXPECT_EQ(pointName(), "A1");
  cameratest::expectNear(mainCamera->transform().position(), {-110, 50, 80});
  EXPECT_FALSE(plane.sounds->activeSelf());
  EXPECT_EQ(plane.dopplerLevels, std::vector<float>{0});

  intro.closeCamera();
  EXPECT_TRUE(plane.sounds->activeSelf());
}

TEST_F(VXCameraOverviewTest, VisitsThePointsInIndexOrderEightSecondsEachWithTheFades) {
  point("Tower", 1, {100, 0, 0});
  point("Runway", 0, {0, 0, 0});
  point("Hangar", 2, {0, 0, 100});
  aircraft();
  takeCamera();
  struct Moment {
    double at;  // seconds of game time since the set-up
    const char* point;
    int movement, fadeIns, fadeOuts;
  };
  // With three points and four patterns the two drift apart: after the fourth change, at 32.5 s,
  // the point is 4 mod 3 = 1, Tower, while the pattern is 4 mod 4 = 0.
  const Moment timeline[] = {
      {6.9, "Runway", 0, 0, 0},  {7.5, "Runway", 0, 1, 0},  {8.5, "Tower", 1, 1, 1},  {15.5, "Tower", 1, 2, 1},
      {16.5, "Hangar", 2, 2, 2}, {24.5, "Runway", 3, 3, 3}, {32.5, "Tower", 0, 4, 4},
  };
  double now = 0;
  for (const Moment& m : timeline) {
    // The moments count from the set-up, so only the time since the previous one is run.
    seconds(m.at - now);
    now = m.at;
    SCOPED_TRACE(testing::Message() << m.at << " s");
    EXPECT_EQ(pointName(), m.point);
    EXPECT_EQ(intro.movement, m.movement);
    EXPECT_EQ(placed("Canvas_FADE_IN"), m.fadeIns);
    EXPECT_EQ(placed("Canvas_FADE_OUT"), m.fadeOuts);
    EXPECT_NEAR(eng::Vector3::angle(mainCamera->transform().forward(),
                                    intro.target->position() - mainCamera->transform().position()),
                0, 0.05f);
  }
}

// With one point the point stays and the four patterns follow each other from where the last one
// ended: orbit, approach, orbit back, retreat.
TEST_F(VXCameraOverviewTest, WithOnePointThePatternsAdvanceAroundIt) {
  point("Runway", 0, {0, 0, 0});
  // One value serves as degrees per second in the orbits and as units per second in the approach
  // and retreat.
  intro.speed = 10;
  takeCamera();
  const float start = std::sqrt(110.0f * 110 + 50 * 50 + 80 * 80);
  const float startBearing = bearing();

  seconds(4);
  EXPECT_NEAR(distanceFromPoint(), start, 1e-2f);
  EXPECT_NEAR(eng::math::deltaAngle(startBearing, bearing()), 40, 0.5f);  // about world up, 10 deg/s
  EXPECT_NEAR(mainCamera->transform().position().y, 50, 1e-2f);

  // Each stay lasts a little over 8 s (a step past the mark), so distances are checked to a unit.
  seconds(8);  // 4 s into the approach at 10 units per second
  EXPECT_EQ(intro.movement, 1);
  EXPECT_EQ(pointName(), "Runway");
  EXPECT_NEAR(distanceFromPoint(), start - 40, 1);

  seconds(4.5);  // the approach ended 80 units closer; the orbit back keeps that distance
  EXPECT_EQ(intro.movement, 2);
  const float approached = distanceFromPoint();
  EXPECT_NEAR(approached, start - 80, 1);
  const float before = bearing();
  // About 16.5 to 19.5 s after the set-up, wholly inside the third pattern, so the turn of 3 × −10
  // = −30 degrees can be checked tightly.
  seconds(3);
  EXPECT_NEAR(eng::math::deltaAngle(before, bearing()), -30, 0.1f);
  EXPECT_NEAR(distanceFromPoint(), approached, 1e-2f);

  // Now 28 s after the set-up; the retreat began at about 24 s and has gained 4 × 10 = 40 units.
  seconds(8.5);  // 4 s into the retreat
  EXPECT_EQ(intro.movement, 3);
  EXPECT_NEAR(distanceFromPoint(), approached + 40, 1);
  seconds(8);
  EXPECT_EQ(intro.movement, 0);
  EXPECT_EQ(pointName(), "Runway");
}

// The set-up resets the timer and the pattern but keeps the point. Tower at (100, 0, 0) plus the
// start offset (−110, 50, 80) gives the expected (−10, 50, 80).
TEST_F(VXCameraOverviewTest, ASecondSetUpRestartsTheOrbitAtThePointReached) {
  point("Runway", 0, {0, 0, 0});
  point("Tower", 1, {100, 0, 0});
  takeCamera();
  seconds(9);
  ASSERT_EQ(pointName(), "Tower");
  intro.closeCamera();
  takeCamera();
  EXPECT_EQ(pointName(), "Tower");
  EXPECT_EQ(intro.movement, 0);
  EXPECT_FLOAT_EQ(intro.timerCamera, 0);
  cameratest::expectNear(mainCamera->transform().position(), {-10, 50, 80});
}

}  // namespace

// The scripted pilot's routes seen from above: flown turn by turn at the planned radius, a route ends
// on its point (and on its heading, for a pose), it is never shorter than the straight line there, a
// point inside the circle of the turn toward it is reached the other way round, and a route asked
// to be at least so long (to climb on the way) goes round when the short one is too short.

#include "game/session/AutopilotRoute.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

using eng::Vector2;
using Pose = AutopilotRoute::Pose;

constexpr float kPi = std::numbers::pi_v<float>;

// Flies `route` from `from` as the aircraft would: the first turn, the straight, the second turn, in
// small steps at the route's radius. The pose it ends in.
Pose fly(const Pose& from, const AutopilotRoute& route) {
  Pose p = from;
  const auto turn = [&](int direction, float angle) {
    constexpr int kSteps = 2000;
    const float step = angle / kSteps;
    for (int i = 0; i < kSteps; ++i) {
      // Half a step's turn before and after the move keeps the arc on its circle.
      p.heading += 0.5f * static_cast<float>(direction) * step;
      p.position += AutopilotRoute::headingVector(p.heading) * (route.radius * step);
      p.heading += 0.5f * static_cast<float>(direction) * step;
    }
  };
  turn(route.firstTurn, route.firstAngle);
  const Vector2 straight = route.straightTo - route.straightFrom;
  if (straight.magnitude() > 1e-3f) p.heading = AutopilotRoute::headingOf(straight);
  p.position += straight;
  turn(route.secondTurn, route.secondAngle);
  return p;
}

float headingError(float a, float b) { return std::abs(std::remainder(a - b, 2 * kPi)); }

struct PointCase {
  const char* what;
  Pose from;
  Vector2 point;
  float radius;
  int firstTurn;  // 0: either
};

TEST(AutopilotRouteTest, ARouteToAPointEndsOnItAndIsNeverShorterThanTheStraightLine) {
  const PointCase cases[] = {
      {"straight ahead", {{0, 0}, 0}, {0, 300}, 50, 0},
      {"ahead to the right", {{0, 0}, 0}, {200, 300}, 50, 1},
      {"ahead to the left", {{0, 0}, 0}, {-200, 300}, 50, -1},
      {"behind", {{0, 0}, 0}, {30, -250}, 50, 0},
      {"beside, just outside the right turn", {{0, 0}, 0}, {110, 0}, 50, 1},
      {"inside the right turn: round to the left", {{0, 0}, 0}, {60, 20}, 50, -1},
      {"inside the left turn of a model heading east", {{100, 100}, kPi / 2}, {120, 130}, 60, 1},
  };
  for (const PointCase& c : cases) {
    SCOPED_TRACE(c.what);
    const AutopilotRoute r = AutopilotRoute::toPoint(c.from, c.point, c.radius);
    ASSERT_TRUE(r.valid);
    if (c.firstTurn != 0) {
      EXPECT_EQ(r.firstTurn, c.firstTurn);
    }
    EXPECT_FLOAT_EQ(r.radius, c.radius);
    EXPECT_GE(r.length + 1e-3f, Vector2::distance(c.from.position, c.point));
    const Pose end = fly(c.from, r);
    EXPECT_NEAR(end.position.x, c.point.x, 0.5f);
    EXPECT_NEAR(end.position.y, c.point.y, 0.5f);
  }
}

struct PoseCase {
  const char* what;
  Pose from, to;
  float radius;
};

TEST(AutopilotRouteTest, ARouteToAPoseEndsOnItsPointAndHeading) {
  const PoseCase cases[] = {
      {"on the line already", {{0, 0}, 0}, {{0, 400}, 0}, 50},
      {"a line off to the right", {{0, 0}, 0}, {{150, 400}, 0}, 50},
      {"turning back the way it came", {{0, 0}, 0}, {{0, -300}, kPi}, 50},
      {"crossing ahead from the left", {{0, 0}, 0}, {{0, 300}, kPi / 2}, 60},
      {"a close pose that needs going round", {{0, 0}, 0}, {{10, 40}, -kPi / 2}, 50},
      {"same circle", {{0, 0}, 0}, {{50, 50}, kPi / 2}, 50},
  };
  for (const PoseCase& c : cases) {
    SCOPED_TRACE(c.what);
    const AutopilotRoute r = AutopilotRoute::toPose(c.from, c.to, c.radius);
    ASSERT_TRUE(r.valid);
    EXPECT_GE(r.length + 1e-3f, Vector2::distance(c.from.position, c.to.position));
    const Pose end = fly(c.from, r);
    EXPECT_NEAR(end.position.x, c.to.position.x, 0.5f);
    EXPECT_NEAR(end.position.y, c.to.position.y, 0.5f);
    EXPECT_LT(headingError(end.heading, c.to.heading), 0.01f);
  }
}

// A point straight ahead is a straight line away; asked for a longer way (height to climb), the
// route goes round the other way instead, and still ends on the point.
TEST(AutopilotRouteTest, ARouteAskedToBeLongerGoesRound) {
  const Pose from{{0, 0}, 0};
  const AutopilotRoute direct = AutopilotRoute::toPoint(from, {0, 200}, 50);
  EXPECT_NEAR(direct.length, 200, 1e-2f);
  EXPECT_NEAR(direct.firstAngle, 0, 1e-3f);
  const AutopilotRoute round = AutopilotRoute::toPoint(from, {0, 200}, 50, 400);
  ASSERT_TRUE(round.valid);
  EXPECT_GE(round.length, 400);
  const Pose end = fly(from, round);
  EXPECT_NEAR(end.position.x, 0, 0.5f);
  EXPECT_NEAR(end.position.y, 200, 0.5f);
  // Longer than any route there is: the longest one.
  const AutopilotRoute longest = AutopilotRoute::toPoint(from, {0, 200}, 50, 1e6f);
  EXPECT_FLOAT_EQ(longest.length, round.length);
}

TEST(AutopilotRouteTest, NoRouteWithoutAPositiveRadius) {
  for (float radius : {0.0f, -5.0f, std::nanf("")}) {
    SCOPED_TRACE(std::to_string(radius));
    EXPECT_FALSE(AutopilotRoute::toPoint({{0, 0}, 0}, {0, 100}, radius).valid);
    EXPECT_FALSE(AutopilotRoute::toPose({{0, 0}, 0}, {{0, 100}, 0}, radius).valid);
  }
}

}  // namespace

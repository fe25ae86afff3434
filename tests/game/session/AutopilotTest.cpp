// The scripted pilot's stick placement in the four stick modes, and its reading of the player's
// curves: the stick travel it picks gives, through the input module's curve, the command it wants.

#include "game/session/Autopilot.h"

#include <gtest/gtest.h>

#include <string>

#include "game/flight/AirplaneInputAxes.h"

namespace {

struct PlaceCase {
  int mode;
  eng::Vector2 left, right;  // for throttle 0.9, elevator -0.3, aileron 0.5, rudder -0.7
};

TEST(AutopilotTest, PutsEachControlOnTheStickItsModeGivesIt) {
  const Autopilot::Controls c{0.9f, -0.3f, 0.5f, -0.7f};
  const PlaceCase cases[] = {
      {1, {-0.7f, -0.3f}, {0.5f, 0.9f}},  // throttle right y, elevator left y, aileron right x
      {2, {-0.7f, 0.9f}, {0.5f, -0.3f}},  // the vertical axes swapped
      {3, {0.5f, -0.3f}, {-0.7f, 0.9f}},  // the horizontal axes swapped
      {4, {0.5f, 0.9f}, {-0.7f, -0.3f}},  // both
      {0, {-0.7f, 0.9f}, {0.5f, -0.3f}},  // no stored mode: mode 2, the default
  };
  for (const PlaceCase& p : cases) {
    SCOPED_TRACE(p.mode);
    eng::Vector2 left, right;
    Autopilot::place(c, p.mode, left, right);
    EXPECT_FLOAT_EQ(left.x, p.left.x);
    EXPECT_FLOAT_EQ(left.y, p.left.y);
    EXPECT_FLOAT_EQ(right.x, p.right.x);
    EXPECT_FLOAT_EQ(right.y, p.right.y);
  }
}

// Whatever the player's exponential amount, the command reaches the control surfaces as asked: a
// soft centre takes a longer stick travel for a small command, a steep one a shorter.
TEST(AutopilotTest, ChoosesTheStickTravelThatThePlayersCurveTurnsIntoTheCommand) {
  for (float expo : {0.0f, 0.25f, 0.5f, 1.0f})
    for (float wanted : {-1.0f, -0.4f, -0.05f, 0.0f, 0.1f, 0.6f, 1.0f}) {
      SCOPED_TRACE(std::to_string(expo) + " " + std::to_string(wanted));
      float stick = 0;
      Autopilot::command(wanted, stick, expo);
      EXPECT_GE(stick, -1);
      EXPECT_LE(stick, 1);
      EXPECT_NEAR(Ventrix::AirplaneInputAxes::ApplyExponential(stick, expo), wanted, 1e-3f);
    }
  float soft = 0, steep = 0;
  Autopilot::command(0.1f, soft, 0);
  Autopilot::command(0.1f, steep, 1);
  EXPECT_GT(soft, steep);
}

}  // namespace

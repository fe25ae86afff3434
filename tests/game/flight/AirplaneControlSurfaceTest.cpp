/*
 * Tests the movable surfaces of an aircraft in two stages. UpdateControlSurface turns one command
 * of the record, chosen by the surface type, into a goal angle; engine frames then turn the parts
 * toward that goal. The turn is applied on top of the rest rotation taken at start, so a step has
 * to run before the parts are driven.
 */
#include "game/flight/AirplaneControlSurface.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/game/flight/FlightTestSupport.h"

namespace {

using balsa::test::FlightTest;
using balsa::test::TestInput;
using eng::GameObject;
using eng::Quaternion;
using eng::Vector3;
using Ventrix::AirplaneControlSurface;
using Ventrix::ControlSurfaceType;

class ControlSurfaceTest : public FlightTest {
 protected:
  ControlSurfaceTest()
      : aircraft(GameObject::create("Aircraft")),
        record(aircraft.addComponent<TestInput>()),
        surface(aircraft.addComponent<AirplaneControlSurface>()),
        part(aircraft.addChild("Part")) {
    // A rest pose other than identity shows whether the turn is added to it or replaces it.
    part.transform().setLocalRotation(Quaternion::euler(0, 10, 0));
    surface.surfaceObjects = {nullptr, &part};
  }

  GameObject& aircraft;
  TestInput& record;
  AirplaneControlSurface& surface;
  GameObject& part;
};

struct GoalCase {
  const char* name;
  ControlSurfaceType type;
  float goal;
};

void PrintTo(const GoalCase& c, std::ostream* os) { *os << c.name; }

class SurfaceGoalTest : public ControlSurfaceTest, public ::testing::WithParamInterface<GoalCase> {};

// Pitch 0.5, roll -0.25, yaw 1 and two flap notches, with the default 30° of travel.
TEST_P(SurfaceGoalTest, AimsAtItsCommandTimesTheTravel) {
  record.pitch = 0.5f;
  record.roll = -0.25f;
  record.yaw = 1;
  record.flaps = 2;
  surface.type = GetParam().type;
  surface.UpdateControlSurface(record);
  EXPECT_FLOAT_EQ(surface.GoalAngle(), GetParam().goal);
}

// The goals are 0.5 × 30 = 15, -0.25 × 30 = -7.5, 1 × 30 = 30 and, for two notches, 2 × 30 = 60.
INSTANTIATE_TEST_SUITE_P(Types, SurfaceGoalTest,
                         ::testing::Values(GoalCase{"Elevator", ControlSurfaceType::ELEVATOR, 15},
                                           GoalCase{"Aileron", ControlSurfaceType::AILERON, -7.5f},
                                           GoalCase{"Rudder", ControlSurfaceType::RUDDER, 30},
                                           // whole notches, not a fraction of the travel
                                           GoalCase{"Flap", ControlSurfaceType::FLAP, 60}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlSurfaceTest, PartsTurnFromTheirRestPoseTowardTheGoalEachFrame) {
  surface.type = ControlSurfaceType::ELEVATOR;
  steps(1);  // start: rest rotations taken, the missing entry skipped
  const Quaternion rest = part.transform().localRotation();
  record.pitch = 1;
  surface.UpdateControlSurface(record);
  engine.frame(0.1);  // a fifth of the way at 2 per second
  // Multiplying on the right of the rest rotation makes this a turn about the part's own x axis.
  const Quaternion goal = rest * Quaternion::angleAxis(30, {1, 0, 0});
  // 0.1 s × 2 per second is 0.2 of 30°, so 6° are done and 24° are left.
  EXPECT_NEAR(Quaternion::angle(part.transform().localRotation(), rest), 6, 0.01f);
  EXPECT_NEAR(Quaternion::angle(part.transform().localRotation(), goal), 24, 0.01f);
  // Each frame leaves 0.8 of the gap, so 40 more leave 24 × 0.8^40, about 0.003°, within the
  // tolerance.
  for (int i = 0; i < 40; ++i) engine.frame(0.1);
  EXPECT_NEAR(Quaternion::angle(part.transform().localRotation(), goal), 0, 0.01f);
}

}  // namespace

/*
 * Exercises the airplane controller on a simulated rigid body, one fixed physics step at a time.
 * Tests build an aircraft, change its input record, velocity or part lists, call steps, and then
 * read the result back from the body or the controller. The fixture shares pointers to the body,
 * the input record and the centre of gravity marker. They stay null until build has run, so a test
 * that makes its own body must not use them. Mass and centre of mass cases come from tables.
 */
#include "game/flight/AirplaneController.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "game/flight/AirplaneAerodynamics.h"
#include "game/flight/AirplaneControlSurface.h"
#include "game/flight/AirplaneEngine.h"
#include "game/flight/AirplaneWheel.h"
#include "tests/game/flight/FlightTestSupport.h"

namespace {

using balsa::test::expectVectorNear;
using balsa::test::FlightTest;
using balsa::test::TestInput;
using eng::Quaternion;
using eng::Vector3;
using Ventrix::AirplaneController;
using Ventrix::AirplaneEngine;
using Ventrix::AirplaneWheel;

// The box's own centre is the designed centre of mass: (0, 0, 0.5) in the body's frame.
const Vector3 kDesigned{0, 0, 0.5f};
// Three wheels whose mean is (0, -0.3, -0.2).
const Vector3 kWheelMounts[] = {{0, -0.3f, 0.6f}, {-0.5f, -0.3f, -0.6f}, {0.5f, -0.3f, -0.6f}};
// Worked out by hand from the mounts: the x offsets cancel and z is (0.6 - 0.6 - 0.6) / 3 = -0.2.
// A changed mount needs a new mean here.
const Vector3 kWheelMean{0, -0.3f, -0.2f};

class ControllerTest : public FlightTest {
 protected:
  // A body in free space (no gravity) with a controller and a settable record.
  AirplaneController& build(bool withWheels, const Vector3& position = {},
                            const Quaternion& rotation = Quaternion::identity()) {
    body = &freeBody("Aircraft", 1, position);
    body->transform().setRotation(rotation);
    auto& box = body->gameObject().addComponent<eng::BoxCollider>();
    box.setSize({1, 0.2f, 2});
    box.setCenter(kDesigned);
    record = &body->gameObject().addComponent<TestInput>();
    auto& controller = body->gameObject().addComponent<AirplaneController>();
    // isPounds keeps its default, which makes this 10 kg, the mass behind the expected velocity in
    // the thrust test.
    controller.weight = 10;
    marker = &body->gameObject().addChild("CenterOfGravity");
    controller.centerOfGravity = marker;
    if (withWheels) {
      for (const Vector3& mount : kWheelMounts) {
        eng::GameObject& go = body->gameObject().addChild("Wheel");
        // The mounts are local positions, so they move and turn with the body and kWheelMean holds
        // for any pose.
        go.transform().setLocalPosition(mount);
        controller.wheels.push_back(&go.addComponent<AirplaneWheel>());
      }
    }
    return controller;
  }

  // One fixed step at this speed; the controller reads it before anything changes it.
  Vector3 centerAtSpeed(float speed) {
    // setVelocity takes a world vector, so the forward speed is turned with the body. Without the
    // rotation a turned aircraft would move sideways instead of along its nose.
    body->setVelocity(body->rotation() * Vector3(0, 0, speed));
    steps(1);
    return body->centerOfMass();
  }

  eng::Rigidbody* body = nullptr;
  TestInput* record = nullptr;
  eng::GameObject* marker = nullptr;
};

struct MassCase {
  float weight;
  bool isPounds;
  float kilograms;
};

class ControllerMassTest : public ControllerTest, public ::testing::WithParamInterface<MassCase> {};

TEST_P(ControllerMassTest, SetsTheBodyMassInKilograms) {
  AirplaneController& controller = build(true);
  controller.weight = GetParam().weight;
  controller.isPounds = GetParam().isPounds;
  EXPECT_NEAR(controller.getMass(), GetParam().kilograms, 1e-3f);
  steps(1);
  EXPECT_NEAR(body->mass(), GetParam().kilograms, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Table, ControllerMassTest,
                         ::testing::Values(MassCase{700, true, 317.5144f}, MassCase{700, false, 700},
                                           MassCase{1, true, 0.453592f}));

struct ShiftCase {
  float speed;
  float towardDesigned;  // 0 at the wheels, 1 at the designed centre
};

class CenterOfMassShiftTest : public ControllerTest, public ::testing::WithParamInterface<ShiftCase> {};

// The share of the designed centre is speed / 30, held at 1. At speed 15 it is 0.5, so the centre
// is (0, -0.3, -0.2) + (0, 0.3, 0.7) * 0.5 = (0, -0.15, 0.15). Speed 45 gives the same centre as
// 30.
TEST_P(CenterOfMassShiftTest, BlendsFromTheWheelsToTheDesignedCentreBySpeed) {
  build(true);
  steps(1);
  const Vector3 expected = kWheelMean + (kDesigned - kWheelMean) * GetParam().towardDesigned;
  expectVectorNear(centerAtSpeed(GetParam().speed), expected, 1e-4f);
  // The marker is a child of the body, so its local position is in the same frame as the centre of
  // mass.
  expectVectorNear(marker->transform().localPosition(), expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Table, CenterOfMassShiftTest,
                         ::testing::Values(ShiftCase{0, 0}, ShiftCase{15, 0.5f}, ShiftCase{30, 1},
                                           ShiftCase{45, 1}));

// Placed away from the origin and turned, the aircraft still balances on its wheels.
TEST_F(ControllerTest, WheelCentreIsTakenInTheBodyFrame) {
  build(true, {40, 3, -12}, Quaternion::euler(0, 90, 0));
  steps(1);
  expectVectorNear(centerAtSpeed(0), kWheelMean, 1e-4f);
  // Half the sum of the two centres is the blend at share 0.5, which is 15 / 30.
  expectVectorNear(centerAtSpeed(15), (kWheelMean + kDesigned) * 0.5f, 1e-4f);
}

TEST_F(ControllerTest, WithoutWheelsTheCentreStaysDesigned) {
  build(false);
  steps(1);
  expectVectorNear(centerAtSpeed(0), kDesigned, 1e-4f);
  // With wheels, speed 20 would give a share of 2/3. Without them there is no second point to
  // blend from.
  expectVectorNear(centerAtSpeed(20), kDesigned, 1e-4f);
}

TEST_F(ControllerTest, HeldCutoffSwitchesTheEnginesOncePerPress) {
  AirplaneController& controller = build(true);
  for (int i = 0; i < 2; ++i)
    controller.engines.push_back(&body->gameObject().addChild("Engine").addComponent<AirplaneEngine>());
  steps(1);
  record->engineCutoff = true;
  steps(3);
  for (auto& engine : controller.engines) EXPECT_TRUE(engine->EngineOff());
  record->engineCutoff = false;
  steps(1);
  record->engineCutoff = true;
  // The even number of held steps matters: a toggle on each step would switch twice and leave the
  // engines off, while one toggle per press leaves them running.
  steps(2);
  for (auto& engine : controller.engines) EXPECT_FALSE(engine->EngineOff());
}

TEST_F(ControllerTest, EngineThrustPushesAlongTheEngineNose) {
  AirplaneController& controller = build(true);
  eng::GameObject& mount = body->gameObject().addChild("Engine");
  mount.transform().setLocalRotation(Quaternion::euler(0, 90, 0));  // nose to the right
  auto& engine = mount.addComponent<AirplaneEngine>();
  engine.maxForce = 50;
  controller.engines.push_back(&engine);
  // Half throttle on a maxForce of 50 gives the 25 N used below: 25 / 10 * 0.02 = 0.05 along +x,
  // where the engine's nose points.
  record->startingThrottle = 0.5f;
  steps(1);
  // 25 N on 10 kg for one step; the other parts add nothing in free space.
  expectVectorNear(body->velocity(), {0.05f, 0, 0}, 1e-4f);
}

TEST_F(ControllerTest, MissingEntriesAreSkippedAndTheOtherPartsStillAct) {
  AirplaneController& controller = build(true);
  auto& aero = body->gameObject().addComponent<Ventrix::AirplaneAerodynamics>();
  auto& surface = body->gameObject().addComponent<Ventrix::AirplaneControlSurface>();
  surface.type = Ventrix::ControlSurfaceType::ELEVATOR;
  controller.engines.push_back(nullptr);
  // The null goes in front of the real wheels, so averaging meets it first. It must add neither a
  // position nor a count, or the mean would move.
  controller.wheels.insert(controller.wheels.begin(), nullptr);
  controller.controlSurfaces = {nullptr, &surface};
  controller.landingGearAssemblies.push_back(nullptr);
  steps(1);
  EXPECT_EQ(controller.Aero(), &aero);
  record->pitch = 0.5f;
  body->setVelocity({0, 0, 10});
  steps(1);
  EXPECT_FLOAT_EQ(surface.GoalAngle(), 15);
  EXPECT_NEAR(aero.speed, 10, 1e-3f);
  // At speed 10 the share is 1/3, which puts the centre at about (0, -0.2, 0.033).
  expectVectorNear(body->centerOfMass(), kWheelMean + (kDesigned - kWheelMean) * (10.0f / 30), 1e-3f);
}

TEST_F(ControllerTest, WithoutARecordAPlainOneIsAddedWithAWarning) {
  eng::Rigidbody& rb = freeBody("Aircraft", 1);
  auto& controller = rb.gameObject().addComponent<AirplaneController>();
  // The capture has to exist before the first step, because the warning is logged while stepping.
  eng::log::Capture log;
  steps(2);
  EXPECT_TRUE(log.contains(eng::log::Level::Warning, "Ventrix: Missing input module"));
  ASSERT_NE(controller.Input(), nullptr);
  EXPECT_EQ(controller.Input(), rb.gameObject().getComponent<Ventrix::AirplaneInput>());
}

TEST_F(ControllerTest, ARecordDestroyedInFlightIsReboundWhenOneExistsAgain) {
  AirplaneController& controller = build(true);
  auto& aero = body->gameObject().addComponent<Ventrix::AirplaneAerodynamics>();
  steps(1);
  eng::destroy(record);
  steps(2);
  // Losing a record in flight leaves the input null over both steps. No plain record is added
  // here, unlike on a start without one.
  EXPECT_EQ(controller.Input(), nullptr);
  auto& replacement = body->gameObject().addComponent<TestInput>();
  steps(1);
  EXPECT_EQ(controller.Input(), &replacement);
  replacement.pitch = 1;
  VX_STATICS::CALIBRATION_PITCH = 1;
  // A constant curve gives the same efficiency wherever it is evaluated, so the torque depends on
  // the pitch command alone. One step of 0.02 s then leaves a turn rate of 0.02.
  aero.controlSurfaceEfficiency = eng::AnimationCurve::constant(0, 1, 0.001f);
  steps(1);
  // The aerodynamics were bound to the new record: its pitch command turns the body (1 N·m).
  EXPECT_NEAR(body->angularVelocity().x, 1 * balsa::test::kDt, 1e-4f);
}

}  // namespace

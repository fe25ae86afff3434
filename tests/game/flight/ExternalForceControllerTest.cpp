/*
 * Tests a wind zone that pushes and turns a target aircraft, either steadily or in timed gusts.
 * The fixture puts the target in free space, so a change in velocity along x reveals whether the
 * zone acted in a step. Gust tests set both ends of a random range to the same value, which makes
 * the outcome predictable. Others limit the zone by altitude, speed or a trigger volume. Altitude
 * and speed bands need a readout component on the target, which withReadout() adds with what it
 * relies on.
 */
#include "game/flight/ExternalForceController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "game/flight/AirplaneAerodynamics.h"
#include "game/flight/AirplaneController.h"
#include "game/flight/AirplaneInformation.h"
#include "tests/game/flight/FlightTestSupport.h"

namespace {

using balsa::test::expectVectorNear;
using balsa::test::FlightTest;
using balsa::test::kDt;
using eng::GameObject;
using eng::Vector3;
using Ventrix::ExternalForceController;
using Ventrix::ExternalForceType;

// A 3000 kg target with a 1500 kg·m² inertia in free space: the default steady push of 3000 N and
// 1500 N·m changes its velocity by 0.02 m/s and its spin by 0.02 rad/s per step.
class GustZoneTest : public FlightTest {
 protected:
  GustZoneTest()
      : body(freeBody("Aircraft", 3000)),
        aero(body.gameObject().addComponent<Ventrix::AirplaneAerodynamics>()),
        zone(GameObject::create("Zone").addComponent<ExternalForceController>()) {
    body.setInertiaTensor({1500, 1500, 1500});
    zone.planeTarget = &aero;
    // Equal corners leave the random choice a single direction, +x, the axis on which the tests
    // look for a push.
    zone.directionA = zone.directionB = {1, 0, 0};
  }

  // Whether the zone pushed the body along its +x direction in the next step (the aerodynamics of a
  // target with a readout act along its other axes).
  bool pushedInNextStep() {
    // Runs a step itself, so calling it also moves the clock and the body on. The small threshold
    // hides rounding noise: a steady push adds 0.02.
    const float before = body.velocity().x;
    steps(1);
    return body.velocity().x - before > 1e-7f;
  }
  // Takes an absolute engine time and not a duration. The tolerance prevents an extra step when
  // the clock, a sum of many small steps, ends just below the target.
  void runUntil(float seconds) {
    while (eng::Time::timeAsDouble() < seconds - 1e-6) steps(1);
  }
  void withReadout() {
    // With no wind, a push along x can come only from the zone.
    VX_STATICS::WIND_STRENGTH = 0;
    body.gameObject().addComponent<balsa::test::TestInput>();
    body.gameObject().addComponent<Ventrix::AirplaneController>().weight = 3000;
    body.gameObject().addComponent<Ventrix::AirplaneInformation>();
  }

  eng::Rigidbody& body;
  Ventrix::AirplaneAerodynamics& aero;
  ExternalForceController& zone;
};

TEST_F(GustZoneTest, ASteadyZonePushesAndTurnsEveryStep) {
  steps(1);
  expectVectorNear(body.velocity(), {kDt, 0, 0}, 1e-6f);
  // About normalise(up × (1, 0, 0)) = -z.
  expectVectorNear(body.angularVelocity(), {0, 0, -kDt}, 1e-6f);
  EXPECT_EQ(zone.Force(), 3000);
  EXPECT_EQ(zone.Torque(), 1500);
}

TEST_F(GustZoneTest, AGustFollowsItsQuietTimeAndLengthThenRerolls) {
  zone.forceType = ExternalForceType::Variable;
  // One cycle is 10 s of quiet and then a gust of 15 s, so it ends at 25 s.
  zone.frequencyA = zone.frequencyB = 10;
  zone.curveDurationA = zone.curveDurationB = 15;
  runUntil(9.9f);
  EXPECT_FALSE(pushedInNextStep());
  runUntil(10.1f);
  EXPECT_TRUE(pushedInNextStep());
  // At 20 s the curve's position is 20 / 15.
  runUntil(20);
  EXPECT_TRUE(pushedInNextStep());
  EXPECT_FLOAT_EQ(zone.Force(), 5000);  // the curve's time is past 1: full strength
  EXPECT_FLOAT_EQ(zone.Torque(), 2000);
  runUntil(24.9f);
  EXPECT_TRUE(pushedInNextStep());
  runUntil(25.02f);
  EXPECT_FALSE(pushedInNextStep());  // the cycle ended: new values, no force in that step
  runUntil(34.9f);
  EXPECT_FALSE(pushedInNextStep());  // quiet again, measured from the re-roll
  // The new cycle began at about 25 s, so its gust is due at about 35 s.
  runUntil(35.2f);
  EXPECT_TRUE(pushedInNextStep());
}

TEST_F(GustZoneTest, AGustBeginsPartWayUpItsCurve) {
  zone.forceType = ExternalForceType::Variable;
  zone.frequencyA = zone.frequencyB = 10;
  zone.curveDurationA = zone.curveDurationB = 20;
  zone.forceCurve = eng::AnimationCurve::linear(0, 0, 1, 1);
  runUntil(10);
  steps(1);
  // The curve runs from the start of the cycle: at 10.02 s it reads 10.02 / 20.
  EXPECT_NEAR(zone.Force(), 3000 + 2000 * (10.02f / 20), 1);
}

TEST_F(GustZoneTest, RandomDirectionsStayWithinTheCorners) {
  zone.forceType = ExternalForceType::Variable;
  zone.directionA = {-1, 0, 2};
  zone.directionB = {1, 0.5f, 3};
  zone.frequencyA = zone.frequencyB = 0;
  // A cycle of 0.1 s lasts about five steps, so twenty steps draw several directions and not just
  // one.
  zone.curveDurationA = zone.curveDurationB = 0.1f;
  for (int i = 0; i < 20; ++i) {
    steps(1);
    const Vector3 d = zone.Direction();
    EXPECT_TRUE(d.x >= -1 && d.x <= 1 && d.y >= 0 && d.y <= 0.5f && d.z >= 2 && d.z <= 3) << d;
  }
}

TEST_F(GustZoneTest, ZeroCornersGiveNeitherForceNorTorque) {
  zone.forceType = ExternalForceType::Variable;
  zone.directionA = zone.directionB = {0, 0, 0};
  // With no quiet time the gust is due from the start, so the missing push comes from the zero
  // direction and not from waiting. The checks allow no tolerance.
  zone.frequencyA = zone.frequencyB = 0;
  steps(20);
  expectVectorNear(body.velocity(), {0, 0, 0}, 0);
  expectVectorNear(body.angularVelocity(), {0, 0, 0}, 0);
}

TEST_F(GustZoneTest, AGustOfNoLengthStaysFinite) {
  zone.forceType = ExternalForceType::Variable;
  zone.frequencyA = zone.frequencyB = kDt;
  // Elapsed time divided by a length of 0 has no finite value, so the zone must settle on full
  // strength, 5000.
  zone.curveDurationA = zone.curveDurationB = 0;
  steps(1);
  EXPECT_FALSE(std::isnan(zone.Force()));
  EXPECT_FALSE(std::isnan(body.velocity().x));
  EXPECT_FLOAT_EQ(zone.Force(), 5000);
}

TEST_F(GustZoneTest, WithoutATargetNothingHappens) {
  zone.planeTarget = nullptr;
  Ventrix::FlightGizmos gizmos;
  steps(5);
  // Asks for the guide as well, since drawing it must also cope with a missing target.
  zone.visualizeForces = true;
  zone.onDrawGizmos(gizmos);
  EXPECT_TRUE(gizmos.empty());
  expectVectorNear(body.velocity(), {0, 0, 0}, 0);
}

TEST_F(GustZoneTest, BandsWithoutTheReadoutWarnAndLeaveTheZoneInert) {
  // Setting one limit is enough to make the zone need the readout, which this test leaves out.
  zone.minMPH = 20;
  // Created before the steps so that it is listening when the zone gives its warning.
  eng::log::Capture log;
  steps(5);
  EXPECT_TRUE(log.contains(eng::log::Level::Warning, "missing the information module"));
  expectVectorNear(body.velocity(), {0, 0, 0}, 0);
}

struct BandCase {
  float height;  // metres
  bool pushed;
};

class GustAltitudeBandTest : public GustZoneTest, public ::testing::WithParamInterface<BandCase> {};

// Between 30 and 100 feet, as the readout reports the height.
TEST_P(GustAltitudeBandTest, ActsOnlyInsideTheBand) {
  withReadout();
  zone.minAltitude = 30;
  zone.maxAltitude = 100;
  body.transform().setPosition({0, GetParam().height, 0});
  steps(2);  // the readout refreshes in the step after the zone's
  EXPECT_EQ(pushedInNextStep(), GetParam().pushed);
}

// In feet the heights are about 16, 33, 98 and 102, so the middle two fall inside the band and the
// last lies just above it.
INSTANTIATE_TEST_SUITE_P(Table, GustAltitudeBandTest,
                         ::testing::Values(BandCase{5, false}, BandCase{10, true}, BandCase{30, true},
                                           BandCase{31, false}));

TEST_F(GustZoneTest, ASpeedBandReadsMilesPerHour) {
  withReadout();
  zone.maxMPH = 10;
  // The motion is along z, so it doesn't disturb the push measured along x.
  body.setVelocity({0, 0, 3});  // 6.7 mph
  steps(2);
  EXPECT_TRUE(pushedInNextStep());
  body.setVelocity({0, 0, 6});  // 13.4 mph
  steps(2);
  EXPECT_FALSE(pushedInNextStep());
}

TEST_F(GustZoneTest, ASolidZoneColliderActsEverywhere) {
  // The target is 100 away from the zone and is pushed all the same, because only a trigger
  // collider limits the area.
  zone.transform().setPosition({100, 0, 0});
  zone.gameObject().addComponent<eng::BoxCollider>();
  EXPECT_TRUE(pushedInNextStep());
}

TEST_F(GustZoneTest, ATriggerZoneActsFromTheFirstEnterToTheLastExit) {
  zone.gameObject().addComponent<eng::BoxCollider>().setSize({10, 10, 10});
  zone.gameObject().getComponent<eng::BoxCollider>()->setIsTrigger(true);
  body.gameObject().addComponent<eng::BoxCollider>();
  GameObject& tail = body.gameObject().addChild("Tail");
  // A second collider on the same body, 4 ahead of the first, lets the body be partly inside the
  // zone.
  tail.transform().setLocalPosition({0, 0, 4});
  tail.addComponent<eng::BoxCollider>();
  // The large inertia keeps the torque from swinging the tail out of place: each step adds only
  // 0.00003 rad/s. It is set after the colliders are added.
  body.setInertiaTensor({1e6f, 1e6f, 1e6f});
  GameObject& stranger = GameObject::create("Stranger");
  stranger.addComponent<eng::BoxCollider>();
  // Without gravity the stranger stays at the zone's centre throughout the test.
  stranger.addComponent<eng::Rigidbody>().setUseGravity(false);

  body.transform().setPosition({0, 0, -30});
  steps(2);
  EXPECT_FALSE(pushedInNextStep()) << "a stranger inside does not count";
  body.transform().setPosition({0, 0, 0});
  steps(1);
  EXPECT_TRUE(zone.TriggerActive());
  EXPECT_TRUE(pushedInNextStep());
  // The zone reaches from -5 to 5. The body's centre is now outside, but the tail is at -1.6, so
  // the first exit must not end the effect.
  body.transform().setPosition({0, 0, -5.6f});  // the tail is still inside
  steps(1);
  EXPECT_TRUE(pushedInNextStep());
  body.transform().setPosition({0, 0, -30});
  // The step delivers the tail's exit before the zone is asked.
  steps(1);
  EXPECT_FALSE(zone.TriggerActive());
  EXPECT_FALSE(pushedInNextStep());
}

TEST_F(GustZoneTest, TheGuideShowsTheForceWhileItActs) {
  zone.visualizeForces = true;
  steps(1);
  Ventrix::FlightGizmos gizmos;
  zone.onDrawGizmos(gizmos);
  ASSERT_EQ(gizmos.size(), 1u);
  // The line follows the push direction and is 10 long for the steady force.
  expectVectorNear(gizmos[0].to - gizmos[0].from, {10, 0, 0}, 1e-5f);
}

}  // namespace

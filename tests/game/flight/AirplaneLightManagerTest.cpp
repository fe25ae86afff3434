/*
 * Checks that one state drives a whole list of lights. The manager applies its state at start, on
 * a direct SetLightState call, and whenever the input record's toggle flag is seen during a frame.
 */
#include "game/flight/AirplaneLightManager.h"

#include <gtest/gtest.h>

#include "tests/game/flight/FlightTestSupport.h"

namespace {

using balsa::test::FlightTest;
using balsa::test::TestInput;
using Ventrix::AirplaneLightManager;
using LightState = AirplaneLightManager::LightState;

class LightManagerTest : public FlightTest {
 protected:
  LightManagerTest()
      : record(eng::GameObject::create("Aircraft").addComponent<TestInput>()),
        manager(record.gameObject().addComponent<AirplaneLightManager>()),
        a(record.gameObject().addChild("A").addComponent<eng::Light>()),
        b(record.gameObject().addChild("B").addComponent<eng::Light>()) {
    // The empty entry between the two lights checks that a gap is skipped and that the lights
    // after it are still switched.
    manager.lights = {&a, nullptr, &b};
    manager.input = &record;
  }

  TestInput& record;
  AirplaneLightManager& manager;
  eng::Light& a;
  eng::Light& b;
};

TEST_F(LightManagerTest, StartAppliesTheConfiguredState) {
  steps(1);
  EXPECT_FALSE(a.enabled());
  EXPECT_FALSE(b.enabled());
  manager.SetLightState(LightState::ON);
  EXPECT_TRUE(a.enabled());
  EXPECT_TRUE(b.enabled());
}

TEST_F(LightManagerTest, TheToggleFlipsTheStateEveryFrameItIsSet) {
  steps(1);
  record.lightToggle = true;
  steps(1);
  EXPECT_EQ(manager.lightState, LightState::ON);
  EXPECT_TRUE(a.enabled());
  // The flag is still set, so this step flips the state back. The flag is read as a level and not
  // as a press, so one switch needs it set for exactly one frame.
  steps(1);
  EXPECT_EQ(manager.lightState, LightState::OFF);
  record.lightToggle = false;
  steps(3);
  EXPECT_EQ(manager.lightState, LightState::OFF);
  EXPECT_FALSE(b.enabled());
}

}  // namespace

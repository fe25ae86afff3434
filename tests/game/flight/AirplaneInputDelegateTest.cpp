/*
 * Drives the input delegate through a concrete keyboard component on a fresh object. The setters
 * are read back from public override fields, while the pitch and roll getters are expected to stay
 * at 0. Raw throttle takes another path and shows up in StickyThrottle.
 */
#include "game/flight/AirplaneInputDelegate.h"

#include <gtest/gtest.h>

#include "game/flight/AirplaneInputKeyboardDelegate.h"
#include "tests/game/flight/FlightTestSupport.h"

namespace {

using balsa::test::FlightTest;
using Ventrix::AirplaneInputDelegate;

class InputDelegateTest : public FlightTest {
 protected:
  AirplaneInputDelegate& delegate =
      eng::GameObject::create("Aircraft").addComponent<Ventrix::AirplaneInputKeyboardDelegate>();
};

TEST_F(InputDelegateTest, SettersStoreClampedOverrides) {
  // The limits differ by axis: pitch 3 is kept, roll 3 becomes 1 and yaw -2 becomes -1. Brake -1
  // ends at 0, while throttle -0.5 and flaps 7 pass through unchanged.
  delegate.SetPitch(3);
  delegate.SetRoll(3);
  delegate.SetYaw(-2);
  delegate.SetThrottle(-0.5f);
  delegate.SetBrake(-1);
  delegate.SetFlaps(7);
  EXPECT_EQ(delegate.pitchOverride, 3);
  EXPECT_EQ(delegate.rollOverride, 1);
  EXPECT_EQ(delegate.yawOverride, -1);
  EXPECT_EQ(delegate.throttleOverride, -0.5f);
  EXPECT_EQ(delegate.brakeOverride, 0);
  EXPECT_EQ(delegate.flapsOverride, 7);
  // The overrides never reach the record.
  EXPECT_EQ(delegate.Pitch(), 0);
  EXPECT_EQ(delegate.Roll(), 0);
}

TEST_F(InputDelegateTest, RawThrottleWritesTheEngineThrottle) {
  delegate.SetRawThrottle(-0.5f);
  EXPECT_EQ(delegate.StickyThrottle(), 0);
  delegate.SetRawThrottle(0.7f);
  EXPECT_FLOAT_EQ(delegate.StickyThrottle(), 0.7f);
  delegate.SetRawThrottle(4);
  EXPECT_EQ(delegate.StickyThrottle(), 1);
}

TEST_F(InputDelegateTest, TogglesInvertAndDisableClearsThemAll) {
  delegate.ToggleCamera();
  // Toggled twice so the flag returns to false, which tells an inverting toggle from one that only
  // sets.
  delegate.ToggleEngine();
  delegate.ToggleEngine();
  delegate.ToggleLights();
  delegate.ToggleLandingGearAssembly();
  EXPECT_TRUE(delegate.cameraSwitchOverride);
  EXPECT_FALSE(delegate.engineCutoffOverride);
  EXPECT_TRUE(delegate.lightToggleOverride);
  EXPECT_TRUE(delegate.landingGearToggleOverride);
  delegate.DisableToggles();
  EXPECT_FALSE(delegate.cameraSwitchOverride || delegate.engineCutoffOverride || delegate.lightToggleOverride ||
               delegate.landingGearToggleOverride);
}

}  // namespace

/*
 * Checks a controller that pulses the light on its own object. The light's intensity before the
 * first step is the top of the range, minIntensity is the bottom, and the curve picks a point
 * between them as the pulse runs.
 */
#include "game/flight/AirplaneLightController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/flight/FlightTestSupport.h"

namespace {

using balsa::test::FlightTest;
using Ventrix::AirplaneLightController;

class LightPulseTest : public FlightTest {
 protected:
  LightPulseTest()
      : light(eng::GameObject::create("Light").addComponent<eng::Light>()),
        pulse(light.gameObject().addComponent<AirplaneLightController>()) {
    light.intensity = 2;
    pulse.enablePulse = true;
    pulse.pulseCurve = eng::AnimationCurve::linear(0, 0, 1, 1);
  }

  eng::Light& light;
  AirplaneLightController& pulse;
};

TEST_F(LightPulseTest, IntensityFollowsTheCurveOverEachPulse) {
  pulse.minIntensity = 0.5f;
  steps(1);
  // 25 steps of 0.02 s are 0.5 s of a one second pulse. Between 0.5 and 2 the range is 1.5, so the
  // middle is 1.25.
  steps(25);  // half a pulse
  EXPECT_NEAR(light.intensity, 0.5f + 0.5f * 1.5f, 0.01f);
  steps(26);  // past the end: a new pulse begins
  steps(1);
  EXPECT_NEAR(light.intensity, 0.5f + 0.02f * 1.5f, 0.01f);
}

TEST_F(LightPulseTest, AMinimumAboveTheLightsOwnIntensityLeavesNoRange) {
  // A minimum of 5 exceeds the light's 2, so the light simply stays at 2.
  pulse.minIntensity = 5;
  steps(30);
  EXPECT_FLOAT_EQ(light.intensity, 2);
}

TEST_F(LightPulseTest, APulseOfNoLengthHoldsTheCurvesEnd) {
  pulse.pulseTime = 0;
  // The curve ends at 0.25, and a quarter of 2 is 0.5.
  pulse.pulseCurve = eng::AnimationCurve::linear(0, 0, 1, 0.25f);
  steps(5);
  EXPECT_FALSE(std::isnan(light.intensity));
  EXPECT_FLOAT_EQ(light.intensity, 0.5f);
}

TEST_F(LightPulseTest, ANegativeLengthBecomesATenthOfASecond) {
  pulse.pulseTime = -1;
  steps(1);
  EXPECT_FLOAT_EQ(pulse.pulseTime, 0.1f);
}

TEST_F(LightPulseTest, WithoutALightNothingIsTouched) {
  auto& orphan = eng::GameObject::create("Empty").addComponent<AirplaneLightController>();
  orphan.enablePulse = true;
  steps(3);
  SUCCEED();
}

}  // namespace

/*
 * Checks how the wind panel moves direction and strength between the settings store, the
 * VX_STATICS fields and two sliders. Loading takes the stored values into both the statics and the
 * sliders, and moving a slider goes the other way, into its own static and its own key. Each test
 * builds a wired panel with make() and calls initWindConfig() before it reads or moves a slider.
 */
#include "game/session/VXUIWindConfig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "engine/scene/Engine.h"
#include "game/shell/VX_STATICS.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

class VXUIWindConfigTest : public balsa::test::UiFixture {
 protected:
  // The statics outlive a test, so they are reset at both ends to keep one test's wind out of the
  // next.
  VXUIWindConfigTest() { VX_STATICS::resetToDefaults(); }
  ~VXUIWindConfigTest() override { VX_STATICS::resetToDefaults(); }

  VXUIWindConfig& make() {
    eng::RectTransform& panel = makeCanvas().rectTransform().addChild("PainelWind");
    VXUIWindConfig& wind = panel.gameObject().addComponent<VXUIWindConfig>();
    eng::Slider& direction = panel.addChild("Direction").gameObject().addComponent<eng::Slider>();
    eng::Slider& strength = panel.addChild("Strength").gameObject().addComponent<eng::Slider>();
    // The listener drops the value it is given, so setWindDirection() has to obtain the new
    // position for itself. The lambda holds `wind` by reference, so the component must still exist
    // whenever the slider changes.
    direction.onValueChanged.add([&wind](float) { wind.setWindDirection(); });
    strength.onValueChanged.add([&wind](float) { wind.setWindStrength(); });
    wind.sliderDirection = direction;
    wind.sliderStrength = strength;
    return wind;
  }
  eng::Settings& store() { return engine.settings(); }
};

TEST_F(VXUIWindConfigTest, InitReadsTheStoredWindIntoStaticsAndSlidersWithinRange) {
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    std::optional<float> direction, strength;
    float expectedDirection, expectedStrength;
  };
  // A missing key gives the defaults 0 and 0.1. Finite values are clamped to 0..1, so 1.5 becomes
  // 1 and -2 becomes 0, while NaN falls back to the defaults.
  const Case cases[] = {
      {std::nullopt, std::nullopt, 0, 0.1f},
      {0.75f, 0.5f, 0.75f, 0.5f},
      {1.5f, -2, 1, 0},
      {nan, nan, 0, 0.1f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.expectedDirection);
    // All cases share one store, so both keys are removed first. Otherwise a case without a value
    // could find the one stored by the case before it.
    store().deleteKey("WIND_DIRECTION");
    store().deleteKey("WIND_STRENGTH");
    if (k.direction) store().setFloat("WIND_DIRECTION", *k.direction);
    if (k.strength) store().setFloat("WIND_STRENGTH", *k.strength);
    VXUIWindConfig& wind = make();
    wind.initWindConfig();
    EXPECT_FLOAT_EQ(VX_STATICS::WIND_DIRECTION, k.expectedDirection);
    EXPECT_FLOAT_EQ(VX_STATICS::WIND_STRENGTH, k.expectedStrength);
    EXPECT_FLOAT_EQ(wind.sliderDirection->value(), k.expectedDirection);
    EXPECT_FLOAT_EQ(wind.sliderStrength->value(), k.expectedStrength);
    // Loading writes nothing back.
    EXPECT_EQ(store().hasKey("WIND_DIRECTION"), k.direction.has_value());
  }
}

TEST_F(VXUIWindConfigTest, MovingASliderSetsItsStaticAndStoresIt) {
  VXUIWindConfig& wind = make();
  wind.initWindConfig();
  wind.sliderDirection->setValue(0.4f);
  EXPECT_FLOAT_EQ(VX_STATICS::WIND_DIRECTION, 0.4f);
  // The fallback of -1 lies outside the slider range, so a key that was never written fails the
  // check.
  EXPECT_FLOAT_EQ(store().getFloat("WIND_DIRECTION", -1), 0.4f);
  EXPECT_FLOAT_EQ(VX_STATICS::WIND_STRENGTH, 0.1f);
  wind.sliderStrength->setValue(0.9f);
  EXPECT_FLOAT_EQ(VX_STATICS::WIND_STRENGTH, 0.9f);
  EXPECT_FLOAT_EQ(store().getFloat("WIND_STRENGTH", -1), 0.9f);
}

}  // namespace

/*
 * Drives the telemetry widget through engine frames and compares its two labels with the speed and
 * altitude held in statics of VXAeromodeloInterface. Each test writes the statics, runs frames,
 * then reads the labels. A label changes only once more than 0.2 s of game time has gathered, so
 * the number and length of the frames decide what is seen. The statics outlive a test, so the
 * fixture resets them both before and after.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Text.h"
#include "game/aircraft/VXAeromodeloInterface.h"
#include "game/session/VXUITelemetry.h"
#include "game/shell/VX_STATICS.h"

namespace {

class TelemetryTest : public ::testing::Test {
 protected:
  TelemetryTest() {
    VX_STATICS::resetToDefaults();
    VXAeromodeloInterface::SPEED = 0;
    VXAeromodeloInterface::ALTITUDE = 0;
    eng::GameObject& hud = eng::GameObject::create("Telemetry");
    telemetry = &hud.addComponent<VXUITelemetry>();
    speed = &hud.addChild("Speed").addComponent<eng::Text>();
    altitude = &hud.addChild("Altitude").addComponent<eng::Text>();
    telemetry->textSpeed = *speed;
    telemetry->textAltitude = *altitude;
  }
  ~TelemetryTest() override {
    VX_STATICS::resetToDefaults();
    VXAeromodeloInterface::SPEED = 0;
    VXAeromodeloInterface::ALTITUDE = 0;
  }

  eng::Engine engine;
  VXUITelemetry* telemetry = nullptr;
  eng::Text* speed = nullptr;
  eng::Text* altitude = nullptr;
};

struct ReadoutCase {
  float speed, altitude;
  const char* shownSpeed;
  const char* shownAltitude;
};

class TelemetryReadoutTest : public TelemetryTest, public ::testing::WithParamInterface<ReadoutCase> {};

TEST_P(TelemetryReadoutTest, ShowsWholeNumbersTruncatedTowardZeroWithoutUnits) {
  const ReadoutCase& c = GetParam();
  VXAeromodeloInterface::SPEED = c.speed;
  VXAeromodeloInterface::ALTITUDE = c.altitude;
  // Two frames of 0.125 s make 0.25 s, just past the 0.2 s refresh limit, while one frame would
  // leave the labels empty. The step is exact in binary, so the sum has no rounding error.
  engine.runFrames(2, 0.125);
  EXPECT_EQ(speed->text(), c.shownSpeed);
  EXPECT_EQ(altitude->text(), c.shownAltitude);
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// The fraction is dropped, so -0.5 shows "0" without a minus sign and -3.7 shows "-3". NaN and
// infinity both show "0", whereas a finite value too large for an int, such as 3e10, stops at the
// int limit.
INSTANTIATE_TEST_SUITE_P(Values, TelemetryReadoutTest,
                         ::testing::Values(ReadoutCase{42.9f, -0.5f, "42", "0"}, ReadoutCase{0, 0, "0", "0"},
                                           ReadoutCase{-3.7f, 120.99f, "-3", "120"},
                                           ReadoutCase{1234.5f, -17.2f, "1234", "-17"},
                                           ReadoutCase{kNaN, kInf, "0", "0"},
                                           ReadoutCase{3e10f, -3e10f, "2147483647", "-2147483648"}));

TEST_F(TelemetryTest, RefreshesOnlyAfterMoreThanAFifthOfASecondOfGameTime) {
  VXAeromodeloInterface::SPEED = 10;
  engine.runFrames(2, 0.1);  // 0.2 s is not more than 0.2 s
  EXPECT_EQ(speed->text(), "");
  engine.runFrames(1, 0.1);
  EXPECT_EQ(speed->text(), "10");

  VXAeromodeloInterface::SPEED = 20;
  // The gathered time starts again from zero at each refresh. If the 0.1 s left over from 0.3 s
  // were carried on, the second of these frames would reach 0.3 s and already show "20".
  engine.runFrames(2, 0.1);
  EXPECT_EQ(speed->text(), "10");
  engine.runFrames(1, 0.1);
  EXPECT_EQ(speed->text(), "20");

  VXAeromodeloInterface::SPEED = 30;
  // With a time scale of zero the ten frames add no game time, so the speed of 30 is not shown
  // although a full second of real time passes.
  eng::Time::setTimeScale(0);
  engine.runFrames(10, 0.1);
  EXPECT_EQ(speed->text(), "20");  // paused
}

TEST_F(TelemetryTest, ScreenshotsShowTheSpeedDrawnAtStart) {
  // A fixed seed makes the draws repeatable, so the exact smallest and largest values can be
  // checked.
  eng::Random::global().setSeed(7);
  std::vector<int> draws;
  eng::GameObject& many = eng::GameObject::create("Many");
  std::vector<VXUITelemetry*> widgets;
  // If draws are even over the 50 whole numbers 25 to 74, 400 of them miss a given one with a
  // chance of about 0.03 percent. These widgets get no labels yet run in the later frames too, so
  // a refresh must cope with unset references.
  for (int i = 0; i < 400; ++i) widgets.push_back(&many.addComponent<VXUITelemetry>());
  engine.runFrames(1, 0.1);
  for (VXUITelemetry* w : widgets) draws.push_back(w->speedScreenshot);
  EXPECT_EQ(*std::min_element(draws.begin(), draws.end()), 25);
  EXPECT_EQ(*std::max_element(draws.begin(), draws.end()), 74);

  VX_STATICS::SCREENSHOT_ENABLE = true;
  // Screenshot mode replaces the speed only: 123 must not appear, while the altitude of 45.6 is
  // still read and cut to "45".
  VXAeromodeloInterface::SPEED = 123;
  VXAeromodeloInterface::ALTITUDE = 45.6f;
  engine.runFrames(2, 0.125);
  EXPECT_EQ(speed->text(), std::to_string(telemetry->speedScreenshot));
  EXPECT_EQ(altitude->text(), "45");
}

}  // namespace

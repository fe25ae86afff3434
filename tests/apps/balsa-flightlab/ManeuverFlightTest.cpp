// The tutorial aircraft flown through the flight lab with its maneuver checker attached the way the
// session attaches it: climbed out to 80 m, trimmed level, then a full-aileron roll until the wings
// come back level. The checker names that roll, and only that roll, on the HUD and in the sky.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "apps/balsa-flightlab/FlightLab.h"
#include "content/Content.h"
#include "content/session/ManouverCheckModel.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "game/session/VXManouverCheck.h"
#include "game/session/VXUIManouver.h"
#include "game/shell/VXUIGameCanvasInterface.h"

namespace {

using balsa::flightlab::FlightLab;
using balsa::flightlab::TelemetryRow;
using balsa::flightlab::TransmitterSticks;

struct Hud : VXUIGameCanvasInterface {
  std::vector<std::string> names;
  void setManouverName(const std::string& name) override { names.push_back(name); }
};

struct RollCase {
  const char* name;
  float aileron;  // -1 full left, 1 full right
  VX_STATICS::ManeuverType expected;
  const char* shown;
  const char* notShown;
};

class ManeuverFlightTest : public ::testing::TestWithParam<RollCase> {
 protected:
  ManeuverFlightTest() : engine(config()) {
    eng::log::setMinLevel(eng::log::Level::Warning);
    eng::AudioSystem::Options audio;
    audio.backend = eng::AudioSystem::Backend::Null;
    eng::AudioSystem::install(engine, audio);
    content::registerAll(engine);
    VX_STATICS::WRITE_MANOUVER_NAME_IN_SKY = true;
    lab = std::make_unique<FlightLab>(engine);
  }
  ~ManeuverFlightTest() override { eng::log::setMinLevel(eng::log::Level::Info); }

  static eng::EngineConfig config() {
    eng::EngineConfig c;
    c.streamingAssetsDir = BALSA_SOURCE_DATA_DIR;
    return c;
  }

  TelemetryRow fly(const TransmitterSticks& sticks) {
    lab->hold(sticks);
    lab->step();
    return lab->telemetry();
  }
  // Wings level and the nose on `pitch` degrees, at half throttle.
  static TransmitterSticks level(const TelemetryRow& r, float pitch) {
    TransmitterSticks s;
    s.throttle = 0.5f;
    s.elevator = eng::math::clamp((r.pitch - pitch) * 0.05f, -0.5f, 0.5f);
    s.aileron = eng::math::clamp(-r.roll * 0.03f, -1.0f, 1.0f);
    return s;
  }

  eng::Engine engine;
  std::unique_ptr<FlightLab> lab;
};

TEST_P(ManeuverFlightTest, AFullAileronRollIsNamed) {
  const RollCase& c = GetParam();
  ASSERT_TRUE(lab->spawn("votec351"));
  lab->aircraft()->attachManouverCheck = VXManouverCheck::attachTo;
  Hud& hud = eng::GameObject::create("Hud").addComponent<Hud>();

  TelemetryRow r = lab->telemetry();
  while (lab->time() < 60 && r.altitude < 80) r = fly(FlightLab::climbOut(lab->time(), r.pitch));
  ASSERT_GE(r.altitude, 80) << "the climb-out fell short";
  ASSERT_NE(lab->aircraft()->getComponentInChildren<VXManouverCheck>(), nullptr);
  for (double until = lab->time() + 3; lab->time() < until;) r = fly(level(r, 10));
  EXPECT_TRUE(hud.names.empty()) << hud.names.front();

  // Roll (telemetry: degrees, right wing down) runs through ±180 and back toward 0 from the far side.
  // The flight ends 2 s after the wings come back, while the sky label is still up.
  bool inverted = false;
  double rolledAt = -1;
  for (double until = lab->time() + 8; lab->time() < until && r.alive;) {
    inverted = inverted || std::abs(r.roll) > 150;
    if (rolledAt < 0 && inverted && c.aileron * r.roll < 0 && c.aileron * r.roll > -30) rolledAt = lab->time();
    if (rolledAt >= 0 && lab->time() > rolledAt + 2) break;
    TransmitterSticks s = level(r, 5);
    if (rolledAt < 0) {
      s.aileron = c.aileron;
      s.elevator = 0;
    }
    r = fly(s);
  }
  ASSERT_TRUE(r.alive);
  ASSERT_GE(rolledAt, 0) << "the aircraft did not roll through";
  EXPECT_EQ(std::count(hud.names.begin(), hud.names.end(), std::string(c.shown)), 1);
  EXPECT_EQ(std::count(hud.names.begin(), hud.names.end(), std::string(c.notShown)), 0);
  const auto labels = eng::findObjectsOfType<VXUIManouver>(true);
  EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](const VXUIManouver* l) {
    return l->maneuverType == c.expected && l->manouverName && l->manouverName->text() == c.shown;
  }));
}

INSTANTIATE_TEST_SUITE_P(
    Votec351, ManeuverFlightTest,
    ::testing::Values(RollCase{"Left", -1, VX_STATICS::ManeuverType::RollLeft, "Roll Left", "Roll Right"},
                      RollCase{"Right", 1, VX_STATICS::ManeuverType::RollRight, "Roll Right", "Roll Left"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

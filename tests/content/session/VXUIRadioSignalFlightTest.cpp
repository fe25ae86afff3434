// The signal bars with a real aircraft: the strength they publish from the distance to the pilot
// figure is what cuts a flying aircraft's throttle once it has stayed out of range for 5 s.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "apps/balsa-flightlab/FlightLab.h"
#include "content/Content.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "game/session/VXUIRadioSignal.h"
#include "game/shell/VXPlayer.h"

namespace {

using balsa::flightlab::FlightLab;

class RadioRangeFlightTest : public ::testing::Test {
 protected:
  RadioRangeFlightTest() : engine(config()) {
    eng::log::setMinLevel(eng::log::Level::Warning);
    eng::AudioSystem::Options audio;
    audio.backend = eng::AudioSystem::Backend::Null;
    eng::AudioSystem::install(engine, audio);
    content::registerAll(engine);
    lab = std::make_unique<FlightLab>(engine);
    std::string why;
    EXPECT_TRUE(lab->spawn("votec351", &why)) << why;
    pilot = &eng::GameObject::create("Pilot").addComponent<VXPlayer>();
    eng::GameObject& hud = eng::GameObject::create("RadioSignal");
    VXUIRadioSignal& signal = hud.addComponent<VXUIRadioSignal>();
    for (int i = 0; i < 4; ++i) signal.lstSignals.emplace_back(hud.addChild("Bar" + std::to_string(i)));
  }
  ~RadioRangeFlightTest() override {
    eng::log::setMinLevel(eng::log::Level::Info);
    VXAeromodeloInterface::RADIO_SIGNAL_STRENGTH = 1;
  }

  static eng::EngineConfig config() {
    eng::EngineConfig c;
    c.streamingAssetsDir = BALSA_SOURCE_DATA_DIR;
    return c;
  }
  // The standard take-off until `seconds` of flight; the engines' throttle then.
  float flyUntil(double seconds) {
    while (lab->time() < seconds) {
      lab->hold(FlightLab::standardTakeOff(lab->time()));
      lab->step();
    }
    return lab->telemetry().throttle;
  }

  eng::Engine engine;
  std::unique_ptr<FlightLab> lab;
  VXPlayer* pilot = nullptr;
};

TEST_F(RadioRangeFlightTest, OutOfRangeTheThrottleGoesAfterFiveSecondsAndComesBackWithTheSignal) {
  ASSERT_NE(lab->aircraft(), nullptr);
  pilot->transform().setPosition({2500, 0, 0});
  flyUntil(0.6);
  // The first evaluation (after 0.25 s) finds the aircraft, the second measures it.
  EXPECT_EQ(VXAeromodeloInterface::RADIO_SIGNAL_STRENGTH, 0);
  EXPECT_GT(flyUntil(5.5), 0.999f);  // wound up to full, out of range for not quite 5 s
  EXPECT_LT(flyUntil(5.7), 0.9f);
  const float cut = flyUntil(6.5);
  EXPECT_LT(cut, 0.2f);
  ASSERT_TRUE(lab->aircraft()->isAlive);

  pilot->transform().setPosition(lab->aircraft()->transform().position());
  const float low = flyUntil(6.8);
  EXPECT_NEAR(VXAeromodeloInterface::RADIO_SIGNAL_STRENGTH, 1, 1e-3f);
  EXPECT_GT(flyUntil(7.5), low);  // winding up again
}

}  // namespace

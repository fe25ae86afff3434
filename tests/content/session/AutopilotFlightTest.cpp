// The scripted pilot flying the tutorial's aircraft on the flight lab's field: nothing while the
// aircraft is switched off (the fly-by), then a take-off, a climb clear of the ground and a flight
// through two balloons set well apart, the second behind the aircraft once it has the first.

#include <gtest/gtest.h>

#include <memory>

#include "apps/balsa-flightlab/FlightLab.h"
#include "content/Content.h"
#include "content/missions/MissionTargets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/session/Autopilot.h"
#include "game/session/VXMissionTrigger.h"
#include "game/shell/VX_STATICS.h"

namespace {

using balsa::flightlab::FlightLab;

class AutopilotFlightTest : public ::testing::Test {
 protected:
  AutopilotFlightTest() : engine(config()) {
    eng::log::setMinLevel(eng::log::Level::Warning);
    eng::AudioSystem::Options audio;
    audio.backend = eng::AudioSystem::Backend::Null;
    eng::AudioSystem::install(engine, audio);
    content::registerAll(engine);
    lab = std::make_unique<FlightLab>(engine);
  }
  ~AutopilotFlightTest() override {
    eng::log::setMinLevel(eng::log::Level::Info);
    VX_STATICS::resetToDefaults();
  }
  static eng::EngineConfig config() {
    eng::EngineConfig c;
    c.streamingAssetsDir = BALSA_SOURCE_DATA_DIR;
    return c;
  }
  // A collected balloon removes itself, so the handle reads empty once it is popped.
  eng::Ref<VXMissionTrigger> balloon(const eng::Vector3& at) {
    eng::GameObject& go = content::addMissionTarget(eng::GameObject::create("Targets"), VX_STATICS::MISSION_TRIGGER::BALLON);
    go.transform().setPosition(at);
    return go.getComponent<VXMissionTrigger>();
  }
  static bool popped(const eng::Ref<VXMissionTrigger>& t) { return !t || t->isKilled; }

  eng::Engine engine;
  std::unique_ptr<FlightLab> lab;
};

TEST_F(AutopilotFlightTest, LeavesTheSticksAloneWhileTheAircraftIsSwitchedOff) {
  ASSERT_TRUE(lab->spawn("votec351"));
  lab->aircraft()->setEnabled(false);
  Autopilot& pilot = eng::GameObject::create("Pilot").addComponent<Autopilot>();
  VX_STATICS::INPUT_MOBILE_LEFT = {0.25f, -1};
  for (int i = 0; i < 100; ++i) lab->step();
  EXPECT_EQ(pilot.phase(), Autopilot::Phase::Idle);
  EXPECT_FLOAT_EQ(VX_STATICS::INPUT_MOBILE_LEFT.x, 0.25f);
  EXPECT_FLOAT_EQ(VX_STATICS::INPUT_MOBILE_LEFT.y, -1);
}

TEST_F(AutopilotFlightTest, TakesOffAndFliesThroughBothBalloons) {
  ASSERT_TRUE(lab->spawn("votec351"));
  const eng::Ref<VXMissionTrigger> first = balloon({-150, 30, 450});
  const eng::Ref<VXMissionTrigger> second = balloon({150, 40, -50});
  Autopilot& pilot = eng::GameObject::create("Pilot").addComponent<Autopilot>();
  float highest = 0;
  double firstAt = -1;
  while (lab->time() < 400 && !(popped(first) && popped(second)) && lab->aircraft()->isAlive) {
    lab->step();
    highest = std::max(highest, lab->altitude());
    if (popped(first) && firstAt < 0) firstAt = lab->time();
  }
  ASSERT_TRUE(lab->aircraft()->isAlive) << "crashed at " << lab->time() << " s";
  EXPECT_GT(highest * VX_STATICS::WORLD_METER, pilot.settings.minimumHeight);
  EXPECT_TRUE(popped(first));
  EXPECT_TRUE(popped(second)) << "after " << lab->time() << " s";
  EXPECT_GT(firstAt, 0);
}

}  // namespace

// The scripted pilot on the flight lab's field: nothing while the aircraft is switched off (the
// fly-by), then a take-off, a climb clear of the ground and a flight through two balloons set well
// apart, the second behind the aircraft once it has the first. Then the tutorial's aircraft and two
// trainers, which roll and turn far more slowly, each through the balloons, rings and arches of the
// first levels within a time a player would be pleased with, and a pilot that keeps within reach of
// the radio when a target lies beyond it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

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
  // A target of `kind` at `at`, turned `yaw` degrees about the vertical (a ring's or an arch's axis).
  eng::Ref<VXMissionTrigger> target(VX_STATICS::MISSION_TRIGGER kind, const eng::Vector3& at, float yaw) {
    eng::GameObject& go = content::addMissionTarget(eng::GameObject::create("Targets"), kind);
    go.transform().setPosition(at);
    go.transform().setRotation(eng::Quaternion::euler(0, yaw, 0));
    return go.getComponent<VXMissionTrigger>();
  }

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

// The first level of each kind a pilot can fly through: five balloons over the field, five rings
// that lead away from it turning a little further each, two arches standing on the ground.
struct Course {
  const char* name;
  VX_STATICS::MISSION_TRIGGER kind;
  std::vector<std::pair<eng::Vector3, float>> targets;  // position, yaw in degrees
  double seconds;                                        // the time allowed from the standstill
};

const Course kCourses[] = {
    {"balloons", VX_STATICS::MISSION_TRIGGER::BALLON,
     {{{0, 25, 150}, 0}, {{60, 35, 260}, 0}, {{-80, 30, 320}, 0}, {{-150, 45, 180}, 0}, {{100, 40, 60}, 0}}, 150},
    {"rings", VX_STATICS::MISSION_TRIGGER::AIRGATE_2X,
     {{{0, 25, 160}, 0}, {{30, 35, 280}, 15}, {{90, 45, 390}, 30}, {{170, 40, 470}, 60}, {{260, 35, 540}, 75}}, 150},
    {"arches", VX_STATICS::MISSION_TRIGGER::ARC, {{{0, 0, 180}, 0}, {{-60, 0, 320}, 30}}, 120},
};

struct FleetCase {
  const char* aircraft;
  const Course* course;
};

class AutopilotCourseTest : public AutopilotFlightTest, public ::testing::WithParamInterface<FleetCase> {};

TEST_P(AutopilotCourseTest, FliesThroughEveryTargetOfTheFirstLevel) {
  const FleetCase& c = GetParam();
  ASSERT_TRUE(lab->spawn(c.aircraft));
  std::vector<eng::Ref<VXMissionTrigger>> targets;
  for (const auto& [at, yaw] : c.course->targets) targets.push_back(target(c.course->kind, at, yaw));
  eng::GameObject::create("Pilot").addComponent<Autopilot>();
  const auto done = [&] { return std::all_of(targets.begin(), targets.end(), popped); };
  while (lab->time() < c.course->seconds && !done() && lab->aircraft()->isAlive) lab->step();
  ASSERT_TRUE(lab->aircraft()->isAlive) << "crashed at " << lab->time() << " s";
  EXPECT_TRUE(done()) << std::count_if(targets.begin(), targets.end(), popped) << " of " << targets.size() << " in "
                      << c.course->seconds << " s";
}

std::vector<FleetCase> fleetCases() {
  std::vector<FleetCase> cases;
  for (const char* aircraft : {"votec351", "avistar", "beginair"})
    for (const Course& course : kCourses) cases.push_back({aircraft, &course});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(TutorialAircraftAndTrainers, AutopilotCourseTest, ::testing::ValuesIn(fleetCases()),
                         [](const ::testing::TestParamInfo<FleetCase>& info) {
                           return std::string(info.param.aircraft) + "_" + info.param.course->name;
                         });

// A balloon well beyond the radio's reach is not chased out of it: the pilot turns back toward the
// pilot on the field at the edge of its home radius, again and again.
TEST_F(AutopilotFlightTest, KeepsWithinReachOfTheRadioWhenATargetLiesBeyondIt) {
  ASSERT_TRUE(lab->spawn("votec351"));
  const eng::Ref<VXMissionTrigger> far = balloon({0, 40, 1600});
  Autopilot& pilot = eng::GameObject::create("Pilot").addComponent<Autopilot>();
  pilot.settings.homeRadius = 600;
  float farthest = 0;
  while (lab->time() < 150 && lab->aircraft()->isAlive) {
    lab->step();
    const eng::Vector3 p = lab->aircraft()->transform().position();
    farthest = std::max(farthest, std::hypot(p.x, p.z));
  }
  ASSERT_TRUE(lab->aircraft()->isAlive) << "crashed at " << lab->time() << " s";
  EXPECT_FALSE(popped(far));
  EXPECT_GT(farthest, 0.9f * pilot.settings.homeRadius);  // it does fly out toward the balloon
  EXPECT_LT(farthest, pilot.settings.homeRadius + 250);   // and turns back within a turn or so
}

}  // namespace

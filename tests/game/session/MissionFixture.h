#pragma once
// A mission layout as the layout builder makes one: a root with the descriptor and the runner, and
// step objects under it, built detached and placed live in one go. Frames of 1/20 s keep sums exact
// enough for the runner's timings; the bus journal records scene-change requests.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/aircraft/VXAeromodeloInterface.h"
#include "game/session/VXMissionController.h"
#include "game/session/VXMissionInfo.h"
#include "game/shell/VXMessageOutsideASMDEF.h"
#include "game/shell/VXMessageScene.h"
#include "game/shell/VXUIGameCanvasInterface.h"
#include "game/shell/VX_STATICS.h"
#include "tests/game/shell/SceneRequests.h"

namespace missiontest {

inline constexpr double kFrame = 0.05;

class StandInAircraft : public VXAeromodeloInterface {
 public:
  void startCustom() override {}
  void updateCustom() override {}
  void setAirplaneSoundsDooplerLevel(float) override {}
};

class StandInCanvas : public VXUIGameCanvasInterface {};


using balsa::test::SceneRequests;

class MissionFixture : public ::testing::Test {
 protected:
  MissionFixture() : MissionFixture(eng::EngineConfig{}) {}
  explicit MissionFixture(eng::EngineConfig config) : engine(std::move(config)) { VX_STATICS::resetToDefaults(); }
  ~MissionFixture() override {
    VX_STATICS::resetToDefaults();
    eng::Time::setTimeScale(1);
  }

  // A detached layout root; add steps with step<T>(), then place it with place().
  eng::GameObject& layout(VX_STATICS::MISSION_CATEGORY_TYPE category = VX_STATICS::MISSION_CATEGORY_TYPE::NONE) {
    model_ = std::make_unique<eng::GameObject>("VXMission_Test");
    info = &model_->addComponent<VXMissionInfo>();
    info->category = category;
    runner = &model_->addComponent<VXMissionController>();
    return *model_;
  }
  template <class Step>
  Step& step(const std::string& name) {
    Step& s = model_->addChild(name).template addComponent<Step>();
    if (last_) last_->nextStep = s;
    last_ = &s;
    return s;
  }
  eng::GameObject& place() {
    eng::GameObject& root = *model_;
    engine.scenes().activeScene().addRoot(std::move(model_));
    return root;
  }

  StandInAircraft& aircraft(const eng::Vector3& position = {}) {
    eng::GameObject& go = eng::GameObject::create("votec351");
    go.transform().setPosition(position);
    StandInAircraft& plane = go.addComponent<StandInAircraft>();
    plane.isInitialized = true;  // no gear to pitch it onto
    return plane;
  }

  void frames(int count) { engine.runFrames(count, kFrame); }
  void runFor(double seconds) { frames(static_cast<int>(seconds / kFrame + 0.5)); }
  // Runs until the runner has begun its chain: the delay counts from its first frame.
  void startChain() { runFor(runner->timeToStart + 3 * kFrame); }

  eng::Engine engine;
  VXMissionInfo* info = nullptr;
  VXMissionController* runner = nullptr;

 private:
  std::unique_ptr<eng::GameObject> model_;
  VXMissionStep* last_ = nullptr;
};

}  // namespace missiontest

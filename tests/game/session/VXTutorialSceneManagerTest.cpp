// The start router: where a first run and a later run are sent, and the one repeated request.

#include "game/session/VXTutorialSceneManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/shell/VXMessageOutsideASMDEF.h"
#include "game/shell/VXMessageScene.h"
#include "game/shell/VX_STATICS.h"
#include "tests/game/shell/SceneRequests.h"

namespace {

using SCENES = VX_STATICS::SCENES;


class VXTutorialSceneManagerTest : public ::testing::Test {
 protected:
  // VX_STATICS outlives a single test, so it is reset on the way in and on the way out. A device
  // or tutorial flag set by one case then cannot steer the next.
  VXTutorialSceneManagerTest() {
    VX_STATICS::resetToDefaults();
  }
  ~VXTutorialSceneManagerTest() override {
    VX_STATICS::resetToDefaults();
  }

  VXTutorialSceneManager& route() {
    return eng::GameObject::create("VXTutorialSceneManager").addComponent<VXTutorialSceneManager>();
  }
  void seconds(double s) {
    // The added 0.5 rounds to the nearest whole frame: 1.5 s gives 15 frames of 0.1 s, even if the
    // division lands just under 15.
    for (int i = 0; i < static_cast<int>(s / 0.1 + 0.5); ++i) engine.frame(0.1);
  }

  eng::Engine engine;
  balsa::test::SceneRequests requests;
};

struct RouteCase {
  const char* name;
  bool firstRun;
  VX_STATICS::DEVICE device;
  SCENES expected;
  bool tutorial;
};

const RouteCase kRoutes[] = {
    {"FirstRunOnPhoneGoesToTutorial", true, VX_STATICS::DEVICE::MOBILE, SCENES::SCENE_MAP_1, true},
    {"LaterRunGoesToMenu", false, VX_STATICS::DEVICE::MOBILE, SCENES::MENU_SCENE, false},
    {"FirstRunOnDesktopGoesToMenu", true, VX_STATICS::DEVICE::DESKTOP, SCENES::MENU_SCENE, false},
};

class VXTutorialSceneManagerRouteTest : public VXTutorialSceneManagerTest,
                                        public ::testing::WithParamInterface<RouteCase> {};

TEST_P(VXTutorialSceneManagerRouteTest, SendsThePlayerOnceThenOnceMoreAfterOneSecond) {
  const RouteCase& c = GetParam();
  // Storing the value that the router itself leaves behind turns this into a later run. A first
  // run is the key being absent.
  if (!c.firstRun) engine.settings().setInt("GAME_VIRGIN", 6969);
  VX_STATICS::setDevice(c.device);
  VXTutorialSceneManager& router = route();
  engine.frame(0.1);
  EXPECT_EQ(requests.seen, std::vector<SCENES>{c.expected});
  EXPECT_EQ(VX_STATICS::IS_TUTORIAL, c.tutorial);
  EXPECT_EQ(engine.settings().getInt("GAME_VIRGIN"), 6969) << "the run is no longer a first run";
  // One frame has already run, so this passes the one second mark with room to spare. The 2 s
  // further down show that no third request follows once the router has disabled itself.
  seconds(1.5);
  EXPECT_EQ(requests.seen, (std::vector<SCENES>{c.expected, c.expected}));
  EXPECT_FALSE(router.enabled());
  seconds(2);
  EXPECT_EQ(requests.seen.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Routes, VXTutorialSceneManagerRouteTest, ::testing::ValuesIn(kRoutes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

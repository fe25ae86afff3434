/*
 * Runs the tool that cycles the menu through a list of aircraft by clicking their buttons. On
 * start it hides the menu controller's first child, collects the aircraft buttons and shows the
 * first key; later changes follow a timer and slow the orbit camera. The index points at the key
 * to show next, not the one on display. Frames of 0.25 s keep the timer sums exact, so changes can
 * be pinned to frame numbers.
 */
#include "game/menu/flow/VXMenuCycleAirplanes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/menu/VXInApps.h"
#include "game/menu/flow/MenuAircraftButton.h"
#include "game/menu/flow/MenuScrollsController.h"
#include "game/menu/flow/RotateAround.h"
#include "game/menu/flow/SpawnModelOnMenu.h"
#include "tests/game/menu/flow/FlowFixture.h"

namespace balsa::test {
namespace {

// A controller object whose first child is a panel and whose aircraft buttons (one inactive) click
// into a preview; an orbit camera; the tool with a short list holding a key without a button.
class VXMenuCycleAirplanesTest : public FlowFixture {
 protected:
  // FirstPanel is added before the list because the tool hides the controller's first child. The
  // tool's own root stays inactive, so each test decides when it starts.
  VXMenuCycleAirplanesTest() {
    eng::GameObject& menu = inactiveRoot("Menu");
    controller = &menu.addComponent<MenuScrollsController>();
    controller->setEnabled(false);  // only found, never run
    panel = &menu.addChild("FirstPanel");
    eng::GameObject& list = menu.addChild("AircraftList");
    for (const char* key : {"yak55", "f22", "a380"}) registerStandInAircraft(engine.resources(), key);
    spawn = &eng::GameObject::create("Stand").addComponent<SpawnModelOnMenu>();
    for (const char* key : {"yak55", "f22", "a380"}) {
      eng::GameObject& b = list.addChild(key);
      auto& button = b.addComponent<MenuAircraftButton>();
      button.myAircraftKey = key;
      button.spawn = spawn;
    }
    // An inactive button must still be found and clicked; f22 appears in the expected changes
    // below.
    list.transform().find("f22")->gameObject().setActive(false);
    menu.setActive(true);
    orbit = &eng::GameObject::create("MenuCamera").addComponent<RotateAround>();
    eng::GameObject& toolObject = inactiveRoot("Capture");
    tool = &toolObject.addComponent<VXMenuCycleAirplanes>();
    // concordev has no button, so its turn has to pass without a change, while a380 has a button
    // but is not in the list.
    tool->airplanes = {"yak55", "concordev", "f22"};
  }

  // Reads the name the spawner holds, which follows the clicks without waiting for a fade.
  std::string shown() const { return spawn->modelOnSceneName; }
  // One frame of 0.25 s (an exact binary step).
  void quarter() { engine.runFrames(1, 0.25); }

  MenuScrollsController* controller = nullptr;
  eng::GameObject* panel = nullptr;
  SpawnModelOnMenu* spawn = nullptr;
  RotateAround* orbit = nullptr;
  VXMenuCycleAirplanes* tool = nullptr;
};

TEST_F(VXMenuCycleAirplanesTest, StartHidesTheControllersFirstChildAndShowsTheFirstKey) {
  tool->gameObject().setActive(true);
  quarter();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(tool->lstButtons.size(), 3u);  // the inactive button included
  EXPECT_EQ(shown(), "yak55");
  // The first key has been shown, so the index already points at the second.
  EXPECT_EQ(tool->index, 1);
  EXPECT_FLOAT_EQ(orbit->speed, 45);
}

TEST_F(VXMenuCycleAirplanesTest, ChangesAfterFiveSecondsThenEverySecondSkippingKeysWithoutButtonsAndWrapping) {
  tool->gameObject().setActive(true);
  // Frame n ends at 0.25 n s. The wait counts from 5 s: 1.25 s of it is reached at frame 25, and
  // each later change 1.25 s (five frames) after the one before.
  struct Change {
    int frame;
    int index;
    const char* shown;
  };
  // The index is the one after the change. At frame 25 concordev is due but has no button, so
  // yak55 stays while the index moves to 2. At frame 30 f22 is shown and the index wraps to 0, and
  // then the round repeats.
  const std::vector<Change> changes{{25, 2, "yak55"}, {30, 0, "f22"}, {35, 1, "yak55"}, {40, 2, "yak55"}};
  std::vector<Change> seen;
  int lastIndex = -1;
  for (int frame = 1; frame <= 40; ++frame) {
    quarter();
    if (frame == 1) {
      // The start already moved the index to 1; taking that as the baseline keeps it from counting
      // as a change.
      lastIndex = tool->index;
      continue;
    }
    if (tool->index != lastIndex) {
      seen.push_back({frame, tool->index, nullptr});
      EXPECT_EQ(shown(), changes[seen.size() - 1].shown) << "frame " << frame;
      lastIndex = tool->index;
    }
    if (frame < 25) {
      // The orbit keeps its normal speed through the opening wait; the slow speed is checked after
      // the last change.
      EXPECT_FLOAT_EQ(orbit->speed, 45) << "frame " << frame;
    }
  }
  ASSERT_EQ(seen.size(), changes.size());
  for (std::size_t i = 0; i < changes.size(); ++i) {
    EXPECT_EQ(seen[i].frame, changes[i].frame) << i;
    EXPECT_EQ(seen[i].index, changes[i].index) << i;
  }
  EXPECT_FLOAT_EQ(orbit->speed, VXMenuCycleAirplanes::kSlowOrbitSpeed);
}

TEST_F(VXMenuCycleAirplanesTest, WithoutAMenuControllerItLogsAndClicksNothing) {
  // Destroyed at once rather than at the end of a frame, so the tool cannot find the controller
  // when it starts.
  eng::destroyImmediate(&controller->gameObject());
  eng::log::Capture log;
  tool->gameObject().setActive(true);
  quarter();
  EXPECT_TRUE(log.contains(eng::log::Level::Error, "MenuScrollsController"));
  EXPECT_EQ(shown(), "");
}

TEST(VXMenuCycleAirplanesListTest, TheFleetListHoldsThirtyFiveKeysAllInTheCatalogueButTwo) {
  const std::vector<std::string> keys = VXMenuCycleAirplanes::defaultAirplanes();
  ASSERT_EQ(keys.size(), 35u);
  EXPECT_EQ(keys.front(), "plane300s");
  EXPECT_EQ(keys.back(), "edge540pirtek");
  // Putting the keys in a set drops duplicates, so equal sizes prove that each key occurs once.
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size());
  std::set<std::string> missing;
  for (const auto& key : keys)
    if (!VXInApps::GetInApp(key)) missing.insert(key);
  // Naming the exact exceptions makes the test fail if another key drops out of the catalogue, and
  // also if one of these two is added to it.
  EXPECT_EQ(missing, (std::set<std::string>{"concordev", "stearman5cylv"}));
}

}  // namespace
}  // namespace balsa::test

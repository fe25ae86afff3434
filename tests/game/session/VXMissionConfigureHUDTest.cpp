/*
 * Checks how the HUD step of a mission prepares the game canvas. The fixture builds a canvas with
 * four category panels and a calibration panel; each case lays out a mission of one category, runs
 * the HUD step and compares which panel is visible, which got the counter suffix and which
 * maneuver was asked for. An open calibration panel takes precedence: the chosen panel is still
 * prepared, but stays hidden and is remembered in recoverLastPainel.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/session/VXMissionConfigureHUD.h"
#include "game/shell/VXUIAerobaticsInterface.h"
#include "game/shell/VXUIBallonPopInterface.h"
#include "game/shell/VXUIManeuverDebugInterface.h"
#include "game/shell/VXUIRingChaseInterface.h"
#include "tests/game/session/MissionFixture.h"

namespace {

using CATEGORY = VX_STATICS::MISSION_CATEGORY_TYPE;

// Keeps the last maneuver asked for. None means that no request came, which is what the test
// expects outside the STUNT category.
class StuntPanel : public VXUIManeuverDebugInterface {
 public:
  ManeuverType asked = ManeuverType::None;
  void changeManeuver(ManeuverType m) override { asked = m; }
};

struct HudCase {
  const char* name;
  CATEGORY category;
  const char* panel;  // null: none shown
  bool calibrationOpen;
};

class ConfigureHudTest : public missiontest::MissionFixture, public ::testing::WithParamInterface<HudCase> {
 protected:
  ConfigureHudTest() {
    eng::GameObject& root = eng::GameObject::create("CanvasGame");
    hud = &root.addComponent<missiontest::StandInCanvas>();
    // Links each new panel into its canvas slot and returns it, so that the caller can add the
    // component or hide it.
    auto panel = [&root](const char* name, eng::Ref<eng::GameObject>& slot) -> eng::GameObject& {
      eng::GameObject& p = root.addChild(name);
      slot = p;
      return p;
    };
    balloons = &panel("painelBALLONS", hud->painelBALLONS).addComponent<Balloons>();
    aerobatics = &panel("painelAEROBATICS", hud->painelAEROBATICS).addComponent<Aerobatics>();
    stunts = &panel("painelSTUNT", hud->painelSTUNT).addComponent<StuntPanel>();
    rings = &panel("painelRING_CHASE", hud->painelRING_CHASE).addComponent<Rings>();
    panel("painelCalibrationCanvas", hud->painelCalibrationCanvas).setActive(false);
  }

  class Balloons : public VXUIBallonPopInterface {};
  class Aerobatics : public VXUIAerobaticsInterface {};
  class Rings : public VXUIRingChaseInterface {};

  // An unlisted name falls through to the ring panel, so callers must pass one of the four names
  // the test loops over.
  std::string sufixOf(const std::string& panel) const {
    if (panel == "painelBALLONS") return balloons->sufix;
    if (panel == "painelAEROBATICS") return aerobatics->sufix;
    if (panel == "painelSTUNT") return stunts->sufix;
    return rings->sufix;
  }

  missiontest::StandInCanvas* hud = nullptr;
  Balloons* balloons = nullptr;
  Aerobatics* aerobatics = nullptr;
  StuntPanel* stunts = nullptr;
  Rings* rings = nullptr;
};

TEST_P(ConfigureHudTest, ShowsTheCategorysPanelWithItsCounterSuffix) {
  const HudCase& c = GetParam();
  // Set before the chain starts, since the step acts on this state when it runs.
  hud->painelCalibrationCanvas->setActive(c.calibrationOpen);
  layout(c.category);
  auto& configure = step<VXMissionConfigureHUD>("Hud");
  configure.qtdeCheckpoints = 10;
  configure.targetManeuver = ManeuverType::Loop;
  place();
  startChain();
  EXPECT_EQ(configure.stepState, VXMissionStep::STATE::FINISHED);

  for (const char* name : {"painelBALLONS", "painelAEROBATICS", "painelSTUNT", "painelRING_CHASE"}) {
    // The null check must come first, as comparing a string with a null pointer is undefined.
    // Without a panel, no name counts as chosen.
    const bool chosen = c.panel && std::string(name) == c.panel;
    // The lookup by path serves as the visibility check, as a hidden panel is not found. The
    // suffix below is expected even on a chosen panel that calibration keeps hidden.
    EXPECT_EQ(eng::GameObject::find(std::string("CanvasGame/") + name) != nullptr, chosen && !c.calibrationOpen)
        << name;
    EXPECT_EQ(sufixOf(name), chosen ? "/10" : "") << name;
  }
  if (c.panel && c.calibrationOpen) {
    ASSERT_TRUE(hud->recoverLastPainel);
    EXPECT_EQ(hud->recoverLastPainel->name(), c.panel);
  } else {
    EXPECT_FALSE(hud->recoverLastPainel);
  }
  EXPECT_EQ(stunts->asked, c.category == CATEGORY::STUNT ? ManeuverType::Loop : ManeuverType::None);
}

const HudCase kHudCases[] = {
    {"Balloons", CATEGORY::BALLONS, "painelBALLONS", false},
    {"Aerobatics", CATEGORY::AEROBATICS, "painelAEROBATICS", false},
    {"Stunt", CATEGORY::STUNT, "painelSTUNT", false},
    {"RingChase", CATEGORY::RING_CHASE, "painelRING_CHASE", false},
    {"FreeFlight", CATEGORY::NONE, nullptr, false},
    {"BalloonsDuringCalibration", CATEGORY::BALLONS, "painelBALLONS", true},
    {"StuntDuringCalibration", CATEGORY::STUNT, "painelSTUNT", true},
};

INSTANTIATE_TEST_SUITE_P(Categories, ConfigureHudTest, ::testing::ValuesIn(kHudCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

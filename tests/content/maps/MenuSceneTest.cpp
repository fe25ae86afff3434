// The menu scene as the game loads it: built headless with every object its controller needs, the
// stored choices restored into the preview and the info panel, and Play reaching the chosen map
// through the loading scene.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/Content.h"
#include "content/maps/MenuScene.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "game/aircraft/VXAeromodeloInterface.h"
#include "game/menu/VXInApps.h"
#include "game/menu/VXMenuButtonItem.h"
#include "game/menu/VXMenuButtonPlay.h"
#include "game/menu/VXToggle.h"
#include "game/menu/flow/MenuAircraftButton.h"
#include "game/menu/flow/MenuFamilyButton.h"
#include "game/menu/flow/MenuScrollsController.h"
#include "game/menu/flow/MissionCard.h"
#include "game/menu/flow/RotateAround.h"
#include "game/menu/flow/SpawnModelOnMenu.h"
#include "game/menu/flow/VXUIMenuAircraftInfo.h"
#include "game/session/VXUIMenuModeButton.h"
#include "game/shell/VXLoadingScene.h"
#include "game/shell/VXSceneManagementListener.h"
#include "game/shell/VXTools.h"
#include "game/shell/VX_STATICS.h"
#include "tests/content/maps/ContentFixture.h"
#include "tests/support/TempDir.h"

namespace {

// Loads the menu scene headless and checks it from the controller outwards: the references it
// holds, the preview and info a first visit shows, and a full pass from choosing an aircraft and
// mission to the map that Play opens. Cases mostly call press on the buttons directly, without
// pointer input, then step frames wherever the result takes time. Choices are checked both in the
// scene and in the engine's settings, which carry them from one scene to the next.
class MenuSceneTest : public balsa::test::ContentFixture<> {
 protected:
  MenuSceneTest() {
    content::registerMenuScene(engine);
    content::registerAll(engine);
  }
  void seconds(float s) { engine.runFrames(static_cast<int>(s * 60) + 1, 1.0 / 60); }
  // Tests the condition before each frame, so nothing runs if it already holds, and once more at
  // the end, so success on the last frame counts. The condition is therefore called again after it
  // is met and must have no side effects. The default limit is 10 s of game time.
  template <class F>
  bool runUntil(F done, int frames = 600) {
    for (int i = 0; i < frames && !done(); ++i) engine.frame(1.0 / 60);
    return done();
  }
  std::string active() const { return eng::scenes().activeScene().name(); }

  // Loads the menu directly and runs it past the restore of the last choice and the model swap.
  MenuScrollsController& openMenu() {
    eng::scenes().loadScene(content::kMenuScene);
    seconds(0.6f);
    MenuScrollsController* controller = eng::findObjectOfType<MenuScrollsController>();
    EXPECT_NE(controller, nullptr);
    return *controller;
  }
  // Matches the key exactly, skips empty references and returns null when no button has the key.
  // Buttons hidden by the family filter are found too, since the controller's own list is
  // searched.
  MenuAircraftButton* aircraftButton(MenuScrollsController& c, const std::string& key) {
    for (auto& ref : c.aircraftButtons)
      if (ref && ref->myAircraftKey == key) return ref.get();
    return nullptr;
  }
  // Null covers both a scene without the spawner and a spawner that has no model at the moment.
  eng::GameObject* shownModel() {
    SpawnModelOnMenu* spawn = eng::findObjectOfType<SpawnModelOnMenu>();
    return spawn ? spawn->modelOnScene.get() : nullptr;
  }

};

TEST_F(MenuSceneTest, LoadsHeadlessWithEveryObjectTheControllerNeeds) {
  // Starts capturing before the scene is loaded, so that errors logged while it is being built are
  // counted.
  eng::log::Capture log;
  MenuScrollsController& c = openMenu();
  EXPECT_EQ(log.count(eng::log::Level::Error), 0);
  ASSERT_NE(eng::findObjectOfType<VXSceneManagementListener>(), nullptr);
  ASSERT_NE(eng::findObjectOfType<RotateAround>(), nullptr);
  EXPECT_NE(eng::findObjectOfType<RotateAround>()->target.get(), nullptr);
  ASSERT_TRUE(c.spawnModelOnMenu);
  EXPECT_TRUE(c.spawnModelOnMenu->fadeImage && c.spawnModelOnMenu->menuCamera);
  EXPECT_TRUE(c.missionName && c.mapName && c.familyScrollContent && c.aircraftScrollContent &&
              c.familyShowScrollButton && c.aircraftShowScrollButton && c.buttonShowAircraftScroll && c.missionGroup);
  EXPECT_NE(eng::findObjectOfType<VXUIMenuModeButton>(true), nullptr);

  // One family button per family, each with its menu item; one aircraft button per catalogue record.
  ASSERT_EQ(c.familyButtons.size(), 9u);
  for (auto& ref : c.familyButtons) {
    ASSERT_TRUE(ref);
    EXPECT_NE(ref->getComponent<VXMenuButtonItem>(), nullptr);
    // The object's name is the family's enum name in lower case, PACKAEROBATIC becoming
    // "packaerobatic"; scripts and tests that press buttons by name rely on it.
    EXPECT_EQ(ref->gameObject().name(), eng::text::toLowerInvariant(eng::text::enumName(ref->family)));
  }
  ASSERT_EQ(c.aircraftButtons.size(), VXInApps::INAPPS().size());
  std::set<std::string> keys;
  for (auto& ref : c.aircraftButtons) {
    ASSERT_TRUE(ref);
    keys.insert(ref->gameObject().name());
    const VXInAppPurchase* record = VXInApps::GetInApp(ref->myAircraftKey);
    ASSERT_NE(record, nullptr) << ref->myAircraftKey;
    EXPECT_EQ(ref->family, record->family());
    EXPECT_NE(ref->getComponent<VXMenuButtonItem>(), nullptr);
  }
  // A set drops duplicates, so two buttons sharing a name would leave it one short of the
  // catalogue. Together with the count above, this proves the names unique.
  EXPECT_EQ(keys.size(), VXInApps::INAPPS().size());

  ASSERT_EQ(c.airfields.size(), 4u);
  for (auto& toggle : c.airfields) {
    ASSERT_TRUE(toggle);
    // An airfield's object name has to parse as a scene enum value, so renaming the object or the
    // value alone fails here.
    EXPECT_TRUE(eng::text::enumParse<VX_STATICS::SCENES>(toggle->gameObject().name()).has_value());
    EXPECT_NE(toggle->getComponent<eng::EventTrigger>(), nullptr);
  }
  ASSERT_FALSE(c.missionCards.empty());
  EXPECT_EQ(c.missionCards.front()->missionID, VX_STATICS::MISSION::VXMission_FREE_FLIGHT);
  // Free Flight must come first both in the controller's list and among its siblings in the
  // hierarchy; the two orders are separate and could drift apart.
  EXPECT_EQ(c.missionCards.front()->transform().siblingIndex(), 0);
  EXPECT_FALSE(c.missionGroup->activeSelf());
}

TEST_F(MenuSceneTest, AFirstVisitShowsTheDefaultTrainerStrippedOnItsStandWithItsInfo) {
  MenuScrollsController& c = openMenu();
  eng::GameObject* model = shownModel();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->name(), "ailerontrainner");
  // Searched through inactive children as well, so no physics part can hide in a switched-off
  // piece of the model and wake with it.
  EXPECT_TRUE(model->getComponentsInChildren<eng::Rigidbody>(true).empty());
  EXPECT_TRUE(model->getComponentsInChildren<eng::Collider>(true).empty());
  EXPECT_TRUE(model->getComponentsInChildren<eng::WheelCollider>(true).empty());
  auto* aircraft = model->getComponent<VXAeromodeloInterface>();
  ASSERT_NE(aircraft, nullptr);
  // The aircraft component stays on the model but disabled: its name and wingspan are still read
  // for the info panel and the camera, as the checks below do.
  EXPECT_FALSE(aircraft->enabled());
  auto* info = eng::findObjectOfType<VXUIMenuAircraftInfo>();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->textAircraftName->text(), aircraft->aircraftName);
  EXPECT_EQ(info->textAircraftWingspan->text().rfind("Wingspan: ", 0), 0u);
  EXPECT_EQ(c.missionName->text(), "Free Flight");
  EXPECT_EQ(c.mapName->text(), "Location: United States");
  // The key is spelled out, so renaming it in the game, which would lose players' stored choice,
  // fails this test.
  EXPECT_EQ(engine.settings().getString("SELECTED_LAST_FAMILY"), "PACKTRAINER");
  const float fov = c.spawnModelOnMenu->menuCamera->fieldOfView;
  // Exact equality is meant: both sides come from the same curve and wingspan, so the camera must
  // already have reached its final view.
  EXPECT_EQ(fov, c.spawnModelOnMenu->wingSpanMultiplier.evaluate(aircraft->Wingspan));
}

TEST_F(MenuSceneTest, ChoosingAnotherFamilyAircraftAndMissionThenPlayReachesTheMissionsMap) {
  MenuScrollsController& c = openMenu();
  MenuFamilyButton* aerobatic = nullptr;
  for (auto& ref : c.familyButtons)
    if (ref->family == VX_STATICS::MENU_FAMILY::PACKAEROBATIC) aerobatic = ref.get();
  ASSERT_NE(aerobatic, nullptr);
  // The lists open from their collapsed buttons; a choice collapses them again.
  c.familyShowScrollButton->getComponent<eng::Button>()->press();
  // Opening is checked in the whole hierarchy, since an active list under a hidden parent would
  // still be invisible. For closing, the list's own flag is enough.
  ASSERT_TRUE(c.familyScrollContent->activeInHierarchy());
  aerobatic->getComponent<eng::Button>()->press();
  EXPECT_FALSE(c.familyScrollContent->activeSelf());
  c.aircraftShowScrollButton->getComponent<eng::Button>()->press();
  ASSERT_TRUE(c.aircraftScrollContent->activeInHierarchy());
  MenuAircraftButton* cap = aircraftButton(c, "cap232");
  ASSERT_NE(cap, nullptr);
  EXPECT_TRUE(cap->gameObject().activeSelf());
  // Choosing a family filters the one shared set of buttons by switching objects on and off, so
  // the trainer's button still exists but is inactive.
  EXPECT_FALSE(aircraftButton(c, "ailerontrainner")->gameObject().activeSelf());
  cap->getComponent<eng::Button>()->press();
  EXPECT_FALSE(c.aircraftScrollContent->activeSelf());
  // The model is swapped over several frames, so 31 are run before looking at it.
  seconds(0.5f);
  ASSERT_NE(shownModel(), nullptr);
  EXPECT_EQ(shownModel()->name(), "cap232");
  // Counting inactive objects too shows that the previous model is gone and not just hidden behind
  // the new one.
  EXPECT_EQ(eng::findObjectsOfType<VXAeromodeloInterface>(true).size(), 1u);

  MissionCard* stunt = nullptr;
  for (auto& ref : c.missionCards)
    if (ref->missionID == VX_STATICS::MISSION::VXMission_Stunt_0) stunt = ref.get();
  ASSERT_NE(stunt, nullptr);
  // The panel is shown directly, without its opening button, and given a frame before the card is
  // pressed.
  c.missionGroup->setActive(true);
  engine.frame(1.0 / 60);
  stunt->button->press();
  EXPECT_FALSE(c.missionGroup->activeSelf());
  EXPECT_EQ(engine.settings().getInt("MISSION_SELECTED"), 2000);
  // Read after the mission is chosen, because the mission decides the map. The expected map comes
  // from the settings, so the test need not name it.
  const std::string map = engine.settings().getString("MAP_SELECTED");

  VXMenuButtonPlay* play = eng::findObjectOfType<VXMenuButtonPlay>();
  ASSERT_NE(play, nullptr);
  ASSERT_TRUE(play->myButton);
  EXPECT_TRUE(play->myButton->gameObject().activeSelf());
  // Play holds its own record of the selected aircraft, which has to have followed the choice made
  // in the list.
  EXPECT_EQ(play->lastInappSelected->bundle, "cap232");
  play->myButton->press();
  ASSERT_TRUE(runUntil([&] { return active() == map; }));
  // Stops here when the list is empty, since back() on an empty container is undefined.
  ASSERT_FALSE(VX_STATICS::lstScenes.empty());
  EXPECT_EQ(eng::text::enumName(VX_STATICS::lstScenes.back()), map);
  // The event is static and outlives the menu. A listener left on it would still be called after
  // its scene is gone, so leaving the menu must bring the count to zero.
  EXPECT_EQ(VXMenuButtonPlay::OnPlayPressed.listenerCount(), 0u);
}

}  // namespace

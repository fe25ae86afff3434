// The menu flow of MenuScrollsController in the menu scene the game loads (content/maps/MenuScene):
// the first visit's choices, each family remembering its aircraft across visits, the fallbacks for
// remembered choices without a button, missions taking their map along, the map lines, Play asking
// for the stored map and storing nothing, and the mission cards' marks.

#include "game/menu/flow/MenuScrollsController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/maps/MenuScene.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Text.h"
#include "game/menu/VXInApps.h"
#include "game/menu/VXMenuButtonItem.h"
#include "game/menu/VXMenuButtonPlay.h"
#include "game/menu/VXToggle.h"
#include "game/menu/flow/ButtonShowAircraftScroll.h"
#include "game/menu/flow/MenuAircraftButton.h"
#include "game/menu/flow/MenuFamilyButton.h"
#include "game/menu/flow/MissionCard.h"
#include "game/menu/flow/SpawnModelOnMenu.h"
#include "game/shell/VXLoadingScene.h"
#include "game/shell/VXTools.h"
#include "game/shell/VX_STATICS.h"
#include "tests/content/maps/ContentFixture.h"
#include "tests/game/shell/SceneRequests.h"
#include "tests/support/TempDir.h"

namespace {

using F = VX_STATICS::MENU_FAMILY;
using M = VX_STATICS::MISSION;
using S = VX_STATICS::SCENES;

// The catalogue's keys of one family, in key order.
std::vector<std::string> familyKeys(F family) {
  std::vector<std::string> keys;
  for (const auto& record : VXInApps::INAPPS())
    if (record->family() == family) keys.push_back(record->bundle);
  // Sorted because the result is compared as a whole vector with visibleAircraft(), whose keys
  // come out of a std::map in ascending order; the same keys in catalogue order could fail that
  // comparison.
  std::sort(keys.begin(), keys.end());
  return keys;
}

// The loaded menu, found through its controller's references.
struct Menu {
  // Takes a snapshot of raw pointers into the scene that is loaded now. It owns none of them, so a
  // Menu must not be used once that scene has been left.
  explicit Menu(MenuScrollsController& c) : controller(&c) {
    // The controller's own reference wins; the scene is searched only when it is empty. The search
    // may find nothing too, which shownModel() reports as "no stand".
    spawn = c.spawnModelOnMenu ? c.spawnModelOnMenu.get() : eng::findObjectOfType<SpawnModelOnMenu>();
    play = eng::findObjectOfType<VXMenuButtonPlay>();
    card = c.buttonShowAircraftScroll.get();
    // Empty references are skipped here and in the loops below. Each map holds one entry for a
    // key, so of two buttons with the same family, aircraft key or map name the later one would
    // replace the earlier.
    for (const auto& ref : c.familyButtons)
      if (ref) families[ref->family] = ref.get();
    for (const auto& ref : c.aircraftButtons)
      if (ref) aircraft[ref->myAircraftKey] = ref.get();
    for (const auto& ref : c.missionCards)
      if (ref) missions.push_back(ref.get());
    for (const auto& ref : c.airfields)
      if (ref) maps[ref->gameObject().name()] = ref.get();
  }

  // Has to return a reference, so for an id without a card it records a failure and hands back the
  // first card; the test then runs on, already marked as failed.
  MissionCard& mission(M id) const {
    for (MissionCard* m : missions)
      if (m->missionID == id) return *m;
    ADD_FAILURE() << "no mission card " << static_cast<int>(id);
    return *missions.front();
  }

  // Joins the names of all toggles that are on, so a comparison with one name also proves that no
  // other is on: two would read "SCENE_MAP_1SCENE_MAP_2", and none gives an empty string.
  std::string chosenMap() const {
    std::string on;
    for (const auto& [name, toggle] : maps)
      if (toggle->isOn) on += name;
    return on;
  }

  MenuScrollsController* controller;
  SpawnModelOnMenu* spawn = nullptr;
  VXMenuButtonPlay* play = nullptr;
  ButtonShowAircraftScroll* card = nullptr;
  std::map<F, MenuFamilyButton*> families;
  std::map<std::string, MenuAircraftButton*> aircraft;
  std::vector<MissionCard*> missions;
  std::map<std::string, VXToggle*> maps;
};

// A test opens the menu, presses its buttons by calling their handlers, and then looks at labels,
// active objects and the settings. store() shows the values in memory, savedStore() those that
// reached the file.
class MenuScrollsControllerTest : public balsa::test::ContentFixture<> {
 protected:
  MenuScrollsControllerTest() {
    content::registerMenuScene(engine);
    content::registerAll(engine);
    // An empty scene to go to, so that a test can leave the menu and come back to it within one
    // engine.
    engine.sceneRegistry().add("Elsewhere", [](eng::Scene&) {});
  }

  void frames(int count = 1) { engine.runFrames(count, 1.0 / 60); }
  // Whole frames of 1/60 s covering at least `s` seconds of game time.
  void seconds(float s) { frames(static_cast<int>(s * 60.0f) + 1); }
  eng::Settings& store() { return engine.settings(); }
  // What the next run would read: the store's file, loaded afresh.
  eng::Settings savedStore() {
    // A second Settings object on the same file sees nothing that is only in memory. An
    // expectation on savedStore() therefore also proves that the choice was saved, not merely set.
    eng::Settings saved(store().file());
    saved.load();
    return saved;
  }

  // Loads the menu and runs it past the restore of the last choice and the preview's swap. The scene
  // names the chosen aircraft on its Play button; the controller also names it on every label of
  // aircraftSelecteds, so one is given to it before the restore.
  Menu& openMenu() {
    eng::scenes().loadScene(content::kMenuScene);
    // The controller exists only once the load has been carried out, so these frames come before
    // the search for it. They are kept few because the extra label must be in place before the
    // restore writes to it.
    frames(2);
    MenuScrollsController* controller = eng::findObjectOfType<MenuScrollsController>();
    EXPECT_NE(controller, nullptr);
    controller->aircraftSelecteds.emplace_back(&controller->gameObject().addChild("Chosen").addComponent<eng::Text>());
    // 0.6 s is 36 frames, and the one added for rounding makes 37.
    seconds(0.6f);
    // Replaces the Menu of an earlier visit, so a reference returned by a previous openMenu() is
    // dead from here on.
    menu = std::make_unique<Menu>(*controller);
    return *menu;
  }
  // Drops the Menu after the scene change, as its pointers lead into the scene that was left.
  // shownModel() and visibleAircraft() dereference it and must wait for the next openMenu().
  void closeMenu() {
    eng::scenes().loadScene("Elsewhere");
    frames(2);
    menu.reset();
  }
  std::string shownModel() const {
    if (!menu->spawn) return "no stand";
    // A stand without a model gives an empty name, which keeps it apart from a menu without any
    // stand.
    auto* model = menu->spawn->modelOnScene.get();
    return model ? model->name() : "";
  }
  // Goes by each button's own active flag, so the aircraft count as visible even while the list
  // that holds them is collapsed.
  std::vector<std::string> visibleAircraft() const {
    std::vector<std::string> out;
    for (const auto& [key, button] : menu->aircraft)
      if (button->gameObject().activeSelf()) out.push_back(key);
    return out;
  }

  balsa::test::SceneRequests requests;
  std::unique_ptr<Menu> menu;
};

TEST_F(MenuScrollsControllerTest, FirstRunPicksTheTrainerFamilyItsDefaultAircraftTheFirstMapAndFreeFlight) {
  // Nothing is put into the store beforehand, so what is expected below comes from the defaults of
  // a first visit.
  Menu& menu = openMenu();
  EXPECT_EQ(store().getString("SELECTED_LAST_FAMILY"), "PACKTRAINER");
  EXPECT_EQ(store().getString("SELECTED_LAST_AIRCRAFT-PACKTRAINER"), "ailerontrainner");
  EXPECT_EQ(shownModel(), "ailerontrainner");
  EXPECT_EQ(visibleAircraft(), familyKeys(F::PACKTRAINER));
  EXPECT_EQ(menu.chosenMap(), "SCENE_MAP_1");
  EXPECT_EQ(menu.controller->mapName->text(), "Location: United States");
  EXPECT_EQ(menu.controller->missionName->text(), "Free Flight");
  // The same aircraft goes by two texts: its full name on the labels of aircraftSelecteds and a
  // shorter one on the card.
  EXPECT_EQ(menu.controller->aircraftSelecteds.front()->text(), "Aileron Trainer");
  EXPECT_EQ(menu.card->aircraftMainLabel->text(), "Aileron");
  // The card shows the chosen aircraft's own decor.
  EXPECT_EQ(menu.card->titles.front()->text(), menu.aircraft["ailerontrainner"]->titles.front()->text());
  EXPECT_EQ(menu.controller->familyShowScrollButtonText->text(), "Trainer");
  EXPECT_EQ(menu.play->lastInappSelected->bundle, "ailerontrainner");
  EXPECT_EQ(savedStore().getInt("MISSION_SELECTED"), 1);
  EXPECT_EQ(savedStore().getString("MAP_SELECTED"), "SCENE_MAP_1");
  EXPECT_FALSE(VX_STATICS::IS_TUTORIAL);
  EXPECT_EQ(store().getInt("GAME_VIRGIN"), 6969);
}

TEST_F(MenuScrollsControllerTest, EachFamilyRemembersItsAircraftAndARestartRestoresTheLastChoice) {
  Menu& menu = openMenu();
  // Each press is stored under the family chosen at that moment: avistar under the trainers, then
  // dh88comet under the aerobatic aircraft. Going back and forth between the families must bring
  // back each one's own aircraft.
  menu.aircraft["avistar"]->OnButtonClick();
  menu.families[F::PACKAEROBATIC]->OnButtonClick();
  EXPECT_EQ(visibleAircraft(), familyKeys(F::PACKAEROBATIC));
  menu.aircraft["dh88comet"]->OnButtonClick();
  menu.families[F::PACKTRAINER]->OnButtonClick();
  // The Play button knows the new aircraft as soon as the handler returns, so no frame is run in
  // between.
  EXPECT_EQ(menu.play->lastInappSelected->bundle, "avistar");
  menu.families[F::PACKAEROBATIC]->OnButtonClick();
  EXPECT_EQ(menu.play->lastInappSelected->bundle, "dh88comet");
  EXPECT_EQ(menu.controller->aircraftSelecteds.front()->text(), "de Havilland DH.88 Comet");
  // The model on the stand changes with a delay, unlike the labels and the Play button, so time
  // has to pass before it is checked.
  seconds(0.5f);
  EXPECT_EQ(shownModel(), "dh88comet");

  closeMenu();
  // OnPlayPressed is static and outlives the scene. A listener left behind would still be called
  // by Play on the next visit, for a menu that is gone.
  EXPECT_EQ(VXMenuButtonPlay::OnPlayPressed.listenerCount(), 0u);
  // From here only `again` may be used; `menu` refers to the object closeMenu() destroyed.
  Menu& again = openMenu();
  EXPECT_EQ(again.play->lastInappSelected->bundle, "dh88comet");
  EXPECT_EQ(shownModel(), "dh88comet");
  EXPECT_EQ(visibleAircraft(), familyKeys(F::PACKAEROBATIC));
  EXPECT_EQ(again.controller->familyShowScrollButtonText->text(), "Aerobatic");
}

TEST_F(MenuScrollsControllerTest, AFamilyWhoseRememberedAircraftHasNoButtonFallsBackToItsFirst) {
  const std::string first = familyKeys(F::PACKAEROBATIC).front();
  store().setString("SELECTED_LAST_FAMILY", "PACKAEROBATIC");
  store().setString("SELECTED_LAST_AIRCRAFT-PACKAEROBATIC", "nosuchplane");
  openMenu();
  EXPECT_EQ(shownModel(), first);
  // The fallback is also written back, so the unknown key is replaced in the store and not just
  // passed over.
  EXPECT_EQ(store().getString("SELECTED_LAST_AIRCRAFT-PACKAEROBATIC"), first);
}

TEST_F(MenuScrollsControllerTest, AStoredFamilyWithoutButtonStillRestoresItsRememberedAircraft) {
  // No family button is NONE's.
  store().setString("SELECTED_LAST_FAMILY", "NONE");
  // The aircraft's key is made of the stored family name, whatever it is, so "NONE" leads to
  // SELECTED_LAST_AIRCRAFT-NONE, and cap232 does have a button.
  store().setString("SELECTED_LAST_AIRCRAFT-NONE", "cap232");
  Menu& menu = openMenu();
  EXPECT_EQ(shownModel(), "cap232");
  // The aircraft list was never filtered: every button is still shown.
  EXPECT_EQ(visibleAircraft().size(), menu.aircraft.size());
  // The choice is remembered under the family chosen last, whatever the aircraft's own family.
  EXPECT_EQ(store().getString("SELECTED_LAST_AIRCRAFT-NONE"), "cap232");
  EXPECT_FALSE(store().hasKey("SELECTED_LAST_AIRCRAFT-PACKAEROBATIC"));
}

TEST_F(MenuScrollsControllerTest, AMissionCardTakesItsMapAlongAndFreeFlightFollowsTheMap) {
  Menu& menu = openMenu();
  // One click changes everything together: the mission, the map, both text lines and the map
  // toggle.
  menu.mission(M::VXMission_Aerobatics_0).OnMissionClicked();
  EXPECT_EQ(savedStore().getInt("MISSION_SELECTED"), 3000);
  EXPECT_EQ(savedStore().getString("MAP_SELECTED"), "SCENE_MAP_3");
  EXPECT_EQ(menu.controller->mapName->text(), "Location: United Kingdom");
  EXPECT_EQ(menu.controller->missionName->text(), "Aerobatics 1");
  EXPECT_EQ(menu.chosenMap(), "SCENE_MAP_3");

  // The free-flight card learns its place the first time the panel shows.
  MissionCard& freeFlight = menu.mission(M::VXMission_FREE_FLIGHT);
  // The cards sit in a panel that starts out closed, and they set themselves up only when it is
  // active and a frame has run.
  menu.controller->missionGroup->setActive(true);
  frames(1);
  // Free flight has no map of its own and takes the one chosen last, here SCENE_MAP_3 left by the
  // aerobatics card. Its label shows the place without the "Location: " of the map line.
  freeFlight.UpdateMissionLocation();
  EXPECT_EQ(freeFlight.locationAirfield->text(), "United Kingdom");
  EXPECT_EQ(freeFlight.airfield, "SCENE_MAP_3");

  // A card without a mission value stores both and leaves the map line and the toggles alone. The
  // menu has none: one is set beside its cards.
  eng::GameObject& nothing = freeFlight.gameObject().transform().parent()->gameObject().addChild("Nothing");
  MissionCard& none = nothing.addComponent<MissionCard>();
  none.scrollsController = *menu.controller;
  none.missionID = M::NONE;
  none.airfield = "SCENE_MAP_4";
  none.OnMissionClicked();
  EXPECT_EQ(savedStore().getInt("MISSION_SELECTED"), 0);
  // The store now says SCENE_MAP_4 while the line and the toggle still show SCENE_MAP_3; the two
  // differ on purpose in this case.
  EXPECT_EQ(savedStore().getString("MAP_SELECTED"), "SCENE_MAP_4");
  EXPECT_EQ(menu.controller->mapName->text(), "Location: United Kingdom");
  EXPECT_EQ(menu.chosenMap(), "SCENE_MAP_3");
}

TEST_F(MenuScrollsControllerTest, TheStoredMissionAndMapAreRestored) {
  // Set before the menu opens, because the stored choice is read only while the menu starts up.
  store().setInt("MISSION_SELECTED", 2000);
  store().setString("MAP_SELECTED", "SCENE_MAP_2");
  Menu& menu = openMenu();
  EXPECT_EQ(menu.controller->missionName->text(), "Stunt 1");
  EXPECT_EQ(menu.chosenMap(), "SCENE_MAP_2");
  EXPECT_EQ(menu.controller->mapName->text(), "Location: Brazil");
}

TEST_F(MenuScrollsControllerTest, MapNamesShowTheirLocationAndAreStoredAsGiven) {
  struct Case {
    const char* name;
    const char* line;
  };
  const Case cases[] = {
      {"SCENE_MAP_1", "Location: United States"},
      {"SCENE_MAP_2", "Location: Brazil"},
      {"scene_map_2", "Location: Brazil"},
      {"SCENE_MAP_3", "Location: United Kingdom"},
      {"SCENE_MAP_4", "Location: India"},
      {"SCENE_MAP_TEST", "Airfield"},
      {"Nowhere", "Airfield"},
  };
  Menu& menu = openMenu();
  for (const Case& c : cases) {
    // The line is looked up without regard to case, but the name is stored untouched:
    // "scene_map_2" shows Brazil and stays in lower case. An unknown name gives the plain
    // "Airfield".
    menu.controller->OnMapSelected(c.name);
    EXPECT_EQ(menu.controller->mapName->text(), c.line) << c.name;
    EXPECT_EQ(savedStore().getString("MAP_SELECTED"), c.name);
  }
}

TEST_F(MenuScrollsControllerTest, FreeFlightOnAnUnknownMapFallsBackToTheFirstMap) {
  Menu& menu = openMenu();
  MissionCard& freeFlight = menu.mission(M::VXMission_FREE_FLIGHT);
  menu.controller->missionGroup->setActive(true);
  frames(1);
  menu.controller->OnMapSelected("Nowhere");
  freeFlight.UpdateMissionLocation();
  EXPECT_EQ(freeFlight.locationAirfield->text(), "United States");
  EXPECT_EQ(freeFlight.airfield, "SCENE_MAP_1");
  // The card writes its fallback to the store as well, so "Nowhere" is gone and Play finds a map
  // that exists.
  EXPECT_EQ(savedStore().getString("MAP_SELECTED"), "SCENE_MAP_1");
}

TEST_F(MenuScrollsControllerTest, PlayAsksForTheStoredMapAndStoresNothing) {
  Menu& menu = openMenu();
  const std::string first = familyKeys(F::PACKAEROBATIC).front();
  menu.mission(M::VXMission_Stunt_0).OnMissionClicked();
  menu.families[F::PACKAEROBATIC]->OnButtonClick();
  // Saving clears the dirty flag that the clicks above set. Only then does a clean store after
  // Play prove that Play changed nothing.
  store().save();
  // Starts after the clicks, so the aircraft's key found in the log comes from Play and not from
  // choosing the family.
  eng::log::Capture log;
  menu.play->OnButtonPressed();
  EXPECT_EQ(requests.seen, (std::vector<S>{S::SCENE_MAP_2}));
  EXPECT_TRUE(log.contains(eng::log::Level::Info, first));
  EXPECT_FALSE(store().dirty());
  EXPECT_EQ(store().getInt("MISSION_SELECTED"), 2000);
  EXPECT_EQ(store().getString("SELECTED_LAST_AIRCRAFT-PACKAEROBATIC"), first);
}

TEST_F(MenuScrollsControllerTest, PlayWithAMapThatIsNoExactSceneNameStaysInTheMenu) {
  Menu& menu = openMenu();
  for (const char* map : {"scene_map_2", "NONE", ""}) {
    menu.controller->OnMapSelected(map);
    // A new capture in each round keeps the count to one error for each press, whereas
    // requests.seen gathers over all rounds and must stay empty throughout.
    eng::log::Capture log;
    menu.play->OnButtonPressed();
    EXPECT_TRUE(requests.seen.empty()) << map;
    EXPECT_EQ(log.count(eng::log::Level::Error), 1) << map;
  }
}

TEST_F(MenuScrollsControllerTest, OtherScenesAndTheListButtons) {
  Menu& menu = openMenu();
  MenuScrollsController& c = *menu.controller;
  c.LoadCustomizationScene();
  c.LoadTestScene();
  EXPECT_EQ(requests.seen, (std::vector<S>{S::CUSTOMIZATION_SCENE, S::SCENE_MAP_TEST}));

  struct Case {
    // A pointer to the handler, so both list buttons go through the same checks. Opening a list
    // hides its own button, shows its content and leaves the other list collapsed.
    void (MenuScrollsController::*press)();
    bool familyShow, families, aircraftShow, aircraft;
  };
  const Case cases[] = {
      {&MenuScrollsController::FamilyShowScrollButtonPressed, false, true, true, false},
      {&MenuScrollsController::AircraftShowScrollButtonPressed, true, false, false, true},
  };
  for (const Case& k : cases) {
    (c.*k.press)();
    EXPECT_EQ(c.familyShowScrollButton->activeSelf(), k.familyShow);
    EXPECT_EQ(c.familyScrollContent->activeSelf(), k.families);
    EXPECT_EQ(c.aircraftShowScrollButton->activeSelf(), k.aircraftShow);
    EXPECT_EQ(c.aircraftScrollContent->activeSelf(), k.aircraft);
    // Any choice collapses both lists again.
    menu.aircraft["cap232"]->OnButtonClick();
    EXPECT_TRUE(c.familyShowScrollButton->activeSelf() && c.aircraftShowScrollButton->activeSelf());
    EXPECT_FALSE(c.familyScrollContent->activeSelf() || c.aircraftScrollContent->activeSelf());
  }
}

TEST_F(MenuScrollsControllerTest, MissionCardsMarkCompletionButNeverOnFreeFlight) {
  // 1000 is the value of the first balloon mission, the only one expected below to carry the
  // completed mark.
  store().setInt("MISSION_COMPLETED_1000", 1);
  Menu& menu = openMenu();
  menu.controller->missionGroup->setActive(true);
  frames(1);
  // Free flight, then the first balloon missions.
  struct Expect {
    M mission;
    int index;
    bool completed, level, connection;
  };
  // The level mark is missing only on free flight. The connection leads back to the previous card
  // of a group, so the first balloon mission has none and the next two do.
  const Expect expected[] = {{M::VXMission_FREE_FLIGHT, 0, false, false, false},
                             {M::VXMission_Ballon_0, 1, true, true, false},
                             {M::VXMission_Ballon_1, 2, false, true, true},
                             {M::VXMission_Ballon_2, 3, false, true, true}};
  for (const Expect& e : expected) {
    const MissionCard& card = menu.mission(e.mission);
    SCOPED_TRACE(static_cast<int>(e.mission));
    EXPECT_EQ(card.index, e.index);
    EXPECT_EQ(card.missionCompleted->activeSelf(), e.completed);
    EXPECT_EQ(card.level->activeSelf(), e.level);
    EXPECT_EQ(card.levelConnection->activeSelf(), e.connection);
    EXPECT_FALSE(card.locked->activeSelf());
  }
  // Free flight is stored as completed although its card never shows the mark, so the mark cannot
  // be derived from the stored value alone.
  EXPECT_EQ(savedStore().getInt("MISSION_COMPLETED_1"), 1);
}

}  // namespace

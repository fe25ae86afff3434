/*
 * Builds a whole aircraft menu from scene objects, clicks its buttons and checks what the player
 * would see, what is stored and which scene is asked for. MenuRig wires the controller to the
 * lists of families, aircraft, missions and maps, and the tests then call its click handlers.
 * Choices live in the settings store, under one key for the family and a further one per family
 * for its aircraft, so a menu opened later can restore them. The preview model is swapped with a
 * delay, so tests let game time pass before reading it, and mission cards set themselves up only
 * once their panel is shown.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/EventTrigger.h"
#include "game/menu/VXMenuButtonItem.h"
#include "game/menu/VXMenuButtonPlay.h"
#include "game/menu/VXToggle.h"
#include "game/menu/VXToggleGroup.h"
#include "game/menu/flow/ButtonShowAircraftScroll.h"
#include "game/menu/flow/MenuAircraftButton.h"
#include "game/menu/flow/MenuFamilyButton.h"
#include "game/menu/flow/MenuScrollsController.h"
#include "game/menu/flow/MissionCard.h"
#include "game/menu/flow/SpawnModelOnMenu.h"
#include "game/shell/VXMessageOutsideASMDEF.h"
#include "game/shell/VXMessageScene.h"
#include "tests/game/menu/flow/FlowFixture.h"
#include "tests/game/shell/SceneRequests.h"

namespace balsa::test {
namespace {

using F = VX_STATICS::MENU_FAMILY;
using S = VX_STATICS::SCENES;

struct AircraftEntry {
  const char* key;
  const char* title;
  F family;
};

// Two trainers and two aerobatic aircraft of the catalogue.
constexpr AircraftEntry kAircraft[] = {
    {"avistar", "Great Planes Avistar", F::PACKTRAINER},
    {"ailerontrainner", "Aileron Trainer", F::PACKTRAINER},
    {"cap232", "Mudry CAP 232", F::PACKAEROBATIC},
    {"dh88comet", "de Havilland DH.88 Comet", F::PACKAEROBATIC},
};

// `id` is the number stored under MISSION_SELECTED, such as 1000 for Balloons. `airfield` is the
// map stored with it when the card is clicked, though free flight later follows the chosen map
// instead.
struct MissionEntry {
  VX_STATICS::MISSION id;
  const char* title;
  const char* airfield;
};

// Free flight first, as in the menu.
constexpr MissionEntry kMissions[] = {
    {VX_STATICS::MISSION::VXMission_FREE_FLIGHT, "Free\nFlight", "SCENE_MAP_1"},
    {VX_STATICS::MISSION::VXMission_Ballon_0, "Balloons", "SCENE_MAP_3"},
    {VX_STATICS::MISSION::VXMission_Stunt_0, "Stunt", "SCENE_MAP_2"},
    {VX_STATICS::MISSION::NONE, "Nothing", "SCENE_MAP_4"},
};

eng::Text& label(eng::GameObject& parent, const std::string& name) {
  return parent.addChild(name).addComponent<eng::Text>();
}

// A menu built the way the scene builds one, inactive until go().
struct MenuRig {
  // The order of building matters: aircraft buttons take `spawn` and `play`, the buttons and cards
  // take the controller, and buildMap reads missions.front(), so the missions must exist before
  // the maps. `group` is likewise needed before the first toggle.
  explicit MenuRig(eng::GameObject& root) : root(root) {
    spawn = &root.addChild("Stand").addComponent<SpawnModelOnMenu>();
    eng::GameObject& playObject = root.addChild("Play");
    play = &playObject.addComponent<VXMenuButtonPlay>();
    play->myButton = &playObject.addChild("PlayButton").addComponent<eng::Button>();
    controller = &root.addChild("Controller").addComponent<MenuScrollsController>();
    MenuScrollsController& c = *controller;
    c.spawnModelOnMenu = spawn;
    c.familyScrollContent = &root.addChild("Families");
    c.aircraftScrollContent = &root.addChild("Aircraft");
    c.familyShowScrollButton = &root.addChild("FamilyShow");
    c.aircraftShowScrollButton = &root.addChild("AircraftShow");
    c.familyShowScrollButtonText = &label(*c.familyShowScrollButton, "Name");
    c.familyShowScrollButtonImage = &c.familyShowScrollButton->addComponent<eng::Image>();
    c.missionName = &label(root, "MissionName");
    c.mapName = &label(root, "MapName");
    c.aircraftSelecteds.push_back(&label(root, "Chosen"));
    buildCard(root.addChild("Card"));
    for (F family : {F::PACKTRAINER, F::PACKAEROBATIC}) buildFamily(*c.familyScrollContent, family);
    for (const AircraftEntry& a : kAircraft) buildAircraft(*c.aircraftScrollContent, a);
    eng::GameObject& missions = root.addChild("Missions");
    c.missionGroup = &missions;
    for (const MissionEntry& m : kMissions) buildMission(missions, m);
    group = &root.addChild("Maps").addComponent<VXToggleGroup>();
    for (const char* map : {"SCENE_MAP_1", "SCENE_MAP_2", "SCENE_MAP_3", "SCENE_MAP_4"})
      buildMap(group->gameObject(), map);
  }

  void buildCard(eng::GameObject& o) {
    auto& card = o.addComponent<ButtonShowAircraftScroll>();
    card.aircraftMainLabel = &label(o, "Main");
    card.aircraftSecondLabel = &label(o, "Second");
    card.titles.push_back(&label(o, "Title"));
    controller->buttonShowAircraftScroll = card;
    this->card = &card;
  }

  void buildFamily(eng::GameObject& list, F family) {
    eng::GameObject& o = list.addChild();
    auto& item = o.addComponent<VXMenuButtonItem>();
    item.menuLocation = VXMenuButtonItem::MenuLocation::MENU_LOCATION_OTHER;
    item.myMenuButtons.push_back(&o.addComponent<VXMenuButton>());
    auto& button = o.addComponent<MenuFamilyButton>();
    button.textFamily = &label(o, "Name");
    button.FillButton(family, nullptr, *controller);
    controller->familyButtons.push_back(button);
    families[family] = &button;
  }

  void buildAircraft(eng::GameObject& list, const AircraftEntry& a) {
    eng::GameObject& o = list.addChild();
    auto& item = o.addComponent<VXMenuButtonItem>();
    item.menuLocation = VXMenuButtonItem::MenuLocation::MENU_LOCATION_MAIN;
    // All aircraft share the one Play button, so it holds the record of whichever was chosen last.
    item.myMenuButtons.push_back(play);
    auto& button = o.addComponent<MenuAircraftButton>();
    button.aircraftMainLabel = &label(o, "Main");
    button.aircraftSecondLabel = &label(o, "Second");
    button.titles.push_back(&label(o, "Title"));
    // Names the aircraft in its text, so a test can tell whose titles the card took over.
    button.titlesText = {std::string("Decor of ") + a.key};
    button.FillButton(a.title, a.key, a.family, spawn, *controller, nullptr);
    controller->aircraftButtons.push_back(button);
    aircraft[a.key] = &button;
  }

  void buildMission(eng::GameObject& panel, const MissionEntry& m) {
    eng::GameObject& o = panel.addChild(m.title);
    auto& card = o.addComponent<MissionCard>();
    card.scrollsController = *controller;
    card.missionID = m.id;
    card.airfield = m.airfield;
    card.missionName = &label(o, "Name");
    card.missionName->setText(m.title);
    card.locationAirfield = &label(o, "Location");
    card.locked = &o.addChild("Locked");
    card.level = &o.addChild("Level");
    card.levelConnection = &o.addChild("Connection");
    card.missionCompleted = &o.addChild("Completed");
    controller->missionCards.push_back(card);
    missions.push_back(&card);
  }

  void buildMap(eng::GameObject& parent, const std::string& name) {
    eng::GameObject& o = parent.addChild(name);
    auto& toggle = o.addComponent<VXToggle>();
    toggle.group = group;
    auto& trigger = o.addComponent<eng::EventTrigger>();
    eng::Event<eng::PointerEventData&>& click = trigger.addEntry(eng::EventTriggerType::PointerClick);
    MenuScrollsController* c = controller;
    // Free flight must stay first in kMissions, because the map clicks refresh whichever card is
    // at the front.
    MissionCard* freeFlight = missions.front();
    // OnMapSelected is added before UpdateMissionLocation, which brings the free-flight card to
    // the map just chosen; the other way round the card would take the previous map.
    click.add([c, name](eng::PointerEventData&) { c->OnMapSelected(name); });
    click.add([freeFlight](eng::PointerEventData&) { freeFlight->UpdateMissionLocation(); });
    controller->airfields.push_back(toggle);
    maps[name] = &toggle;
  }

  // Joins the names of all toggles that are on, so two at once give a string that matches no map
  // and none gives an empty one; comparing with a single name thus also checks that the choice is
  // exclusive.
  std::string chosenMap() const {
    std::string on;
    for (const auto& [name, toggle] : maps)
      if (toggle->isOn) on += name;
    return on;
  }

  eng::GameObject& root;
  SpawnModelOnMenu* spawn = nullptr;
  VXMenuButtonPlay* play = nullptr;
  MenuScrollsController* controller = nullptr;
  ButtonShowAircraftScroll* card = nullptr;
  VXToggleGroup* group = nullptr;
  std::map<F, MenuFamilyButton*> families;
  std::map<std::string, MenuAircraftButton*> aircraft;
  // In the order of kMissions: 0 free flight, 1 Balloons, 2 Stunt, 3 the card without a mission.
  std::vector<MissionCard*> missions;
  std::map<std::string, VXToggle*> maps;
};

// Opens and closes the rig within one engine, so the settings store carries over from one menu to
// the next as it would between runs.
class MenuScrollsControllerTest : public FlowFixture {
 protected:
  MenuScrollsControllerTest() {
    for (const AircraftEntry& a : kAircraft) registerStandInAircraft(engine.resources(), a.key);
  }

  // Builds the menu and runs it past the restore of the last choice and the preview's swap.
  MenuRig& openMenu() {
    rig = std::make_unique<MenuRig>(inactiveRoot("Menu"));
    rig->root.setActive(true);
    seconds(0.5f);
    return *rig;
  }
  void closeMenu() {
    // `spawn` belongs to the root and is read after the root's destroy(), so the objects have to
    // last until the frame below. The model on show is destroyed separately, and the rig goes last
    // because its pointers lead into the scene. The settings stay, which makes the next openMenu()
    // a restart.
    eng::destroy(&rig->root);
    eng::destroy(rig->spawn->modelOnScene.get());
    frames(1);
    rig.reset();
  }
  std::string shownModel() const {
    auto* model = rig->spawn->modelOnScene.get();
    return model ? model->name() : "";
  }
  std::vector<std::string> visibleAircraft() const {
    std::vector<std::string> out;
    // activeSelf() is the button's own flag and stays true while the whole list is collapsed, so
    // this reports the family filter alone. The map is sorted by key, which puts "ailerontrainner"
    // ahead of "avistar" although kAircraft has them the other way round.
    for (const auto& [key, button] : rig->aircraft)
      if (button->gameObject().activeSelf()) out.push_back(key);
    return out;
  }

  SceneRequests requests;
  std::unique_ptr<MenuRig> rig;
};

TEST_F(MenuScrollsControllerTest, FirstRunPicksTheTrainerFamilyItsDefaultAircraftTheFirstMapAndFreeFlight) {
  MenuRig& menu = openMenu();
  EXPECT_EQ(store().getString("SELECTED_LAST_FAMILY"), "PACKTRAINER");
  // The default is not simply the first button: avistar precedes it in kAircraft.
  EXPECT_EQ(store().getString("SELECTED_LAST_AIRCRAFT-PACKTRAINER"), "ailerontrainner");
  EXPECT_EQ(shownModel(), "ailerontrainner");
  EXPECT_EQ(visibleAircraft(), (std::vector<std::string>{"ailerontrainner", "avistar"}));
  EXPECT_EQ(menu.chosenMap(), "SCENE_MAP_1");
  EXPECT_EQ(menu.controller->mapName->text(), "Location: United States");
  // The line break in the card's title "Free\nFlight" becomes a space on this label.
  EXPECT_EQ(menu.controller->missionName->text(), "Free Flight");
  EXPECT_EQ(menu.controller->aircraftSelecteds.front()->text(), "Aileron Trainer");
  EXPECT_EQ(menu.card->aircraftMainLabel->text(), "Aileron");
  EXPECT_EQ(menu.card->titles.front()->text(), "Decor of ailerontrainner");
  EXPECT_EQ(menu.controller->familyShowScrollButtonText->text(), "Trainer");
  EXPECT_EQ(menu.play->lastInappSelected->bundle, "ailerontrainner");
  // savedStore() reads the file, so the choice has been saved and not just set in memory; 1 is the
  // free-flight mission's number.
  EXPECT_EQ(savedStore().getInt("MISSION_SELECTED"), 1);
  EXPECT_EQ(savedStore().getString("MAP_SELECTED"), "SCENE_MAP_1");
  EXPECT_FALSE(VX_STATICS::IS_TUTORIAL);
  EXPECT_EQ(store().getInt("GAME_VIRGIN"), 6969);
}

TEST_F(MenuScrollsControllerTest, EachFamilyRemembersItsAircraftAndARestartRestoresTheLastChoice) {
  MenuRig& menu = openMenu();
  // Differs from the trainer default, so getting avistar back later shows that it was remembered.
  menu.aircraft["avistar"]->OnButtonClick();
  menu.families[F::PACKAEROBATIC]->OnButtonClick();
  EXPECT_EQ(visibleAircraft(), (std::vector<std::string>{"cap232", "dh88comet"}));
  menu.aircraft["dh88comet"]->OnButtonClick();
  menu.families[F::PACKTRAINER]->OnButtonClick();
  EXPECT_EQ(menu.play->lastInappSelected->bundle, "avistar");
  menu.families[F::PACKAEROBATIC]->OnButtonClick();
  EXPECT_EQ(menu.play->lastInappSelected->bundle, "dh88comet");
  EXPECT_EQ(menu.controller->aircraftSelecteds.front()->text(), "de Havilland DH.88 Comet");
  // The model on show follows after the preview's swap, whereas the Play record was right at once.
  seconds(0.5f);
  EXPECT_EQ(shownModel(), "dh88comet");

  closeMenu();
  // The event is static and outlives the menu, so a listener left behind would still be called by
  // the next menu's Play.
  EXPECT_EQ(VXMenuButtonPlay::OnPlayPressed.listenerCount(), 0u);
  MenuRig& again = openMenu();
  EXPECT_EQ(again.play->lastInappSelected->bundle, "dh88comet");
  EXPECT_EQ(shownModel(), "dh88comet");
  EXPECT_EQ(visibleAircraft(), (std::vector<std::string>{"cap232", "dh88comet"}));
  EXPECT_EQ(again.controller->familyShowScrollButtonText->text(), "Aerobatic");
}

TEST_F(MenuScrollsControllerTest, AFamilyWhoseRememberedAircraftHasNoButtonFallsBackToItsFirst) {
  store().setString("SELECTED_LAST_FAMILY", "PACKAEROBATIC");
  // votec351 has a record in the catalogue but no button in kAircraft, so the first aerobatic
  // button, cap232, is taken and replaces the stored key.
  store().setString("SELECTED_LAST_AIRCRAFT-PACKAEROBATIC", "votec351");
  openMenu();
  EXPECT_EQ(shownModel(), "cap232");
  EXPECT_EQ(store().getString("SELECTED_LAST_AIRCRAFT-PACKAEROBATIC"), "cap232");
}

TEST_F(MenuScrollsControllerTest, AStoredFamilyWithoutButtonStillRestoresItsRememberedAircraft) {
  // The rig builds buttons for the trainer and aerobatic families only, so there is none to press
  // for this stored one.
  store().setString("SELECTED_LAST_FAMILY", "PACKGLIDER");
  store().setString("SELECTED_LAST_AIRCRAFT-PACKGLIDER", "cap232");
  openMenu();
  EXPECT_EQ(shownModel(), "cap232");
  // The aircraft list was never filtered: every button is still shown.
  EXPECT_EQ(visibleAircraft().size(), 4u);
  // The choice is remembered under the family chosen last, whatever the aircraft's own family.
  EXPECT_EQ(store().getString("SELECTED_LAST_AIRCRAFT-PACKGLIDER"), "cap232");
  EXPECT_FALSE(store().hasKey("SELECTED_LAST_AIRCRAFT-PACKAEROBATIC"));
}

TEST_F(MenuScrollsControllerTest, AMissionCardTakesItsMapAlongAndFreeFlightFollowsTheMap) {
  MenuRig& menu = openMenu();
  menu.missions[1]->OnMissionClicked();
  EXPECT_EQ(savedStore().getInt("MISSION_SELECTED"), 1000);
  EXPECT_EQ(savedStore().getString("MAP_SELECTED"), "SCENE_MAP_3");
  EXPECT_EQ(menu.controller->mapName->text(), "Location: United Kingdom");
  EXPECT_EQ(menu.controller->missionName->text(), "Balloons");
  EXPECT_EQ(menu.chosenMap(), "SCENE_MAP_3");

  // The free-flight card learns its place the first time the panel shows.
  menu.controller->missionGroup->setActive(true);
  frames(1);
  menu.missions[0]->UpdateMissionLocation();
  EXPECT_EQ(menu.missions[0]->locationAirfield->text(), "United Kingdom");
  EXPECT_EQ(menu.missions[0]->airfield, "SCENE_MAP_3");

  // A card without a mission value stores both and leaves the map line and the toggles alone.
  menu.missions[3]->OnMissionClicked();
  EXPECT_EQ(savedStore().getInt("MISSION_SELECTED"), 0);
  EXPECT_EQ(savedStore().getString("MAP_SELECTED"), "SCENE_MAP_4");
  EXPECT_EQ(menu.controller->mapName->text(), "Location: United Kingdom");
  EXPECT_EQ(menu.chosenMap(), "SCENE_MAP_3");
}

TEST_F(MenuScrollsControllerTest, TheStoredMissionAndMapAreRestored) {
  store().setInt("MISSION_SELECTED", 2000);
  store().setString("MAP_SELECTED", "SCENE_MAP_2");
  MenuRig& menu = openMenu();
  EXPECT_EQ(menu.controller->missionName->text(), "Stunt");
  EXPECT_EQ(menu.chosenMap(), "SCENE_MAP_2");
  EXPECT_EQ(menu.controller->mapName->text(), "Location: Brazil");
}

TEST_F(MenuScrollsControllerTest, MapNamesShowTheirLocationAndAreStoredAsGiven) {
  struct Case {
    const char* name;
    const char* line;
  };
  // The location lookup ignores case, as scene_map_2 shows, but the stored text keeps the case
  // given; names without a location read "Airfield".
  const Case cases[] = {
      {"SCENE_MAP_1", "Location: United States"},
      {"SCENE_MAP_2", "Location: Brazil"},
      {"scene_map_2", "Location: Brazil"},
      {"SCENE_MAP_3", "Location: United Kingdom"},
      {"SCENE_MAP_4", "Location: India"},
      {"SCENE_MAP_TEST", "Airfield"},
      {"Nowhere", "Airfield"},
  };
  MenuRig& menu = openMenu();
  for (const Case& c : cases) {
    menu.controller->OnMapSelected(c.name);
    EXPECT_EQ(menu.controller->mapName->text(), c.line) << c.name;
    EXPECT_EQ(savedStore().getString("MAP_SELECTED"), c.name);
  }
}

TEST_F(MenuScrollsControllerTest, FreeFlightOnAnUnknownMapFallsBackToTheFirstMap) {
  MenuRig& menu = openMenu();
  menu.controller->missionGroup->setActive(true);
  frames(1);
  menu.controller->OnMapSelected("Nowhere");
  // OnMapSelected has stored "Nowhere" as given; this call replaces it with SCENE_MAP_1, on the
  // card and in the settings.
  menu.missions[0]->UpdateMissionLocation();
  EXPECT_EQ(menu.missions[0]->locationAirfield->text(), "United States");
  EXPECT_EQ(menu.missions[0]->airfield, "SCENE_MAP_1");
  EXPECT_EQ(savedStore().getString("MAP_SELECTED"), "SCENE_MAP_1");
}

TEST_F(MenuScrollsControllerTest, PlayAsksForTheStoredMapAndStoresNothing) {
  MenuRig& menu = openMenu();
  menu.missions[2]->OnMissionClicked();
  menu.families[F::PACKAEROBATIC]->OnButtonClick();
  // Clears the dirty flag, so that a write made by Play would show in the check below.
  store().save();
  eng::log::Capture log;
  menu.play->OnButtonPressed();
  EXPECT_EQ(requests.seen, (std::vector<S>{S::SCENE_MAP_2}));
  EXPECT_TRUE(log.contains(eng::log::Level::Info, "cap232"));
  EXPECT_FALSE(store().dirty());
  EXPECT_EQ(store().getInt("MISSION_SELECTED"), 2000);
  EXPECT_EQ(store().getString("SELECTED_LAST_AIRCRAFT-PACKAEROBATIC"), "cap232");
}

TEST_F(MenuScrollsControllerTest, PlayWithAMapThatIsNoExactSceneNameStaysInTheMenu) {
  MenuRig& menu = openMenu();
  // Play needs the exact scene name, although the location line accepts scene_map_2 in lower case.
  for (const char* map : {"scene_map_2", "NONE", ""}) {
    menu.controller->OnMapSelected(map);
    // Begun afresh for each map and after OnMapSelected, so the single error counted is Play's;
    // requests.seen runs on across the maps and has to stay empty.
    eng::log::Capture log;
    menu.play->OnButtonPressed();
    EXPECT_TRUE(requests.seen.empty()) << map;
    EXPECT_EQ(log.count(eng::log::Level::Error), 1) << map;
  }
}

TEST_F(MenuScrollsControllerTest, OtherScenesAndTheListButtons) {
  MenuRig& menu = openMenu();
  MenuScrollsController& c = *menu.controller;
  c.LoadCustomizationScene();
  c.LoadTestScene();
  EXPECT_EQ(requests.seen, (std::vector<S>{S::CUSTOMIZATION_SCENE, S::SCENE_MAP_TEST}));

  // `press` is the button's handler, and the four flags are the states expected after it: the
  // opened list replaces its own button while the other list stays behind its button.
  struct Case {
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
    // The choice also returns the menu to the collapsed state from which the next row starts.
    EXPECT_TRUE(c.familyShowScrollButton->activeSelf() && c.aircraftShowScrollButton->activeSelf());
    EXPECT_FALSE(c.familyScrollContent->activeSelf() || c.aircraftScrollContent->activeSelf());
  }
}

TEST_F(MenuScrollsControllerTest, MissionCardsMarkCompletionButNeverOnFreeFlight) {
  // The key ends in the mission's number, so this marks Balloons, card 1.
  store().setInt("MISSION_COMPLETED_1000", 1);
  MenuRig& menu = openMenu();
  // The cards set their marks when the panel first shows, so it is activated and given a frame
  // before they are read.
  menu.controller->missionGroup->setActive(true);
  frames(1);
  struct Expect {
    int index;
    bool completed, level, connection;
  };
  // After the index, the columns are completed, level and connection. Free flight shows none of
  // them, and the connection begins with card 2.
  const Expect expected[] = {
      {0, false, false, false}, {1, true, true, false}, {2, false, true, true}, {3, false, true, true}};
  for (std::size_t i = 0; i < menu.missions.size(); ++i) {
    const MissionCard& card = *menu.missions[i];
    EXPECT_EQ(card.index, expected[i].index);
    EXPECT_EQ(card.missionCompleted->activeSelf(), expected[i].completed) << i;
    EXPECT_EQ(card.level->activeSelf(), expected[i].level) << i;
    EXPECT_EQ(card.levelConnection->activeSelf(), expected[i].connection) << i;
    // No card is locked, not even card 3, which comes after the uncompleted card 2.
    EXPECT_FALSE(card.locked->activeSelf()) << i;
  }
  // Free flight is stored as completed under its number 1, yet card 0 above shows no completion
  // mark.
  EXPECT_EQ(savedStore().getInt("MISSION_COMPLETED_1"), 1);
}

}  // namespace
}  // namespace balsa::test

#pragma once
// The menu scene's controller: family, aircraft, mission and map choices and the hand-off to the map
// scene on Play. Every choice lives in the settings store, none here:
//   "SELECTED_LAST_FAMILY"              MENU_FAMILY member name, written without a save
//   "SELECTED_LAST_AIRCRAFT-" + family  catalogue key last chosen in that family, written without a save
//   "MISSION_SELECTED"                  MISSION value, saved at once
//   "MAP_SELECTED"                      SCENES member name, saved at once
// A start from an empty store picks the trainer family, its remembered (or first) aircraft, the
// first map and free flight.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/VXInAppPurchase.h"
#include "game/shell/VX_STATICS.h"

class ButtonShowAircraftScroll;
class MenuAircraftButton;
class MenuFamilyButton;
class MissionCard;
class SpawnModelOnMenu;
class VXToggle;

class MenuScrollsController : public eng::Behaviour {
 public:
  // The choices are stored under StoredKeys::kLastFamily, lastAircraft(family), kMissionSelected and
  // kMapSelected; these are their defaults.
  static inline const std::string kDefaultFamily = "PACKTRAINER";
  static inline const std::string kDefaultAircraft = "ailerontrainner";
  static inline const std::string kDefaultMap = "SCENE_MAP_1";
  static constexpr float kRestoreDelay = 0.1f;  // seconds of game time after start

  // Scene data.
  eng::Ref<SpawnModelOnMenu> spawnModelOnMenu;  // the first one in the scene when not set
  std::vector<eng::Ref<eng::Text>> aircraftSelecteds;
  eng::Ref<eng::GameObject> missionGroup;
  std::vector<eng::Ref<MissionCard>> missionCards;
  std::vector<eng::Ref<VXToggle>> airfields;  // one per map, each named by its SCENES member
  std::vector<eng::Ref<MenuFamilyButton>> familyButtons;
  std::vector<eng::Ref<MenuAircraftButton>> aircraftButtons;
  eng::Ref<eng::Text> missionName;
  eng::Ref<eng::Text> mapName;
  eng::Ref<eng::GameObject> familyScrollContent;
  eng::Ref<eng::GameObject> aircraftScrollContent;
  eng::Ref<eng::GameObject> familyShowScrollButton;
  eng::Ref<eng::GameObject> aircraftShowScrollButton;
  eng::Ref<eng::Image> familyShowScrollButtonImage;
  eng::Ref<eng::Text> familyShowScrollButtonText;
  eng::Ref<ButtonShowAircraftScroll> buttonShowAircraftScroll;

  void start() override;
  void onDestroy() override;

  void OnFamilySelected(MenuFamilyButton& button);
  void OnAircraftSelected(MenuAircraftButton& button);
  // Restores the stored family and aircraft.
  void SelectLastAircraft();
  // Selects the stored map's toggle and runs its click entries as a tap would.
  void SelectLastMap();
  // Clicks the card of the stored mission.
  void SetLastMission();
  void OnMissionSelected(const std::string& missionTitle, const std::string& airfield, int missionID);
  // Shows the map's location line and stores the name as given.
  void OnMapSelected(const std::string& mapTitle);
  // The scene change to the stored map; nothing is stored here.
  void VXMenuButtonPlay_OnPlayPressed(const VXInAppPurchase* record);
  void FamilyShowScrollButtonPressed();
  void AircraftShowScrollButtonPressed();
  void LoadCustomizationScene();
  void LoadTestScene();

  // "Location: Brazil" for a map name (case ignored); "Airfield" for anything else.
  static std::string MapLine(const std::string& mapTitle);
  // The country alone ("Brazil"); empty for anything that is no map.
  static std::string MapCountry(const std::string& mapTitle);

  std::string typeName() const override { return "MenuScrollsController"; }

 private:
  void collapseLists();
  void showSelectedAircraftName(const MenuAircraftButton& button);

  eng::EventToken playToken_ = 0;
  bool subscribed_ = false;
};

/*
 * Carries the menu's choices between its buttons, the settings store and the map scene. A button
 * or card reports a choice to the matching selection method, which updates the labels and writes
 * the store; a family choice goes on to click one of that family's aircraft. At start the same
 * paths are replayed from the store, map and mission at once, family and aircraft after
 * kRestoreDelay, so a restored choice runs the code of a tapped one. Play takes its scene from the
 * stored map alone, so a map choice counts only once it is in the store.
 */
#include "game/menu/flow/MenuScrollsController.h"

#include <array>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/scene/Engine.h"
#include "engine/ui/EventTrigger.h"
#include "game/menu/VXMenuButtonItem.h"
#include "game/menu/VXMenuButtonPlay.h"
#include "game/menu/VXToggle.h"
#include "game/menu/flow/ButtonShowAircraftScroll.h"
#include "game/menu/flow/MenuAircraftButton.h"
#include "game/menu/flow/MenuFamilyButton.h"
#include "game/menu/flow/MissionCard.h"
#include "game/menu/flow/SpawnModelOnMenu.h"
#include "game/shell/StoredKeys.h"

namespace {

struct MapNames {
  VX_STATICS::SCENES scene;
  const char* country;
};

// The scenes that count as maps. A SCENES member without a row here, such as CUSTOMIZATION_SCENE,
// parses but has no country, so MapLine gives "Airfield" for it and the free-flight card goes back
// to the default map.
constexpr std::array kMaps{
    MapNames{VX_STATICS::SCENES::SCENE_MAP_1, "United States"},
    MapNames{VX_STATICS::SCENES::SCENE_MAP_2, "Brazil"},
    MapNames{VX_STATICS::SCENES::SCENE_MAP_3, "United Kingdom"},
    MapNames{VX_STATICS::SCENES::SCENE_MAP_4, "India"},
};

// An unset or destroyed object is skipped, so the scene may leave out any of the panels.
void setActive(const eng::Ref<eng::GameObject>& object, bool active) {
  if (eng::GameObject* go = object.get()) go->setActive(active);
}

// One pass from left to right that does not look again at what it has put in: with two blanks
// replaced by one, three blanks become two. The searched text must not be empty, as the position
// would then never advance.
std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
  std::string out;
  std::size_t pos = 0;
  for (std::size_t hit; (hit = text.find(from, pos)) != std::string::npos; pos = hit + from.size()) {
    out.append(text, pos, hit - pos);
    out.append(to);
  }
  out.append(text, pos, std::string::npos);
  return out;
}

// This name is both the stored value and part of the key for the family's last aircraft, so
// renaming an enum member loses the choices stored under the old name.
std::string familyMember(VX_STATICS::MENU_FAMILY family) { return eng::text::enumName(family); }

}  // namespace

void MenuScrollsController::start() {
  VX_STATICS::checkGameVirgin();
  VX_STATICS::IS_TUTORIAL = false;
  // The cards take their positions in their start step, which needs the panel shown for once.
  setActive(missionGroup, true);
  if (!spawnModelOnMenu) spawnModelOnMenu = eng::findObjectOfType<SpawnModelOnMenu>();
  setActive(missionGroup, false);
  playToken_ = VXMenuButtonPlay::OnPlayPressed.add(
      [this](const VXInAppPurchase* record) { VXMenuButtonPlay_OnPlayPressed(record); });
  subscribed_ = true;
  // Runs after the two calls below, although it is written before them.
  invoke("SelectLastAircraft", kRestoreDelay, [this] { SelectLastAircraft(); });
  // The map comes before the mission: clicking the stored mission's card writes that card's
  // airfield as the map, so the mission has the last word.
  SelectLastMap();
  SetLastMission();
}

// An object destroyed before its start step holds no token, which is why the flag is tested and
// not the token.
void MenuScrollsController::onDestroy() {
  // The Play event outlives every scene; a handler left behind would call into a destroyed object.
  if (subscribed_) VXMenuButtonPlay::OnPlayPressed.remove(playToken_);
  subscribed_ = false;
}

void MenuScrollsController::collapseLists() {
  setActive(familyShowScrollButton, true);
  setActive(aircraftShowScrollButton, true);
  setActive(familyScrollContent, false);
  setActive(aircraftScrollContent, false);
}

void MenuScrollsController::OnFamilySelected(MenuFamilyButton& button) {
  collapseLists();
  // A button without a picture clears the collapsed button's sprite, so the picture of the family
  // chosen before does not stay.
  if (eng::Image* image = familyShowScrollButtonImage.get())
    image->setSprite(button.familyImage ? button.familyImage->sprite() : nullptr);
  if (eng::Text* label = familyShowScrollButtonText.get())
    label->setText(button.textFamily ? button.textFamily->text() : MenuFamilyButton::GetFamilyName(button.family));
  const std::string member = familyMember(button.family);
  eng::Settings& store = eng::settings();
  // Must be written before the aircraft is clicked below: OnAircraftSelected reads the family back
  // from the store to decide under which key the aircraft is remembered.
  store.setString(StoredKeys::kLastFamily, member);
  const std::string remembered = store.getString(StoredKeys::lastAircraft(member), kDefaultAircraft);
  MenuAircraftButton* chosen = nullptr;
  for (const eng::Ref<MenuAircraftButton>& ref : aircraftButtons) {
    MenuAircraftButton* candidate = ref.get();
    if (!candidate || candidate->family != button.family) continue;
    // The family's first button is the fallback and an exact key match replaces it. With buttons
    // A, B and C of this family and B remembered, chosen goes from A to B and the loop ends; with
    // an unknown key it stays A.
    if (!chosen) chosen = candidate;
    if (candidate->myAircraftKey == remembered) {
      chosen = candidate;
      break;
    }
  }
  // A family without buttons is still stored and shown, but the aircraft card and the preview keep
  // what they had.
  if (!chosen) return;
  if (ButtonShowAircraftScroll* card = buttonShowAircraftScroll.get()) card->Copy(*chosen);
  chosen->OnButtonClick();
}

void MenuScrollsController::OnAircraftSelected(MenuAircraftButton& button) {
  collapseLists();
  if (ButtonShowAircraftScroll* card = buttonShowAircraftScroll.get()) card->Copy(button);
  eng::Settings& store = eng::settings();
  // The stored family goes before the button's own; the latter serves only when no family has been
  // stored yet.
  const std::string family = store.getString(StoredKeys::kLastFamily, familyMember(button.family));
  store.setString(StoredKeys::lastAircraft(family), button.myAircraftKey);
  showSelectedAircraftName(button);
}

void MenuScrollsController::showSelectedAircraftName(const MenuAircraftButton& button) {
  // Line breaks become blanks first, so that a blank next to a break gives a pair the outer call
  // can shrink: "Sky \nFox" turns into "Sky  Fox" and then "Sky Fox".
  const std::string name = replaceAll(replaceAll(button.displayName(), "\n", " "), "  ", " ");
  for (const eng::Ref<eng::Text>& label : aircraftSelecteds)
    if (eng::Text* t = label.get()) t->setText(name);
}

void MenuScrollsController::SelectLastAircraft() {
  eng::Settings& store = eng::settings();
  const std::string family = store.getString(StoredKeys::kLastFamily, kDefaultFamily);
  // Read before the family click, which stores its fallback aircraft when the remembered one has no
  // button: the second pass then looks for the remembered key only.
  const std::string key = store.getString(StoredKeys::lastAircraft(family), kDefaultAircraft);
  for (const eng::Ref<MenuFamilyButton>& ref : familyButtons) {
    MenuFamilyButton* button = ref.get();
    if (!button || familyMember(button->family) != family) continue;
    if (VXMenuButtonItem* item = button->getComponent<VXMenuButtonItem>()) {
      item->selected(true);
      item->allowReselection = false;
    } else {
      eng::log::error("[MenuScrollsController|SelectLastAircraft] family button '" + button->gameObject().name() +
                      "' has no menu item");
    }
    button->OnButtonClick();
    break;
  }
  // When the remembered key has no button, this pass finds nothing and the fallback picked by the
  // family click stays selected.
  for (const eng::Ref<MenuAircraftButton>& ref : aircraftButtons) {
    MenuAircraftButton* button = ref.get();
    if (!button || button->myAircraftKey != key) continue;
    if (ButtonShowAircraftScroll* card = buttonShowAircraftScroll.get()) card->Copy(*button);
    button->OnButtonClick();
    break;
  }
}

// The toggle's object name must equal the stored name exactly, case included. Without a match no
// toggle changes and nothing is logged.
void MenuScrollsController::SelectLastMap() {
  const std::string map = eng::settings().getString(StoredKeys::kMapSelected, kDefaultMap);
  for (const eng::Ref<VXToggle>& ref : airfields) {
    VXToggle* toggle = ref.get();
    if (!toggle || toggle->gameObject().name() != map) continue;
    toggle->Select();
    if (eng::EventTrigger* trigger = toggle->getComponent<eng::EventTrigger>()) {
      trigger->fire(eng::EventTriggerType::PointerClick);
    } else {
      eng::log::error("[MenuScrollsController|SelectLastMap] map toggle '" + map + "' has no event trigger");
    }
    break;
  }
}

void MenuScrollsController::SetLastMission() {
  // The ids are compared as plain integers, so a stored number that no card carries leaves the
  // panel as it is.
  const int id = eng::settings().getInt(StoredKeys::kMissionSelected, static_cast<int>(VX_STATICS::MISSION::VXMission_FREE_FLIGHT));
  for (const eng::Ref<MissionCard>& ref : missionCards) {
    MissionCard* card = ref.get();
    if (!card || static_cast<int>(card->missionID) != id) continue;
    card->OnMissionClicked();
    break;
  }
}

void MenuScrollsController::OnMissionSelected(const std::string& missionTitle, const std::string& airfield,
                                              int missionID) {
  eng::Settings& store = eng::settings();
  store.setInt(StoredKeys::kMissionSelected, missionID);
  store.save();
  if (eng::Text* label = missionName.get()) label->setText(missionTitle);
  // Stored ahead of SelectLastMap, which takes the map from the store and not from an argument.
  store.setString(StoredKeys::kMapSelected, airfield);
  store.save();
  // For ids below 1 the airfield is stored, but the location line and the map toggles are left
  // alone.
  if (missionID >= 1) {
    OnMapSelected(airfield);
    SelectLastMap();
  }
}

void MenuScrollsController::OnMapSelected(const std::string& mapTitle) {
  if (eng::Text* label = mapName.get()) label->setText(MapLine(mapTitle));
  eng::Settings& store = eng::settings();
  store.setString(StoredKeys::kMapSelected, mapTitle);
  store.save();
}

// The record is used for the log line only and may be null; the aircraft does not affect which
// scene is loaded.
void MenuScrollsController::VXMenuButtonPlay_OnPlayPressed(const VXInAppPurchase* record) {
  eng::log::info("[MenuScrollsController|VXMenuButtonPlay_OnPlayPressed] " +
                 (record ? record->bundle + " (" + record->title + ")" : std::string("no aircraft record")));
  const std::string map = eng::settings().getString(StoredKeys::kMapSelected, kDefaultMap);
  const std::optional<VX_STATICS::SCENES> scene = eng::text::enumParse<VX_STATICS::SCENES>(map);
  // NONE is a member name but no scene: loading it would leave the player on the loading screen.
  if (!scene || *scene == VX_STATICS::SCENES::NONE) {
    eng::log::error("[MenuScrollsController|VXMenuButtonPlay_OnPlayPressed] '" + map + "' is no scene to load");
    return;
  }
  VX_STATICS::changeScene(*scene);
}

// Opening one list closes the other. Each list and its collapsed button are switched as opposites,
// so exactly one of the two is active.
void MenuScrollsController::FamilyShowScrollButtonPressed() {
  setActive(familyShowScrollButton, false);
  setActive(familyScrollContent, true);
  setActive(aircraftShowScrollButton, true);
  setActive(aircraftScrollContent, false);
}

void MenuScrollsController::AircraftShowScrollButtonPressed() {
  setActive(familyShowScrollButton, true);
  setActive(familyScrollContent, false);
  setActive(aircraftShowScrollButton, false);
  setActive(aircraftScrollContent, true);
}

void MenuScrollsController::LoadCustomizationScene() {
  VX_STATICS::changeScene(VX_STATICS::SCENES::CUSTOMIZATION_SCENE);
}

void MenuScrollsController::LoadTestScene() { VX_STATICS::changeScene(VX_STATICS::SCENES::SCENE_MAP_TEST); }

std::string MenuScrollsController::MapLine(const std::string& mapTitle) {
  const std::string country = MapCountry(mapTitle);
  return country.empty() ? "Airfield" : "Location: " + country;
}

std::string MenuScrollsController::MapCountry(const std::string& mapTitle) {
  // Parsing with case ignored accepts "scene_map_2" as well as "SCENE_MAP_2"; both give "Brazil".
  const std::optional<VX_STATICS::SCENES> scene = eng::text::enumParse<VX_STATICS::SCENES>(mapTitle, true);
  if (scene)
    for (const MapNames& map : kMaps)
      if (map.scene == *scene) return map.country;
  return {};
}

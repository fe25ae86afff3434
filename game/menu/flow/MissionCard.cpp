/*
 * Sets up a mission card from its place among its siblings and passes its click to the menu
 * controller. The start step fixes that place before anything reads it, then sets the completion
 * mark and the lock state. Place 0 follows its own rules, and its airfield comes from the stored
 * map.
 */
#include "game/menu/flow/MissionCard.h"

#include <optional>

#include "engine/core/TextFormat.h"
#include "engine/scene/Engine.h"
#include "game/menu/VXToggle.h"
#include "game/menu/flow/MenuScrollsController.h"
#include "game/shell/StoredKeys.h"

namespace {

void show(const eng::Ref<eng::GameObject>& object, bool shown) {
  if (eng::GameObject* go = object.get()) go->setActive(shown);
}

}  // namespace

void MissionCard::start() {
  index = transform().siblingIndex();
  eng::Settings& store = eng::settings();
  // Free flight counts as completed from the first menu visit on.
  store.setInt(StoredKeys::missionCompleted(1), 1);
  store.save();
  const bool completed = store.getInt(StoredKeys::missionCompleted(static_cast<int>(missionID)), 0) == 1;
  // The first card never shows the mark, even when its mission is stored as completed.
  show(missionCompleted, index != 0 && completed);
  missionUnlocked = true;
  UpdateMission();
}

void MissionCard::OnMissionClicked() {
  std::string title = missionName ? missionName->text() : std::string();
  for (char& c : title)
    if (c == '\n') c = ' ';
  if (MenuScrollsController* controller = scrollsController.get())
    controller->OnMissionSelected(title, airfield, static_cast<int>(missionID));
}

void MissionCard::UpdateMission() {
  show(locked, !missionUnlocked);
  show(levelConnection, missionUnlocked);
  show(level, missionUnlocked);
  // Has to follow the general lines above, which would show these again: place 0 ends with neither
  // object, place 1 with level only, place 2 with both.
  if (index == 0) show(level, false);
  if (index == 0 || index == 1) show(levelConnection, false);
  if (eng::Button* b = button.get()) b->setInteractable(missionUnlocked);
  if (VXToggle* toggle = myToggle.get()) toggle->setEnabled(missionUnlocked);
  if (eng::EventTrigger* trigger = eventTrigger.get()) trigger->setEnabled(missionUnlocked);
}

void MissionCard::UpdateMissionLocation() {
  if (index != 0) return;
  eng::Settings& store = eng::settings();
  const std::string stored = store.getString(StoredKeys::kMapSelected, "");
  const std::string country = MenuScrollsController::MapCountry(stored);
  if (!country.empty()) {
    // A country was found, so the parse cannot fail here. "scene_map_2" becomes "SCENE_MAP_2", the
    // member's own spelling.
    airfield = eng::text::enumName(*eng::text::enumParse<VX_STATICS::SCENES>(stored, true));
  } else {
    airfield = MenuScrollsController::kDefaultMap;
    store.setString(StoredKeys::kMapSelected, airfield);
    store.save();
  }
  if (eng::Text* label = locationAirfield.get())
    label->setText(country.empty() ? MenuScrollsController::MapCountry(airfield) : country);
}

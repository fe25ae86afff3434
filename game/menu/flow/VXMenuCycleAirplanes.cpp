/*
 * Steps through a list of aircraft keys on a timer and clicks the menu buttons that carry the
 * present key as their object name. start gathers the buttons under the MenuScrollsController and
 * makes the first change itself; update makes the later ones through the same changeAirplane. With
 * no buttons gathered, a change only moves the index on.
 */
#include "game/menu/flow/VXMenuCycleAirplanes.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/menu/flow/MenuAircraftButton.h"
#include "game/menu/flow/MenuScrollsController.h"
#include "game/menu/flow/RotateAround.h"

std::vector<std::string> VXMenuCycleAirplanes::defaultAirplanes() {
  return {"plane300s",       "mccap580",      "yak55",          "avistar",        "bigstick",
          "concordev",       "a380",          "stearman5cylv",  "u32pitts3d",     "mistral",
          "skysurferflaps",  "f20tigershark", "f86sabre",       "f100",           "f22",
          "f14",             "a10gws",        "su37terminator", "plane701f",      "hurricane",
          "a6zero",          "p51mustang",    "spitfire",       "canadianharvard", "b52stratofortress",
          "dh88comet",       "hu16b",         "b26marauder",    "dhc2beaver25e",  "estarter",
          "katanagiant",     "twist3d40",     "twinjet",        "flyzone",        "edge540pirtek"};
}

void VXMenuCycleAirplanes::start() {
  MenuScrollsController* controller = eng::findObjectOfType<MenuScrollsController>();
  if (!controller) {
    eng::log::error("[VXMenuCycleAirplanes] no MenuScrollsController in the scene");
    return;
  }
  lstButtons.clear();
  for (MenuAircraftButton* button : controller->getComponentsInChildren<MenuAircraftButton>(true))
    lstButtons.emplace_back(button);
  eng::Transform& own = controller->transform();
  if (own.childCount() > 0) own.child(0).gameObject().setActive(false);
  changeAirplane();
}

void VXMenuCycleAirplanes::update() {
  const float dt = eng::Time::deltaTime();
  timeStart += dt;
  if (timeStart <= kStartDelay) return;
  timeChange += dt;
  if (timeChange <= kChangePeriod) return;
  if (RotateAround* orbit = eng::findObjectOfType<RotateAround>()) orbit->speed = kSlowOrbitSpeed;
  // Back to zero rather than less one period, so the overshoot is dropped: with frames of 0.4 s
  // the change comes at 1.2 s, and the next one again 1.2 s later.
  timeChange = 0;
  changeAirplane();
}

void VXMenuCycleAirplanes::changeAirplane() {
  if (airplanes.empty()) return;
  // Both index and the list are public and may have been changed between calls, so the position is
  // checked before use.
  if (index < 0 || index >= static_cast<int>(airplanes.size())) index = 0;
  const std::string key = airplanes[static_cast<std::size_t>(index)];
  // Moved on before the clicks, and wrapped: with the 35 default keys, 34 is followed by 0.
  index = (index + 1) % static_cast<int>(airplanes.size());
  // A click may rebuild the preview; the list is copied so that it cannot change under the loop.
  const std::vector<eng::Ref<MenuAircraftButton>> buttons = lstButtons;
  for (const auto& ref : buttons)
    if (MenuAircraftButton* button = ref.get(); button && button->gameObject().name() == key) button->OnButtonClick();
}

/*
 * Runs a map session in a fixed order: start settles the scene, aircraft and mission, loads the
 * aircraft, then hands over to the intro or straight to startAirplane. The intro only postpones
 * the flight, since Skip and the camera button end in the same startAirplane, where flightStarted
 * lets the first call through. Aircraft and mission layouts are resources found by name, so stored
 * keys and enum member names must match resource names. Camera work is delegated to the
 * VXCameraManager found in the scene, and is skipped when there is none.
 */
#include "game/session/VXGameManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "game/session/VXCameraManager.h"
#include "game/session/VXManouverCheck.h"
#include "game/shell/StoredKeys.h"
#include "game/shell/VXUIGameCanvasInterface.h"
#include "game/shell/VXUIWindConfigInterface.h"

namespace {

using SCENES = VX_STATICS::SCENES;
using MISSION = VX_STATICS::MISSION;

// Tells start whether the player came from another map or the same one again, in which case the
// intro is not shown.
bool isMapScene(SCENES scene) {
  switch (scene) {
    case SCENES::SCENE_MAP_1:
    case SCENES::SCENE_MAP_2:
    case SCENES::SCENE_MAP_3:
    case SCENES::SCENE_MAP_4:
    case SCENES::SCENE_MAP_TEST:
      return true;
    default:
      return false;
  }
}

// The entry of the scene history before the present scene; NONE when there is none.
SCENES previousScene() {
  // The last entry stands for the present scene, so a history of two yields its first entry and a
  // history of one yields NONE.
  const auto& history = VX_STATICS::lstScenes;
  return history.size() > 1 ? history[history.size() - 2] : SCENES::NONE;
}

// The stored mission, or `fallback` when the store holds a number that names no mission.
MISSION storedMission(MISSION fallback) {
  const int stored = eng::settings().getInt(StoredKeys::kMissionSelected, static_cast<int>(fallback));
  // The number is compared with the real enum members before it becomes a MISSION, so a stale or
  // foreign value cannot reach the layout lookup.
  for (MISSION m : eng::text::enumValues<MISSION>())
    if (static_cast<int>(m) == stored) return m;
  eng::log::warning("[VXGameManager|start] stored mission " + std::to_string(stored) + " is none; using " +
                    eng::text::enumName(fallback));
  return fallback;
}

// The stored aircraft key, or `fallback` when no aircraft model bears it (a warning then, when `warn`).
std::string storedAircraft(const std::string& key, const std::string& fallback, bool warn) {
  const std::string stored = eng::settings().getString(key, fallback);
  // The fallback is returned without a resource check; if it has no model either, loadAircraft
  // logs the error.
  if (stored == fallback || eng::resources().hasPrefab("Aircrafts/" + stored)) return stored;
  if (warn)
    eng::log::warning("[VXGameManager|start] no aircraft model for the stored key \"" + stored + "\"; using \"" +
                      fallback + "\"");
  return fallback;
}

}  // namespace

void VXGameManager::start() {
  VX_STATICS::checkGameVirgin();
  // Needed before chooseAircraftAndMission, which decides by presentScene whether the menu's
  // stored choices apply.
  presentScene = VX_STATICS::getPresentScene();
  const bool direct = chooseAircraftAndMission();
  // The test map ignores any chosen mission: NONE is turned into free flight by the next call,
  // which also overwrites the stored selection.
  if (presentScene == SCENES::SCENE_MAP_TEST) missionToLoad = MISSION::NONE;
  Check_NONE_Mission();
  loadAircraft();
  initWindConfig();
  if (direct || isMapScene(previousScene()))
    startAirplane();
  else
    startOverviewCamera();
}

bool VXGameManager::chooseAircraftAndMission() {
  // planeToLoad is both the fallback read by chosenAircraft and the place its result goes, so the
  // scene's own key is replaced here.
  planeToLoad = chosenAircraft(true);
  if (VX_STATICS::IS_TUTORIAL) {
    missionToLoad = storedMission(MISSION::VXMission_Tutorial);
    return true;
  }
  if (VX_STATICS::checkIfGameSceneCameFromMenu(presentScene)) {
    missionToLoad = storedMission(missionToLoad);
    return false;
  }
  return true;
}

std::string VXGameManager::aircraftToLoad() const { return chosenAircraft(false); }

// The tutorial wins over everything, then the scene's own key applies unless the menu was visited.
// The menu's choice takes two lookups: the last family used, then the last aircraft stored for
// that family.
std::string VXGameManager::chosenAircraft(bool warn) const {
  if (VX_STATICS::IS_TUTORIAL) return kTutorialAircraft;
  if (!VX_STATICS::checkIfGameSceneCameFromMenu(presentScene)) return planeToLoad;
  const std::string family = eng::settings().getString(StoredKeys::kLastFamily, "PACKTRAINER");
  return storedAircraft(StoredKeys::lastAircraft(family), planeToLoad, warn);
}

// Called again before the intro and the flight; once a mission is set, those calls cost nothing
// and write nothing.
void VXGameManager::Check_NONE_Mission() {
  if (missionToLoad != MISSION::NONE) return;
  missionToLoad = MISSION::VXMission_FREE_FLIGHT;
  eng::settings().setInt(StoredKeys::kMissionSelected, static_cast<int>(MISSION::VXMission_FREE_FLIGHT));
  eng::settings().save();
}

void VXGameManager::loadAircraft() {
  // Clears an aircraft already in the scene, so that the search by type in startAirplane finds the
  // new one.
  if (VXAeromodelo* old = eng::findObjectOfType<VXAeromodelo>()) eng::destroy(&old->gameObject());
  aeromodelo = nullptr;
  eng::GameObject* copy = VX_STATICS::instantiateAtZero("Aircrafts/" + planeToLoad);
  if (!copy) {
    eng::log::error("[VXGameManager|loadAircraft] No aircraft model \"Aircrafts/" + planeToLoad + "\".");
    return;
  }
  copy->setName(planeToLoad);
  VXAeromodelo* plane = copy->getComponent<VXAeromodelo>();
  if (!plane) {
    eng::log::error("[VXGameManager|loadAircraft] The model \"" + planeToLoad + "\" carries no VXAeromodelo.");
    return;
  }
  // Set before the aircraft's own start, which is where its flight begins and the checker is attached.
  plane->attachManouverCheck = [](VXAeromodelo& aircraft) { VXManouverCheck::attachTo(aircraft); };
  aeromodelo = plane;
  plane->initializeAircraft();
}

void VXGameManager::initWindConfig() {
  auto* canvas = eng::findObjectOfType<VXUIGameCanvasInterface>();
  if (!canvas) return;
  if (auto* wind = canvas->gameObject().getComponentInChildren<VXUIWindConfigInterface>(true)) wind->initWindConfig();
}

// One flag drives both lists in opposite directions, so an object belongs in just one of them;
// empty references are skipped.
void VXGameManager::switchOverviewObjects(bool flying) {
  for (auto& object : overviewToHide)
    if (object) object->setActive(flying);
  for (auto& object : overviewToShow)
    if (object) object->setActive(!flying);
}

void VXGameManager::startOverviewCamera() {
  introShown_ = true;
  // The aircraft stays disabled until startAirplane enables it, so it must already be loaded when
  // the intro begins.
  if (aeromodelo) aeromodelo->setEnabled(false);
  VX_STATICS::instantiateAtZero(kFadeOutCanvas);
  if (auto* cameras = eng::findObjectOfType<VXCameraManager>()) cameras->configMainCamera(cameras->overviewCamera.get());
  switchOverviewObjects(false);
  Check_NONE_Mission();
}

void VXGameManager::onSkipPressed() {
  // Tested before the fade canvas is made, so a late press puts no fade over a running flight and
  // logs no warning.
  if (flightStarted) return;
  VX_STATICS::instantiateAtZero(kFadeOutCanvas);
  startAirplane();
}

void VXGameManager::startAirplane() {
  // A second layout would run a second mission over the first.
  if (flightStarted) {
    eng::log::warning("[VXGameManager|startAirplane] The flight has already started; nothing is placed again.");
    return;
  }
  flightStarted = true;
  // Covers a session start that left no aircraft reference; without any aircraft the mission and
  // cameras still start.
  if (!aeromodelo) aeromodelo = eng::findObjectOfType<VXAeromodelo>(true);
  if (aeromodelo) aeromodelo->setEnabled(true);
  switchOverviewObjects(true);
  if (presentScene == SCENES::SCENE_MAP_TEST)
    if (auto* canvas = eng::findObjectOfType<VXUIGameCanvasInterface>(true); canvas && canvas->painelCalibrationCanvas)
      canvas->painelCalibrationCanvas->setActive(true);
  Check_NONE_Mission();
  // The layout resource bears the enum member's name, for example VXMission_FREE_FLIGHT, so
  // renaming a member means renaming its resource.
  const std::string layout = eng::text::enumName(missionToLoad);
  if (VX_STATICS::instantiateAtZero(layout)) eng::log::info("Mission started: " + layout);
  // Comes last, so the aircraft is enabled and the mission placed before the first game camera
  // initialises.
  if (auto* cameras = eng::findObjectOfType<VXCameraManager>()) cameras->beginCameraGame();
}

void VXGameManager::startFinishGameCamera() {
  if (auto* cameras = eng::findObjectOfType<VXCameraManager>()) cameras->beginFinishGameCamera();
}

void VXGameManager::reloadAircraft() {
  if (aeromodelo) eng::destroy(&aeromodelo->gameObject());
  // Emptied at once, so aeromodelo is null for the whole wait until loadAircraft sets it again.
  aeromodelo = nullptr;
  startCoroutine(reloadAfterSomeTime());
}

eng::Routine VXGameManager::reloadAfterSomeTime() {
  co_await eng::seconds(kReloadSeconds);
  loadAircraft();
  // The active mode is initialised again now that the aircraft is a new object. Calling
  // configMainCamera directly keeps the same mode and index, without the close step or label
  // update of SetActiveCamera.
  if (auto* cameras = eng::findObjectOfType<VXCameraManager>()) cameras->configMainCamera(cameras->activeCamera.get());
}

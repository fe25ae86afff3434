#pragma once
// The map scene's session driver. Once, before the scene's first frame, it chooses the aircraft and
// the mission (the tutorial's, the menu's stored choice or the scene's own), places the aircraft at the
// origin named by its key, and either opens with the fly-by intro (entered through the menu, not from a
// map) or starts the flight at once: aircraft enabled, mission layout placed, game cameras running.
// On the test map a crashed aircraft is loaded again 1 s later.
//
// The flight starts once per session: whichever of the session start, Skip and the camera button
// comes first places the mission layout, and a later call is logged and changes nothing. The log
// names the mission as it starts ("Mission started: " and the MISSION member name).

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/GameObject.h"
#include "game/aircraft/VXAeromodelo.h"
#include "game/shell/VXGameManagerInterface.h"
#include "game/shell/VXLoadSceneAsync.h"
#include "game/shell/VX_STATICS.h"

class VXGameManager : public VXGameManagerInterface {
 public:
  static constexpr const char* kTutorialAircraft = "votec351";
  static constexpr const char* kFadeOutCanvas = "Canvas_FADE_OUT";
  static constexpr float kReloadSeconds = 1;  // game time between a test-map crash and the new aircraft

  std::string planeToLoad = "votec351";                    // scene data: the map's own aircraft key
  VX_STATICS::MISSION missionToLoad = VX_STATICS::MISSION::VXMission_FREE_FLIGHT;  // scene data
  eng::Ref<VXLoadSceneAsync> sceneLoaderAsync;             // scene data, unread
  std::vector<eng::Ref<eng::GameObject>> overviewToHide;   // off during the intro, on in flight
  std::vector<eng::Ref<eng::GameObject>> overviewToShow;   // on during the intro, off in flight
  eng::Ref<VXAeromodelo> aeromodelo;
  VX_STATICS::SCENES presentScene = VX_STATICS::SCENES::NONE;
  bool flightStarted = false;  // startAirplane has placed the mission layout

  void start() override;

  void startOverviewCamera() override;
  void startFinishGameCamera() override;
  // Once per session; see above.
  void startAirplane() override;
  void reloadAircraft() override;

  // The intro overlay's Skip button; after the flight has started it does nothing.
  void onSkipPressed();
  // The fly-by is playing: the intro began and the flight has not started.
  bool inIntro() const { return introShown_ && !flightStarted; }

  // The key of the aircraft the session start will load, read from the same choices and changing
  // nothing: before the start (while the map still loads) it tells what to make ready for it.
  std::string aircraftToLoad() const;

  void loadAircraft();
  // A mission NONE becomes free flight, and that choice is stored and saved at once.
  void Check_NONE_Mission();

 private:
  // True when the flight starts at once (tutorial, or the menu was never visited).
  bool chooseAircraftAndMission();
  // The tutorial's aircraft, the menu's stored one or the scene's own; `warn` logs a stored key that
  // names no model.
  std::string chosenAircraft(bool warn) const;
  void initWindConfig();
  void switchOverviewObjects(bool flying);
  eng::Routine reloadAfterSomeTime();

  bool introShown_ = false;
};

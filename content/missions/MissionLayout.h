#pragma once
// One mission layout as data/missions/<file>.json describes it: the descriptor, the runner's
// overrides, the collectible targets and the chain of steps. Steps follow one another in file order
// unless a step names its "next" by id (or null for the last). See data/missions/README.md.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector3.h"
#include "game/session/VXCharacterConfig.h"
#include "game/shell/VX_STATICS.h"

namespace content {

struct MissionTargetSpec {
  VX_STATICS::MISSION_TRIGGER kind = VX_STATICS::MISSION_TRIGGER::BALLON;
  eng::Vector3 position;  // world units, layout frame (the layout sits at the origin)
  eng::Vector3 rotation;  // Euler degrees
};

struct MissionStepSpec {
  enum class Kind {
    FreeFlight,
    InstantiatePrefab,
    Timer,
    TimerCheckFinish,
    CheckCheckpoint,
    SpawnObjectAt,
    CheckAirplaneMovement,
    ConfigureHUD,
    Chat,
  };

  std::string id;  // unique in the layout; "step<N>" (from 1) when the file gives none
  Kind kind = Kind::FreeFlight;
  std::optional<std::string> next;  // unset: the following step; empty string: none
  std::string prefab;               // template to place (InstantiatePrefab, Timer, SpawnObjectAt)
  eng::Vector3 position;            // where the placed template or marker goes
  eng::Vector3 rotation;
  int qtde = 1;                     // CheckCheckpoint
  int qtdeCheckpoints = 0;          // ConfigureHUD
  ManeuverType targetManeuver = ManeuverType::None;
  VXCharacterConfig::CHARACTER character = VXCharacterConfig::CHARACTER::AviatorAlex;  // Chat
  std::string text;
  bool waitForPlayerToContinue = true;
};

struct MissionLayout {
  MISSION mission = MISSION::NONE;  // names the layout
  std::string missionName;
  std::string description;
  int menuIndex = 0;
  VX_STATICS::MISSION_CATEGORY_TYPE category = VX_STATICS::MISSION_CATEGORY_TYPE::NONE;
  SCENES scenary = SCENES::NONE;
  std::optional<float> timeToStart;    // seconds of game time; unset: the runner's default
  std::optional<std::string> executeFirst;  // a step id; unset: the first step
  std::optional<float> timeTrial;           // seconds on the time-trial clock; unset: no clock
  std::vector<MissionTargetSpec> targets;
  std::vector<MissionStepSpec> steps;

  // The layout in `json`; nullopt with one error logged naming `source` and the first problem.
  static std::optional<MissionLayout> parse(std::string_view json, std::string_view source);
  // Index of the step with that id, or -1.
  int indexOf(std::string_view id) const;
};

}  // namespace content

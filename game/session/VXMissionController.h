#pragma once
// The mission runner on a layout's root. timeToStart seconds of game time after its first frame it
// collects the step components under it, hides their objects and runs the chain from executeFirst (or
// the first collected step) one step at a time, with a breath of kBreathSeconds between two steps.
// After the last step's breath it stays in END; so does a chain without a first step (logged). A
// crash deactivates this object, which freezes the chain where it stands. The log names every step
// as it begins ("Mission step: " and the step object's name).

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "game/session/VXMissionStep.h"
#include "game/shell/VXMissionControllerInterface.h"

class VXMissionController : public VXMissionControllerInterface {
 public:
  enum class MISSION_STATE : std::int32_t {
    WAITING = 0,
    BREATH = 1,
    END = 2,
  };

  static constexpr float kBreathSeconds = 0.25f;  // game time, exclusive
  static constexpr const char* kFailedCanvas = "CANVAS_MISSION_FAILED";

  eng::Ref<VXMissionStep> executeFirst;  // empty: the first collected step
  std::vector<eng::Ref<VXMissionStep>> lstSteps;
  bool started = false;
  eng::Ref<VXMissionStep> step;
  MISSION_STATE missionState = MISSION_STATE::WAITING;
  float timeToStart = 5;  // seconds of game time
  float time = 0;         // breath timer, seconds of game time

  void start() override;
  void update() override;

  // Begins the chain; scheduled by name timeToStart seconds after the first frame.
  void startAfterDelay();
  void beginStep(VXMissionStep& step);
  // Places the failure screen and stops the mission.
  void failMission();

  std::string typeName() const override { return "VXMissionController"; }
};

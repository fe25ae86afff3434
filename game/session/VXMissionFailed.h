#pragma once
// The mission-failed screen "CANVAS_MISSION_FAILED", placed by the aircraft some seconds after a crash.
// It stops game time, switches to the finish camera and silences the aircraft, then in real time fades
// in its stripe (1 s), waits kPauseSeconds and fades in the bonus panel with the buttons (1 s). The log
// names the failure as the screen appears ("Mission failed: " the mission's name and the reason in
// parentheses).

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/CanvasGroup.h"

class VXMissionFailed : public eng::Behaviour {
 public:
  enum class ANIMATION : std::int32_t {
    STEP_0 = 0,
    STEP_1 = 1,
    STEP_2 = 2,
    STEP_3 = 3,
    STEP_4 = 4,
    STEP_FINISH = 999,
  };

  static constexpr float kPauseSeconds = 1.5f;  // real time, exclusive

  eng::Ref<eng::CanvasGroup> stripe;
  eng::Ref<eng::CanvasGroup> painelBonus;
  ANIMATION myAnimation = ANIMATION::STEP_0;
  float time = 0;  // seconds of real time in the present animation step
  std::string reason = "crash";  // why the mission failed, for the log; a crash unless the placer says

  void awake() override;
  void start() override;
  void update() override;

  // Bound to the screen's buttons.
  void onRestartPressed();
  void onMainMenuPressed();

  std::string typeName() const override { return "VXMissionFailed"; }
};

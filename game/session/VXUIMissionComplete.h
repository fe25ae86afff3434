#pragma once
// The mission-complete screen, placed by the mission's last step. It stops game time, switches to
// the finish camera and silences the aircraft, fades in its stripe and then its bonus panel (1 s each,
// real time), and after kMoveToMenuSeconds of real time records the completion of the mission stored
// in "MISSION_SELECTED" and returns to the menu. The log names the mission as the screen appears
// ("Mission complete: " and its name).

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/CanvasGroup.h"

class VXUIMissionComplete : public eng::Behaviour {
 public:
  enum class ANIMATION : std::int32_t {
    STEP_0 = 0,
    STEP_1 = 1,
    STEP_2 = 2,
    STEP_3 = 3,
    STEP_4 = 4,
    STEP_FINISH = 999,
  };

  static constexpr float kMoveToMenuSeconds = 20;  // real time, exclusive

  eng::Ref<eng::CanvasGroup> stripe;
  eng::Ref<eng::CanvasGroup> painelBonus;
  float time = 0;            // real seconds in the present animation step
  float timeMoveToMenu = 0;  // real seconds since the screen appeared
  ANIMATION animation = ANIMATION::STEP_0;

  void start() override;
  void update() override;

  // Records the completion, saves the store, restores time and changes to the menu; only the first
  // call does anything, so a button press and the timer cannot ask for the menu twice.
  void missionCompleteDone();

  std::string typeName() const override { return "VXUIMissionComplete"; }

 private:
  bool done_ = false;
};

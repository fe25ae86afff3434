#pragma once
// The tip pointing at the camera switch: shown on the first four session starts (counted in the
// stored "cCount"), it fades out over 5 s from 4 s after the start.

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/CanvasGroup.h"

class VXUITipChangeCamera : public eng::Behaviour {
 public:
  static constexpr int kShownStarts = 4;          // starts that find "cCount" at 0..3
  static constexpr float kHoldSeconds = 4;        // game time at full alpha
  static constexpr float kFadePerSecond = 0.2f;   // alpha lost per second after the hold

  eng::Ref<eng::CanvasGroup> canvasGroup;
  float timer = 0;  // seconds of game time since the start

  void start() override;
  void update() override;
};

#pragma once
// Blinks an object in scaled game time: shown for 1 s, hidden for 0.5 s, from the game's start. It
// freezes while time is stopped.

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

class BlinkObject : public eng::Behaviour {
 public:
  static constexpr double kPeriod = 1.5;  // seconds of game time
  static constexpr double kShown = 1.0;   // seconds shown at the start of each period

  eng::Ref<eng::GameObject> target;  // optional

  void update() override;

  // Whether the target shows at that game time (seconds).
  static bool shownAt(double gameTime);
};

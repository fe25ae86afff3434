#pragma once
// The name of a maneuver just flown, written in the sky where it was flown. It is sized once by its
// distance from the main camera, turns its text toward that camera every frame and removes itself
// kLifeSeconds after its first frame.

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"
#include "game/shell/VX_STATICS.h"

class VXUIManouver : public eng::Behaviour {
 public:
  static constexpr float kLifeSeconds = 5;         // game time
  static constexpr float kFullSizeDistance = 200;  // world units; nearer labels shrink in proportion
  static constexpr float kFullScale = 0.1f;

  VX_STATICS::ManeuverType maneuverType = VX_STATICS::ManeuverType::None;
  eng::Ref<eng::Text> manouverName;  // rich text

  void start() override;
  void update() override;

  // The uniform scale of a label seen from `distance` world units.
  static float scaleAt(float distance);
};

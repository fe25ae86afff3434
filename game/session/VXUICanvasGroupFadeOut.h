#pragma once
// Fades its canvas group out at `speed` alpha per second of game time, then removes the group's
// object.

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/CanvasGroup.h"

class VXUICanvasGroupFadeOut : public eng::Behaviour {
 public:
  float speed = 1;  // alpha per second
  eng::Ref<eng::CanvasGroup> canvasGroup;

  // Takes the object's canvas group when the scene gives none.
  void start() override;
  void update() override;

  std::string typeName() const override { return "VXUICanvasGroupFadeOut"; }
};

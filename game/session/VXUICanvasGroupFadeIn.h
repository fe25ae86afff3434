#pragma once
// Fades its canvas group in over `time` seconds of game time, then removes the group's object.

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/CanvasGroup.h"

class VXUICanvasGroupFadeIn : public eng::Behaviour {
 public:
  float time = 1;  // seconds; 0 or less shows the group at once
  eng::Ref<eng::CanvasGroup> canvasGroup;
  float timer = 0;

  // Takes the object's canvas group when the scene gives none and hides it.
  void awake() override;
  void update() override;

  std::string typeName() const override { return "VXUICanvasGroupFadeIn"; }
};

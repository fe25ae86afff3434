#pragma once
// Shows the FPSCounter on the same object in decimal, every frame.

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"
#include "game/session/FPSCounter.h"

class FPSDisplay : public eng::Behaviour {
 public:
  eng::Ref<eng::Text> fpsLabel;
  eng::Ref<FPSCounter> fpsCounter;

  void start() override;
  void update() override;
};

#pragma once
// The mission countdown: from timer seconds (kFullSeconds by default) down to 0 in game time, showing
// the whole seconds left (truncated) and a fill of timer / kFullSeconds; finished once it is used up.

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class VXUIMissionTimer : public eng::Behaviour {
 public:
  static constexpr float kFullSeconds = 30;

  eng::Ref<eng::Image> imageTimer;
  eng::Ref<eng::Text> textTimer;
  float timer = kFullSeconds;  // seconds of game time left
  bool finished = false;

  void update() override;

  std::string typeName() const override { return "VXUIMissionTimer"; }
};

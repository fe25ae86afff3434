#pragma once
// An airliner passing once: one of its clips chosen at random, driven by this component from a random
// point in the clip's first 40 % to its end at `speed` times real speed; then the player is disabled.

#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Animation.h"
#include "engine/scene/Behaviour.h"

class VX737Animation : public eng::Behaviour {
 public:
  static constexpr float kMaxStartPercent = 0.4f;

  eng::Ref<eng::Animation> anim;
  std::string animationName;
  float percent = 0;  // position in the clip, 0..1
  float speed = 1;
  bool started = false;

  void start() override;
  void update() override;
};

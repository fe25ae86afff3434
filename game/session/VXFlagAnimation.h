#pragma once
// A flag that plays its clip from the middle, so flags side by side do not wave in step.

#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Animation.h"
#include "engine/scene/Behaviour.h"

class VXFlagAnimation : public eng::Behaviour {
 public:
  eng::Ref<eng::Animation> anim;  // the one on this object when not set
  std::string clipName;
  float speed = 1;

  void start() override;
};

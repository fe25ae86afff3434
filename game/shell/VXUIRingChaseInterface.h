#pragma once
// The HUD counter of collected checkpoints; the mission step sets sufix to "/" and the checkpoint
// count.

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"

class VXUIRingChaseInterface : public eng::Behaviour {
 public:
  eng::Ref<eng::Text> textCheckpoints;
  std::string sufix;
};

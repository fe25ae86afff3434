#pragma once
// The HUD counter of popped balloons; the mission step sets sufix to "/" and the balloon count.

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"

class VXUIBallonPopInterface : public eng::Behaviour {
 public:
  eng::Ref<eng::Text> textQtde;
  std::string sufix;
};

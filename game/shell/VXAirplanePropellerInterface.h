#pragma once
// The propeller data of an aircraft: the still and the motion-blurred propeller models and their spin
// axes. The flight model's propeller subclasses it; the aircraft base class reads it for the menu
// showcase and when it strips an aircraft into a display model.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

class VXAirplanePropellerInterface : public eng::Behaviour {
 public:
  std::vector<eng::Ref<eng::GameObject>> primaryPropeller;
  std::vector<eng::Ref<eng::GameObject>> blurredPropeller;
  eng::Vector3 rotationAxis{0, 0, 1};
  eng::Vector3 rotationAxisBlurred{0, 0, 1};
};

#pragma once
// The mission runner as the aircraft reaches it: a crash deactivates the runner's object, which freezes
// the mission's chain of steps where it stands.

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"

class VXAeromodeloInterface;

class VXMissionControllerInterface : public eng::Behaviour {
 public:
  eng::Ref<VXAeromodeloInterface> aeromodelo;
};

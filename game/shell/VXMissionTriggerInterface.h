#pragma once
// A collectible mission target (balloon, gate or arc) as the aircraft reaches it: the aircraft calls
// killMe when one of its colliders enters a trigger collider carrying this component on its own object
// or on a parent.

#include "engine/scene/Behaviour.h"

class VXMissionTriggerInterface : public eng::Behaviour {
 public:
  // Collects the target; a second call does nothing.
  virtual void killMe() {}
};

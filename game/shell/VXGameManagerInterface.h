#pragma once
// The session driver as the aircraft, the mission steps and the end screens call it.

#include "engine/scene/Behaviour.h"

class VXGameManagerInterface : public eng::Behaviour {
 public:
  // The fly-by intro.
  virtual void startOverviewCamera() = 0;
  // The end-of-mission camera.
  virtual void startFinishGameCamera() = 0;
  // Hands control to the aircraft and starts the mission.
  virtual void startAirplane() = 0;
  // Replaces a crashed aircraft (test map).
  virtual void reloadAircraft() = 0;
};

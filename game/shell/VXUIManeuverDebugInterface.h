#pragma once
// The HUD readout of the maneuver the present aerobatics step asks for.

#include <string>

#include "engine/scene/Behaviour.h"
#include "game/shell/VX_STATICS.h"

class VXUIManeuverDebugInterface : public eng::Behaviour {
 public:
  std::string sufix;

  virtual void changeManeuver(VX_STATICS::ManeuverType targetManeuver) { (void)targetManeuver; }
};

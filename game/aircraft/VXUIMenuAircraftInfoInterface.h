#pragma once
// The menu's aircraft info panel, found by the aircraft when it becomes a display model.

#include "engine/scene/Behaviour.h"

class VXAeromodeloInterface;

class VXUIMenuAircraftInfoInterface : public eng::Behaviour {
 public:
  virtual void updateAircraftInfo(VXAeromodeloInterface& aeromodelo) = 0;
};

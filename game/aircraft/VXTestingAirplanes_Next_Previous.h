#pragma once
// A marker an aircraft model may carry from its authoring; it has no fields and does nothing in the
// game.

#include <string>

#include "engine/scene/Behaviour.h"

class VXTestingAirplanes_Next_Previous : public eng::Behaviour {
 public:
  std::string typeName() const override { return "VXTestingAirplanes_Next_Previous"; }
};

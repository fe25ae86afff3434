#pragma once
// Applies the player's stored custom paint to the aircraft it sits on.

#include "engine/scene/Behaviour.h"

class VXCustomizationOnAirplaneInterface : public eng::Behaviour {
 public:
  virtual void setCustomization() {}
};

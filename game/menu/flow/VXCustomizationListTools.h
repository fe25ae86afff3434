#pragma once
// Marks the list of paint tools in the customization scene; it does nothing.

#include "engine/scene/Behaviour.h"

class VXCustomizationListTools : public eng::Behaviour {
 public:
  void start() override {}
  void update() override {}
};

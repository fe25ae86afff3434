#pragma once
// Marks a menu scene prepared for screenshots and videos of the fleet. It has no behaviour in the
// phone game; it only lets capture set-ups be found by type.

#include <string>

#include "engine/scene/Behaviour.h"

class VXScreenshotAndVideo : public eng::Behaviour {
 public:
  std::string typeName() const override { return "VXScreenshotAndVideo"; }
};

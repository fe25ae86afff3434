#pragma once
// Spins its object at a constant rate about its own axes.

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"

class VXRotateTransform : public eng::Behaviour {
 public:
  // Degrees per second of game time about the object's own x, y and z axes.
  eng::Vector3 axis;

  void update() override;
};

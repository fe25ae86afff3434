#pragma once
// The HUD minimap's list of mission targets.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

class VXUIMissionMinimapInterface : public eng::Behaviour {
 public:
  virtual void addTarget(eng::Transform& target) { (void)target; }
  virtual void removeTarget(eng::Transform& targetTransform) { (void)targetTransform; }
};

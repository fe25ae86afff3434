#pragma once
// Turns its object about a target point: pitch about the world X axis, then yaw about Y (degrees),
// at `distance` world units, looking at the target. Placed in lateUpdate and by place().

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace sdk::painting {

class OrbitCamera : public eng::Behaviour {
 public:
  eng::Ref<eng::Transform> target;  // the world origin when empty
  eng::Vector3 targetOffset;       // world units, added to the target's position
  float pitch = 20.0f;             // degrees, clamped to minPitch..maxPitch
  float yaw = 0.0f;                // degrees
  float distance = 5.0f;           // world units
  float minPitch = -89.0f;
  float maxPitch = 89.0f;

  void place();
  void lateUpdate() override { place(); }
};

}  // namespace sdk::painting

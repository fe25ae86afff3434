/*
 * Position and rotation come from the same turn, so the view axis runs through the centre.
 */
#include "sdk/painting/OrbitCamera.h"

#include <algorithm>

#include "engine/core/Quaternion.h"

namespace sdk::painting {

void OrbitCamera::place() {
  pitch = std::clamp(pitch, minPitch, maxPitch);
  const eng::Vector3 centre = (target ? target->position() : eng::Vector3()) + targetOffset;
  const eng::Quaternion turn = eng::Quaternion::euler(pitch, yaw, 0.0f);
  // With pitch and yaw 0 this is `distance` behind the centre on Z.
  transform().setPosition(centre + turn * eng::Vector3(0.0f, 0.0f, -distance));
  transform().setRotation(turn);
}

}  // namespace sdk::painting

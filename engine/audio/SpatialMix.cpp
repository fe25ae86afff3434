/*
 * Works out, in the listener's own frame, how loud a source is, where it sounds from and how fast
 * it moves. World offsets and velocities are turned by the inverse listener rotation, then
 * weighted by the spatial blend.
 */
#include "engine/audio/SpatialMix.h"

#include "engine/core/Math.h"

namespace eng {

float SpatialMix::rolloff(AudioRolloffMode mode, float minDistance, float maxDistance, float distance) {
  if (distance <= minDistance) return 1;
  if (mode == AudioRolloffMode::Linear) {
    if (distance >= maxDistance || maxDistance <= minDistance) return 0;
    // With distances 1 and 5, a source at 2 gives 1 - 1/4 = 0.75.
    return 1 - (distance - minDistance) / (maxDistance - minDistance);
  }
  if (minDistance <= 0) return 0;
  // With distances 1 and 500, a source at 4 gives 0.25; past 500 the factor stays at 1/500.
  return minDistance / math::min(distance, math::max(maxDistance, minDistance));
}

SpatialMix SpatialMix::compute(const Settings& s, const Vector3& sourcePosition, const Vector3& sourceVelocity,
                               const Listener& listener) {
  const Quaternion toListener = listener.rotation.inverse();
  const Vector3 offset = toListener * (sourcePosition - listener.position);
  const float distance = offset.magnitude();
  const float blend = math::clamp01(s.spatialBlend);

  SpatialMix mix;
  mix.attenuation = math::lerp(1.0f, rolloff(s.rolloffMode, s.minDistance, s.maxDistance, distance), blend);
  mix.position = Vector3::lerpUnclamped(Vector3(0, 0, distance), offset, blend);
  mix.velocity = toListener * (sourceVelocity - listener.velocity) * (math::clamp(s.dopplerLevel, 0.0f, 5.0f) * blend);
  return mix;
}

}  // namespace eng

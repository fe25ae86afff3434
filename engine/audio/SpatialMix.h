#pragma once
// The arithmetic that places one sounding voice relative to the listener: distance attenuation,
// the 2D/3D blend and the doppler-scaled velocity. Backends receive its results; nothing here knows
// a device.
//
// Frames: inputs are world positions and velocities (world units, units per second of real time).
// Outputs are in the listener's own frame: x right, y up, z forward (left-handed, as the world).

#include "engine/audio/AudioRolloffMode.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace eng {

struct SpatialMix {
  struct Listener {
    Vector3 position;
    Quaternion rotation = Quaternion::identity();
    Vector3 velocity;
  };

  struct Settings {
    float spatialBlend = 0;  // 0: 2D (no distance, straight ahead), 1: fully 3D
    float minDistance = 1;
    float maxDistance = 500;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float dopplerLevel = 1;  // 0..5
  };

  // Volume factor 0..1 from distance alone, blended with 1 by (1 − spatialBlend).
  float attenuation = 1;
  // Where the voice sounds from. A 3D voice sits at its true offset; a 2D one straight ahead at the
  // same distance; a blend lies on the line between the two.
  Vector3 position;
  // The source's velocity relative to the listener, scaled by dopplerLevel × spatialBlend: the device
  // derives its doppler shift from this alone (the listener itself is handed over at rest), so the
  // level of each source is emulated by how fast it appears to move.
  Vector3 velocity;

  // The fade of `rolloff` at `distance` (see AudioRolloffMode), 0..1.
  static float rolloff(AudioRolloffMode mode, float minDistance, float maxDistance, float distance);

  static SpatialMix compute(const Settings& settings, const Vector3& sourcePosition, const Vector3& sourceVelocity,
                            const Listener& listener);
};

}  // namespace eng

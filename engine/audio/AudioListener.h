#pragma once
// The ears of the scene, normally on the active camera. Of the listeners that are active and enabled
// the one enabled last is heard through; with none, everything plays on silently (positions and ends
// still advance).
//
// The global volume and pause belong to the running engine's audio system; they are reached through
// this class whether or not a listener exists.

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace eng {

class AudioListener : public Component {
 public:
  // Master volume. Stored as set (negative values become 0), so a value above 1 reads back as set;
  // what is heard is clamped to 1.
  static float volume();
  static void setVolume(float volume);
  // Holds every source except those with ignoreListenerPause; their isPlaying stays true.
  static bool pause();
  static void setPause(bool pause);

  // World units per second of real time, estimated from the transform's movement between audio steps
  // while this is the listener heard through (0 until it has been seen twice).
  const Vector3& velocity() const { return velocity_; }

  void onEnable() override;
  void onDisable() override;

 private:
  friend class AudioSystem;

  void trackMotion(double seconds);

  bool hasLastPosition_ = false;
  Vector3 lastPosition_;
  Vector3 velocity_;
};

}  // namespace eng

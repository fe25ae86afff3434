#pragma once
// Keeps a scene silent for its first second of game time, then fades the sound in over the next
// second and removes itself. With the time scale at 0 the fade waits.

#include "engine/audio/AudioListener.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"

class VXAudioListenerFixer : public eng::Behaviour {
 public:
  // The scene's listener, disabled in the scene data; enabled once the fade begins.
  eng::Ref<eng::AudioListener> audioListener;
  float timer = 0;  // seconds of game time

  void awake() override;
  void update() override;
};

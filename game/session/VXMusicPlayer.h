#pragma once
// Background music: one random clip after another, each from a random point in its first half. Every
// game sound (the global listener volume) fades in over the 3 s of game time after each clip starts;
// with the music switched off the source plays on silently.

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"

class VXMusicPlayer : public eng::Behaviour {
 public:
  static constexpr float kFadeInSeconds = 3;

  std::vector<std::string> clips;  // audio clip resource names (scene data)
  eng::Ref<eng::AudioSource> audioSource;
  float timerBeginVolume = 0;  // seconds of game time since the present clip started

  void update() override;
  void playClip();
};

#pragma once
// Background music: one random clip after another, each from a random point in its first half. Every
// game sound (the global listener volume) fades in over the 3 s of game time after each clip starts;
// with the music switched off the source plays on silently.
//
// A scene without clips, or a clip name that names no clip, is reported once (each name is tried
// once; the others go on playing), not again every frame the source stands silent.

#include <set>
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

 private:
  std::set<std::string> missing_;  // clip names that named no clip
  bool silent_ = false;            // nothing left to play; reported
};

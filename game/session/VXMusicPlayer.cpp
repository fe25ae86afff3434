/*
 * Keeps background music going by polling: when update finds the source idle it calls playClip,
 * which starts a clip and restarts the fade through timerBeginVolume. Names that fail to load
 * collect in missing_; once no playable name is left, silent_ stops further attempts.
 */
#include "game/session/VXMusicPlayer.h"

#include "engine/scene/GameObject.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "game/shell/VX_STATICS.h"

void VXMusicPlayer::update() {
  timerBeginVolume += eng::Time::deltaTime();
  // 1.5 s into a clip v is 0.5; from 3 s on it stays 1.
  const float v = eng::math::clamp01(timerBeginVolume / kFadeInSeconds);
  if (audioSource) audioSource->setVolume(VX_STATICS::BACKGROUND_SFX ? v : 0);
  eng::AudioListener::setVolume(v);
  if (audioSource && !audioSource->isPlaying()) playClip();
}

void VXMusicPlayer::playClip() {
  if (!audioSource || silent_) return;
  std::vector<const std::string*> playable;
  for (const std::string& name : clips)
    if (!missing_.contains(name)) playable.push_back(&name);
  if (playable.empty()) {
    silent_ = true;
    eng::log::error(clips.empty() ? "[VXMusicPlayer|playClip] The scene lists no music clips; the music stays silent."
                                  : "[VXMusicPlayer|playClip] None of the music clips exists; the music stays silent.");
    return;
  }
  eng::Random& random = eng::Random::global();
  const std::string& name = *playable[static_cast<std::size_t>(random.range(0, static_cast<int>(playable.size())))];
  std::shared_ptr<eng::AudioClip> clip = eng::resources().load<eng::AudioClip>(name);
  if (!clip) {
    // The loader has said which name it could not find; the next frame tries another clip.
    missing_.insert(name);
    return;
  }
  audioSource->setClip(clip);
  // A 180 s clip starts somewhere between 0 and 90 s.
  audioSource->setTime(random.range(0.0f, static_cast<float>(clip->length()) / 2));
  audioSource->play();
  // Reset only after a clip has started, so a failed load does not restart the fade.
  timerBeginVolume = 0;
}

/*
 * Drives the global volume from accumulated frame time, starting at zero in awake.
 */
#include "game/shell/VXAudioListenerFixer.h"

#include "engine/core/Time.h"
#include "engine/scene/Engine.h"

void VXAudioListenerFixer::awake() { eng::AudioListener::setVolume(0); }

void VXAudioListenerFixer::update() {
  timer += eng::Time::deltaTime();
  if (timer <= 1) return;
  if (eng::AudioListener* listener = audioListener.get()) listener->setEnabled(true);
  // The silent second is subtracted, so a timer of 1.25 gives volume 0.25.
  eng::AudioListener::setVolume(timer - 1);
  if (eng::AudioListener::volume() > 1) {
    eng::AudioListener::setVolume(1);
    eng::destroy(this);
  }
}

/*
 * Forwards the global volume and pause to the current audio system, and reports to that system
 * when a listener is enabled or disabled.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Transform.h"

namespace eng {

float AudioListener::volume() { return AudioSystem::current().volume(); }
void AudioListener::setVolume(float volume) { AudioSystem::current().setVolume(volume); }
bool AudioListener::pause() { return AudioSystem::current().pause(); }
void AudioListener::setPause(bool pause) { AudioSystem::current().setPause(pause); }

void AudioListener::onEnable() {
  // Forgetting the old position keeps a move made while disabled from showing up as a burst of
  // speed.
  hasLastPosition_ = false;
  velocity_ = Vector3::zero();
  AudioSystem::current().listenerEnabled(*this);
}

void AudioListener::onDisable() {
  // Uses tryCurrent() because current() would create a system merely to deregister from it.
  if (AudioSystem* system = AudioSystem::tryCurrent()) system->listenerDisabled(*this);
}

void AudioListener::trackMotion(double seconds) {
  const Vector3 position = transform().position();
  velocity_ =
      (hasLastPosition_ && seconds > 0) ? (position - lastPosition_) / static_cast<float>(seconds) : Vector3::zero();
  lastPosition_ = position;
  hasLastPosition_ = true;
}

}  // namespace eng

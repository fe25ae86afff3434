/*
 * Keeps the playback state of one source: its own clip plus a list of one-shots. Public calls
 * change that state at once and register the source with the audio system, which then calls
 * trackMotion() and advance() in its step and turns the result into voices. A start records the
 * current frame so that advance() skips that frame. Calls that jump to another position raise
 * seekSerial_, which travels with the clip's voice.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace eng {
namespace {

// Moves `time` by `delta` seconds through a clip of `length`. False when a clip that does not loop
// reached the end it runs toward (0 when playing backwards).
bool moveThrough(double& time, double delta, double length, bool loop) {
  // With a length of 2 s and looping, 1.9 + 0.3 wraps to 0.2. Backwards, 0.1 - 0.3 gives -0.2;
  // fmod keeps the sign, so adding the length gives 1.8.
  time += delta;
  if (loop) {
    time = std::fmod(time, length);
    if (time < 0) time += length;
    return true;
  }
  return delta < 0 ? time > 0 : time < length;
}

}  // namespace

AudioSource::AudioSource() : key_(AudioSystem::newVoiceKey()) {}
AudioSource::~AudioSource() = default;

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
  // Setting the clip it already has must not interrupt playback or rewind.
  if (clip == clip_) return;
  clip_ = std::move(clip);
  playing_ = false;
  time_ = 0;
  delay_ = 0;
  ++seekSerial_;
}

bool AudioSource::canStart(const char* what) const {
  if (isActiveAndEnabled()) return true;
  log::warning(std::string("AudioSource.") + what + " on '" + gameObject().name() +
               "': the source is disabled or its object inactive");
  return false;
}

// Recording the frame makes advance() leave the clip alone in the step that ends this frame, so it
// is first heard at its start position.
void AudioSource::markStarted() {
  startFrame_ = Time::frameCount();
  if (!registered_) AudioSystem::current().addSource(*this);
}

double AudioSource::startTime(const AudioClip& clip) const { return pitch_ < 0 ? clip.length() : 0.0; }

void AudioSource::play() {
  if (!canStart("play") || !clip_) return;
  // Only a clip that is sounding, or one stopped at 0, is sent to its start. A paused clip, or one
  // stopped with a position set by setTime(), matches neither branch and keeps time_.
  if (playing_ && !paused_) {
    time_ = startTime(*clip_);
  } else if (!playing_ && time_ == 0) {
    time_ = startTime(*clip_);
  }
  playing_ = true;
  paused_ = false;
  delay_ = 0;
  ++seekSerial_;
  markStarted();
}

void AudioSource::playDelayed(float seconds) {
  play();
  if (playing_) delay_ = std::max(0.0f, seconds);
}

void AudioSource::playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!canStart("playOneShot")) return;
  if (!clip) {
    log::warning("AudioSource.playOneShot on '" + gameObject().name() + "' without a clip");
    return;
  }
  // Read before the clip pointer is moved into the list; with a negative pitch it is the clip's
  // end.
  const double start = startTime(*clip);
  oneShots_.push_back(
      {AudioSystem::newVoiceKey(), std::move(clip), start, math::clamp01(volumeScale), Time::frameCount()});
  // markStarted() is not used here: it would reset startFrame_ and cost the source's own clip a
  // frame of progress.
  if (!registered_) AudioSystem::current().addSource(*this);
}

void AudioSource::stop() {
  playing_ = false;
  paused_ = false;
  time_ = 0;
  delay_ = 0;
  oneShots_.clear();
  ++seekSerial_;
}

void AudioSource::pause() {
  if (playing_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::unPause() {
  if (!paused_) return;
  paused_ = false;
  startFrame_ = Time::frameCount();
  // The one-shots were held as well, so they too must skip the frame in which they resume.
  for (OneShot& s : oneShots_) s.startFrame = startFrame_;
}

bool AudioSource::isPlaying() const { return isActiveAndEnabled() && !paused_ && (playing_ || !oneShots_.empty()); }

void AudioSource::setVolume(float volume) { volume_ = math::clamp01(volume); }
void AudioSource::setPitch(float pitch) {
  pitch_ = std::isnan(pitch) ? 1.0f : math::clamp(pitch, -kMaxPitch, kMaxPitch);
}

void AudioSource::setTime(float seconds) {
  if (!clip_ || std::isnan(seconds)) return;
  time_ = std::clamp(static_cast<double>(seconds), 0.0, clip_->length());
  ++seekSerial_;
}

int AudioSource::timeSamples() const {
  if (!clip_) return 0;
  return std::clamp(static_cast<int>(std::floor(time_ * clip_->frequency())), 0, clip_->samples());
}

void AudioSource::setTimeSamples(int samples) {
  if (!clip_) return;
  time_ = static_cast<double>(std::clamp(samples, 0, clip_->samples())) / clip_->frequency();
  ++seekSerial_;
}

void AudioSource::setSpatialBlend(float blend) { spatialBlend_ = math::clamp01(blend); }
void AudioSource::setMinDistance(float distance) { minDistance_ = math::max(0.0f, distance); }
void AudioSource::setMaxDistance(float distance) { maxDistance_ = math::max(0.0f, distance); }
void AudioSource::setDopplerLevel(float level) { dopplerLevel_ = math::clamp(level, 0.0f, kMaxDopplerLevel); }
void AudioSource::setPriority(int priority) { priority_ = math::clamp(priority, 0, 256); }

void AudioSource::onEnable() {
  hasLastPosition_ = false;
  velocity_ = Vector3::zero();
  if (!registered_) AudioSystem::current().addSource(*this);
  // A clip that was under way when the source was disabled still has playing_ set and goes on from
  // time_, whatever playOnAwake_ says.
  if (playing_) {
    markStarted();
  } else if (playOnAwake_) {
    play();
  }
}

// playing_ is left set on purpose: held() stops the clip while disabled, and onEnable() looks at
// the flag to resume it.
void AudioSource::onDisable() { oneShots_.clear(); }

bool AudioSource::held(bool listenerPaused) const {
  return !isActiveAndEnabled() || paused_ || (listenerPaused && !ignoreListenerPause_);
}

void AudioSource::advance(double seconds, long frame, bool listenerPaused) {
  if (held(listenerPaused)) return;
  if (playing_ && clip_ && startFrame_ != frame) {
    double left = seconds;
    // The delay uses up real time first and the clip gets the rest: with 0.25 s of delay left and
    // a step of 0.4 s, the clip moves on by 0.15 s × pitch. Pitch does not shorten the delay.
    if (delay_ > 0) {
      const double waited = std::min(delay_, left);
      delay_ -= waited;
      left -= waited;
    }
    if (left > 0 && !moveThrough(time_, left * pitch_, clip_->length(), loop_)) {
      playing_ = false;
      // No seekSerial_ change is needed, since a clip that is not playing gets no voice.
      time_ = 0;
    }
  }
  // Advances and prunes in one pass. One-shots never loop and take the source's present pitch, so
  // a pitch change affects those already sounding.
  std::erase_if(oneShots_, [&](OneShot& s) {
    if (s.startFrame == frame) return false;
    return !moveThrough(s.time, seconds * pitch_, s.clip->length(), false);
  });
}

void AudioSource::trackMotion(double seconds) {
  const Vector3 position = transform().position();
  velocity_ =
      (hasLastPosition_ && seconds > 0) ? (position - lastPosition_) / static_cast<float>(seconds) : Vector3::zero();
  lastPosition_ = position;
  hasLastPosition_ = true;
}

}  // namespace eng

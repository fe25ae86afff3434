/*
 * Owns the audio backend and drives it once per frame. Sources and listeners register themselves
 * and are held through Refs. Each step picks the listener, advances the sources, places them
 * relative to that listener and gathers one voice per clip or one-shot under way; the backend then
 * receives the whole list with the master gain. Sources are still advanced when there is no
 * listener or no sound device, so game logic sees the same playback state.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SpatialMix.h"
#include "engine/audio/backends/NullAudioBackend.h"
#include "engine/audio/backends/OpenAlAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Transform.h"

namespace eng {
namespace {

std::atomic<std::uint64_t> nextVoiceKey{1};

}  // namespace

AudioSystem::AudioSystem() : AudioSystem(Options{}) {}
AudioSystem::AudioSystem(const Options& options) { configure(options); }

AudioSystem::~AudioSystem() {
  if (backend_) backend_->shutdown();
}

// Sources and one-shots draw from the same counter, so no two voices share a key. A source keeps
// its key for life; a one-shot gets a fresh one.
std::uint64_t AudioSystem::newVoiceKey() { return nextVoiceKey.fetch_add(1); }

// Creates the system with default options on first use, so callers need no setup; install() is the
// way to choose options.
AudioSystem& AudioSystem::current() {
  Engine& e = Engine::current();
  if (auto* s = e.system<AudioSystem>()) return *s;
  return e.addSystem(std::make_unique<AudioSystem>());
}

AudioSystem* AudioSystem::tryCurrent() {
  Engine* e = Engine::tryCurrent();
  return e ? e->system<AudioSystem>() : nullptr;
}

AudioSystem& AudioSystem::install(Engine& engine, const Options& options) {
  // Reconfiguring the existing system replaces the backend but keeps registered sources,
  // listeners, volume and pause.
  if (auto* s = engine.system<AudioSystem>()) {
    s->configure(options);
    return *s;
  }
  return engine.addSystem(std::make_unique<AudioSystem>(options));
}

void AudioSystem::configure(const Options& options) {
  // The old backend is shut down and released before another is opened. On the first call, from
  // the constructor, there is none yet.
  if (backend_) backend_->shutdown();
  backend_.reset();
  active_ = Backend::Null;
  if (options.backend == Backend::OpenAl) {
    std::string problem;
    if (auto openAl = OpenAlAudioBackend::open(options.device, &problem)) {
      backend_ = std::move(openAl);
      active_ = Backend::OpenAl;
    } else {
      log::warning("Audio: no sound device (" + problem + "); the game goes on without sound");
    }
  }
  // Reached when the null backend was asked for or the device failed to open, so backend_ is never
  // null afterwards and step() can use it unchecked.
  if (!backend_) backend_ = std::make_unique<NullAudioBackend>();
  shutDown_ = false;
}

void AudioSystem::setVolume(float volume) { volume_ = std::isnan(volume) ? 0.0f : math::max(0.0f, volume); }

AudioListener* AudioSystem::activeListener() const {
  // Searched from the back because the most recently enabled listener is last. When that one goes,
  // the one enabled before it takes over.
  for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it)
    if (AudioListener* l = it->get(); l && l->isActiveAndEnabled() && !l->isBeingDestroyed()) return l;
  return nullptr;
}

void AudioSystem::addSource(AudioSource& source) {
  // The flag keeps a source from being listed twice, which would advance it twice per step.
  if (source.registered_) return;
  source.registered_ = true;
  sources_.emplace_back(source);
}

void AudioSystem::listenerEnabled(AudioListener& listener) {
  // Removing first moves a listener that is already listed to the back instead of duplicating it;
  // the same pass drops dead references.
  listenerDisabled(listener);
  listeners_.emplace_back(listener);
}

void AudioSystem::listenerDisabled(AudioListener& listener) {
  std::erase_if(listeners_, [&](const Ref<AudioListener>& r) { return !r || r.get() == &listener; });
}

void AudioSystem::endFrame() { step(Time::unscaledDeltaTime()); }

void AudioSystem::step(double seconds) {
  if (shutDown_) return;
  const long frame = Time::frameCount();
  // Destroyed sources must go first, because the loop below dereferences every Ref without
  // checking.
  std::erase_if(sources_, [](const Ref<AudioSource>& r) { return !r; });

  SpatialMix::Listener ears;
  AudioListener* listener = activeListener();
  if (listener) {
    // Must run before velocity() is read below, or the ears would carry the previous step's speed.
    listener->trackMotion(seconds);
    ears.position = listener->transform().position();
    ears.rotation = listener->transform().rotation();
    ears.velocity = listener->velocity();
  }

  voices_.clear();
  for (const Ref<AudioSource>& ref : sources_) {
    AudioSource& source = *ref;
    if (source.isActiveAndEnabled()) source.trackMotion(seconds);
    // Advancing comes before the check for anything left to play, so a clip that ends in this step
    // gives no voice.
    source.advance(seconds, frame, pause_);
    if (!source.playing_ && source.oneShots_.empty()) continue;
    const SpatialMix::Settings settings{source.spatialBlend_, source.minDistance_, source.maxDistance_,
                                        source.rolloffMode_, source.dopplerLevel_};
    const SpatialMix placement = SpatialMix::compute(settings, source.transform().position(), source.velocity_, ears);
    collectVoices(source, placement, pause_);
  }
  // Without a listener the voices are still passed on, at a master gain of 0.
  backend_->update(listener ? math::min(volume_, 1.0f) : 0.0f, voices_);
}

void AudioSystem::collectVoices(AudioSource& source, const SpatialMix& placement, bool listenerPaused) {
  // A held source still delivers its voices, marked as not playing, rather than dropping them from
  // the list.
  const bool sounding = !source.held(listenerPaused);
  const float gain = source.mute_ ? 0.0f : source.volume_ * placement.attenuation;
  AudioBackend::Voice voice;
  voice.sourceId = source.instanceId();
  voice.pitch = source.pitch_;
  voice.position = placement.position;
  voice.velocity = placement.velocity;
  if (source.playing_ && source.clip_) {
    voice.key = source.key_;
    voice.clip = source.clip_;
    // A delayed clip is listed but not playing until its delay has run out.
    voice.playing = sounding && source.delay_ <= 0;
    voice.loop = source.loop_;
    voice.time = source.time_;
    voice.seekSerial = source.seekSerial_;
    voice.gain = gain;
    voices_.push_back(voice);
  }
  // The same voice object is reused, so pitch and placement carry over from above, while fields
  // set for the source's own clip have to be overwritten. The own clip goes first because oneShot
  // stays true from here on. With volume 0.5, attenuation 0.5 and a scale of 0.8, the gain is 0.2.
  for (const AudioSource::OneShot& shot : source.oneShots_) {
    voice.key = shot.key;
    voice.oneShot = true;
    voice.clip = shot.clip;
    voice.playing = sounding;
    voice.loop = false;
    voice.time = shot.time;
    voice.seekSerial = 0;
    voice.gain = gain * shot.volumeScale;
    voices_.push_back(voice);
  }
}

void AudioSystem::shutdown() {
  // The flag makes a repeated call harmless and stops step() from using the backend; configure()
  // clears it again.
  if (shutDown_) return;
  shutDown_ = true;
  backend_->shutdown();
}

}  // namespace eng

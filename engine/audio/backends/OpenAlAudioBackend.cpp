/*
 * Plays the engine's voices through OpenAL. Each update receives the complete list of voices:
 * slots are marked unseen, play brings the slot of each voice up to date, unclaimed slots are
 * released, and stale buffers are deleted last. A slot holds the OpenAL source for one voice key,
 * while buffers are shared between slots and counted by users. Voices arrive already placed
 * relative to the listener, so the OpenAL listener rests at the origin and distance fading is off.
 */
#include "engine/audio/backends/OpenAlAudioBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"

namespace eng {
namespace {

// Below this speed a voice is held rather than played: OpenAL takes no pitch of 0.
constexpr float kMinSpeed = 1e-3f;
constexpr float kSpeedOfSound = 343.3f;  // world units (metres) per second

// OpenAL is right-handed with -z ahead; the listener frame is left-handed with +z ahead.
void setVector(ALuint source, ALenum param, const Vector3& v) { alSource3f(source, param, v.x, v.y, -v.z); }

}  // namespace

struct OpenAlAudioBackend::Device {
  // One upload of one clip, in one direction, at one version of its data.
  using BufferKey = std::tuple<std::uint64_t, bool, std::uint64_t>;  // clip id, backwards, version

  struct Buffer {
    ALuint id = 0;
    // Weak, so that a cached upload does not keep its clip alive.
    std::weak_ptr<const AudioClip> clip;
    // Slots that have this buffer attached; acquire adds one and detach takes it away.
    int users = 0;
  };

  struct Slot {
    ALuint source = 0;  // 0: none could be had; the voice stays silent
    bool hasBuffer = false;
    BufferKey buffer{};
    // The last seek request applied; a voice with a different number is repositioned.
    std::uint64_t seekSerial = 0;
    bool seen = false;
  };

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  bool floatFormat = false;
  bool warned = false;
  bool closed = false;
  std::map<BufferKey, Buffer> buffers;
  std::unordered_map<std::uint64_t, Slot> slots;

  // Update runs repeatedly and the same shortage would recur each time, so only the first problem
  // of a device is logged.
  void warnOnce(const std::string& problem) {
    if (warned) return;
    warned = true;
    log::warning("Audio: " + problem + "; some sounds stay silent");
  }

  ALuint upload(const AudioClip& clip, bool backwards) {
    // Clears any earlier error, so that the checks below report only the calls made here.
    alGetError();
    ALuint id = 0;
    alGenBuffers(1, &id);
    if (alGetError() != AL_NO_ERROR) {
      warnOnce("OpenAL gave no buffer for \"" + clip.name() + "\"");
      return 0;
    }
    const std::vector<float>& values = clip.data();
    const std::size_t channels = static_cast<std::size_t>(clip.channels());
    const std::size_t frames = static_cast<std::size_t>(clip.samples());
    auto valueAt = [&](std::size_t i) {
      if (!backwards) return values[i];
      // Reverses the frames but keeps the channel order within each. With 3 stereo frames, indices
      // 0 and 1 read values 4 and 5, the left and right of the last frame.
      return values[(frames - 1 - i / channels) * channels + i % channels];
    };
    const bool mono = channels == 1;
    if (floatFormat) {
      std::vector<float> converted;
      const float* data = values.data();
      if (backwards) {
        converted.resize(values.size());
        for (std::size_t i = 0; i < values.size(); ++i) converted[i] = valueAt(i);
        data = converted.data();
      }
      alBufferData(id, mono ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, data,
                   static_cast<ALsizei>(values.size() * sizeof(float)), clip.frequency());
    } else {
      std::vector<std::int16_t> converted(values.size());
      for (std::size_t i = 0; i < values.size(); ++i)
        converted[i] = static_cast<std::int16_t>(std::lround(std::clamp(valueAt(i), -1.0f, 1.0f) * 32767.0f));
      alBufferData(id, mono ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, converted.data(),
                   static_cast<ALsizei>(converted.size() * sizeof(std::int16_t)), clip.frequency());
    }
    if (alGetError() != AL_NO_ERROR) {
      alDeleteBuffers(1, &id);
      warnOnce("OpenAL could not hold \"" + clip.name() + "\"");
      return 0;
    }
    return id;
  }

  // Counts the caller as a user only on success. A failed upload returns 0 and caches nothing, so
  // the next request tries again.
  ALuint acquire(const BufferKey& key, const std::shared_ptr<const AudioClip>& clip) {
    auto it = buffers.find(key);
    if (it == buffers.end()) {
      const ALuint id = upload(*clip, std::get<1>(key));
      if (!id) return 0;
      it = buffers.emplace(key, Buffer{id, clip, 0}).first;
    }
    ++it->second.users;
    return it->second.id;
  }

  void detach(Slot& slot) {
    if (!slot.hasBuffer) return;
    // OpenAL refuses to change the buffer of a playing source, so it is stopped first.
    alSourceStop(slot.source);
    alSourcei(slot.source, AL_BUFFER, 0);
    // The entry stays cached even with no users left; collectBuffers decides when it goes.
    if (auto it = buffers.find(slot.buffer); it != buffers.end()) --it->second.users;
    slot.hasBuffer = false;
  }

  void release(Slot& slot) {
    if (!slot.source) return;
    detach(slot);
    alDeleteSources(1, &slot.source);
    slot.source = 0;
  }

  // Buffers nobody plays whose clip is gone or whose data has moved on.
  void collectBuffers() {
    for (auto it = buffers.begin(); it != buffers.end();) {
      const std::shared_ptr<const AudioClip> clip = it->second.clip.lock();
      const bool stale = !clip || clip->version() != std::get<2>(it->first);
      // Both conditions matter: a buffer in use cannot be deleted, and an idle one whose clip is
      // unchanged is kept to spare another upload.
      if (it->second.users <= 0 && stale) {
        alDeleteBuffers(1, &it->second.id);
        it = buffers.erase(it);
      } else {
        ++it;
      }
    }
  }

  // Finds or creates the slot and marks it as wanted in this update. If no source could be had,
  // the slot stays without one and is not retried until its key has left the voice list.
  Slot* slotFor(std::uint64_t key) {
    auto [it, added] = slots.try_emplace(key);
    if (added) {
      alGetError();
      alGenSources(1, &it->second.source);
      if (alGetError() != AL_NO_ERROR) {
        it->second.source = 0;
        warnOnce("OpenAL gave no more sources");
      } else {
        // Positions are given in the listener's frame, not in world space.
        alSourcei(it->second.source, AL_SOURCE_RELATIVE, AL_TRUE);
      }
    }
    it->second.seen = true;
    return it->second.source ? &it->second : nullptr;
  }

  void play(const Voice& v) {
    Slot* slot = slotFor(v.key);
    if (!slot || !v.clip) return;
    const bool backwards = v.pitch < 0;
    // Changed clip data or a reversed direction gives a different key, so the voice moves to a
    // fresh buffer.
    const BufferKey key{v.clip->id(), backwards, v.clip->version()};
    bool seek = slot->seekSerial != v.seekSerial;
    if (!slot->hasBuffer || slot->buffer != key) {
      detach(*slot);
      const ALuint buffer = acquire(key, v.clip);
      // The slot is already detached here, so the voice is silent and the next update tries again.
      if (!buffer) return;
      alSourcei(slot->source, AL_BUFFER, static_cast<ALint>(buffer));
      slot->buffer = key;
      slot->hasBuffer = true;
      // A newly attached buffer would start at its beginning, so the engine's current time must be
      // applied.
      seek = true;
    }
    slot->seekSerial = v.seekSerial;

    const ALuint s = slot->source;
    const float speed = std::fabs(v.pitch);
    alSourcei(s, AL_LOOPING, v.loop ? AL_TRUE : AL_FALSE);
    alSourcef(s, AL_GAIN, std::clamp(v.gain, 0.0f, 1.0f));
    // The 1 only keeps the value valid; a voice this slow is paused or not started below.
    alSourcef(s, AL_PITCH, speed >= kMinSpeed ? speed : 1.0f);
    setVector(s, AL_POSITION, v.position);
    setVector(s, AL_VELOCITY, v.velocity);

    if (seek) {
      const double length = v.clip->length();
      // OpenAL rejects offsets past the end, so the last frame is the furthest target.
      const double last = length - 1.0 / v.clip->frequency();
      // The backwards buffer is stored reversed, so time is mirrored: in a clip of 2 seconds, time
      // 0.5 lies at offset 1.5.
      const double at = backwards ? length - v.time : v.time;
      alSourcef(s, AL_SEC_OFFSET, static_cast<ALfloat>(std::clamp(at, 0.0, std::max(0.0, last))));
    }
    ALint state = AL_INITIAL;
    alGetSourcei(s, AL_SOURCE_STATE, &state);
    if (v.playing && speed >= kMinSpeed) {
      // A voice the device already played to its end is left stopped unless the engine restarts it:
      // the engine's own clock ends it a moment later.
      if (state == AL_INITIAL || state == AL_PAUSED || (state == AL_STOPPED && seek)) alSourcePlay(s);
    } else if (state == AL_PLAYING) {
      alSourcePause(s);
    }
  }

  // Reached from both shutdown and the destructor, hence the guard. Sources go before buffers
  // because an attached buffer cannot be deleted, and the context is unset before it is destroyed.
  void close() {
    if (closed) return;
    closed = true;
    alcMakeContextCurrent(context);
    for (auto& [key, slot] : slots) release(slot);
    slots.clear();
    for (auto& [key, buffer] : buffers) alDeleteBuffers(1, &buffer.id);
    buffers.clear();
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    if (device) alcCloseDevice(device);
    context = nullptr;
    device = nullptr;
  }
};

// Returns null on failure, with the reason in problem when that is given; whatever was opened by
// then is closed again.
std::unique_ptr<OpenAlAudioBackend> OpenAlAudioBackend::open(const std::string& deviceName, std::string* problem) {
  auto fail = [&](const std::string& why) {
    if (problem) *problem = why;
    return nullptr;
  };
  const std::string label = deviceName.empty() ? "the default OpenAL device" : "OpenAL device \"" + deviceName + "\"";
  ALCdevice* device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
  if (!device) return fail(label + " does not open");
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return fail("no OpenAL context on " + label);
  }
  auto d = std::make_unique<Device>();
  d->device = device;
  d->context = context;
  // Needs the current context set above, as do the listener calls that follow.
  d->floatFormat = alIsExtensionPresent("AL_EXT_FLOAT32") == AL_TRUE;
  alDistanceModel(AL_NONE);
  alDopplerFactor(1.0f);
  alSpeedOfSound(kSpeedOfSound);
  alListener3f(AL_POSITION, 0, 0, 0);
  alListener3f(AL_VELOCITY, 0, 0, 0);
  const ALfloat orientation[6] = {0, 0, -1, 0, 1, 0};
  alListenerfv(AL_ORIENTATION, orientation);
  // Silent until the first update sets the real gain.
  alListenerf(AL_GAIN, 0);
  return std::unique_ptr<OpenAlAudioBackend>(new OpenAlAudioBackend(std::move(d)));
}

OpenAlAudioBackend::OpenAlAudioBackend(std::unique_ptr<Device> device) : device_(std::move(device)) {}

OpenAlAudioBackend::~OpenAlAudioBackend() { device_->close(); }

void OpenAlAudioBackend::update(float listenerGain, std::span<const Voice> voices) {
  Device& d = *device_;
  if (d.closed) return;
  // OpenAL calls act on the current context, so this one is selected before anything is touched.
  alcMakeContextCurrent(d.context);
  alListenerf(AL_GAIN, std::clamp(listenerGain, 0.0f, 1.0f));
  for (auto& [key, slot] : d.slots) slot.seen = false;
  for (const Voice& v : voices) d.play(v);
  for (auto it = d.slots.begin(); it != d.slots.end();) {
    if (it->second.seen) {
      ++it;
    } else {
      d.release(it->second);
      it = d.slots.erase(it);
    }
  }
  d.collectBuffers();
}

void OpenAlAudioBackend::shutdown() { device_->close(); }

std::size_t OpenAlAudioBackend::sourceCount() const {
  // Slots that got no source are left out of the count.
  return static_cast<std::size_t>(std::count_if(device_->slots.begin(), device_->slots.end(),
                                                [](const auto& entry) { return entry.second.source != 0; }));
}

std::size_t OpenAlAudioBackend::bufferCount() const { return device_->buffers.size(); }

std::size_t OpenAlAudioBackend::playingCount() const {
  // After close there is no context left to ask.
  if (device_->closed) return 0;
  alcMakeContextCurrent(device_->context);
  std::size_t n = 0;
  for (const auto& [key, slot] : device_->slots) {
    if (!slot.source) continue;
    ALint state = AL_INITIAL;
    alGetSourcei(slot.source, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING) ++n;
  }
  return n;
}

}  // namespace eng

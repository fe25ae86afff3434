#pragma once
// The audio server of the running engine: the backend, the global volume and pause, the listener,
// and the per-frame step that advances every source and hands the backend what is to be heard.
//
// The step runs at the end of each frame (after destructions and scene loads, so a source destroyed
// or loaded this frame is already gone or present) and advances by the frame's unscaled length.
//
// Backends: Null records and plays nothing (headless runs, tests). OpenAl plays through OpenAL Soft;
// when no device opens it logs one warning and carries on with the null backend, silently.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Ref.h"
#include "engine/scene/EngineSystem.h"

namespace eng {

class AudioListener;
class AudioSource;
class Engine;
struct SpatialMix;

class AudioSystem : public EngineSystem {
 public:
  enum class Backend { Null, OpenAl };

  struct Options {
    Backend backend = Backend::Null;
    std::string device;  // OpenAL device name; empty: the default device
  };

  AudioSystem();  // the null backend
  explicit AudioSystem(const Options& options);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // The running engine's audio system, added with the null backend on first use.
  static AudioSystem& current();
  // The running engine's audio system if it has one.
  static AudioSystem* tryCurrent();
  // Adds the system to `engine` with `options`, or switches the backend of the one it has (sources
  // and their state carry over).
  static AudioSystem& install(Engine& engine, const Options& options);

  // Opens the backend asked for; see the top of this file for what happens without a device.
  void configure(const Options& options);
  // What actually plays: Null after a failed OpenAl start.
  Backend activeBackend() const { return active_; }
  AudioBackend& backend() const { return *backend_; }

  float volume() const { return volume_; }
  void setVolume(float volume);
  bool pause() const { return pause_; }
  void setPause(bool pause) { pause_ = pause; }

  // The listener heard through: the last one enabled that is still active and enabled; null if none.
  AudioListener* activeListener() const;

  // One audio step of `seconds` of real time; the frame loop runs it from endFrame().
  void step(double seconds);

  void endFrame() override;
  void shutdown() override;

  // Keys for backend voices, unique for the process.
  static std::uint64_t newVoiceKey();

 private:
  friend class AudioSource;
  friend class AudioListener;

  void addSource(AudioSource& source);
  void listenerEnabled(AudioListener& listener);
  void listenerDisabled(AudioListener& listener);
  void collectVoices(AudioSource& source, const SpatialMix& placement, bool listenerPaused);

  std::unique_ptr<AudioBackend> backend_;
  Backend active_ = Backend::Null;
  float volume_ = 1;
  bool pause_ = false;
  bool shutDown_ = false;
  std::vector<Ref<AudioSource>> sources_;      // in registration order
  std::vector<Ref<AudioListener>> listeners_;  // enabled ones, in the order they were enabled
  std::vector<AudioBackend::Voice> voices_;    // reused by each step
};

}  // namespace eng

#pragma once
// Plays voices through OpenAL Soft. Each voice gets an OpenAL source; each clip is uploaded once into
// a buffer that every voice playing it shares (a backwards copy is made on demand for negative
// pitch), refreshed when the clip's data changes and freed once the clip is gone.
//
// OpenAL is used listener-relative: the OpenAL listener stays at rest at the origin, sources are
// placed at their offsets in the listener's frame, and distance attenuation is computed by the engine
// (the distance model is off). The device's doppler shift thus comes from each source's relative
// velocity alone, which the engine has scaled by that source's doppler level.
//
// The device plays in real time. When the frame clock runs apart from it (a fixed frame rate), the
// engine's clock still decides where a voice starts, jumps and ends; the device is only told again
// on those changes.
//
// After the device is open, failures (no more sources, no memory for a buffer) log one warning for the
// backend's life and the voices concerned stay silent.

#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace eng {

class OpenAlAudioBackend final : public AudioBackend {
 public:
  // Null, with the reason in `problem`, when the device or its context cannot be opened.
  static std::unique_ptr<OpenAlAudioBackend> open(const std::string& deviceName, std::string* problem);
  ~OpenAlAudioBackend() override;

  const char* name() const override { return "OpenAL Soft"; }
  void update(float listenerGain, std::span<const Voice> voices) override;
  void shutdown() override;

  // What the device holds now, for tests and diagnostics.
  std::size_t sourceCount() const;
  std::size_t bufferCount() const;
  // Voices the device reports as playing.
  std::size_t playingCount() const;

  struct Device;

 private:
  explicit OpenAlAudioBackend(std::unique_ptr<Device> device);
  std::unique_ptr<Device> device_;
};

}  // namespace eng

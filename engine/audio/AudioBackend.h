#pragma once
// What makes the sound. Once per frame the audio system hands the backend the complete audible state:
// the listener's gain and every voice that exists. A voice is one clip playing (or held) on behalf of
// a source: its main clip or one of its one-shots. A key missing from the list has ended, and the
// backend lets go of whatever it held for it.
//
// The audio system owns playback state (positions, ends, pauses); a backend follows it and never
// reports back, so the null backend and a real one advance the same way.

#include <cstdint>
#include <memory>
#include <span>

#include "engine/audio/AudioClip.h"
#include "engine/core/Vector3.h"

namespace eng {

class AudioBackend {
 public:
  struct Voice {
    std::uint64_t key = 0;       // unique for the process while the voice lasts
    std::uint64_t sourceId = 0;  // instanceId of the AudioSource it plays for
    bool oneShot = false;
    std::shared_ptr<const AudioClip> clip;
    // Sounding now. False while held: paused, under the global pause, waiting out a delay, or its
    // source disabled. The position is kept either way.
    bool playing = false;
    bool loop = false;
    double time = 0;  // seconds into the clip
    // Rises whenever `time` jumps (a start, a restart, a seek); between changes the backend lets the
    // device play on by itself.
    std::uint64_t seekSerial = 0;
    float gain = 1;   // volume × attenuation (× one-shot scale), 0..1, before the listener's gain
    float pitch = 1;  // -3..3; negative plays backwards; doppler is left to the backend
    // Listener frame (x right, y up, z forward), world units and units per second of real time; the
    // velocity is already scaled for the source's doppler level.
    Vector3 position;
    Vector3 velocity;
  };

  virtual ~AudioBackend() = default;

  virtual const char* name() const = 0;
  // `listenerGain` is the global volume, 0..1 (0 when no listener is enabled).
  virtual void update(float listenerGain, std::span<const Voice> voices) = 0;
  // Ends every voice and lets the device go; later updates do nothing.
  virtual void shutdown() = 0;
};

}  // namespace eng

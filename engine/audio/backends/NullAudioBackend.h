#pragma once
// Plays nothing and records what would be heard: the last listener gain and voice list it was given.
// Used headless, in tests, and wherever no audio device could be opened.

#include <cstdint>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace eng {

class NullAudioBackend final : public AudioBackend {
 public:
  const char* name() const override { return "null"; }
  void update(float listenerGain, std::span<const Voice> voices) override;
  void shutdown() override;

  float listenerGain() const { return listenerGain_; }
  const std::vector<Voice>& voices() const { return voices_; }
  // The voices of one source (by its instanceId), main voice first.
  std::vector<Voice> voicesOf(std::uint64_t sourceId) const;
  long updateCount() const { return updates_; }

 private:
  float listenerGain_ = 0;
  std::vector<Voice> voices_;
  long updates_ = 0;
  bool shutDown_ = false;
};

}  // namespace eng

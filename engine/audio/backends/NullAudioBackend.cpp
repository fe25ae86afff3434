/*
 * Keeps a copy of the last gain and voice list given to update; after shutdown, updates are
 * ignored and the list stays empty.
 */
#include "engine/audio/backends/NullAudioBackend.h"

namespace eng {

void NullAudioBackend::update(float listenerGain, std::span<const Voice> voices) {
  if (shutDown_) return;
  listenerGain_ = listenerGain;
  voices_.assign(voices.begin(), voices.end());
  ++updates_;
}

void NullAudioBackend::shutdown() {
  shutDown_ = true;
  voices_.clear();
}

std::vector<AudioBackend::Voice> NullAudioBackend::voicesOf(std::uint64_t sourceId) const {
  std::vector<Voice> out;
  // Two passes put the main voice first, wherever it stands among the one-shots.
  for (const Voice& v : voices_)
    if (v.sourceId == sourceId && !v.oneShot) out.push_back(v);
  for (const Voice& v : voices_)
    if (v.sourceId == sourceId && v.oneShot) out.push_back(v);
  return out;
}

}  // namespace eng

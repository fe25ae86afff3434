/*
 * Builds, fills and reads PCM clips held in memory. Raw values go straight into create(), a
 * function is sampled frame by frame, and encoded bytes go to a decoder picked by their first four
 * characters. loadAsset() checks a path and passes it to load(), which reads the file and hands
 * its bytes to decode(). create() enforces the limits on channels, rate and size before the
 * constructor allocates a silent buffer. Later edits go through setData(), which raises the
 * version.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/audio/OggDecoder.h"
#include "engine/audio/WavDecoder.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/scene/Engine.h"

namespace eng {
namespace {

// Atomic, so clips made on different threads still get distinct ids; counting starts at 1.
std::atomic<std::uint64_t> nextClipId{1};

bool startsWith(std::string_view bytes, std::string_view magic) { return bytes.substr(0, magic.size()) == magic; }

std::filesystem::path streamingAssetsDir() {
  // A running engine's configured folder wins; without an engine, or with that setting empty, the
  // default folder is used, so assets can be loaded before an engine exists.
  if (Engine* e = Engine::tryCurrent())
    if (!e->config().streamingAssetsDir.empty()) return e->config().streamingAssetsDir;
  return Paths::defaults().streamingAssetsDir;
}

// Each component a safe file name: no absolute path, no "..", nothing that leaves the folder.
bool isSafeRelativePath(std::string_view path) {
  if (path.empty()) return false;
  std::size_t start = 0;
  // The <= lets a trailing slash produce one last, empty component: "sounds/" has size 7 and start
  // reaches 7, so the empty name is checked too. "sounds/click.wav" is checked as "sounds", then
  // "click.wav", and the loop ends with start at 17.
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    if (!files::isSafeFileName(path.substr(start, end - start))) return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

// Public because std::make_shared has to reach it; the Token argument, which only AudioClip can
// make, keeps other code out. The arguments are not checked here, so create() must have validated
// them first.
AudioClip::AudioClip(Token, std::string name, int samples, int channels, int frequency)
    : name_(std::move(name)),
      samples_(samples),
      channels_(channels),
      frequency_(frequency),
      data_(static_cast<std::size_t>(samples) * static_cast<std::size_t>(channels), 0.0f),
      id_(nextClipId.fetch_add(1)) {}

std::shared_ptr<AudioClip> AudioClip::create(std::string name, int lengthSamples, int channels, int frequency,
                                             std::span<const float> data) {
  std::string problem;
  // The order matters: channels and length are known to be positive before they are cast to size_t
  // and multiplied. A negative int cast that way would turn into a huge count. At the limit, a
  // stereo clip holds 16,777,216 frames.
  if (channels != 1 && channels != 2)
    problem = std::to_string(channels) + " channels (1 or 2 are supported)";
  else if (frequency < kMinFrequency || frequency > kMaxFrequency)
    problem = "a frequency of " + std::to_string(frequency) + " Hz";
  else if (lengthSamples < 1)
    problem = "a length of " + std::to_string(lengthSamples) + " samples";
  else if (static_cast<std::size_t>(lengthSamples) * static_cast<std::size_t>(channels) > kMaxValues)
    problem = "more than " + std::to_string(kMaxValues) + " values";
  if (!problem.empty()) {
    log::warning("AudioClip \"" + name + "\": cannot make a clip of " + problem);
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>(Token{}, std::move(name), lengthSamples, channels, frequency);
  // The buffer is already zeroed, so copying the shorter of the two lengths leaves silence after
  // short data and drops any excess. Values are copied as given, without clamping.
  const std::size_t n = std::min(data.size(), clip->data_.size());
  std::copy_n(data.begin(), n, clip->data_.begin());
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::fromFunction(std::string name, double seconds, int frequency,
                                                   const std::function<float(double t)>& fn) {
  const double frames = std::round(seconds * frequency);
  // Written as a negated "less than" so that a NaN length is refused as well. It has to come
  // before the cast to int below, which could not hold an arbitrarily large count.
  if (!(frames < static_cast<double>(kMaxValues) + 1)) {
    log::warning("AudioClip \"" + name + "\": " + std::to_string(seconds) + " s is too long");
    return nullptr;
  }
  const int count = std::max(1, static_cast<int>(frames));
  auto clip = create(std::move(name), count, 1, frequency);
  // A refused frequency has already given null here, so the division in the loop never sees a zero
  // frequency. An empty function yields a silent clip.
  if (!clip || !fn) return clip;
  for (int i = 0; i < count; ++i) {
    const float v = fn(static_cast<double>(i) / frequency);
    // Writes the buffer directly instead of calling setData(): nobody else holds the clip yet, so
    // its version can stay 0.
    clip->data_[static_cast<std::size_t>(i)] = std::isnan(v) ? 0.0f : std::clamp(v, -1.0f, 1.0f);
  }
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::decode(std::string name, std::string_view bytes) {
  if (startsWith(bytes, "RIFF")) return WavDecoder::decode(std::move(name), bytes);
  if (startsWith(bytes, "OggS")) return OggDecoder::decode(std::move(name), bytes);
  log::warning("AudioClip \"" + name + "\": neither a WAV nor an Ogg Vorbis file");
  return nullptr;
}

std::shared_ptr<AudioClip> AudioClip::load(const std::filesystem::path& path) {
  std::optional<std::string> bytes = files::readAll(path, kMaxFileBytes);
  if (!bytes) {
    log::warning("AudioClip: cannot read " + path.string());
    return nullptr;
  }
  return decode(path.stem().string(), *bytes);
}

std::shared_ptr<AudioClip> AudioClip::loadAsset(std::string_view relativePath) {
  if (!isSafeRelativePath(relativePath)) {
    log::warning("AudioClip: refused asset path \"" + std::string(relativePath) + "\"");
    return nullptr;
  }
  return load(streamingAssetsDir() / std::filesystem::path(relativePath));
}

bool AudioClip::setData(std::span<const float> data, int offsetSamples) {
  const std::size_t ch = static_cast<std::size_t>(channels_);
  // The negative offset is ruled out first, which makes the cast to size_t valid. The sum is in
  // frames: 20 values for a stereo clip of 100 frames are 10 frames, so they fit at offset 90 (90
  // + 10 = 100) but not at 91.
  if (offsetSamples < 0 || data.size() % ch != 0 ||
      static_cast<std::size_t>(offsetSamples) + data.size() / ch > static_cast<std::size_t>(samples_)) {
    log::warning("AudioClip \"" + name_ + "\": setData of " + std::to_string(data.size()) + " values at frame " +
                 std::to_string(offsetSamples) + " does not fit");
    return false;
  }
  std::copy(data.begin(), data.end(), data_.begin() + static_cast<std::ptrdiff_t>(offsetSamples * ch));
  // Raised after a successful copy, even an empty one; a refused call leaves it alone, so copies
  // keyed by version stay current.
  ++version_;
  return true;
}

bool AudioClip::getData(std::span<float> out, int offsetSamples) const {
  const std::size_t ch = static_cast<std::size_t>(channels_);
  // The whole span must fit; there is no partial read at the end of the clip, and `out` is left
  // untouched on failure.
  if (offsetSamples < 0 || out.size() % ch != 0 ||
      static_cast<std::size_t>(offsetSamples) + out.size() / ch > static_cast<std::size_t>(samples_)) {
    log::warning("AudioClip \"" + name_ + "\": getData of " + std::to_string(out.size()) + " values at frame " +
                 std::to_string(offsetSamples) + " does not fit");
    return false;
  }
  const auto first = data_.begin() + static_cast<std::ptrdiff_t>(offsetSamples * ch);
  std::copy(first, first + static_cast<std::ptrdiff_t>(out.size()), out.begin());
  return true;
}

}  // namespace eng

#pragma once
// Sampled sound: float PCM in -1..1, interleaved by channel (one or two channels), at `frequency()`
// sample frames per second. "Samples" counts frames (one value per channel), so a stereo clip of
// samples() frames holds 2 × samples() values. Clips are shared (std::shared_ptr) by every source that
// plays them; a backend keeps one copy per clip and refreshes it when version() changes.
//
// Every way of making a clip fails the same way: null and one warning naming the clip or file.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class AudioClip {
 public:
  static constexpr int kMinFrequency = 1000;  // sample frames per second
  static constexpr int kMaxFrequency = 192000;
  // Values (frames × channels) one clip may hold: about six minutes of 44.1 kHz stereo, 128 MiB.
  static constexpr std::size_t kMaxValues = std::size_t{1} << 25;
  // Largest encoded file a loader reads.
  static constexpr std::size_t kMaxFileBytes = std::size_t{64} * 1024 * 1024;

  // A clip of `lengthSamples` frames. `data` is interleaved; what it lacks stays silent and what it
  // has beyond the clip is ignored. Null when channels is not 1 or 2, the frequency is outside
  // kMinFrequency..kMaxFrequency, the length is below 1 or the clip would exceed kMaxValues.
  static std::shared_ptr<AudioClip> create(std::string name, int lengthSamples, int channels, int frequency,
                                           std::span<const float> data = {});

  // A mono clip of `seconds` (rounded to whole frames, at least one) whose frame i holds
  // fn(i / frequency), clamped to -1..1; a value that is not a number becomes 0.
  static std::shared_ptr<AudioClip> fromFunction(std::string name, double seconds, int frequency,
                                                 const std::function<float(double t)>& fn);

  // A WAV (RIFF/WAVE, integer PCM of 8, 16, 24 or 32 bits, float of 32 or 64 bits) or Ogg Vorbis
  // file held in memory, told apart by its first bytes.
  static std::shared_ptr<AudioClip> decode(std::string name, std::string_view bytes);
  // A file of at most kMaxFileBytes, decoded as above; the clip is named after the file's stem.
  static std::shared_ptr<AudioClip> load(const std::filesystem::path& path);
  // A file under the engine's streaming-assets folder (data/), by a relative path of safe file names
  // ("sounds/click.wav"); a path that could leave that folder is refused.
  static std::shared_ptr<AudioClip> loadAsset(std::string_view relativePath);

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  int samples() const { return samples_; }
  // Seconds.
  double length() const { return static_cast<double>(samples_) / frequency_; }

  // Copies interleaved values into the clip from frame `offsetSamples` on. False (and a warning) when
  // the values do not fill whole frames or would run past the end; the clip is then unchanged.
  bool setData(std::span<const float> data, int offsetSamples = 0);
  // Copies out.size() interleaved values from frame `offsetSamples` on, with the same checks.
  bool getData(std::span<float> out, int offsetSamples = 0) const;
  // All values, interleaved.
  const std::vector<float>& data() const { return data_; }

  // Unique for the process, never reused (backends key their copies by it).
  std::uint64_t id() const { return id_; }
  // Rises with every setData.
  std::uint64_t version() const { return version_; }

  struct Token {
   private:
    friend class AudioClip;
    Token() = default;
  };
  // Through create() only.
  AudioClip(Token, std::string name, int samples, int channels, int frequency);

 private:
  std::string name_;
  int samples_;
  int channels_;
  int frequency_;
  std::vector<float> data_;
  std::uint64_t id_;
  std::uint64_t version_ = 0;
};

}  // namespace eng

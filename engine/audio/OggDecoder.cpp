/*
 * Decodes an in-memory Ogg Vorbis file into interleaved float samples and hands them to AudioClip.
 * The library pulls its input through callbacks over a MemoryStream, while VorbisFile makes sure
 * an opened handle is cleared on each return path. decode checks size and layout first, then reads
 * blocks until the stream ends, fails or passes the value limit. The bytes are viewed, not copied,
 * so they must stay alive for the whole call.
 */
#include "engine/audio/OggDecoder.h"

// The library's header defines unused static callback tables unless told not to.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

// libvorbisfile reads through these callbacks from a byte range in memory.
struct MemoryStream {
  std::string_view bytes;
  std::size_t at = 0;
};

// Follows the fread contract: the result counts whole items, not bytes. With 10 bytes left, a size
// of 4 and a count of 5, it copies 8 bytes and returns 2; at the end it returns 0.
std::size_t readStream(void* out, std::size_t size, std::size_t count, void* source) {
  auto* s = static_cast<MemoryStream*>(source);
  if (size == 0) return 0;
  // The subtraction cannot wrap: reads advance by no more than what is left, and seekStream
  // refuses targets outside the range.
  const std::size_t items = std::min(count, (s->bytes.size() - s->at) / size);
  std::memcpy(out, s->bytes.data() + s->at, items * size);
  s->at += items * size;
  return items;
}

int seekStream(void* source, ogg_int64_t offset, int whence) {
  auto* s = static_cast<MemoryStream*>(source);
  ogg_int64_t base = 0;
  if (whence == SEEK_CUR)
    base = static_cast<ogg_int64_t>(s->at);
  else if (whence == SEEK_END)
    base = static_cast<ogg_int64_t>(s->bytes.size());
  const ogg_int64_t target = base + offset;
  // A refused seek leaves the position where it was. The end itself is a valid target, because the
  // library seeks there to learn the length.
  if (target < 0 || target > static_cast<ogg_int64_t>(s->bytes.size())) return -1;
  s->at = static_cast<std::size_t>(target);
  return 0;
}

long tellStream(void* source) { return static_cast<long>(static_cast<MemoryStream*>(source)->at); }

class VorbisFile {
 public:
  VorbisFile() = default;
  ~VorbisFile() {
    if (open_) ov_clear(&file_);
  }
  VorbisFile(const VorbisFile&) = delete;
  VorbisFile& operator=(const VorbisFile&) = delete;

  int open(MemoryStream& stream) {
    const ov_callbacks callbacks{readStream, seekStream, nullptr, tellStream};
    const int result = ov_open_callbacks(&stream, &file_, nullptr, 0, callbacks);
    // ov_clear runs only after a successful open; a failed one has already released its state.
    open_ = result == 0;
    return result;
  }
  OggVorbis_File* get() { return &file_; }

 private:
  OggVorbis_File file_{};
  bool open_ = false;
};

// NaN is tested first because std::clamp would pass it through. Lossy decoding can overshoot full
// scale, hence the clamp.
float clean(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, -1.0f, 1.0f); }

}  // namespace

std::shared_ptr<AudioClip> OggDecoder::decode(std::string name, std::string_view bytes) {
  auto fail = [&](const std::string& problem) {
    log::warning("AudioClip \"" + name + "\": not a usable Ogg Vorbis file: " + problem);
    return nullptr;
  };
  if (bytes.size() > AudioClip::kMaxFileBytes)
    return fail("larger than " + std::to_string(AudioClip::kMaxFileBytes) + " bytes");
  // Declared before the file, so it outlives the handle that points to it.
  MemoryStream stream{bytes, 0};
  VorbisFile file;
  if (const int result = file.open(stream); result != 0)
    return fail("it does not open (error " + std::to_string(result) + ")");
  const vorbis_info* info = ov_info(file.get(), -1);
  if (!info) return fail("it has no stream information");
  const int channels = info->channels;
  const long frequency = info->rate;
  if (channels != 1 && channels != 2) return fail(std::to_string(channels) + " channels are not supported");
  // A chained stream may change channels or rate midway, while the values read above describe one
  // section.
  if (ov_streams(file.get()) != 1) return fail("chained streams are not supported");
  // Can be a negative error code, so it is used only when positive, and the loop checks the limit
  // again for itself.
  const ogg_int64_t declared = ov_pcm_total(file.get(), -1);
  if (declared > 0 &&
      static_cast<std::uint64_t>(declared) * static_cast<std::uint64_t>(channels) > AudioClip::kMaxValues)
    return fail("more than " + std::to_string(AudioClip::kMaxValues) + " values");

  std::vector<float> values;
  if (declared > 0) values.reserve(static_cast<std::size_t>(declared) * static_cast<std::size_t>(channels));
  int section = 0;
  bool damaged = false;
  for (;;) {
    float** pcm = nullptr;
    const long frames = ov_read_float(file.get(), &pcm, 4096, &section);
    if (frames == 0) break;
    if (frames == OV_HOLE) {  // a gap in the stream: skipped, decoding goes on
      damaged = true;
      continue;
    }
    if (frames < 0) {
      damaged = true;
      break;
    }
    if (values.size() + static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels) > AudioClip::kMaxValues)
      return fail("more than " + std::to_string(AudioClip::kMaxValues) + " values");
    // The library gives one array per channel; stereo is stored as left 0, right 0, left 1, right
    // 1.
    for (long i = 0; i < frames; ++i)
      for (int c = 0; c < channels; ++c) values.push_back(clean(pcm[c][i]));
  }
  const std::size_t decoded = values.size() / static_cast<std::size_t>(channels);
  if (decoded == 0) return fail("it holds no audio");
  if (damaged || (declared > 0 && decoded < static_cast<std::size_t>(declared)))
    log::warning("AudioClip \"" + name + "\": Ogg Vorbis stream damaged or cut short; keeping " +
                 std::to_string(decoded) + " frames");
  return AudioClip::create(std::move(name), static_cast<int>(decoded), channels, static_cast<int>(frequency), values);
}

}  // namespace eng

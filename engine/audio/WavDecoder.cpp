/*
 * Turns an in-memory RIFF/WAVE file into interleaved float samples and hands them to AudioClip.
 * decode walks the chunks in file order: readFormat validates the format chunk, and the first data
 * chunk after it is converted value by value through sampleAt and ends the walk. The overall size
 * in the RIFF header is not consulted; the real byte count sets the bounds.
 */
#include "engine/audio/WavDecoder.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// Little-endian reads from a bounds-checked position.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  // Gives 0 past the end instead of wrapping. The reads below do not check, so callers must ask
  // here, or compare sizes, first.
  std::size_t remaining(std::size_t at) const { return at < bytes_.size() ? bytes_.size() - at : 0; }
  std::uint16_t u16(std::size_t at) const { return static_cast<std::uint16_t>(byte(at) | byte(at + 1) << 8); }
  std::uint32_t u32(std::size_t at) const {
    return static_cast<std::uint32_t>(u16(at)) | static_cast<std::uint32_t>(u16(at + 2)) << 16;
  }
  std::string_view tag(std::size_t at) const { return bytes_.substr(at, 4); }
  unsigned byte(std::size_t at) const { return static_cast<unsigned char>(bytes_[at]); }

 private:
  std::string_view bytes_;
};

struct Format {
  std::uint16_t encoding = 0;  // kFormatPcm or kFormatFloat
  int channels = 0;
  int frequency = 0;
  int bits = 0;
  int blockAlign = 0;
};

std::optional<Format> readFormat(const Reader& r, std::size_t at, std::uint32_t size, std::string& problem) {
  if (size < 16 || r.remaining(at) < 16) {
    problem = "its format chunk is too short";
    return std::nullopt;
  }
  Format f;
  f.encoding = r.u16(at);
  f.channels = r.u16(at + 2);
  // Capped so that the cast to int stays positive: 0xFFFFFFFF becomes 1073741824.
  f.frequency = static_cast<int>(std::min<std::uint32_t>(r.u32(at + 4), 1u << 30));
  f.blockAlign = r.u16(at + 12);
  f.bits = r.u16(at + 14);
  if (f.encoding == kFormatExtensible) {
    // cbSize, valid bits, channel mask, then the sub-format GUID whose first two bytes name the encoding.
    if (size < 40 || r.remaining(at) < 40) {
      problem = "its extensible format chunk is too short";
      return std::nullopt;
    }
    // The bits field still holds the container size, which is what sets the spacing of samples;
    // the valid-bits field is not used.
    f.encoding = r.u16(at + 24);
  }
  const bool pcm = f.encoding == kFormatPcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
  const bool flt = f.encoding == kFormatFloat && (f.bits == 32 || f.bits == 64);
  if (!pcm && !flt) {
    problem = "encoding " + std::to_string(f.encoding) + " with " + std::to_string(f.bits) + " bits is not supported";
    return std::nullopt;
  }
  if (f.channels != 1 && f.channels != 2) {
    problem = std::to_string(f.channels) + " channels are not supported";
    return std::nullopt;
  }
  // Samples must be tightly packed, since decode steps by bits / 8 per value: 16-bit stereo needs
  // 2 * 16 / 8 = 4. The match also keeps the block size above zero for the division in decode.
  if (f.blockAlign != f.channels * f.bits / 8) {
    problem = "its block size " + std::to_string(f.blockAlign) + " does not match its format";
    return std::nullopt;
  }
  return f;
}

// Float samples are clamped to -1..1 and NaN read as 0, so a bad file cannot poison the mix.
float floatSample(double v) { return std::isnan(v) ? 0.0f : static_cast<float>(std::clamp(v, -1.0, 1.0)); }

// Expects a format accepted by readFormat and bits / 8 readable bytes at the position.
float sampleAt(const Reader& r, std::size_t at, const Format& f) {
  if (f.encoding == kFormatFloat) {
    if (f.bits == 32) return floatSample(std::bit_cast<float>(r.u32(at)));
    const std::uint64_t bits = static_cast<std::uint64_t>(r.u32(at)) | static_cast<std::uint64_t>(r.u32(at + 4)) << 32;
    return floatSample(std::bit_cast<double>(bits));
  }
  switch (f.bits) {
    case 8:
      // Unsigned with its midpoint at 128: 0 gives -1, 128 gives 0 and 255 gives about 0.992.
      return (static_cast<float>(r.byte(at)) - 128.0f) / 128.0f;
    case 16:
      return static_cast<float>(static_cast<std::int16_t>(r.u16(at))) / 32768.0f;
    case 24: {
      const std::uint32_t u = r.byte(at) | r.byte(at + 1) << 8 | r.byte(at + 2) << 16;
      // Moves the 24-bit sign into bit 31 and shifts back to extend it: 0xFFFFFF becomes
      // 0xFFFFFF00, then -1.
      const std::int32_t s = static_cast<std::int32_t>(u << 8) >> 8;
      return static_cast<float>(s) / 8388608.0f;
    }
    default:
      // Divides in double, which holds each 32-bit integer exactly, so rounding happens once, in
      // the cast to float.
      return static_cast<float>(static_cast<double>(static_cast<std::int32_t>(r.u32(at))) / 2147483648.0);
  }
}

}  // namespace

std::shared_ptr<AudioClip> WavDecoder::decode(std::string name, std::string_view bytes) {
  auto fail = [&](const std::string& problem) {
    log::warning("AudioClip \"" + name + "\": not a usable WAV file: " + problem);
    return nullptr;
  };
  if (bytes.size() > AudioClip::kMaxFileBytes)
    return fail("larger than " + std::to_string(AudioClip::kMaxFileBytes) + " bytes");
  const Reader r(bytes);
  if (bytes.size() < 12 || r.tag(0) != "RIFF" || r.tag(8) != "WAVE") return fail("no RIFF/WAVE header");

  std::optional<Format> format;
  std::string problem;
  std::size_t at = 12;
  // Chunks: a tag, a 32-bit size, the body padded to an even length.
  while (r.remaining(at) >= 8) {
    const std::string_view tag = r.tag(at);
    const std::uint32_t size = r.u32(at + 4);
    const std::size_t body = at + 8;
    if (tag == "fmt ") {
      format = readFormat(r, body, size, problem);
      if (!format) return fail(problem);
    } else if (tag == "data") {
      // Frame size and conversion both depend on the format, so it has to be known by now.
      if (!format) return fail("its data chunk comes before its format chunk");
      // The declared size may exceed the file. For 16-bit stereo declaring 1000 bytes with 402
      // present, this gives 100 frames and drops the 2 spare bytes.
      const std::size_t available = std::min<std::size_t>(size, r.remaining(body));
      const std::size_t frames = available / static_cast<std::size_t>(format->blockAlign);
      if (frames == 0) return fail("it holds no complete sample frame");
      if (frames * static_cast<std::size_t>(format->channels) > AudioClip::kMaxValues)
        return fail("more than " + std::to_string(AudioClip::kMaxValues) + " values");
      if (available < size)
        log::warning("AudioClip \"" + name + "\": WAV data cut short (" + std::to_string(available) + " of " +
                     std::to_string(size) + " bytes); keeping " + std::to_string(frames) + " frames");
      std::vector<float> values(frames * static_cast<std::size_t>(format->channels));
      const std::size_t step = static_cast<std::size_t>(format->bits / 8);
      for (std::size_t i = 0; i < values.size(); ++i) values[i] = sampleAt(r, body + i * step, *format);
      return AudioClip::create(std::move(name), static_cast<int>(frames), format->channels, format->frequency, values);
    }
    // A skipped chunk that runs past the end leaves nothing to find after it, so the walk stops
    // and the failure below is reported.
    if (size > r.remaining(body)) break;
    // An odd size is followed by one pad byte: a body of 5 moves on by 8 + 6 = 14 bytes in total.
    at = body + size + (size & 1u);
  }
  return fail(format ? "no data chunk" : "no format chunk");
}

}  // namespace eng

/*
 * Builds WAV files in memory and checks what WavDecoder makes of them. The put functions append
 * little-endian values, and makeWav wraps them in format and data chunks according to a WavLayout.
 * Valid files must give back their samples in each listed encoding. Broken ones are mostly made by
 * patching or cutting kGood at fixed offsets, so a change to the layout makeWav writes also moves
 * those offsets.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavDecoder.h"
#include "engine/core/Log.h"

namespace {

using eng::AudioClip;
using eng::WavDecoder;

// Writes the low 16 bits, low byte first, whatever the byte order of the host.
void put16(std::string& out, std::uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}
void put32(std::string& out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

// A sample in the file's own encoding, written little-endian.
void putSample(std::string& out, float v, std::uint16_t encoding, int bits) {
  if (encoding == 3 && bits == 32) return put32(out, std::bit_cast<std::uint32_t>(v));
  // Float samples that are not 32 bits wide are written as 64-bit doubles, low word first.
  if (encoding == 3) {
    const auto u = std::bit_cast<std::uint64_t>(static_cast<double>(v));
    put32(out, static_cast<std::uint32_t>(u));
    put32(out, static_cast<std::uint32_t>(u >> 32));
    return;
  }
  const double scale = static_cast<double>(std::uint64_t{1} << (bits - 1));
  // Full scale is one step too large for a signed sample: at 16 bits 1.0 would be 32768, so it is
  // capped at 32767, while -1.0 fits as -32768.
  const auto s = static_cast<std::int64_t>(std::min(scale - 1, static_cast<double>(v) * scale));
  // 8-bit WAV samples are unsigned with silence at 128, so 0.5 becomes 64 + 128 = 192.
  if (bits == 8) {
    out += static_cast<char>(s + 128);
    return;
  }
  // Low byte first in two's complement: -0.5 at 24 bits is 0xC00000, written as 00 00 C0.
  for (int b = 0; b < bits; b += 8) out += static_cast<char>((static_cast<std::uint64_t>(s) >> b) & 0xFF);
}

// The case tables fill this by position, so the order of the fields matters.
struct WavLayout {
  std::uint16_t encoding = 1;  // 1 integer PCM, 3 float
  int channels = 1;
  int rate = 8000;
  int bits = 16;
  bool extensible = false;
  bool listChunk = false;  // an odd-sized chunk to skip before the data
};

std::string makeWav(const WavLayout& w, const std::vector<float>& values) {
  std::string fmt;
  // An extensible header carries this marker in place of the encoding, which then follows at the
  // start of the sub-format.
  put16(fmt, w.extensible ? 0xFFFE : w.encoding);
  put16(fmt, static_cast<std::uint32_t>(w.channels));
  put32(fmt, static_cast<std::uint32_t>(w.rate));
  put32(fmt, static_cast<std::uint32_t>(w.rate * w.channels * w.bits / 8));
  put16(fmt, static_cast<std::uint32_t>(w.channels * w.bits / 8));
  put16(fmt, static_cast<std::uint32_t>(w.bits));
  if (w.extensible) {
    // The size of the extension after this field: 2 + 4 + 2 + 14 bytes.
    put16(fmt, 22);
    put16(fmt, static_cast<std::uint32_t>(w.bits));
    put32(fmt, w.channels == 2 ? 3 : 4);
    put16(fmt, w.encoding);
    // The length is passed explicitly because the literal contains zero bytes, which would
    // otherwise end it.
    fmt += std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
  }
  std::string data;
  for (float v : values) putSample(data, v, w.encoding, w.bits);

  std::string body = "WAVE";
  body += "fmt ";
  put32(body, static_cast<std::uint32_t>(fmt.size()));
  body += fmt;
  if (w.listChunk) {
    body += "LIST";
    // RIFF leaves the padding byte out of the chunk size: 3 is stored, 4 bytes follow. A decoder
    // that ignored the padding would look for the data chunk one byte too early.
    put32(body, 3);
    body += std::string("abc\0", 4);  // padded to even length
  }
  body += "data";
  put32(body, static_cast<std::uint32_t>(data.size()));
  body += data;
  std::string file = "RIFF";
  put32(file, static_cast<std::uint32_t>(body.size()));
  return file + body;
}

struct FormatCase {
  const char* name;
  WavLayout layout;
  float tolerance;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class WavFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(WavFormatTest, DecodesEveryValue) {
  const FormatCase& c = GetParam();
  // Six values divide evenly into mono and stereo frames.
  const std::vector<float> values = {0.0f, 0.5f, -0.5f, 0.25f, -1.0f, 0.75f};
  auto clip = WavDecoder::decode("w", makeWav(c.layout, values));
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->channels(), c.layout.channels);
  EXPECT_EQ(clip->frequency(), c.layout.rate);
  EXPECT_EQ(clip->samples(), static_cast<int>(values.size()) / c.layout.channels);
  ASSERT_EQ(clip->data().size(), values.size());
  for (std::size_t i = 0; i < values.size(); ++i) EXPECT_NEAR(clip->data()[i], values[i], c.tolerance) << "value " << i;
}

// Integer formats may be off by about one step, 1 / 128 at 8 bits; the float formats must come
// back exactly, hence the tolerance of 0.
const FormatCase kFormatCases[] = {
    {"Pcm8", {1, 1, 8000, 8}, 1.0f / 128},
    {"Pcm16", {1, 1, 22050, 16}, 1.0f / 32768},
    {"Pcm16Stereo", {1, 2, 44100, 16}, 1.0f / 32768},
    {"Pcm24", {1, 1, 48000, 24}, 1e-6f},
    {"Pcm32", {1, 2, 48000, 32}, 1e-6f},
    {"Float32", {3, 1, 44100, 32}, 0},
    {"Float64Stereo", {3, 2, 96000, 64}, 0},
    {"ExtensiblePcm24", {1, 2, 48000, 24, true}, 1e-6f},
    {"ExtensibleFloat", {3, 1, 16000, 32, true}, 0},
    {"SkipsOtherChunks", {1, 1, 8000, 16, false, true}, 1.0f / 32768},
};

INSTANTIATE_TEST_SUITE_P(Cases, WavFormatTest, ::testing::ValuesIn(kFormatCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WavDecoderTest, FloatSamplesOutOfRangeAreTamed) {
  const float nan = std::bit_cast<float>(0x7FC00000u);
  auto clip = WavDecoder::decode("w", makeWav({3, 1, 8000, 32}, {nan, 4.0f, -9.0f}));
  ASSERT_NE(clip, nullptr);
  // Not-a-number becomes silence and larger values are clamped to ±1. A NaN left in the data would
  // fail this comparison, since it equals nothing.
  EXPECT_EQ(clip->data(), (std::vector<float>{0.0f, 1.0f, -1.0f}));
}

struct BadCase {
  const char* name;
  std::string bytes;
  const char* reason;  // a fragment of the warning
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

// Works on its own copy, so kGood stays intact and calls can be nested to patch several bytes.
std::string withByte(std::string bytes, std::size_t at, char value) {
  bytes[at] = value;
  return bytes;
}

// Must be defined before kBadCases, which is built from it: globals in one file are initialized in
// the order they appear.
const std::string kGood = makeWav({1, 1, 8000, 16}, {0.1f, 0.2f, 0.3f, 0.4f});
// Offsets in kGood: "fmt " at 12, its body at 20 (channels at 22, rate at 24, block size at 32, bits
// at 34), "data" at 36, its size at 40, samples from 44.

class WavBadTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(WavBadTest, GivesNullAndOneWarning) {
  const BadCase& c = GetParam();
  eng::log::Capture log;
  EXPECT_EQ(WavDecoder::decode("bad", c.bytes), nullptr);
  EXPECT_EQ(log.count(eng::log::Level::Warning), 1);
  EXPECT_TRUE(log.contains(eng::log::Level::Warning, c.reason)) << (log.lines().empty() ? "" : log.lines()[0].text);
}

// Some cases patch two bytes so that the intended check is the one that fails. SixChannels also
// sets the block size to 6 × 2 = 12, which would otherwise be a mismatch, and RateTooLow replaces
// both used bytes of the rate to reach 10 Hz. DataWithoutAFrame keeps one byte of a two-byte
// sample.
const BadCase kBadCases[] = {
    {"Empty", "", "no RIFF/WAVE header"},
    {"NotWave", withByte(kGood, 8, 'X'), "no RIFF/WAVE header"},
    {"HeaderOnly", kGood.substr(0, 12), "no format chunk"},
    {"FormatCutShort", kGood.substr(0, 28), "too short"},
    {"NoDataChunk", kGood.substr(0, 36), "no data chunk"},
    {"DataHeaderCutShort", kGood.substr(0, 42), "no data chunk"},
    {"DataWithoutAFrame", kGood.substr(0, 45), "no complete sample frame"},
    {"Compressed", withByte(kGood, 20, 2), "not supported"},
    {"TwelveBits", withByte(kGood, 34, 12), "not supported"},
    {"SixChannels", withByte(withByte(kGood, 22, 6), 32, 12), "6 channels"},
    {"BlockSizeMismatch", withByte(kGood, 32, 3), "block size"},
    {"RateTooLow", withByte(withByte(kGood, 24, 10), 25, 0), "frequency"},
};

INSTANTIATE_TEST_SUITE_P(Cases, WavBadTest, ::testing::ValuesIn(kBadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WavDecoderTest, DataCutShortKeepsTheWholeFramesWithAWarning) {
  // Three frames of 4 bytes make 12 bytes of samples; without the last 6, one whole frame and half
  // of another remain, while the data chunk still announces 12.
  const std::string stereo = makeWav({1, 2, 8000, 16}, {0.5f, -0.5f, 0.25f, -0.25f, 0.125f, -0.125f});
  eng::log::Capture log;
  // Drop the last frame and half of the one before it.
  auto clip = WavDecoder::decode("cut", stereo.substr(0, stereo.size() - 6));
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->samples(), 1);
  EXPECT_NEAR(clip->data()[1], -0.5f, 1e-4f);
  EXPECT_TRUE(log.contains(eng::log::Level::Warning, "cut short"));
}

TEST(WavDecoderTest, DataChunkBeforeFormatIsRefused) {
  std::string file = "RIFF";
  // The size covers "WAVE", the 8-byte chunk header and 4 bytes of data.
  put32(file, 16);
  file += "WAVEdata";
  put32(file, 4);
  file += "abcd";
  eng::log::Capture log;
  EXPECT_EQ(WavDecoder::decode("early", file), nullptr);
  EXPECT_TRUE(log.contains("before its format chunk"));
}

}  // namespace

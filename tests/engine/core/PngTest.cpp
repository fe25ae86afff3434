/*
 * Checks the PNG codec in eng::png: encoding RGBA images, decoding them under limits and reading a
 * size from the header alone. Input comes from seeded noise sent through the engine's own encoder,
 * from libpng called directly for other pixel layouts, and from valid files whose header is
 * patched and given a matching CRC. The matching CRC lets a patched file reach the size checks
 * instead of being refused as damaged. The tables of bad input for decode and encode expect one
 * Warning per refusal, so a silent refusal and one logged twice both fail.
 */
#include "engine/core/Png.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace {

using eng::png::DecodeLimits;
using eng::png::Image;

Image noise(int width, int height, unsigned seed) {
  Image image{width, height, {}};
  image.rgba.resize(static_cast<std::size_t>(width * height * 4));
  std::mt19937 rng(seed);
  // Takes the low byte of each output. The standard fixes the sequence of mt19937 but not that of
  // the distributions, so this gives the same pixels for a seed with every library.
  for (auto& b : image.rgba) b = static_cast<std::uint8_t>(rng());
  return image;
}

// Writes pixels in another PNG layout through libpng directly, so the decoder meets files it did not
// write itself.
std::string writeWithFormat(int width, int height, png_uint_32 format, const void* pixels,
                            const void* colormap = nullptr, png_uint_32 colormapEntries = 0) {
  // libpng needs the structure zeroed, its opaque pointer above all, and the version set before
  // the first call.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = format;
  image.colormap_entries = colormapEntries;
  png_alloc_size_t size = 0;
  // With a null buffer libpng writes nothing and only stores the number of bytes needed in size.
  // The second call then fills a buffer of that length. An empty result means failure, which the
  // caller has to check.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels, 0, colormap)) return {};
  std::string out(size, '\0');
  // The first 0 keeps 16-bit samples at 16 bits instead of reducing them to 8; the second lets
  // libpng work out the row stride from the width.
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels, 0, colormap)) return {};
  out.resize(size);
  return out;
}

// IHDR fields at fixed offsets after the signature and chunk header.
int bitDepthOf(const std::string& png) { return static_cast<unsigned char>(png[24]); }
// The signature takes 8 bytes, the chunk length 4 and the type 4, so the width starts at 16, the
// height at 20, the bit depth is at 24 and the colour type at 25.
int colourTypeOf(const std::string& png) { return static_cast<unsigned char>(png[25]); }

// The CRC-32 that PNG uses, computed bit by bit. As a check value, "123456789" gives 0xCBF43926.
std::uint32_t crc32(std::string_view bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (char c : bytes) {
    // Where char is signed, a byte such as 0x89 would be sign-extended without the cast and change
    // the upper 24 bits of crc as well.
    crc ^= static_cast<unsigned char>(c);
    // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the polynomial is
    // applied only when a 1 is shifted out.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// PNG stores integers with the highest byte first: the shifts are 24, 16, 8 and 0, so 8192
// (0x2000) becomes 00 00 20 00. The four bytes at the offset must already exist.
void putBigEndian(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i)
    bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (24 - 8 * i));
}

// A valid PNG whose header claims another size, with the header CRC fixed so only the size is wrong.
std::string withClaimedSize(std::string png, std::uint32_t width, std::uint32_t height) {
  putBigEndian(png, 16, width);
  putBigEndian(png, 20, height);
  // Has to come after both fields are written. The CRC covers the chunk type and data, 4 + 13 = 17
  // bytes from offset 12, and is stored right behind them at 12 + 17 = 29.
  putBigEndian(png, 29, crc32(std::string_view(png).substr(12, 17)));
  return png;
}

// A whole IEND chunk: a length of 0, the type, and the CRC of the type alone, as there is no data.
// The explicit 12 keeps the leading NULs, which would otherwise end the string at once.
const std::string kEndChunk("\0\0\0\0IEND\xAE\x42\x60\x82", 12);

std::vector<std::uint8_t> rgba(std::initializer_list<std::uint8_t> bytes) { return bytes; }

TEST(PngTest, RoundTripIsExactForOddSizes) {
  // Apart from 1x1 the sides differ, so swapping width and height or using a wrong row stride
  // shows up.
  const std::pair<int, int> sizes[] = {{1, 1}, {3, 5}, {5, 3}, {17, 1}, {1, 17}, {64, 33}};
  unsigned seed = 1;
  for (auto [w, h] : sizes) {
    Image image = noise(w, h, seed++);
    auto encoded = eng::png::encode(image);
    ASSERT_TRUE(encoded) << w << "x" << h;
    EXPECT_EQ(encoded->substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(colourTypeOf(*encoded), 6) << "RGBA";
    auto decoded = eng::png::decode(*encoded);
    ASSERT_TRUE(decoded) << w << "x" << h;
    EXPECT_EQ(decoded->width, w);
    EXPECT_EQ(decoded->height, h);
    EXPECT_EQ(decoded->rgba, image.rgba) << w << "x" << h;
  }
}

TEST(PngTest, RowsStayTopToBottom) {
  // 1x2: red on top, blue below.
  Image image{1, 2, {255, 0, 0, 255, 0, 0, 255, 255}};
  auto decoded = eng::png::decode(*eng::png::encode(image));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->rgba, image.rgba);
}

TEST(PngTest, OtherColourTypesAreConvertedToRgba) {
  struct Case {
    const char* name;
    std::string png;
    int colourType;
    int bitDepth;
    std::vector<std::uint8_t> expected;  // 2x1 pixels
  };
  const std::uint8_t grey[] = {0, 200};
  // The first pixel is grey 10 with alpha 0 and must come back as 10, 10, 10, 0: colour under a
  // transparent pixel is neither cleared nor multiplied by alpha.
  const std::uint8_t greyAlpha[] = {10, 0, 250, 128};
  const std::uint8_t rgb[] = {1, 2, 3, 250, 251, 252};
  // These samples are linear light, while the decoded bytes are not. Only 0 and 65535 are used
  // because they map to 0 and 255 whatever the curve between them.
  const std::uint16_t rgb16[] = {0, 65535, 0, 65535, 0, 65535};
  const std::uint8_t palette[] = {10, 20, 30, 255, 200, 100, 50, 0};
  // The indices are out of palette order so that each must really be looked up: 1 then 0 gives
  // 200, 100, 50, 0 followed by 10, 20, 30, 255.
  const std::uint8_t twoColourIndex[] = {1, 0};
  const std::uint8_t fourColours[] = {0, 0, 0, 255, 9, 8, 7, 6, 50, 60, 70, 80, 255, 255, 255, 255};
  const std::uint8_t fourColourIndex[] = {2, 1};
  const Case cases[] = {
      {"grey", writeWithFormat(2, 1, PNG_FORMAT_GRAY, grey), 0, 8, rgba({0, 0, 0, 255, 200, 200, 200, 255})},
      {"grey+alpha", writeWithFormat(2, 1, PNG_FORMAT_GA, greyAlpha), 4, 8,
       rgba({10, 10, 10, 0, 250, 250, 250, 128})},
      {"rgb", writeWithFormat(2, 1, PNG_FORMAT_RGB, rgb), 2, 8, rgba({1, 2, 3, 255, 250, 251, 252, 255})},
      {"rgb 16-bit", writeWithFormat(2, 1, PNG_FORMAT_LINEAR_RGB, rgb16), 2, 16,
       rgba({0, 255, 0, 255, 255, 0, 255, 255})},
      {"palette 1-bit with transparency",
       writeWithFormat(2, 1, PNG_FORMAT_RGBA_COLORMAP, twoColourIndex, palette, 2), 3, 1,
       rgba({200, 100, 50, 0, 10, 20, 30, 255})},
      {"palette 2-bit", writeWithFormat(2, 1, PNG_FORMAT_RGBA_COLORMAP, fourColourIndex, fourColours, 4), 3,
       2, rgba({50, 60, 70, 80, 9, 8, 7, 6})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.png.empty());
    // Confirms that libpng wrote the layout the case is meant to cover. For palettes it picks the
    // smallest depth that holds the indices: 1 bit for two colours, 2 bits for four.
    ASSERT_EQ(colourTypeOf(c.png), c.colourType);
    ASSERT_EQ(bitDepthOf(c.png), c.bitDepth);
    auto decoded = eng::png::decode(c.png);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 2);
    EXPECT_EQ(decoded->height, 1);
    EXPECT_EQ(decoded->rgba, c.expected);
  }
}

TEST(PngTest, TruncatedInputFailsCleanly) {
  const std::string whole = *eng::png::encode(noise(32, 32, 7));
  // The early cuts follow the layout: 8 ends the signature, 16 the IHDR chunk header, 29 the IHDR
  // data and 33 its CRC. At the end, size - 12 drops just the IEND chunk, so all pixels are there
  // and the file must still be refused.
  const std::size_t cuts[] = {
      1, 7, 8, 16, 29, 33, 40, whole.size() / 2, whole.size() - 13, whole.size() - 12, whole.size() - 1};
  for (std::size_t cut : cuts) {
    eng::log::Capture log;
    EXPECT_FALSE(eng::png::decode(whole.substr(0, cut))) << "cut at " << cut << " of " << whole.size();
    EXPECT_EQ(log.count(eng::log::Level::Warning), 1) << "cut at " << cut;
  }
  // Cut inside the header or the image data, then given a proper ending: libpng itself must notice.
  for (std::size_t cut : {std::size_t{20}, std::size_t{40}, whole.size() / 2, whole.size() - 13}) {
    eng::log::Capture log;
    // A cut at size - 12 is not in this list, because adding kEndChunk there would rebuild the
    // complete, valid file.
    EXPECT_FALSE(eng::png::decode(whole.substr(0, cut) + kEndChunk)) << "cut at " << cut;
    EXPECT_EQ(log.count(eng::log::Level::Warning), 1) << "cut at " << cut;
  }
}

TEST(PngTest, GarbageFailsCleanly) {
  std::mt19937 rng(3);
  std::string random(1000, '\0');
  for (char& c : random) c = static_cast<char>(rng());
  const std::string signature = "\x89PNG\r\n\x1a\n";
  std::string flipped = *eng::png::encode(noise(16, 16, 9));
  // XOR with a value other than 0 is certain to change the byte, whatever it was.
  flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x55);  // inside IDAT
  const std::string inputs[] = {
      "", "hello", signature, signature + random, signature + random + kEndChunk, random, flipped};
  for (const std::string& input : inputs) {
    eng::log::Capture log;
    EXPECT_FALSE(eng::png::decode(input)) << input.size() << " bytes";
    EXPECT_EQ(log.count(eng::log::Level::Warning), 1);
  }
}

TEST(PngTest, DecodeLimitsAreEnforced) {
  const std::string png = *eng::png::encode(noise(20, 10, 5));
  struct Case {
    DecodeLimits limits;
    bool accepted;
  };
  // The image is 20 x 10, so 200 pixels. Each case sets one limit and leaves the others at their
  // defaults, and the pairs show that the limits are inclusive: 20 passes and 19 does not. A
  // maxDimension of 0 refuses everything; it does not mean "no limit".
  const Case cases[] = {
      {{}, true},
      {{.maxDimension = 20}, true},
      {{.maxDimension = 19}, false},
      {{.maxDimension = 0}, false},
      {{.maxPixels = 200}, true},
      {{.maxPixels = 199}, false},
      {{.maxBytes = png.size()}, true},
      {{.maxBytes = png.size() - 1}, false},
  };
  for (const Case& c : cases) {
    eng::log::Capture log;
    EXPECT_EQ(eng::png::decode(png, c.limits).has_value(), c.accepted)
        << c.limits.maxDimension << " " << c.limits.maxPixels << " " << c.limits.maxBytes;
    EXPECT_EQ(log.count(eng::log::Level::Warning), c.accepted ? 0 : 1);
  }
}

TEST(PngTest, DefaultLimitsRejectHugeHeadersBeforeAllocating) {
  const std::string tiny = *eng::png::encode(noise(1, 1, 2));
  struct Case {
    std::uint32_t width, height;
  };
  // 16384 x 16384 passes the side limit but not the pixel limit.
  const Case cases[] = {{16385, 1}, {1, 16385}, {16384, 16384}, {1000000, 1000000}, {0x7FFFFFFF, 1}};
  for (const Case& c : cases) {
    eng::log::Capture log;
    EXPECT_FALSE(eng::png::decode(withClaimedSize(tiny, c.width, c.height))) << c.width << "x" << c.height;
    EXPECT_EQ(log.count(eng::log::Level::Warning), 1);
  }
  eng::log::Capture log;
  // 2x1 is within the limits, so this refusal comes from the pixel data: a row of two RGBA pixels
  // needs 1 filter byte + 8 bytes, and the file holds 1 + 4.
  EXPECT_FALSE(eng::png::decode(withClaimedSize(tiny, 2, 1))) << "header and data disagree";
  EXPECT_TRUE(eng::png::decode(withClaimedSize(tiny, 1, 1))) << "the CRC fix-up itself is right";
}

// A file that must fit a texture of one size (the paint) is refused from its header when it claims
// any other: an 8192 x 8192 paint of a few hundred kilobytes used to decode to gigabytes.
TEST(PngTest, ExactLimitsAcceptOnlyTheirSize) {
  const DecodeLimits paint = DecodeLimits::exactly(64, 32);
  const std::string fits = *eng::png::encode(noise(64, 32, 3));  // noise barely compresses
  const std::string tiny = *eng::png::encode(noise(1, 1, 2));
  struct Case {
    const char* what;
    std::string png;
    bool accepted;
  };
  // 32 x 64 has the same 2048 pixels as 64 x 32, so a pixel count would not tell them apart; each
  // side has to match. The last case has the right header and 16384 + 65536 = 81920 extra bytes,
  // so a matching size alone is not enough either.
  const Case cases[] = {
      {"the size itself", fits, true},
      {"claims 8192 x 8192", withClaimedSize(tiny, 8192, 8192), false},
      {"claims 64 x 64", withClaimedSize(tiny, 64, 64), false},
      {"claims 32 x 64", withClaimedSize(tiny, 32, 64), false},
      {"smaller", *eng::png::encode(noise(16, 8, 4)), false},
      {"the size, padded far beyond its pixels", fits + std::string(2 * 4 * 64 * 32 + 65536, '\0'), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::log::Capture log;
    const auto decoded = eng::png::decode(c.png, paint);
    EXPECT_EQ(decoded.has_value(), c.accepted);
    EXPECT_EQ(log.count(eng::log::Level::Warning), c.accepted ? 0 : 1);
    if (decoded) {
      EXPECT_EQ(decoded->rgba.size(), 64u * 32u * 4u);
    }
  }
  eng::log::Capture log;
  // Decoded once more because the captures of the loop are gone. The message has to name the
  // claimed size first and the required one second.
  EXPECT_FALSE(eng::png::decode(withClaimedSize(tiny, 8192, 8192), paint));
  EXPECT_TRUE(log.contains(eng::log::Level::Warning, "8192x8192 is not the required 64x32"));
}

TEST(PngTest, ReadSizeTakesTheHeadersWordForIt) {
  const std::string png = *eng::png::encode(noise(5, 3, 1));
  const auto size = eng::png::readSize(png);
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 5);
  EXPECT_EQ(size->height, 3);
  // The data still holds 5x3 pixels, yet the read succeeds. A size from readSize is only a claim
  // and does not mean that decode will accept the file.
  const auto claimed = eng::png::readSize(withClaimedSize(png, 8192, 4096));
  ASSERT_TRUE(claimed);
  EXPECT_EQ(claimed->width, 8192);
  EXPECT_EQ(claimed->height, 4096);
  // The 23-byte cut lacks the last byte of the height, which ends at byte 24. The run of x has 24
  // bytes but no IHDR. 0x80000000 is one above the largest side PNG allows and would not fit a
  // signed 32-bit int.
  const std::string bad[] = {"", "not a png", png.substr(0, 23), "\x89PNG\r\n\x1a\n" + std::string(16, 'x'),
                             withClaimedSize(png, 0x80000000u, 1)};
  for (const std::string& b : bad) {
    SCOPED_TRACE(b.size());
    EXPECT_FALSE(eng::png::readSize(b));
  }
}

TEST(PngTest, EncodeRejectsInconsistentImages) {
  // The buffer must hold exactly width * height * 4 bytes: for 3x3 that is 36, so 35 and 37 are
  // both refused. Sides of zero or less are refused too, even when some bytes are present.
  Image shortBuffer = noise(3, 3, 1);
  shortBuffer.rgba.pop_back();
  Image longBuffer = noise(3, 3, 1);
  longBuffer.rgba.push_back(0);
  const Image bad[] = {
      shortBuffer,
      longBuffer,
      Image{},
      Image{0, 3, {}},
      Image{-1, 1, {1, 2, 3, 4}},
      Image{2, 2, {1, 2, 3, 4}},
  };
  for (const Image& image : bad) {
    eng::log::Capture log;
    EXPECT_FALSE(eng::png::encode(image)) << image.width << "x" << image.height << " " << image.rgba.size();
    EXPECT_EQ(log.count(eng::log::Level::Warning), 1);
  }
}

}  // namespace

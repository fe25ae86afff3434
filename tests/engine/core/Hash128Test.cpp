/*
 * Pins the 128-bit hash value: its digest, its 32-digit text form, parsing, ordering and use in
 * hashed containers. Digests are compared as text, so those checks depend on both the hash and the
 * formatting. The high half comes first in the text and in comparisons, which makes values and
 * their lower-case strings sort alike.
 */
#include "engine/core/Hash128.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

namespace {

using eng::Hash128;

// Builds 1000 deterministic bytes, long enough to reach XXH3's long-input path. The cast keeps the
// low 8 bits, so i = 37 gives 262, stored as 6. As 7 is odd, the pattern repeats only after 256
// bytes.
std::string sampleBytes() {
  std::string bytes(1000, '\0');
  for (int i = 0; i < 1000; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<char>(i * 7 + 3);
  return bytes;
}

// The input is a std::string so that a case can carry an embedded nul.
struct Known {
  std::string input;
  const char* hex;
};

// Pinned from XXH3_128bits of libxxhash 0.8.1; the empty-input value is the published one.
TEST(Hash128Test, ComputeMatchesPinnedValues) {
  const Known cases[] = {
      {"", "99aa06d3014798d86001c324468d497f"},
      {"a", "a96faf705af16834e6c632b61e964e1f"},
      {"abc", "06b05ab6733a618578af5f94892f3950"},
      {"The quick brown fox jumps over the lazy dog", "ddd650205ca3e7fa24a1cc2e3a8a7651"},
      {std::string("a\0b", 3), "39797789ed4c7ea0d5a06cd078125351"},
      {sampleBytes(), "6bcc7eff62da44c26c4f14bd97bd9e82"},
  };
  for (const Known& c : cases) EXPECT_EQ(Hash128::compute(c.input).toString(), c.hex) << c.hex;
}

TEST(Hash128Test, TextIsHighHalfFirstAndZeroPadded) {
  Hash128 h{0x0123456789abcdefull, 0x00000000000000ffull};
  EXPECT_EQ(h.toString(), "0123456789abcdef00000000000000ff");
  EXPECT_EQ(Hash128{}.toString(), std::string(32, '0'));
}

TEST(Hash128Test, ParseRoundTripsAndAcceptsUpperCase) {
  // The all-zero value is included because it must parse as a real value and not read as a
  // failure.
  const Hash128 values[] = {Hash128{}, Hash128{~0ull, ~0ull}, Hash128{1, 0}, Hash128{0, 1},
                            Hash128::compute("Balsa")};
  for (const Hash128& h : values) {
    auto parsed = Hash128::parse(h.toString());
    ASSERT_TRUE(parsed.has_value()) << h.toString();
    EXPECT_EQ(*parsed, h);
  }
  auto upper = Hash128::parse("0123456789ABCDEF0123456789ABCDEF");
  ASSERT_TRUE(upper);
  EXPECT_EQ(*upper, (Hash128{0x0123456789abcdefull, 0x0123456789abcdefull}));
}

TEST(Hash128Test, ParseRejectsMalformedText) {
  // The last four have the right length of 32. A space, "0x" or a minus sign is something the C
  // number parsers accept, so parsing must check each character as a hex digit.
  const char* bad[] = {
      "",
      "0123456789abcdef0123456789abcde",    // 31 digits
      "0123456789abcdef0123456789abcdef0",  // 33 digits
      "0123456789abcdef0123456789abcdeg",
      " 123456789abcdef0123456789abcdef",
      "0x23456789abcdef0123456789abcdef",
      "-123456789abcdef0123456789abcdef",
  };
  for (const char* text : bad) EXPECT_FALSE(Hash128::parse(text).has_value()) << '"' << text << '"';
}

TEST(Hash128Test, OrderFollowsHighThenLowLikeTheText) {
  // The low half of a is the largest possible, yet a sorts first because 1 < 2 in the high half.
  Hash128 a{1, ~0ull};
  Hash128 b{2, 0};
  EXPECT_LT(a, b);
  EXPECT_LT(a.toString(), b.toString());
  EXPECT_LT((Hash128{2, 0}), (Hash128{2, 1}));
  EXPECT_NE(a, b);
  EXPECT_EQ(a, (Hash128{1, ~0ull}));
}

TEST(Hash128Test, StdHashSeparatesSwappedAndEqualHalves) {
  std::unordered_set<Hash128> set{Hash128{1, 2}, Hash128{2, 1}, Hash128{5, 5}, Hash128{7, 7}};
  EXPECT_EQ(set.size(), 4u);
  // A plain XOR of the halves would fail here: 1 ^ 2 equals 2 ^ 1, and both 5 ^ 5 and 7 ^ 7 are 0.
  EXPECT_NE(std::hash<Hash128>{}(Hash128{1, 2}), std::hash<Hash128>{}(Hash128{2, 1}));
  EXPECT_NE(std::hash<Hash128>{}(Hash128{5, 5}), std::hash<Hash128>{}(Hash128{7, 7}));
  EXPECT_TRUE(set.count(Hash128{2, 1}));
}

}  // namespace

/*
 * Checks a reversible scrambling that works in place on a byte string. One step changes the first
 * kSpan bytes by XOR, another exchanges kSpan bytes at the head with those at the tail, and
 * unscramble() must restore what scramble() changed. The result is a bool, false when the input is
 * too short.
 */
#include "game/shell/AssetBundleScrambler.h"

#include <gtest/gtest.h>

namespace {

using S = AssetBundleScrambler;

// Gives the bytes 3, 10, 17 and so on, modulo 256. As 7 is odd, the pattern repeats only after 256
// bytes, so a moved byte shows up.
std::string counting(std::size_t n) {
  std::string s(n, '\0');
  for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>(i * 7 + 3);
  return s;
}

TEST(AssetBundleScramblerTest, XorFlipsTheLeadingSpanOnly) {
  std::string bytes = counting(300);
  const std::string plain = bytes;
  ASSERT_TRUE(S::xorStep(bytes));
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto expected = static_cast<char>(i < S::kSpan ? plain[i] ^ static_cast<char>(S::kMask) : plain[i]);
    ASSERT_EQ(bytes[i], expected) << i;
  }
}

TEST(AssetBundleScramblerTest, SwapMirrorsHeadAndTail) {
  std::string bytes = counting(2 * S::kSpan + 5);
  const std::string plain = bytes;
  ASSERT_TRUE(S::swapStep(bytes));
  const std::size_t n = bytes.size();
  EXPECT_EQ(bytes[0], plain[n - 1]);
  EXPECT_EQ(bytes[n - 1], plain[0]);
  // Index i pairs with n - 1 - i, so the last byte of the head meets the first byte of the tail.
  EXPECT_EQ(bytes[S::kSpan - 1], plain[n - S::kSpan]);
  EXPECT_EQ(bytes[S::kSpan + 2], plain[S::kSpan + 2]);  // the middle stays
}

TEST(AssetBundleScramblerTest, UnscrambleUndoesScramble) {
  // Two spans is the shortest length accepted and leaves no middle, and one byte more leaves a
  // middle of one.
  for (std::size_t n : {2 * S::kSpan, 2 * S::kSpan + 1, std::size_t{5000}}) {
    std::string bytes = counting(n);
    const std::string plain = bytes;
    ASSERT_TRUE(S::scramble(bytes));
    EXPECT_NE(bytes, plain);
    ASSERT_TRUE(S::unscramble(bytes));
    EXPECT_EQ(bytes, plain) << n;
  }
}

TEST(AssetBundleScramblerTest, ShorterThanTheSpanIsRefusedUntouched) {
  // One byte short of two spans, so head and tail would overlap. xorStep() refuses this length
  // too, although it changes only one span.
  std::string bytes = counting(2 * S::kSpan - 1);
  const std::string plain = bytes;
  EXPECT_FALSE(S::scramble(bytes));
  EXPECT_FALSE(S::unscramble(bytes));
  EXPECT_FALSE(S::xorStep(bytes));
  EXPECT_EQ(bytes, plain);
}

}  // namespace

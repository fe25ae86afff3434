/*
 * Checks the appending of numbers to a std::string that serves as a builder, and the wiping of
 * that string. The type of the value picks the Concat overload, so the field types in the case
 * structs decide which one each table exercises. Each Concat adds behind the text already there
 * and returns the same builder, so calls can be chained.
 */
#include "game/shell/StringBuilderExtension.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using SB = StringBuilderExtension;

// `pad` is a minimum width: 7 with a width of 3 gives "007", while 12345 with a width of 2 keeps
// all its digits.
struct UnsignedCase {
  std::uint32_t value;
  int pad;
  char padChar;
  int base;
  const char* text;
};

void PrintTo(const UnsignedCase& c, std::ostream* os) { *os << c.value << " base " << c.base << " pad " << c.pad; }

class ConcatUnsignedTest : public ::testing::TestWithParam<UnsignedCase> {};

TEST_P(ConcatUnsignedTest, RightAlignedInItsField) {
  // The prefix proves that text is appended, and that existing characters do not count towards the
  // width.
  std::string b = "x=";
  SB::Concat(b, GetParam().value, GetParam().pad, GetParam().padChar, GetParam().base);
  EXPECT_EQ(b, std::string("x=") + GetParam().text);
}

// 4294967295 is the largest 32-bit value, ten digits in base 10 and eight in base 16. Zero must
// still give one digit at a width of 0.
INSTANTIATE_TEST_SUITE_P(Table, ConcatUnsignedTest,
                         ::testing::Values(UnsignedCase{255, 0, '0', 16, "FF"}, UnsignedCase{7, 3, '0', 10, "007"},
                                           UnsignedCase{0, 0, '0', 10, "0"}, UnsignedCase{12345, 2, '0', 10, "12345"},
                                           UnsignedCase{5, 4, ' ', 10, "   5"}, UnsignedCase{5, 0, '0', 2, "101"},
                                           UnsignedCase{4294967295u, 0, '0', 10, "4294967295"},
                                           UnsignedCase{4294967295u, 0, '0', 16, "FFFFFFFF"}));

struct SignedCase {
  std::int32_t value;
  int pad;
  const char* text;
};

void PrintTo(const SignedCase& c, std::ostream* os) { *os << c.value << " pad " << c.pad; }

class ConcatSignedTest : public ::testing::TestWithParam<SignedCase> {};

// The width counts digits only and the sign goes in front, so -42 with a width of 4 takes five
// characters, "-0042".
TEST_P(ConcatSignedTest, SignBeforeThePaddedDigits) {
  std::string b;
  SB::Concat(b, GetParam().value, GetParam().pad);
  EXPECT_EQ(b, GetParam().text);
}

// The magnitude of the smallest value, 2147483648, does not fit an int32, so negating it in that
// type would overflow.
INSTANTIATE_TEST_SUITE_P(Table, ConcatSignedTest,
                         ::testing::Values(SignedCase{-42, 4, "-0042"}, SignedCase{42, 0, "42"}, SignedCase{0, 2, "00"},
                                           SignedCase{std::numeric_limits<std::int32_t>::min(), 0, "-2147483648"},
                                           SignedCase{std::numeric_limits<std::int32_t>::max(), 0, "2147483647"}));

// `pad` counts the digits before the point: 12.5 with a width of 4 gives "0012.5", and the sign of
// -7.25 comes on top of its three digits.
struct FloatCase {
  float value;
  int places;
  int pad;
  const char* text;
};

void PrintTo(const FloatCase& c, std::ostream* os) { *os << c.value << " with " << c.places << " places"; }

// 1.5 with 20 places would be 1.5e20 as a scaled whole number, beyond a 64-bit integer's limit of
// about 1.8e19, so such scaling cannot produce that row.
class ConcatFloatTest : public ::testing::TestWithParam<FloatCase> {};

// Rounding must carry across the point: 2.999 at two places becomes "3.00", not 2 with an
// overflowing fraction. Halves go away from zero, so 2.5 gives "3" and -2.5 gives "-3". A value
// that rounds to zero loses its sign, as -0.001 does at two places.
TEST_P(ConcatFloatTest, RoundsAsAWhole) {
  std::string b;
  SB::Concat(b, GetParam().value, GetParam().places, GetParam().pad);
  EXPECT_EQ(b, GetParam().text);
}

// The carry, small negatives, zero places and many places give the exact decimal text of the float
// (3e20f is 300000006012263202816).
INSTANTIATE_TEST_SUITE_P(
    Table, ConcatFloatTest,
    ::testing::Values(FloatCase{3.14159f, 2, 0, "3.14"}, FloatCase{2.5f, 0, 0, "3"}, FloatCase{-2.5f, 0, 0, "-3"},
                      FloatCase{1.05f, 2, 0, "1.05"}, FloatCase{2.999f, 2, 0, "3.00"},
                      FloatCase{-2.999f, 2, 0, "-3.00"}, FloatCase{9.9999f, 3, 0, "10.000"},
                      FloatCase{-0.5f, 1, 0, "-0.5"}, FloatCase{-0.001f, 2, 0, "0.00"}, FloatCase{-0.4f, 0, 0, "0"},
                      FloatCase{0.0f, 5, 0, "0.00000"}, FloatCase{12.5f, 1, 4, "0012.5"},
                      FloatCase{-7.25f, 2, 3, "-007.25"}, FloatCase{-2147483648.0f, 0, 0, "-2147483648"},
                      FloatCase{-2147483648.0f, 1, 0, "-2147483648.0"},
                      FloatCase{1.5f, 20, 0, "1.50000000000000000000"}, FloatCase{0.1f, 12, 0, "0.100000001490"},
                      FloatCase{3e20f, 2, 0, "300000006012263202816.00"},
                      FloatCase{-3e20f, 0, 24, "-000300000006012263202816"}));

TEST(StringBuilderExtensionTest, DefaultPlacesAreFiveAndEveryConcatReturnsTheBuilder) {
  std::string b;
  // The space and the 7 reach `b` only because Concat returns a reference, as a returned copy
  // would lose them. The suffixes f and u select the float and unsigned overloads.
  SB::Concat(SB::Concat(b, 1.25f).append(" "), 7u).append(" ");
  SB::Concat(b, -3);
  EXPECT_EQ(b, "1.25000 7 -3");
}

TEST(StringBuilderExtensionTest, ClearBlanksTheBufferAndEmptiesIt) {
  std::string b = "secret text";
  const std::size_t capacity = b.capacity();
  SB::Clear(b);
  EXPECT_TRUE(b.empty());
  // An unchanged capacity suggests the buffer was kept. Swapping in a new one could leave the old
  // text behind in freed memory.
  EXPECT_EQ(b.capacity(), capacity);
  // The terminator sits at the start; behind it the old text is gone.
  EXPECT_EQ(std::string(b.data() + 1, b.data() + 11), std::string(10, ' '));
}

}  // namespace

/*
 * Pins the exact text that numbers, booleans and enums turn into, and which text is accepted on
 * the way back. Most tests are tables of input and expected output run through one function, with
 * the input streamed into the failure message. Parsers report bad input as an empty optional, so
 * rejected rows expect nullopt. The enum tests work through the EnumNames specialisations below,
 * which have to be declared before any test uses the enum functions. Non-ASCII input is written as
 * UTF-8 byte escapes.
 */
#include "engine/core/TextFormat.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace textformat_test {

// The gap between 1 and 5 makes value and list position differ: High has value 5 but sits at index
// 2.
enum class Wing { Low = 0, Mid = 1, High = 5 };
// The one-byte signed underlying type checks that an unnamed value prints as a number and not as a
// character, and that negative values work.
enum class Trim : signed char { Down = -1, Neutral = 0, Up = 1 };

}  // namespace textformat_test

// How a user gives an enum its names: one specialisation beside the enum, no macros.
template <>
struct eng::text::EnumNames<textformat_test::Wing> {
  using Wing = textformat_test::Wing;
  // enumValues returns the values in the order of this list, so moving an entry changes what an
  // index yields.
  static constexpr std::array entries{std::pair{Wing::Low, std::string_view("Low")},
                                      std::pair{Wing::Mid, std::string_view("Mid")},
                                      std::pair{Wing::High, std::string_view("High")}};
};

template <>
struct eng::text::EnumNames<textformat_test::Trim> {
  using Trim = textformat_test::Trim;
  static constexpr std::array entries{std::pair{Trim::Down, std::string_view("Down")},
                                      std::pair{Trim::Neutral, std::string_view("Neutral")},
                                      std::pair{Trim::Up, std::string_view("Up")}};
};

namespace textformat_test {
namespace {

using namespace eng::text;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One row feeds both formatters: they must round alike and differ only in the thousands commas.
struct FixedCase {
  double value;
  int decimals;
  const char* n;  // formatN
  const char* f;  // formatF
};

TEST(TextFormatTest, FixedAndGroupedFormats) {
  // Rounding looks at the exact binary value and sends true midpoints away from zero, so 2.5 gives
  // 3 while 1.005, stored slightly below its decimal text, gives 1.00. The sign is dropped when
  // the rounded result is zero (-0.4 gives 0) but kept when a digit remains (-0.5 gives -1). A
  // carry may open a new group, as 999.5 becoming 1,000 shows.
  const FixedCase cases[] = {
      {1234.5, 0, "1,235", "1235"},
      {-1234, 0, "-1,234", "-1234"},
      {0.4, 0, "0", "0"},
      {-0.4, 0, "0", "0"},
      {-0.0, 0, "0", "0"},
      {0.5, 0, "1", "1"},
      {-0.5, 0, "-1", "-1"},
      {1.5, 0, "2", "2"},
      {2.5, 0, "3", "3"},
      {0.49999999999999994, 0, "0", "0"},
      {999.5, 0, "1,000", "1000"},
      {999999.4, 0, "999,999", "999999"},
      {123, 0, "123", "123"},
      {1e12, 0, "1,000,000,000,000", "1000000000000"},
      {-1e12, 0, "-1,000,000,000,000", "-1000000000000"},
      {1e23, 0, "99,999,999,999,999,991,611,392", "99999999999999991611392"},
      {1234.56, 1, "1,234.6", "1234.6"},
      {0.05, 1, "0.1", "0.1"},  // 0.05000000000000000277...
      {-0.05, 1, "-0.1", "-0.1"},
      {0.35, 1, "0.3", "0.3"},  // 0.34999999999999997779...
      {2.25, 1, "2.3", "2.3"},  // exact midpoint, away from zero
      {-2.25, 1, "-2.3", "-2.3"},
      {-0.04, 1, "0.0", "0.0"},
      {1e12, 1, "1,000,000,000,000.0", "1000000000000.0"},
      {2.345, 2, "2.35", "2.35"},  // 2.34500000000000019...
      {1.005, 2, "1.00", "1.00"},  // 1.00499999999999989...
      {0.125, 2, "0.13", "0.13"},
      {-0.125, 2, "-0.13", "-0.13"},
      {9.995, 2, "9.99", "9.99"},  // 9.99499999999999921...
      {99.995, 2, "100.00", "100.00"},
      {-0.004, 2, "0.00", "0.00"},
      {-0.005, 2, "-0.01", "-0.01"},
      {0, 2, "0.00", "0.00"},
      {1e-300, 2, "0.00", "0.00"},
      {std::numeric_limits<double>::denorm_min(), 2, "0.00", "0.00"},
      {123456789.125, 2, "123,456,789.13", "123456789.13"},
      {1.5, 5, "1.50000", "1.50000"},
      {999999.999, 2, "1,000,000.00", "1000000.00"},
      {1.5, -3, "2", "2"},  // negative decimals clamp to 0
      {kNaN, 2, "NaN", "NaN"},
      {kInf, 0, "Infinity", "Infinity"},
      {-kInf, 1, "-Infinity", "-Infinity"},
  };
  for (const FixedCase& c : cases) {
    EXPECT_EQ(formatN(c.value, c.decimals), c.n) << c.value << " N" << c.decimals;
    EXPECT_EQ(formatF(c.value, c.decimals), c.f) << c.value << " F" << c.decimals;
  }
  // The fixed zero-decimal form follows the same rule: -1234.5 is an exact midpoint and moves away
  // from zero.
  EXPECT_EQ(formatN0(-1234.5), "-1,235");
}

TEST(TextFormatTest, FixedFormatOfTheLargestDoubleHasAllItsDigits) {
  std::string text = formatF(std::numeric_limits<double>::max(), 1);
  // The largest double is about 1.797e308, which takes 309 digits before the point; the point and
  // one decimal add 2. A fixed-size buffer meant for ordinary numbers would be too short here.
  EXPECT_EQ(text.size(), 309u + 2u);
  EXPECT_EQ(text.substr(0, 6), "179769");
  EXPECT_EQ(text.substr(text.size() - 2), ".0");
}

TEST(TextFormatTest, FormatDPadsAfterTheSign) {
  struct Case {
    long long value;
    int minDigits;
    const char* expected;
  };
  // minDigits counts digits without the sign, so -42 with 5 becomes -00042. It never shortens a
  // number, and zero or a negative minimum still leaves one digit. LLONG_MIN is here because its
  // magnitude does not fit in a long long, so simply negating it would overflow.
  const Case cases[] = {
      {5, 2, "05"},
      {-5, 2, "-05"},
      {123, 2, "123"},
      {0, 2, "00"},
      {0, 0, "0"},
      {-42, 5, "-00042"},
      {7, -1, "7"},
      {LLONG_MIN, 2, "-9223372036854775808"},
      {LLONG_MAX, 20, "09223372036854775807"},
  };
  for (const Case& c : cases) EXPECT_EQ(formatD(c.value, c.minDigits), c.expected) << c.value;
}

TEST(TextFormatTest, ShortestFloatText) {
  struct Case {
    float value;
    const char* expected;
  };
  // The text is the shortest that still identifies the float, which is why a third ends in 34.
  // Small values switch to an exponent between 1e-4, still plain, and 1e-5, and the exponent has
  // at least two digits. 16777217 is 2^24 + 1, which a float cannot hold, so the literal is
  // already 16777216 before it is formatted.
  const Case cases[] = {
      {1.0f, "1"},
      {0.1f, "0.1"},
      {-1.25f, "-1.25"},
      {100.0f, "100"},
      {1e-5f, "1E-05"},
      {1e-4f, "0.0001"},
      {2.5e-5f, "2.5E-05"},
      {0.00012345f, "0.00012345"},
      {123456.7f, "123456.7"},
      {1.0f / 3.0f, "0.33333334"},
      {16777217.0f, "16777216"},
      {1e7f, "10000000"},
      {std::numeric_limits<float>::max(), "3.4028235E+38"},
      {std::numeric_limits<float>::denorm_min(), "1E-45"},
      {-0.0f, "-0"},
      {0.0f, "0"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
      {std::numeric_limits<float>::infinity(), "Infinity"},
      {-std::numeric_limits<float>::infinity(), "-Infinity"},
  };
  for (const Case& c : cases) EXPECT_EQ(formatFloat(c.value), c.expected) << c.expected;
}

TEST(TextFormatTest, ShortestDoubleText) {
  struct Case {
    double value;
    const char* expected;
  };
  // Plain text ends between 1e14 and 1e15 for round numbers. The sum 0.1 + 0.2 needs 17 digits,
  // because anything shorter would read back as a different double. Negative zero keeps its sign
  // here, unlike in the fixed formats.
  const Case cases[] = {
      {1.0, "1"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1e15, "1E+15"},
      {1e14, "100000000000000"},
      {123456789012345.0, "123456789012345"},
      {1234567890123456.0, "1234567890123456"},  // 16 significant digits keep plain text at E+15
      {1e16, "1E+16"},
      {1.5e300, "1.5E+300"},
      {-2.5e-7, "-2.5E-07"},
      {1e-7, "1E-07"},
      {-0.0, "-0"},
      {kNaN, "NaN"},
      {-kInf, "-Infinity"},
  };
  for (const Case& c : cases) EXPECT_EQ(formatDouble(c.value), c.expected) << c.expected;
}

TEST(TextFormatTest, ShortestTextReadsBackBitForBit) {
  // The fixed seed gives the same sequence on each run, so a failure can be repeated.
  std::mt19937 rng(12345);
  for (int i = 0; i < 2000; ++i) {
    // Random bit patterns spread over the whole exponent range, subnormals included, which random
    // decimal values would hardly reach.
    auto f = std::bit_cast<float>(static_cast<std::uint32_t>(rng()));
    // NaN and infinity are left out because this test compares bits, and a NaN has many bit
    // patterns but one text. Skipping here also skips the double of this round.
    if (!std::isfinite(f)) continue;
    auto back = parseFloat(formatFloat(f));
    ASSERT_TRUE(back) << formatFloat(f);
    // Comparing bits is stricter than ==, which would accept 0 for -0.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(*back), std::bit_cast<std::uint32_t>(f)) << formatFloat(f);
    // Two 32-bit draws fill the upper and lower half of the double.
    auto d = std::bit_cast<double>((static_cast<std::uint64_t>(rng()) << 32) | rng());
    if (!std::isfinite(d)) continue;
    auto backD = parseDouble(formatDouble(d));
    ASSERT_TRUE(backD) << formatDouble(d);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(*backD), std::bit_cast<std::uint64_t>(d)) << formatDouble(d);
  }
}

TEST(TextFormatTest, Booleans) {
  EXPECT_EQ(formatBool(true), "True");
  EXPECT_EQ(formatBool(false), "False");
  struct Case {
    const char* text;
    std::optional<bool> expected;
  };
  // Case and surrounding blanks are ignored, but the whole word must match: neither a prefix such
  // as tru nor a longer word such as truex counts, and 1 is not a boolean.
  const Case cases[] = {
      {"true", true},          {"TRUE", true},        {" False ", false},    {"tRuE", true},
      {"False", false},        {"1", std::nullopt},   {"yes", std::nullopt}, {"", std::nullopt},
      {"truex", std::nullopt}, {"tru", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(parseBool(c.text), c.expected) << '"' << c.text << '"';
}

TEST(TextFormatTest, ParseIntEdgeCases) {
  struct Case {
    const char* text;
    std::optional<int> expected;
  };
  // Blanks around the number and a single sign are allowed, and the rest must be ASCII digits.
  // Values one past either limit are refused instead of wrapped or clamped, and leading zeros do
  // not mean octal.
  const Case cases[] = {
      {"42", 42},
      {" -17 ", -17},
      {"+5", 5},
      {"\t\n7\r", 7},
      {"007", 7},
      {"-0", 0},
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"  ", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"--5", std::nullopt},
      {"+-5", std::nullopt},
      {"1.0", std::nullopt},
      {"1,000", std::nullopt},
      {"0x10", std::nullopt},
      {"1e3", std::nullopt},
      {"5 5", std::nullopt},
      {"- 5", std::nullopt},
      {"\xEF\xBC\x95", std::nullopt},  // full-width digit five
  };
  for (const Case& c : cases) EXPECT_EQ(parseInt(c.text), c.expected) << '"' << c.text << '"';
}

TEST(TextFormatTest, ParseLongCoversTheFullRange) {
  EXPECT_EQ(parseLong("9223372036854775807"), LLONG_MAX);
  EXPECT_EQ(parseLong(" -9223372036854775808 "), LLONG_MIN);
  EXPECT_EQ(parseLong("9223372036854775808"), std::nullopt);
  EXPECT_EQ(parseLong("-9223372036854775809"), std::nullopt);
  // This is 2^64, which would wrap to 0 in 64 bits if overflow went unnoticed.
  EXPECT_EQ(parseLong("18446744073709551616"), std::nullopt);
  // Above INT_MAX, so a parser that went through int would fail here.
  EXPECT_EQ(parseLong("3000000000"), 3000000000LL);
}

TEST(TextFormatTest, ParseFloatingPoint) {
  struct Case {
    const char* text;
    std::optional<double> expected;
  };
  // A digit may be missing on one side of the point, but an exponent needs its digits. A comma, a
  // hex prefix or a type suffix rejects the whole text. 1e400 is too large for a double and yields
  // nullopt, not infinity.
  const Case cases[] = {
      {"1.5", 1.5},
      {"-2", -2.0},
      {"1e3", 1000.0},
      {" 3.25 ", 3.25},
      {"+4", 4.0},
      {".5", 0.5},
      {"1.", 1.0},
      {"-1.5E-2", -0.015},
      {"1,5", std::nullopt},
      {"abc", std::nullopt},
      {"", std::nullopt},
      {" ", std::nullopt},
      {"inf", std::nullopt},
      {"1e", std::nullopt},
      {"0x1p3", std::nullopt},
      {"1.5f", std::nullopt},
      {"- 1", std::nullopt},
      {"--1", std::nullopt},
      {"1e400", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(parseDouble(c.text), c.expected) << '"' << c.text << '"';

  EXPECT_EQ(parseFloat("0.1"), 0.1f);
  // 16777217 lies exactly between the floats 16777216 and 16777218, and the tie goes to the even
  // one.
  EXPECT_EQ(parseFloat("16777217"), 16777216.0f);
  // The limit belongs to the target type: 1e39 is beyond the largest float, about 3.4e38, but is
  // an ordinary double.
  EXPECT_EQ(parseFloat("1e39"), std::nullopt);
  EXPECT_EQ(parseDouble("1e39"), 1e39);
  EXPECT_EQ(parseFloat("-Infinity"), -std::numeric_limits<float>::infinity());
  EXPECT_EQ(parseDouble("infinity"), kInf);
  ASSERT_TRUE(parseFloat("NaN"));
  // NaN is unequal to itself, so EXPECT_EQ could not check it.
  EXPECT_TRUE(std::isnan(*parseFloat("NaN")));
  ASSERT_TRUE(parseDouble("-0"));
  // -0 == 0 holds, so only the sign bit shows that the minus survived.
  EXPECT_TRUE(std::signbit(*parseDouble("-0")));
}

TEST(TextFormatTest, CaseHelpersTouchAsciiOnly) {
  // The last two bytes are an accented letter in UTF-8, and they must come through unchanged.
  EXPECT_EQ(toUpperInvariant("abc xyz-09 \xC3\xA9"), "ABC XYZ-09 \xC3\xA9");
  EXPECT_EQ(toLowerInvariant("ABC XYZ-09 \xC3\x89"), "abc xyz-09 \xC3\x89");
  EXPECT_EQ(toUpperInvariant("i"), "I");
  EXPECT_TRUE(equalsIgnoreCase("HeLLo", "hello"));
  EXPECT_TRUE(equalsIgnoreCase("", ""));
  EXPECT_FALSE(equalsIgnoreCase("a", "ab"));
  EXPECT_FALSE(equalsIgnoreCase("\xC3\xA9", "\xC3\x89"));
  // These two characters differ by 0x20, just as upper and lower case letters do, so a comparison
  // that merely masks that bit would wrongly call them equal.
  EXPECT_FALSE(equalsIgnoreCase("@", "`"));  // neighbours of the letter ranges
}

TEST(TextFormatTest, TrimRemovesAsciiAndUnicodeWhiteSpace) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // White space outside ASCII takes two or three bytes and has to be matched as a whole sequence.
  // The hyphen E2 80 90 shares its first two bytes with the em space E2 80 83, so looking at the
  // lead bytes alone would cut into real text.
  const Case cases[] = {
      {"  a b  ", "a b"},
      {"\t\r\na\n\v\f", "a"},
      {"", ""},
      {"   ", ""},
      {"\xC2\xA0x\xE3\x80\x80", "x"},              // no-break space, ideographic space
      {"\xE2\x80\x83x\xE2\x80\xA9", "x"},          // em space, paragraph separator
      {"\xE1\x9A\x80\xE2\x81\x9Fx\xC2\x85", "x"},  // ogham space, medium math space, next line
      {"\xE2\x80\x90x", "\xE2\x80\x90x"},          // a hyphen is not white space
      {"\xC3\xA9 ", "\xC3\xA9"},
      {" \xE2\x80\xAF ", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(trim(c.text), c.expected) << '"' << c.text << '"';
}

TEST(TextFormatTest, SplitKeepsEmptyParts) {
  using V = std::vector<std::string>;
  // The result has one part more than there are separators, so an empty text gives one empty part
  // and a lone comma gives two.
  EXPECT_EQ(split("a,b,c", ','), (V{"a", "b", "c"}));
  EXPECT_EQ(split("a,,b", ','), (V{"a", "", "b"}));
  EXPECT_EQ(split("", ','), (V{""}));
  EXPECT_EQ(split(",", ','), (V{"", ""}));
  EXPECT_EQ(split(",a,", ','), (V{"", "a", ""}));
  EXPECT_EQ(split("abc", ','), (V{"abc"}));
}

TEST(TextFormatTest, EnumNamesRoundTrip) {
  for (Wing w : enumValues<Wing>()) EXPECT_EQ(enumParse<Wing>(enumName(w)), w);
  for (Trim t : enumValues<Trim>()) EXPECT_EQ(enumParse<Trim>(enumName(t)), t);
  // As a static_assert, this also requires enumValues to work at compile time.
  static_assert(enumValues<Wing>().size() == 3);
  EXPECT_EQ(enumValues<Wing>()[2], Wing::High);
  EXPECT_EQ(enumName(Wing::High), "High");
}

TEST(TextFormatTest, UnnamedEnumValuesPrintAsNumbers) {
  // 3 lies between named values but has no entry of its own, so the number is printed instead.
  EXPECT_EQ(enumName(static_cast<Wing>(3)), "3");
  EXPECT_EQ(enumName(static_cast<Trim>(-7)), "-7");
}

TEST(TextFormatTest, EnumParseTakesMemberNamesOnly) {
  struct Case {
    const char* text;
    bool ignoreCase;
    std::optional<Wing> expected;
  };
  // Numbers are refused even when they are a member's value, such as 5 for High, so the numeric
  // text that enumName gives an unnamed value does not parse back. Blanks are not trimmed either.
  const Case cases[] = {
      {"Mid", false, Wing::Mid},  {"mid", false, std::nullopt},  {"mid", true, Wing::Mid},
      {"HIGH", true, Wing::High}, {"1", false, std::nullopt},    {"5", true, std::nullopt},
      {"", false, std::nullopt},  {" Mid", false, std::nullopt}, {"Midd", true, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(enumParse<Wing>(c.text, c.ignoreCase), c.expected) << '"' << c.text << '"';
}

}  // namespace
}  // namespace textformat_test

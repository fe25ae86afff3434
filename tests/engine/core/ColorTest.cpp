/*
 * Checks colour arithmetic and the conversions between float colours, HSV, 8-bit channels, HTML
 * text and linear space. Arithmetic leaves channels unclamped, while conversion to 8 bits clamps
 * and rounds them. Parsing reports failure through its return value and leaves the output
 * untouched.
 */
#include "engine/core/Color.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(ColorTest, ArithmeticAndLerp) {
  EXPECT_EQ(Color(0.2f, 0.4f, 0.6f, 1.0f) * 0.5f, Color(0.1f, 0.2f, 0.3f, 0.5f));
  // Alpha is added like the other channels, so two opaque colours sum to alpha 2.
  EXPECT_EQ(Color::red() + Color::blue(), Color(1, 0, 1, 2));
  EXPECT_EQ(Color::white() * Color(0.5f, 0.25f, 1, 0), Color(0.5f, 0.25f, 1, 0));
  EXPECT_EQ(Color::lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(Color::lerp(Color::black(), Color::white(), 4.0f), Color::white());
  EXPECT_EQ(Color().a, 1.0f);
  EXPECT_NEAR(Color::white().grayscale(), 1.0f, 1e-6f);
  EXPECT_EQ(Color(0.1f, 0.7f, 0.3f).maxColorComponent(), 0.7f);
}

TEST(ColorTest, HSVRoundTripsAndKnownHues) {
  struct Case {
    float h, s, v;
    Color rgb;
  };
  // Hue is a fraction of a full turn. In the last case 0.1 * 6 = 0.6 lies between red and yellow:
  // blue is 0.8 * (1 - 0.6) = 0.32 and green is 0.8 * (1 - 0.6 * 0.4) = 0.608.
  const Case cases[] = {{0.0f, 1.0f, 1.0f, Color::red()},      {1.0f / 3.0f, 1.0f, 1.0f, Color::green()},
                        {2.0f / 3.0f, 1.0f, 1.0f, Color::blue()}, {0.5f, 1.0f, 1.0f, Color::cyan()},
                        {0.0f, 0.0f, 0.5f, Color::gray()},     {0.1f, 0.6f, 0.8f, Color(0.8f, 0.608f, 0.32f)}};
  for (const Case& c : cases) {
    EXPECT_EQ(Color::HSVToRGB(c.h, c.s, c.v), c.rgb) << c.h << " " << c.s << " " << c.v;
    // Starting at -1, outside the expected range, exposes an output that is not written.
    float h = -1, s = -1, v = -1;
    Color::RGBToHSV(c.rgb, h, s, v);
    EXPECT_NEAR(h, c.h, 1e-5f);
    EXPECT_NEAR(s, c.s, 1e-5f);
    EXPECT_NEAR(v, c.v, 1e-5f);
  }
  // Hue 1 is a full turn and lands on red again.
  EXPECT_EQ(Color::HSVToRGB(1.0f, 1.0f, 1.0f), Color::red());
  // The last argument decides whether a value above 1 is kept or clamped to 1.
  EXPECT_EQ(Color::HSVToRGB(0.0f, 1.0f, 2.0f, true), Color(2, 0, 0));
  EXPECT_EQ(Color::HSVToRGB(0.0f, 1.0f, 2.0f, false), Color::red());
}

TEST(ColorTest, Color32ConversionRoundsAndClamps) {
  // 0.5 * 255 = 127.5 rounds up to 128.
  EXPECT_EQ(Color(1.0f, 0.5f, 0.0f, 1.0f).toColor32(), Color32(255, 128, 0, 255));
  EXPECT_EQ(Color(2.0f, -1.0f, 0.2f, 0.0f).toColor32(), Color32(255, 0, 51, 0));
  EXPECT_EQ(Color(Color32(255, 0, 51, 255)), Color(1.0f, 0.0f, 0.2f, 1.0f));
}

TEST(ColorTest, ParsesAndFormatsHtmlColours) {
  struct Case {
    const char* text;
    Color32 expected;
  };
  // Short forms double each digit, so 8 becomes 88 hex, which is 136. Alpha is 255 unless given,
  // and both digits and names ignore case.
  const Case cases[] = {{"#FF8000", {255, 128, 0, 255}}, {"#ff800080", {255, 128, 0, 128}},
                        {"#F80", {255, 136, 0, 255}},    {"#F808", {255, 136, 0, 136}},
                        {"red", {255, 0, 0, 255}},       {"Orange", {255, 165, 0, 255}},
                        {"lightblue", {173, 216, 230, 255}}};
  for (const Case& c : cases) {
    Color out;
    ASSERT_TRUE(Color::tryParseHtmlString(c.text, out)) << c.text;
    EXPECT_EQ(out.toColor32(), c.expected) << c.text;
  }
  const char* bad[] = {"", "#", "#12345", "#GG0000", "FF0000", "notacolour", "#FF00001"};
  for (const char* text : bad) {
    // Preset to a recognisable colour to show that a failed parse does not overwrite it.
    Color out = Color::cyan();
    EXPECT_FALSE(Color::tryParseHtmlString(text, out)) << text;
    EXPECT_EQ(out, Color::cyan());
  }
  EXPECT_EQ(Color::toHtmlStringRGB(Color(1.0f, 0.5f, 0.0f)), "FF8000");
  EXPECT_EQ(Color::toHtmlStringRGBA(Color(0.0f, 0.0f, 1.0f, 0.0f)), "0000FF00");
}

TEST(ColorTest, GammaAndLinearAreInverse) {
  const Color c(0.02f, 0.5f, 0.9f, 0.3f);
  EXPECT_EQ(c.linear().gamma(), c);
  EXPECT_NEAR(Color(0.5f, 0.5f, 0.5f).linear().r, 0.21404f, 1e-4f);
  // Alpha is coverage, not light, so the conversion leaves it alone.
  EXPECT_EQ(c.linear().a, 0.3f);
}

}  // namespace
}  // namespace eng

/*
 * Checks how the house-ad configuration reads and writes its text of "key|value" lines. A
 * parameterised test applies each sample text to the same starting values and compares the three
 * image addresses, so a key that a text leaves out must keep its old value. Two further tests
 * cover the round trip through toText and apply, and the trimming of blanks.
 */
#include "game/services/VXAdBackFillConfig.h"

#include <gtest/gtest.h>

namespace {

// Starts every address non-empty and distinct, so a cleared, kept or swapped value shows up in the
// comparison.
VXAdBackFillConfig base() {
  VXAdConfig ad;
  ad.BACKFILL_GAME_NAME = "Game";
  ad.BACKFILL_GAME_URL = "https://store.invalid/game";
  ad.BACKFILL_ICON_IMAGE_URL = "https://img.invalid/icon.png";
  ad.BACKFILL_BANNER_IMAGE_URL = "https://img.invalid/banner.png";
  ad.BACKFILL_INTERSTITIAL_IMAGE_URL = "https://img.invalid/inter.png";
  return VXAdBackFillConfig::fromAdConfig(ad);
}

struct LineCase {
  const char* name;
  std::string text;
  std::string icon;
  std::string banner;
  std::string interstitial;
};

class BackFillLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(BackFillLines, ImageAddressesFollowTheLineRules) {
  const LineCase& c = GetParam();
  VXAdBackFillConfig config = base();
  config.apply(c.text);
  EXPECT_EQ(config.BACKFILL_ICON_IMAGE_URL, c.icon);
  EXPECT_EQ(config.BACKFILL_BANNER_IMAGE_URL, c.banner);
  EXPECT_EQ(config.BACKFILL_INTERSTITIAL_IMAGE_URL, c.interstitial);
}

// These three must stay equal to the addresses set in base(), as they stand for "unchanged" in the
// table.
const std::string kIcon = "https://img.invalid/icon.png";
const std::string kBanner = "https://img.invalid/banner.png";
const std::string kInter = "https://img.invalid/inter.png";

// Keys are matched with regard to case, and a line needs a bar to count. In
// FirstKeyInTableOrderWins the line holds two keys: the icon key wins although it stands after the
// bar, so the icon address becomes the text after the bar and the interstitial one is kept.
INSTANTIATE_TEST_SUITE_P(
    Texts, BackFillLines,
    ::testing::Values(
        LineCase{"Empty", "", kIcon, kBanner, kInter},
        LineCase{"AllThree",
                 "BACKFILL_ICON_IMAGE_URL|https://a/i.png\r\n\r\nBACKFILL_BANNER_IMAGE_URL| https://a/b.png \n"
                 "BACKFILL_INTERSTITIAL_IMAGE_URL|https://a/x.png",
                 "https://a/i.png", "https://a/b.png", "https://a/x.png"},
        LineCase{"EmptyValueClears", "BACKFILL_ICON_IMAGE_URL|\n", "", kBanner, kInter},
        LineCase{"LaterLineWins", "BACKFILL_ICON_IMAGE_URL|one\nBACKFILL_ICON_IMAGE_URL|two", "two", kBanner, kInter},
        LineCase{"ValueStopsAtSecondBar", "BACKFILL_BANNER_IMAGE_URL|a|b", kIcon, "a", kInter},
        LineCase{"FirstKeyInTableOrderWins", "BACKFILL_INTERSTITIAL_IMAGE_URL|BACKFILL_ICON_IMAGE_URL", "BACKFILL_ICON_IMAGE_URL",
                 kBanner, kInter},
        LineCase{"NoBarChangesNothing", "BACKFILL_ICON_IMAGE_URL https://a/i.png", kIcon, kBanner, kInter},
        LineCase{"UnknownAndGarbageSkipped", "hello|world\n\x01\xff|\nbackfill_icon_image_url|x", kIcon, kBanner, kInter}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VXAdBackFillConfigTest, DefaultTextReadsBackToTheSameValues) {
  const VXAdBackFillConfig config = base();
  const std::string text = config.toText();
  EXPECT_EQ(text.substr(0, text.find('\n')), "BACKFILL_GAME_NAME|Game");
  EXPECT_EQ(text.back(), '\n');
  // Starts from a default configuration, so the game name and addresses can only come from the
  // text.
  VXAdBackFillConfig read;
  // Trimming removes the final line break, so this also checks that a last line without one is
  // read.
  read.apply(VXAdBackFillConfig::trim(text));
  EXPECT_EQ(read.toText(), text);
}

// The blank between a and b stays, and a text of blanks alone becomes empty.
TEST(VXAdBackFillConfigTest, TrimDropsSurroundingBlanksOnly) {
  EXPECT_EQ(VXAdBackFillConfig::trim(" \r\n a b \t\n"), "a b");
  EXPECT_EQ(VXAdBackFillConfig::trim(" \n "), "");
}

}  // namespace

// The operator's modes of the stand-in SDKs (balsa --ads, --consent, --signin) take the game down each
// path of the mediation and of the sign-in: the SDK's ad, the house ad back-filling a missing one, a
// failed open, no ads without consent, a refused sign-in.

#include <gtest/gtest.h>

#include <string>

#include "game/services/VXAdNetwork_AdMob.h"
#include "game/services/VXAds.h"
#include "game/shell/StoredKeys.h"
#include "sdk/ads/AdsSdk.h"
#include "sdk/consent/ConsentInformation.h"
#include "sdk/games/GamesService.h"
#include "tests/game/services/AdsFixture.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

using balsa::test::AdsFixture;
using sdk::ads::AdKind;
using sdk::ads::AdsSdk;

struct AdsModeCase {
  const char* ads;
  const char* consent;
  int sdkShows;    // SDK interstitials shown for two requests
  int houseShows;  // house interstitials shown for them
};

void PrintTo(const AdsModeCase& c, std::ostream* os) { *os << c.ads << " / " << c.consent; }

class AdsModeTest : public AdsFixture, public ::testing::WithParamInterface<AdsModeCase> {};

TEST_P(AdsModeTest, TwoInterstitialRequestsTakeTheModesPath) {
  const AdsModeCase& c = GetParam();
  AdsSdk::controls() = *sdk::ads::AdsSdkControls::forMode(c.ads);
  sdk::consent::ConsentInformation::controls() = *sdk::consent::ConsentControls::forMode(c.consent);
  VXAds& ads = start();
  seconds(1);
  for (int i = 0; i < 2; ++i) {
    ads.ShowFullAd(VXInAppsCurrencyName::EMPTY, 1);
    seconds(3);
  }
  EXPECT_EQ(AdsSdk::record().showsOf(AdKind::Interstitial), c.sdkShows);
  EXPECT_EQ(house().count("Show:INTERSTITIAL"), c.houseShows);
}

INSTANTIATE_TEST_SUITE_P(Table, AdsModeTest,
                         ::testing::Values(AdsModeCase{"fill", "ask", 2, 0},
                                           AdsModeCase{"fill", "not-required", 2, 0},
                                           // The house ad back-fills what the SDK does not have.
                                           AdsModeCase{"no-fill", "ask", 0, 2},
                                           // The first open fails; the spent ad no longer takes requests.
                                           AdsModeCase{"fail-open", "ask", 1, 1},
                                           // Still loading after 4 s: the house ad serves.
                                           AdsModeCase{"slow", "ask", 0, 2},
                                           // Without consent the SDK never starts.
                                           AdsModeCase{"fill", "refuse", 0, 2}, AdsModeCase{"fill", "fail", 0, 2}),
                         [](const auto& info) {
                           std::string name = std::string(info.param.ads) + "_" + info.param.consent;
                           for (char& ch : name)
                             if (ch == '-') ch = '_';
                           return name;
                         });

class SignInModeTest : public balsa::test::ServicesFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(SignInModeTest, TheAutomaticSignInFollowsTheMode) {
  const std::string mode = GetParam();
  service().controls = *sdk::games::GamesServiceControls::forMode(mode);
  social().AwakeCustom();
  advance(1);
  EXPECT_EQ(service().isSignedIn(), mode == "ok");
  EXPECT_EQ(eng::settings().getInt(StoredKeys::kSocialStopAskAutoLogin, 0), mode == "ok" ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Table, SignInModeTest, ::testing::Values("ok", "fail"));

TEST(StandInModes, UnknownNamesHaveNoControls) {
  EXPECT_FALSE(sdk::ads::AdsSdkControls::forMode("sometimes"));
  EXPECT_FALSE(sdk::consent::ConsentControls::forMode(""));
  EXPECT_FALSE(sdk::games::GamesServiceControls::forMode("OK"));
}

}  // namespace

/*
 * Checks how an ad configuration finds and replaces a network entry by name. twoNetworks()
 * supplies a list with one duplicated name and one name that ends in a blank, and the tests look
 * entries up or overwrite them. The list sits behind a shared pointer, so a change made through
 * one configuration shows in its copies, and that pointer may also be null.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/shell/VXAdConfig.h"

namespace {

VXAdConfig twoNetworks() {
  VXAdConfig config;
  config.AD_NETWORKS->push_back({"VXAdNetwork_AdMob", "a", "first", "", "", ""});
  // The stored name keeps its trailing blank. A lookup trims the asked name, so even
  // "VXAdNetwork_Corvanta " is compared without its blank and misses this entry.
  config.AD_NETWORKS->push_back({"VXAdNetwork_Corvanta ", "b", "blank", "", "", ""});
  config.AD_NETWORKS->push_back({"VXAdNetwork_AdMob", "c", "second", "", "", ""});
  return config;
}

struct LookupCase {
  const char* asked;
  const char* expectInterstitial;  // "" for an empty entry
};

class AdConfigLookupTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(AdConfigLookupTest, FirstEntryWithTheTrimmedNameAsStored) {
  const VXAdConfig config = twoNetworks();
  eng::log::Capture log;
  const VXAdConfig::AdNetworkConfigType entry = config.GetNetworkConfig(GetParam().asked);
  EXPECT_EQ(entry.INTERSTITIAL_ID, GetParam().expectInterstitial);
  // With a list present, an unknown name gives an empty entry silently; the error line belongs to
  // the case where the list itself is missing.
  EXPECT_TRUE(log.lines().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, AdConfigLookupTest,
                         ::testing::Values(LookupCase{"VXAdNetwork_AdMob", "first"},
                                           LookupCase{"  VXAdNetwork_AdMob\t", "first"},
                                           LookupCase{"vxadnetwork_admob", ""}, LookupCase{"VXAdNetwork_Corvanta", ""},
                                           LookupCase{"VXAdNetwork_Corvanta ", ""}, LookupCase{"", ""}));

TEST(AdConfigTest, MissingListLogsAndGivesAnEmptyEntry) {
  VXAdConfig config;
  config.AD_NETWORKS.reset();
  eng::log::Capture log;
  EXPECT_TRUE(config.GetNetworkConfig("VXAdNetwork_AdMob").NETWORK_NAME.empty());
  EXPECT_TRUE(log.contains(eng::log::Level::Error, "[VXAdConfig] Network not found: VXAdNetwork_AdMob"));
  // With no list to write into, the call has to return without dereferencing the null pointer.
  config.SetNetworkConfig({"VXAdNetwork_AdMob", "", "", "", "", ""});
}

TEST(AdConfigTest, SetReplacesTheFirstEntryOfThatNameInEveryCopy) {
  VXAdConfig config = twoNetworks();
  const VXAdConfig copy = config;
  config.SetNetworkConfig({"VXAdNetwork_AdMob", "z", "replaced", "", "", ""});
  EXPECT_EQ(copy.GetNetworkConfig("VXAdNetwork_AdMob").INTERSTITIAL_ID, "replaced");
  // Index 2 holds the duplicate of the replaced name and must stay as it was, since replacing
  // stops at the first match.
  EXPECT_EQ((*config.AD_NETWORKS)[2].INTERSTITIAL_ID, "second");
  config.SetNetworkConfig({"VXAdNetwork_Corvanta", "z", "untrimmed", "", "", ""});
  EXPECT_EQ((*config.AD_NETWORKS)[1].INTERSTITIAL_ID, "blank") << "names are not trimmed here";
}

TEST(AdConfigTest, Defaults) {
  const VXAdConfig config;
  EXPECT_TRUE(config.SHOW_BANNER);
  EXPECT_EQ(config.CLOSE_AD, VXAdConfig::VXCloseAdsButtonSide::LEFT);
  ASSERT_NE(config.AD_NETWORKS, nullptr);
  EXPECT_TRUE(config.AD_NETWORKS->empty());
}

}  // namespace

/*
 * Feeds JSON text to the build configuration reader and checks the values or the error text that
 * come back. Good input must fill the sections and leave defaults where keys are missing. Bad
 * input must give no configuration and a message that names the faulty key by its path. The last
 * test reads the project's own configuration file.
 */
#include "game/shell/VXBuildConfig.h"

#include <gtest/gtest.h>

#include "tests/support/TempDir.h"

namespace {

TEST(VXBuildConfigTest, ReadsEveryLevelAndKeepsDefaultsForMissingKeys) {
  const char* json = R"({
    "GameConfig": {"BUILD_PLATFORM": "WINDOWS_STEAM", "BUILD_VERSION": "2.1.0", "MENU_SCENE": "MENU_SCENE"},
    "GooglePlay": {"BUNDLE_ID": "org.example.game", "SPLIT_ANDROID_BINARY": true,
                   "AD_CONFIG": {"SHOW_BANNER": false, "CLOSE_AD": "RIGHT",
                                 "AD_NETWORKS": [{"NETWORK_NAME": "VXAdNetwork_AdMob", "BANNER_ID": "b1"}]}}
  })";
  std::string why;
  auto config = VXBuildConfig::fromJson(json, &why);
  ASSERT_TRUE(config) << why;
  EXPECT_EQ(config->GameConfig.BUILD_PLATFORM, VXPlatformTarget::WINDOWS_STEAM);
  EXPECT_EQ(config->GameConfig.BUILD_VERSION, "2.1.0");
  // BUILD_CODE_VERSION is absent from the JSON, so it stays empty; colorSpace below is absent too
  // but has a default of its own.
  EXPECT_EQ(config->GameConfig.BUILD_CODE_VERSION, "");
  EXPECT_EQ(config->GooglePlay.BUNDLE_ID, "org.example.game");
  EXPECT_TRUE(config->GooglePlay.SPLIT_ANDROID_BINARY);
  EXPECT_EQ(config->GooglePlay.colorSpace, "Linear");
  const VXAdConfig ads = config->GetAdConfig();
  EXPECT_FALSE(ads.SHOW_BANNER);
  EXPECT_EQ(ads.CLOSE_AD, VXAdConfig::VXCloseAdsButtonSide::RIGHT);
  ASSERT_EQ(ads.AD_NETWORKS->size(), 1u);
  EXPECT_EQ(ads.AD_NETWORKS->front().BANNER_ID, "b1");
  // A copy shares the network list.
  EXPECT_EQ(ads.AD_NETWORKS.get(), config->GooglePlay.AD_CONFIG.AD_NETWORKS.get());
  // The JSON has no Steam section, yet its network list exists and is empty, so callers can use it
  // without a null check.
  EXPECT_TRUE(config->Steam.AD_CONFIG.AD_NETWORKS->empty());
}

struct BadCase {
  const char* json;
  const char* where;
};

// GoogleTest finds this overload by argument lookup and uses it to print the parameter, so a
// failing case shows the expected text.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.where; }

class VXBuildConfigErrorTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(VXBuildConfigErrorTest, NamesWhatIsWrong) {
  std::string why;
  EXPECT_FALSE(VXBuildConfig::fromJson(GetParam().json, &why));
  // Searching for a fragment leaves the rest of the message free to change. For a wrong APP_ID in
  // the first network, the fragment includes the index, as in AD_NETWORKS[0].APP_ID.
  EXPECT_NE(why.find(GetParam().where), std::string::npos) << why;
}

INSTANTIATE_TEST_SUITE_P(
    Table, VXBuildConfigErrorTest,
    ::testing::Values(BadCase{"{", "parse"}, BadCase{"[]", "not an object"},
                      BadCase{R"({"GameConfig": {"BUILD_VERSION": 2}})", "GameConfig.BUILD_VERSION"},
                      BadCase{R"({"GameConfig": {"BUILD_PLATFORM": "LINUX"}})", "no member named \"LINUX\""},
                      BadCase{R"({"iOS": {"AD_CONFIG": {"CLOSE_AD": "UP"}}})", "iOS.AD_CONFIG.CLOSE_AD"},
                      BadCase{R"({"Amazon": {"AD_CONFIG": {"AD_NETWORKS": [{"APP_ID": 1}]}}})",
                              "Amazon.AD_CONFIG.AD_NETWORKS[0].APP_ID"},
                      BadCase{R"({"Steam": {"SPLIT_ANDROID_BINARY": "yes"}})", "Steam.SPLIT_ANDROID_BINARY"}));

TEST(VXBuildConfigTest, TheShippedConfigurationReads) {
  // BALSA_SOURCE_DATA_DIR has to be defined by the build; the checks then ask for filled values
  // and fix only the menu scene's name.
  const std::string text = balsa::test::readFile(std::filesystem::path(BALSA_SOURCE_DATA_DIR) / "build_config.json");
  std::string why;
  auto config = VXBuildConfig::fromJson(text, &why);
  ASSERT_TRUE(config) << why;
  EXPECT_FALSE(config->GameConfig.BUILD_VERSION.empty());
  EXPECT_EQ(config->GameConfig.MENU_SCENE, "MENU_SCENE");
  EXPECT_FALSE(config->GooglePlay.BUNDLE_ID.empty());
}

}  // namespace

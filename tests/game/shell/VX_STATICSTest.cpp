/*
 * Drives the static members of VX_STATICS: a scripted locale feeds the country lookup, a text
 * resource maps countries to stick modes, and the engine's settings hold the stored mode that
 * checkGameVirgin publishes in JOYSTICK_MODE_SELECTED. That state is static and outlives a single
 * test, so the fixture resets it before and after each of its tests. Tables pin the parsing and
 * fall-through rules, and the remaining tests cover scene history, name clean-up and prefab
 * placement. The name tests only transform strings and run without an engine.
 */
#include "game/shell/VX_STATICS.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include <cstdlib>
#include <stdexcept>

#include "engine/scene/Engine.h"
#include "game/shell/VXDeviceLocale.h"

namespace {

using S = VX_STATICS::SCENES;

// A locale whose every step is scripted: "!" makes that step throw.
struct FakeLocale : VXDeviceLocale {
  std::string region, culture, android, language;
  // An empty string is returned like any other answer, so a case can tell a step that found
  // nothing from a step that failed.
  static std::string answer(const std::string& v) {
    if (v == "!") throw std::runtime_error("step failed");
    return v;
  }
  std::string currentRegionTwoLetterName() override { return answer(region); }
  std::string currentCultureName() override { return answer(culture); }
  std::string androidDefaultLocaleCountry() override { return answer(android); }
  std::string systemLanguage() override { return answer(language); }
};

class StaticsTest : public ::testing::Test {
 protected:
  // The engine member is built before SetUp and destroyed after TearDown, so both resets run while
  // an engine is alive.
  void SetUp() override { VX_STATICS::resetToDefaults(); }
  void TearDown() override { VX_STATICS::resetToDefaults(); }
  void useLocale(std::string region, std::string culture, std::string android, std::string language) {
    auto l = std::make_shared<FakeLocale>();
    l->region = std::move(region);
    l->culture = std::move(culture);
    l->android = std::move(android);
    l->language = std::move(language);
    VX_STATICS::setDeviceLocale(l);
  }
  eng::Engine engine;
};

struct CountryCase {
  const char* region;
  const char* culture;
  const char* android;
  const char* language;
  const char* expected;
};

class CountryChainTest : public StaticsTest, public ::testing::WithParamInterface<CountryCase> {};

TEST_P(CountryChainTest, FirstNonEmptyStepWins) {
  const CountryCase& c = GetParam();
  useLocale(c.region, c.culture, c.android, c.language);
  EXPECT_EQ(VX_STATICS::GetDeviceCountryCode(), c.expected);
}

// Region and culture fail together. In the fourth row the region throws, so the culture pt-BR,
// which could have given BR, is passed over and the Android step answers CA. In the fifth row the
// culture throws, Android has nothing, and the language table turns Japanese into JP.
INSTANTIATE_TEST_SUITE_P(
    Table, CountryChainTest,
    ::testing::Values(CountryCase{"BR", "pt-BR", "PT", "Portuguese", "BR"},  // region first
                      CountryCase{"", "en-US", "", "", "US"},                 // culture's second part
                      CountryCase{"", "en", "", "French", "FR"},              // no "-": falls through
                      CountryCase{"!", "pt-BR", "CA", "", "CA"},              // a throw ends steps 1 and 2
                      CountryCase{"", "!", "", "Japanese", "JP"},
                      CountryCase{"", "", "!", "ChineseTraditional", "CN"},   // step 3 throws: table
                      CountryCase{"", "", "", "Klingon", ""},                 // unknown language
                      CountryCase{"", "", "", "!", ""},                       // even the last step failing
                      CountryCase{"br", "", "", "", "br"}));                  // returned as given

TEST_F(StaticsTest, PosixLocaleGivesRegionCultureAndLanguage) {
  ::setenv("LC_ALL", "pt_BR.UTF-8", 1);
  // LC_ALL outranks the other locale variables, so the machine's own LANG cannot sway the result.
  // The same object is asked again after the variable changes, which shows that the culture is
  // read at the call and not kept from construction.
  VXPosixDeviceLocale posix;
  EXPECT_EQ(posix.currentRegionTwoLetterName(), "BR");
  EXPECT_EQ(posix.currentCultureName(), "pt-BR");
  EXPECT_EQ(posix.systemLanguage(), "Portuguese");
  // The chain treats this throw as a step without an answer and goes on to the language table, as
  // the ChineseTraditional row above shows.
  EXPECT_THROW(posix.androidDefaultLocaleCountry(), std::runtime_error);
  ::setenv("LC_ALL", "C", 1);
  EXPECT_EQ(posix.currentCultureName(), "");
  ::unsetenv("LC_ALL");
}

struct ModeCase {
  const char* info;
  const char* country;
  int expected;
};

class GetModeTest : public StaticsTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(GetModeTest, LinesOfTheStickModeText) {
  engine.resources().addText("JOYSTICK_MODE_INFO", GetParam().info);
  EXPECT_EQ(VX_STATICS::GetMode(GetParam().country), GetParam().expected);
}

// Blanks and carriage returns around the country and its value are ignored. A value that is no
// number from 1 to 4 gives 2, and the last line for a country decides even when its value is bad:
// US=1 followed by US=7 ends at 2, not 1.
INSTANTIATE_TEST_SUITE_P(Table, GetModeTest,
                         ::testing::Values(ModeCase{"GB=1\nUS=2\n", "GB", 1}, ModeCase{"  us = 1  \r\n", "us", 1},
                                           ModeCase{"US=1=2", "US", 2}, ModeCase{"US=abc", "US", 2},
                                           ModeCase{"US=0", "US", 2}, ModeCase{"US=5", "US", 2},
                                           ModeCase{"US=1\nUS=3", "US", 3}, ModeCase{"US=1\nUS=7", "US", 2},
                                           ModeCase{"", "US", 2}, ModeCase{"JP=4\n\n# note\nFR=3", "FR", 3}));

// No text is registered at all here, so the default comes from the missing resource and not from a
// missing line.
TEST_F(StaticsTest, MissingStickModeTextGivesTwo) {
  eng::log::Capture quiet;
  EXPECT_EQ(VX_STATICS::GetMode("GB"), 2);
}

TEST_F(StaticsTest, FreshInstallFirstCallOnly) {
  // Mode 1 differs from the fallback of 2, so a stored 1 can only have come through the country
  // lookup.
  engine.resources().addText("JOYSTICK_MODE_INFO", "GB=1\n");
  useLocale("GB", "", "", "");
  eng::Settings& prefs = engine.settings();
  EXPECT_TRUE(VX_STATICS::checkGameVirgin());
  EXPECT_EQ(prefs.getInt("JOY_VIRGEM"), 1);
  EXPECT_EQ(prefs.getInt("JOYSTICK_MODE"), 1);
  EXPECT_EQ(prefs.getInt("ShowRC"), 1);
  EXPECT_EQ(prefs.getInt("GAME_VIRGIN"), 6969);
  EXPECT_EQ(VX_STATICS::JOYSTICK_MODE_SELECTED, VX_STATICS::JOYSTICK_MODE::MODE_1);
  // Changing the store by hand checks two things about the second call: it does not write the key
  // again, and it does not refresh JOYSTICK_MODE_SELECTED, which stays at MODE_1 although 3 is
  // stored.
  prefs.setInt("JOYSTICK_MODE", 3);
  EXPECT_FALSE(VX_STATICS::checkGameVirgin());
  EXPECT_EQ(prefs.getInt("JOYSTICK_MODE"), 3);  // untouched
  EXPECT_EQ(VX_STATICS::JOYSTICK_MODE_SELECTED, VX_STATICS::JOYSTICK_MODE::MODE_1);
}

TEST_F(StaticsTest, PartialStoreSkipsTheCountryLookup) {
  auto l = std::make_shared<FakeLocale>();
  l->region = "!";  // would throw if asked
  l->android = "!";
  l->language = "!";
  VX_STATICS::setDeviceLocale(l);
  engine.settings().setInt("JOY_VIRGEM", 1);
  EXPECT_TRUE(VX_STATICS::checkGameVirgin());
  EXPECT_EQ(VX_STATICS::JOYSTICK_MODE_SELECTED, VX_STATICS::JOYSTICK_MODE::MODE_2);  // absent → 2
  // The absent key is the real proof that the lookup was skipped. Throwing locale steps would only
  // have ended in an empty country and mode 2, which gives the same selected mode.
  EXPECT_FALSE(engine.settings().hasKey("JOYSTICK_MODE"));
}

TEST_F(StaticsTest, StoredModeOutsideOneToFourReadsAsTwo) {
  engine.settings().setInt("JOY_VIRGEM", 1);
  engine.settings().setInt("JOYSTICK_MODE", 9);
  VX_STATICS::checkGameVirgin();
  EXPECT_EQ(VX_STATICS::JOYSTICK_MODE_SELECTED, VX_STATICS::JOYSTICK_MODE::MODE_2);
}

// The one reader of the stored mode that the sticks, the mode panel and the menu's mode button share.
TEST_F(StaticsTest, StoredJoystickModeIsAlwaysAMember) {
  struct Case {
    std::optional<int> stored;
    JOYSTICK_MODE mode;
    // A missing key is a normal state and stays silent, while a stored number outside 1 to 4 also
    // reads as MODE_2 but logs one warning.
    bool warned;
  };
  const Case cases[] = {
      {std::nullopt, JOYSTICK_MODE::MODE_2, false}, {1, JOYSTICK_MODE::MODE_1, false},
      {3, JOYSTICK_MODE::MODE_3, false},            {4, JOYSTICK_MODE::MODE_4, false},
      {0, JOYSTICK_MODE::MODE_2, true},             {5, JOYSTICK_MODE::MODE_2, true},
      {99, JOYSTICK_MODE::MODE_2, true},            {-7, JOYSTICK_MODE::MODE_2, true},
      {INT_MIN, JOYSTICK_MODE::MODE_2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "missing");
    // The cases share one engine and its settings, so the missing case deletes the key instead of
    // relying on its place at the head of the list.
    if (c.stored)
      engine.settings().setInt("JOYSTICK_MODE", *c.stored);
    else
      engine.settings().deleteKey("JOYSTICK_MODE");
    // Starts after the store is prepared, so only warnings from the read itself are counted.
    eng::log::Capture log;
    EXPECT_EQ(VX_STATICS::storedJoystickMode(), c.mode);
    EXPECT_EQ(log.count(eng::log::Level::Warning), c.warned ? 1 : 0);
  }
}

TEST_F(StaticsTest, NoCountryGivesModeTwoWithoutReadingTheText) {
  useLocale("", "", "", "");
  eng::log::Capture capture;
  EXPECT_EQ(VX_STATICS::GetRCMode(), 2);
  EXPECT_FALSE(capture.contains("JOYSTICK_MODE_INFO"));
}

// A single entry is too short a history for either check, even when it is the scene asked about.
// In the three-entry list MENU_SCENE counts as the origin but not as the last scene, so the two
// checks look at different entries.
TEST_F(StaticsTest, HistoryChecks) {
  VX_STATICS::lstScenes = {S::SCENE_MAP_1};
  EXPECT_FALSE(VX_STATICS::checkLastScene(S::SCENE_MAP_1));
  EXPECT_FALSE(VX_STATICS::checkIfGameSceneCameFromMenu(S::MENU_SCENE));
  VX_STATICS::lstScenes = {S::SCENE_MAP_1, S::SCENE_MAP_1};
  EXPECT_TRUE(VX_STATICS::checkLastScene(S::SCENE_MAP_1));
  VX_STATICS::lstScenes = {S::MENU_SCENE, S::SCENE_MAP_2, S::SCENE_MAP_2};
  EXPECT_TRUE(VX_STATICS::checkIfGameSceneCameFromMenu(S::MENU_SCENE));
  EXPECT_TRUE(VX_STATICS::checkLastScene(S::SCENE_MAP_2));
  EXPECT_FALSE(VX_STATICS::checkLastScene(S::MENU_SCENE));
}

// The scene is registered in lower case and still maps to SCENE_MAP_2. LoadingScene gives NONE,
// the same answer as before any scene was loaded. A frame runs after each request before the
// present scene is read.
TEST_F(StaticsTest, PresentSceneIgnoresCase) {
  engine.sceneRegistry().add("scene_map_2", [](eng::Scene&) {});
  engine.sceneRegistry().add("LoadingScene", [](eng::Scene&) {});
  EXPECT_EQ(VX_STATICS::getPresentScene(), S::NONE);
  engine.scenes().loadScene("scene_map_2");
  engine.frame(0.02);
  EXPECT_EQ(VX_STATICS::getPresentScene(), S::SCENE_MAP_2);
  engine.scenes().loadScene("LoadingScene");
  engine.frame(0.02);
  EXPECT_EQ(VX_STATICS::getPresentScene(), S::NONE);
}

// The name is cut at the first bracket and then trimmed, so a(b)(c) becomes a. A bracket at the
// very start is not a cut point, which keeps (x)abc whole instead of leaving an empty name.
TEST(StaticsNames, GetObjectGoodName) {
  const std::pair<const char*, const char*> cases[] = {
      {"votec351(Clone)", "votec351"}, {"  votec351  ", "votec351"}, {"(x)abc", "(x)abc"},
      {"a(b)(c)", "a"}, {"", ""}, {"f14 (Clone)", "f14"}};
  for (const auto& [in, out] : cases) EXPECT_EQ(VX_STATICS::getObjectGoodName(std::string_view(in)), out) << in;
}

// A space goes before a capital that follows a small letter or digit, and before the last capital
// of a run when a small letter comes next: ABCDef becomes ABC Def. An existing space is not
// doubled. The accented rows need whole characters to be examined, since É takes two bytes in
// UTF-8.
TEST(StaticsNames, SplitOnCaps) {
  const std::pair<const char*, const char*> cases[] = {
      {"Immelmann", "Immelmann"}, {"RollLeft", "Roll Left"},         {"Loop2Go", "Loop2 Go"},
      {"", ""},                   {"HalfCubanEight", "Half Cuban Eight"}, {"LoopInverted", "Loop Inverted"},
      {"ABCDef", "ABC Def"},      {"already Split", "already Split"}, {"ÉcoleÀÉté", "École À Été"},
      {"aÉ", "a É"},              {"HTML5Parser", "HTML5 Parser"}};
  for (const auto& [in, out] : cases) EXPECT_EQ(VX_STATICS::SplitOnCaps(in), out) << in;
}

TEST_F(StaticsTest, InstantiateAtZero) {
  // The prefab's position, scale and rotation all differ from the defaults, so the checks below
  // pass only if each one is reset on the copy.
  engine.resources().addPrefab("Models/Box", [] {
    auto root = std::make_unique<eng::GameObject>("Box");
    root->transform().setLocalPosition({5, 5, 5});
    root->transform().setLocalScale({2, 2, 2});
    root->transform().setLocalEulerAngles({0, 45, 0});
    return root;
  });
  eng::GameObject* copy = VX_STATICS::instantiateAtZero("Models/Box");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Box(Clone)");
  EXPECT_EQ(copy->transform().position(), eng::Vector3::zero());
  EXPECT_EQ(copy->transform().localScale(), eng::Vector3::one());
  EXPECT_EQ(copy->transform().rotation(), eng::Quaternion::identity());
  eng::log::Capture quiet;
  EXPECT_EQ(VX_STATICS::instantiateAtZero("Models/None"), nullptr);
}

}  // namespace

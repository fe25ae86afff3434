/*
 * Checks the store link and the support mails: which address is opened, how the subject is put
 * together and how configured text is escaped. The fixture sets the product name and the support
 * address, and records what reaches the opener, so a test compares whole addresses. Tests that
 * need another configuration swap in an edited copy through configure().
 */
#include "game/services/VXRateApp.h"

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

using balsa::test::ServicesFixture;

class VXRateAppTest : public ServicesFixture {
 protected:
  VXRateAppTest() {
    eng::Application::state().productName = "Glider";
    eng::Application::state().urlOpener = [this](const std::string& url) {
      opened.push_back(url);
      return true;
    };
    VXRateApp::supportAddress = "support@example.com";
  }
  // Uses the build configuration with one change.
  template <class F>
  void configure(F change) {
    // The change is made on a copy, so the fixture's own configuration keeps its values.
    auto edited = std::make_shared<VXBuildConfig>(*buildConfig);
    change(*edited);
    VXTools::Instance()->buildConfig = edited;
  }
  std::vector<std::string> opened;
};

// The function is a plain pointer, so the lambdas in the table must not capture anything.
struct LinkCase {
  const char* name;
  void (*open)();
  const char* url;
};

// GoogleTest finds this overload by the argument's type and prints the row's name in place of its
// raw bytes.
void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class RateAppLinks : public VXRateAppTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(RateAppLinks, EachLinkOpensItsExactAddressThroughTheOpener) {
  GetParam().open();
  EXPECT_EQ(opened, (std::vector<std::string>{GetParam().url}));
}

// The subject "[BUG] Glider - ..." becomes "%5BBUG%5D%20Glider%20-%20...", with the parentheses
// round the build number as %28 and %29. The name function turns "no tag" into "notag" because
// GoogleTest does not accept a blank in a test name.
INSTANTIATE_TEST_SUITE_P(
    Table, RateAppLinks,
    ::testing::Values(
        // The Google Play record's bundle id, not the general one.
        LinkCase{"store", &VXRateApp::StartRateApp, "market://details?id=com.example.glider"},
        LinkCase{"review", [] { VXRateApp::SendEmail("[REVIEW] "); },
                 "mailto:support@example.com?subject=%5BREVIEW%5D%20Glider%20-%20ANDROID%20GOOGLEPLAY%20-%201.4.2%2857%29"},
        LinkCase{"bug", &VXRateApp::SendBugReport,
                 "mailto:support@example.com?subject=%5BBUG%5D%20Glider%20-%20ANDROID%20GOOGLEPLAY%20-%201.4.2%2857%29"},
        LinkCase{"no tag", [] { VXRateApp::SendEmail(""); },
                 "mailto:support@example.com?subject=Glider%20-%20ANDROID%20GOOGLEPLAY%20-%201.4.2%2857%29"}),
    [](const auto& info) { return std::string(info.param.name == std::string("no tag") ? "notag" : info.param.name); });

TEST_F(VXRateAppTest, TheSubjectNamesProductStoreVersionAndBuild) {
  EXPECT_EQ(VXRateApp::emailSubject("[REVIEW] "), "[REVIEW] Glider - ANDROID GOOGLEPLAY - 1.4.2(57)");
  // The platform shows up in the subject with a blank where its enum name has an underscore.
  configure([](VXBuildConfig& c) { c.GameConfig.BUILD_PLATFORM = VXPlatformTarget::WINDOWS_STANDALONE; });
  EXPECT_EQ(VXRateApp::emailSubject("[BUG] "), "[BUG] Glider - WINDOWS STANDALONE - 1.4.2(57)");
}

TEST_F(VXRateAppTest, EscapingWritesBlanksAsPercentTwentyAndEncodesEverythingElseReserved) {
  // Letters, digits and - _ . ~ pass unchanged. Other text is escaped byte by byte, so the two
  // UTF-8 bytes of an accented e give %C3%A9, and a line break becomes %0D%0A and stays inside the
  // value.
  const struct {
    const char* text;
    const char* escaped;
  } cases[] = {
      {"", ""},
      {"A-Z_a.z~09", "A-Z_a.z~09"},
      {"a b", "a%20b"},
      {"a+b", "a%2Bb"},  // a plus of the text must not turn into a blank
      {"[BUG] ", "%5BBUG%5D%20"},
      {"x&y=z?#%", "x%26y%3Dz%3F%23%25"},
      {"line\r\nBcc: x", "line%0D%0ABcc%3A%20x"},
      {"\xC3\xA9t\xC3\xA9", "%C3%A9t%C3%A9"},
  };
  for (const auto& c : cases) EXPECT_EQ(VXRateApp::MyEscapeURL(c.text), c.escaped) << c.text;
}

TEST_F(VXRateAppTest, ConfiguredTextCannotChangeTheAddressesQueries) {
  VXRateApp::supportAddress = "help+games@example.com?cc=other@example.org&body=hi";
  VXRateApp::SendEmail("[REVIEW] ");
  configure([](VXBuildConfig& c) { c.GooglePlay.BUNDLE_ID = "com.example.glider&referrer=x"; });
  VXRateApp::StartRateApp();
  ASSERT_EQ(opened.size(), 2u);
  // The recipient keeps its + and @, but its own question mark is written as %3F. The first
  // "?subject=" is therefore where the real query starts, and everything before it is the
  // recipient.
  EXPECT_EQ(opened[0].substr(0, opened[0].find("?subject=")),
            "mailto:help+games@example.com%3Fcc%3Dother@example.org%26body%3Dhi");
  EXPECT_EQ(opened[1], "market://details?id=com.example.glider%26referrer%3Dx");
}

TEST_F(VXRateAppTest, WithoutASupportAddressTheMailHasNoRecipientAndAWarningIsLogged) {
  VXRateApp::supportAddress.clear();
  eng::log::Capture log;
  VXRateApp::SendBugReport();
  ASSERT_EQ(opened.size(), 1u);
  // rfind with position 0 only matches at the start, so this is a prefix check: the mail still
  // opens, with nothing between "mailto:" and the query.
  EXPECT_EQ(opened[0].rfind("mailto:?subject=%5BBUG%5D%20Glider", 0), 0u) << opened[0];
  EXPECT_TRUE(log.contains(eng::log::Level::Warning, "support address"));
}

}  // namespace

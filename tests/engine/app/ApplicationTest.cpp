/*
 * Checks how the application opens web addresses, keeps its loading priority and reports focus. An
 * address is first tested for its form; an accepted one is recorded and handed to the opener if
 * one is set, and a refused one leaves just a warning. The tests replace the opener with a lambda,
 * except for one that runs the system opener against a script placed first on PATH. They count
 * recorded addresses and listener calls from zero, so each test makes its own engine where it uses
 * that state.
 */
#include "engine/app/Application.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "tests/support/TempDir.h"

namespace {

struct UrlCase {
  const char* url;
  bool accepted;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of UrlCase.
// A failed case then prints its address instead of raw bytes.
void PrintTo(const UrlCase& c, std::ostream* os) { *os << '"' << c.url << '"'; }

class OpenUrlTest : public ::testing::TestWithParam<UrlCase> {
 protected:
  eng::Engine engine;
};

TEST_P(OpenUrlTest, OnlyFourSchemesReachTheOpener) {
  std::vector<std::string> handed;
  // The opener always answers true, so a false result can only come from the check made before it
  // is called.
  eng::Application::state().urlOpener = [&](const std::string& url) {
    handed.push_back(url);
    return true;
  };
  eng::log::Capture log;
  EXPECT_EQ(eng::Application::openURL(GetParam().url), GetParam().accepted);
  EXPECT_EQ(handed.size(), GetParam().accepted ? 1u : 0u);
  EXPECT_EQ(eng::Application::state().openedUrls.size(), GetParam().accepted ? 1u : 0u);
  EXPECT_EQ(log.count(eng::log::Level::Warning), GetParam().accepted ? 0 : 1);
}

// The accepted schemes are http, https, mailto and market, in either letter case. A good scheme is
// not enough: "https:" has nothing after it, and the last two contain control characters, a
// newline and an escape. "--help" has no scheme, and a command-line program could read it as an
// option.
INSTANTIATE_TEST_SUITE_P(Table, OpenUrlTest,
                         ::testing::Values(UrlCase{"https://balsa.example.org/privacy", true},
                                           UrlCase{"http://example.org", true}, UrlCase{"HTTPS://EXAMPLE.ORG", true},
                                           UrlCase{"mailto:pilot@example.org?subject=[REVIEW]", true},
                                           UrlCase{"market://details?id=org.balsa.rcflight", true},
                                           UrlCase{"file:///etc/passwd", false}, UrlCase{"javascript:alert(1)", false},
                                           UrlCase{"https:", false}, UrlCase{"example.org", false}, UrlCase{"", false},
                                           UrlCase{"--help", false}, UrlCase{"https://a.org/\nrm -rf", false},
                                           UrlCase{"https://a.org/\x1b[2J", false}));

TEST(ApplicationTest, WithoutAnOpenerAddressesAreOnlyRecorded) {
  eng::Engine engine;
  eng::log::Capture log;
  EXPECT_TRUE(eng::Application::openURL("https://example.org/a"));
  EXPECT_TRUE(eng::Application::openURL("mailto:a@example.org"));
  EXPECT_EQ(eng::Application::state().openedUrls,
            (std::vector<std::string>{"https://example.org/a", "mailto:a@example.org"}));
  EXPECT_TRUE(log.contains(eng::log::Level::Info, "open URL https://example.org/a"));
}

TEST(ApplicationTest, TheOpenersAnswerIsTheResult) {
  eng::Engine engine;
  eng::Application::state().urlOpener = [](const std::string&) { return false; };
  EXPECT_FALSE(eng::Application::openURL("https://example.org"));
  // The address is recorded even though the opener reported failure, unlike one refused for its
  // form.
  EXPECT_EQ(eng::Application::state().openedUrls.size(), 1u);
}

// A stand-in xdg-open first on PATH writes each argument it gets on a line of its own.
TEST(ApplicationTest, SystemOpenerPassesTheAddressAsOneArgumentWithoutAShell) {
  balsa::test::TempDir bin;
  const std::filesystem::path record = bin / "args.txt";
  // The script writes to a temporary name and then renames it. The record therefore appears
  // complete, and the wait below, which looks only for its existence, cannot read half of it.
  balsa::test::writeFile(bin / "xdg-open",
                         "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.tmp\" && mv \"$0.tmp\" " +
                             record.string() + "\n");
  ::chmod((bin / "xdg-open").c_str(), 0755);
  // The old PATH stays behind the new folder because the script still needs mv. It is put back
  // before the first ASSERT, so a failure cannot leave it changed.
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", (bin.str() + ":" + oldPath).c_str(), 1);
  // A shell would split this address at the space and act on the semicolon, the ampersand and the
  // $(id).
  const std::string url = "https://example.org/?q=a b;touch " + (bin / "injected").string() + "&$(id)";
  const bool started = eng::Application::systemUrlOpener(url);
  ::setenv("PATH", oldPath.c_str(), 1);
  ASSERT_TRUE(started);
  // The script may still be running when the call returns, so this waits up to 500 times 10 ms,
  // which is 5 s.
  for (int i = 0; i < 500 && !std::filesystem::exists(record); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // One line means one argument; the newline at the end comes from the script's printf.
  EXPECT_EQ(balsa::test::readFile(record), url + "\n");
  EXPECT_FALSE(std::filesystem::exists(bin / "injected"));
}

TEST(ApplicationTest, BackgroundLoadingPriority) {
  eng::Engine engine;
  EXPECT_EQ(eng::Application::backgroundLoadingPriority(), eng::ThreadPriority::BelowNormal);
  eng::Application::setBackgroundLoadingPriority(eng::ThreadPriority::Low);
  EXPECT_EQ(eng::Application::backgroundLoadingPriority(), eng::ThreadPriority::Low);
}

TEST(ApplicationTest, FocusListenersHearRealChangesOnly) {
  eng::Engine engine;
  std::vector<bool> heard;
  eng::Application::state().focusChanged.add([&](bool focused) { heard.push_back(focused); });
  EXPECT_TRUE(eng::Application::isFocused());
  eng::Application::setFocused(true);
  eng::Application::setFocused(false);
  eng::Application::setFocused(false);
  eng::Application::setFocused(true);
  // The state starts focused, so the first true changes nothing, and neither does the second
  // false. Four calls leave two reports.
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
  EXPECT_TRUE(eng::Application::isFocused());
}

}  // namespace

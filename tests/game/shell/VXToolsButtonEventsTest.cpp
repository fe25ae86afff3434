/*
 * Calls the button handlers through member pointers on a freshly created component and checks that
 * the fixture's recorded services saw the matching call once. The table at the end pairs a handler
 * with its call text, so covering another handler takes one more row and no new test body.
 */
#include "game/shell/VXToolsButtonEvents.h"

#include <gtest/gtest.h>

#include "tests/game/shell/ShellFixture.h"

namespace {

using balsa::test::ShellFixture;

struct HookCase {
  void (VXToolsButtonEvents::*action)();
  const char* call;
};

// gtest finds this overload by argument-dependent lookup, so a failing row prints its call text
// instead of raw bytes.
void PrintTo(const HookCase& c, std::ostream* os) { *os << c.call; }

class ButtonEventsTest : public ShellFixture, public ::testing::WithParamInterface<HookCase> {};

TEST_P(ButtonEventsTest, EachActionReachesItsService) {
  VXToolsButtonEvents& events = eng::GameObject::create("Buttons").addComponent<VXToolsButtonEvents>();
  (events.*GetParam().action)();
  EXPECT_EQ(services->count(GetParam().call), 1) << ::testing::PrintToString(services->calls);
}

INSTANTIATE_TEST_SUITE_P(Table, ButtonEventsTest,
                         ::testing::Values(HookCase{&VXToolsButtonEvents::ShowMoreGames, "showMoreGames"},
                                           HookCase{&VXToolsButtonEvents::ShowInterstitial, "showInterstitial"},
                                           HookCase{&VXToolsButtonEvents::ShowRateApp, "showRateApp"},
                                           HookCase{&VXToolsButtonEvents::ShowEmailFeedback, "sendEmail:[REVIEW] "},
                                           HookCase{&VXToolsButtonEvents::ShowBanner, "showBanner"},
                                           HookCase{&VXToolsButtonEvents::HideBanner, "hideBanner"}));

}  // namespace

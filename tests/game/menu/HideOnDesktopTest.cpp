/*
 * Checks that one frame is enough for the component to disable itself here, leaving its object
 * active and no UpdateVisibility call pending, although two of its hide flags default to true.
 */
#include "game/menu/HideOnDesktop.h"

#include <gtest/gtest.h>

#include "tests/game/menu/MenuFixture.h"

namespace {

using balsa::test::MenuFixture;

class HideOnDesktopTest : public MenuFixture {};

TEST_F(HideOnDesktopTest, ThePhoneGameHidesNothingAndTheComponentSwitchesOff) {
  eng::GameObject& go = eng::GameObject::create("SteamOnly");
  HideOnDesktop& hide = go.addComponent<HideOnDesktop>();
  EXPECT_TRUE(hide.hideOnSteam);
  EXPECT_FALSE(hide.hideOnMacOS);
  EXPECT_TRUE(hide.hideOnMicrosoftStore);
  frames();
  EXPECT_FALSE(hide.enabled());
  frames(3);
  EXPECT_TRUE(go.activeSelf());
  EXPECT_FALSE(hide.isInvoking("UpdateVisibility"));
}

}  // namespace

/*
 * Checks the smoke button of the flight display: two presses switch the shared smoke state on and
 * off again, and the label and the icon's opacity, full or half, go with it.
 */
#include "game/session/VXUIPlaneSmoke.h"

#include <gtest/gtest.h>

#include "tests/game/session/HudFixture.h"

namespace {

class VXUIPlaneSmokeTest : public balsa::test::HudFixture {};

TEST_F(VXUIPlaneSmokeTest, EachPressFlipsTheSmokeLabelAndIcon) {
  balsa::test::Hud h = makeHud();
  ASSERT_FALSE(VX_STATICS::SMOKE_ON);
  h.smoke->onSmokePressed();
  EXPECT_TRUE(VX_STATICS::SMOKE_ON);
  EXPECT_EQ(h.smoke->text->text(), "SMOKE ON");
  EXPECT_FLOAT_EQ(h.smoke->imgSmoke->color().a, 1);
  h.smoke->onSmokePressed();
  EXPECT_FALSE(VX_STATICS::SMOKE_ON);
  EXPECT_EQ(h.smoke->text->text(), "SMOKE OFF");
  EXPECT_FLOAT_EQ(h.smoke->imgSmoke->color().a, 0.5f);
}

}  // namespace

/*
 * Checks the landing gear button of the flight display. A press flips the shared gear state, and
 * the label, the icon's opacity and the request sent to the aircraft follow it; without an
 * aircraft the first two still change.
 */
#include "game/session/VXUIPlaneGear.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/session/HudFixture.h"

namespace {

class VXUIPlaneGearTest : public balsa::test::HudFixture {};

TEST_F(VXUIPlaneGearTest, EachPressFlipsTheGearLabelIconAndAircraft) {
  struct Step {
    bool gearDown;
    const char* label;
    float alpha;
  };
  const Step steps[] = {{false, "GEAR UP", 0.5f}, {true, "GEAR DOWN", 1}, {false, "GEAR UP", 0.5f}};
  balsa::test::Hud h = makeHud();
  balsa::test::StubAircraft& plane = aircraft();
  // A colour with distinct channels lets the green check below show that only the opacity is
  // changed.
  h.gear->myIcon->setColor({0.1f, 0.2f, 0.3f, 1});
  ASSERT_TRUE(VX_STATICS::GEAR_DOWN);  // as the program starts
  std::vector<bool> retracts;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.label);
    h.gear->onGearPressed();
    retracts.push_back(!s.gearDown);
    EXPECT_EQ(VX_STATICS::GEAR_DOWN, s.gearDown);
    EXPECT_EQ(h.gear->text->text(), s.label);
    EXPECT_FLOAT_EQ(h.gear->myIcon->color().a, s.alpha);
    EXPECT_FLOAT_EQ(h.gear->myIcon->color().g, 0.2f);
    // The whole history is compared, true meaning retract, so a press that sent no request or two
    // would fail.
    EXPECT_EQ(plane.gear->requests, retracts);
  }
}

TEST_F(VXUIPlaneGearTest, WithoutAnAircraftOnlyTheStaticAndButtonChange) {
  balsa::test::Hud h = makeHud();
  h.gear->onGearPressed();
  EXPECT_FALSE(VX_STATICS::GEAR_DOWN);
  EXPECT_EQ(h.gear->text->text(), "GEAR UP");
}

}  // namespace

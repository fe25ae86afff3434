/*
 * Checks the flap button of the flight display. A press raises the shared flap setting by one step
 * and returns to 0 after the maximum, and the aircraft, the label and the icon's opacity must all
 * agree with the new setting.
 */
#include "game/session/VXUIPlaneFlap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/session/HudFixture.h"

namespace {

class VXUIPlaneFlapTest : public balsa::test::HudFixture {};

TEST_F(VXUIPlaneFlapTest, PressesStepThroughTheFlapsAndBackToOff) {
  struct Case {
    int flapMax;
    std::vector<std::string> labels;
  };
  const Case cases[] = {
      {1, {"FLAP FULL", "FLAP OFF", "FLAP FULL"}},
      {2, {"FLAP 1", "FLAP FULL", "FLAP OFF"}},
      {3, {"FLAP 1", "FLAP 2", "FLAP FULL", "FLAP OFF"}},
  };
  balsa::test::Hud h = makeHud();
  balsa::test::StubAircraft& plane = aircraft();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.flapMax);
    VX_STATICS::FLAP_MAX = k.flapMax;
    VX_STATICS::FLAP = 0;
    int expected = 0;
    for (const std::string& label : k.labels) {
      h.flap->onFlaPressed();
      // With a maximum of 2 the presses give 1, 2, 0. The label at the maximum reads FULL instead
      // of its number, so with a maximum of 1 the first press already shows it.
      expected = expected + 1 > k.flapMax ? 0 : expected + 1;
      EXPECT_EQ(VX_STATICS::FLAP, expected);
      EXPECT_EQ(plane.flap, expected);
      EXPECT_EQ(h.flap->text->text(), label);
      EXPECT_FLOAT_EQ(h.flap->myIcon->color().a, expected != 0 ? 1.0f : 0.5f);
    }
  }
}

TEST_F(VXUIPlaneFlapTest, AircraftWithoutFlapsStayAtOff) {
  VX_STATICS::FLAP_MAX = 0;
  balsa::test::Hud h = makeHud();
  // With a maximum of 0 the next step, 1, is already past it and wraps to 0.
  h.flap->onFlaPressed();
  EXPECT_EQ(VX_STATICS::FLAP, 0);
  EXPECT_EQ(h.flap->text->text(), "FLAP OFF");
}

}  // namespace

/*
 * Checks a button row that shows a button for each feature the aircraft has and sets its width to
 * 200 units per shown button, leaving the height alone.
 */
#include "game/session/VXUIControlPanel.h"

#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

class VXUIControlPanelTest : public balsa::test::UiFixture {};

TEST_F(VXUIControlPanelTest, ShowsOnlyTheButtonsTheAircraftUsesAndShrinksToThem) {
  struct Case {
    bool smoke, gear, flap;
    float width;
  };
  const Case cases[] = {
      {true, false, false, 200}, {true, true, false, 400}, {true, true, true, 600},
      {false, false, false, 0},  {false, true, true, 400}, {false, false, true, 200},
  };
  eng::RectTransform& row = makeCanvas().rectTransform().addChild("ControlPanel");
  row.setSizeDelta({600, 100});
  VXUIControlPanel& panel = row.gameObject().addComponent<VXUIControlPanel>();
  panel.myRect = row;
  panel.objGear = row.addChild("Gear").gameObject();
  panel.objSmoke = row.addChild("Smoke").gameObject();
  panel.objFlap = row.addChild("Flap").gameObject();
  // One panel goes through all the cases in turn, so it must also bring buttons back and widen
  // again, as from 0 to 400 between the fourth and fifth case.
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.smoke << k.gear << k.flap);
    panel.updateButtons(k.smoke, k.gear, k.flap);
    EXPECT_EQ(panel.objSmoke->activeSelf(), k.smoke);
    EXPECT_EQ(panel.objGear->activeSelf(), k.gear);
    EXPECT_EQ(panel.objFlap->activeSelf(), k.flap);
    EXPECT_FLOAT_EQ(row.rect().width, k.width);
    EXPECT_FLOAT_EQ(row.rect().height, 100);
  }
}

TEST_F(VXUIControlPanelTest, MissingButtonsAreSkipped) {
  eng::RectTransform& row = makeCanvas().rectTransform().addChild("ControlPanel");
  VXUIControlPanel& panel = row.gameObject().addComponent<VXUIControlPanel>();
  panel.myRect = row;
  // No button object is assigned, yet the width still comes from the flags: two set, 2 * 200 =
  // 400.
  panel.updateButtons(true, true, false);
  EXPECT_FLOAT_EQ(row.rect().width, 400);
}

}  // namespace

/*
 * Tests the radio test panel against a simulated joystick. The fixture builds the panel on an
 * inactive object and wires its text and circles by hand, and each test then activates it. Axis
 * values go in through the fixture and come out as circle positions.
 */
#include <gtest/gtest.h>

#include "game/aircraft/VXUIRadioTestPainel.h"
#include "tests/game/aircraft/VXUIRadioCalibrationFixture.h"

namespace {

using balsa::test::RadioFixture;

class TestPainelTest : public RadioFixture {
 protected:
  TestPainelTest() {
    connect("Taranis");
    VXUIRadioInput::writeFirstRunValues();
    store().setString("JOYSTICK_SELECTED_NAME", "Taranis <i>X9</i>");
    eng::GameObject& object = eng::GameObject::create("PainelTests");
    // Stays inactive until a test is ready, so that the panel starts with its fields wired and the
    // stored name in place.
    object.setActive(false);
    eng::RectTransform& rt = object.useTransform<eng::RectTransform>();
    painel = &object.addComponent<VXUIRadioTestPainel>();
    painel->textJoystickName = &rt.addChild("Name").gameObject().addComponent<eng::Text>();
    painel->circleLeft = rt.addChild("CircleLeft");
    painel->circleRight = rt.addChild("CircleRight");
    painel->circleLeft->setAnchoredPosition3D({0, 0, -5});
  }
  VXUIRadioTestPainel* painel = nullptr;
};

TEST_F(TestPainelTest, ShowsTheStoredNameAsPlainTextAndReadsThroughItsOwnReader) {
  painel->gameObject().setActive(true);
  EXPECT_EQ(painel->textJoystickName->visibleText(), "Taranis <i>X9</i>");
  ASSERT_TRUE(painel->radioInput);
  EXPECT_EQ(&painel->radioInput->gameObject(), &painel->gameObject());
}

TEST_F(TestPainelTest, TheCirclesFollowTheSticksAndKeepTheirDepth) {
  store().setString("JOYSTICK_SELECTED_NAME", "Taranis");
  painel->gameObject().setActive(true);
  // First-run mapping: left X on axis 1, left Y on 2 reversed, right X on 4, right Y on 5 reversed.
  axis(1, 1, 0.5f);
  axis(1, 2, 0.25f);
  axis(1, 4, -1);
  axis(1, 5, -0.5f);
  // Full deflection is 80 units: 0.5 gives 40, and a reversed 0.25 gives -20. The left z of -5
  // must survive the move.
  EXPECT_EQ(painel->circleLeft->anchoredPosition3D(), eng::Vector3(40, -20, -5));
  EXPECT_EQ(painel->circleRight->anchoredPosition3D(), eng::Vector3(-80, 40, 0));
}

}  // namespace

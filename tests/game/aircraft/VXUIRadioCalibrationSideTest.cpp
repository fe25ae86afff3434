/*
 * Checks how an axis page finds out which controller axis the user is moving, how far it travels,
 * and what it stores. A test moves axes through the fixture, one frame per move, and reads the
 * page's candidate axis, limits, bars and Done button. Detection works on the axis that has moved
 * furthest from its rest position, and Done needs a large enough move on both sides of centre.
 * Nothing reaches the store before Done is accepted.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "game/aircraft/VXUIRadioCalibrationSide.h"
#include "tests/game/aircraft/VXUIRadioCalibrationFixture.h"

namespace {

using balsa::test::AxisPageParts;
using balsa::test::RadioFixture;
using Axis = VXUIRadioInput::JOYSTICK_CALIBRATION;

// Starting values of the limits: limitMax starts at the lowest float and limitMin at the highest,
// so the first reading on a side replaces them. Finding one still in place means that side has not
// been reached.
constexpr float kLowest = std::numeric_limits<float>::lowest();
constexpr float kHighest = std::numeric_limits<float>::max();

class SideTest : public RadioFixture {
 protected:
  SideTest() {
    connect("Taranis");
    eng::GameObject& object = eng::GameObject::create("PainelCalibrationLeft_Y");
    // Kept inactive so that a test can set resting positions or stored values before show() starts
    // detection.
    object.setActive(false);
    page = balsa::test::buildAxisPage(object, Axis::LEFT_Y);
  }
  void show() {
    page.side->gameObject().setActive(true);
    frame();
  }
  AxisPageParts page;
};

struct Move {
  int axis;  // of controller 1
  float value;
  bool flipReversed = false;  // toggle the switch before this move
};

struct DetectionCase {
  const char* name;
  std::vector<Move> before;  // set before the page is shown: where the axes rest
  std::vector<Move> moves;
  int candidate;
  bool doneEnabled;
  // Both limits are signed readings taken after the Reversed switch, so limitMin is negative once
  // the lower side has been reached.
  float limitMax;
  float limitMin;
  float up;    // fill of the bar above centre after the last move
  float down;  // fill of the bar below centre
};

// GoogleTest finds this function by argument type and prints the case's name instead of its raw
// bytes.
void PrintTo(const DetectionCase& c, std::ostream* out) { *out << c.name; }

class DetectionTest : public SideTest, public ::testing::WithParamInterface<DetectionCase> {};

TEST_P(DetectionTest, FindsTheMovedAxisAndItsTravel) {
  const DetectionCase& c = GetParam();
  for (const Move& m : c.before) axis(1, m.axis, m.value);
  show();
  for (const Move& m : c.moves) {
    // Flipped before the move, so the frame that axis() runs sees the new switch position and the
    // new value together.
    if (m.flipReversed) page.reversed->setIsOn(!page.reversed->isOn());
    axis(1, m.axis, m.value);
  }
  EXPECT_EQ(page.side->axisCandidate, c.candidate);
  EXPECT_EQ(page.done->interactable(), c.doneEnabled);
  EXPECT_FLOAT_EQ(page.side->limitMax, c.limitMax);
  EXPECT_FLOAT_EQ(page.side->limitMin, c.limitMin);
  // A bar shows the last reading as a share of the limit on its side: -0.3 with a limit of -0.6
  // fills 0.5 of the lower bar and none of the upper.
  EXPECT_NEAR(page.up->fillAmount(), c.up, 1e-5f);
  EXPECT_NEAR(page.down->fillAmount(), c.down, 1e-5f);
}

// Distance from rest decides, not the value itself: an axis resting at -1 has moved 0, so 0.5 on
// another axis wins. A flip of the switch mirrors the limits already found: 0.9 and -0.6 become
// 0.6 and -0.9, and a raw -0.3 then reads 0.3, which is half of 0.6.
INSTANTIATE_TEST_SUITE_P(
    Cases, DetectionTest,
    ::testing::Values(
        DetectionCase{
            "MovesOfPointTwoOrLessNeverSelect", {}, {{3, 0.2f}, {4, -0.2f}}, 0, false, kLowest, kHighest, 0, 0},
        DetectionCase{"OneDirectionKeepsDoneDisabled", {}, {{3, 0.8f}}, 3, false, 0.8f, kHighest, 1, 0},
        DetectionCase{
            "BothDirectionsEnableDone", {}, {{3, 0.8f}, {3, -0.6f}, {3, -0.3f}}, 3, true, 0.8f, -0.6f, 0, 0.5f},
        DetectionCase{
            "ADirectionBarelyPastTheThresholdIsNotEnough", {}, {{3, 0.8f}, {3, -0.2f}}, 3, false, 0.8f, -0.2f, 0, 1},
        DetectionCase{"ABiggerMoveElsewhereTakesOverAndForgetsTheLimits",
                      {},
                      {{3, 0.5f}, {3, -0.5f}, {3, 0}, {6, 0.9f}},
                      6,
                      false,
                      0.9f,
                      kHighest,  // what axis 3 read below centre is forgotten
                      1,
                      0},
        DetectionCase{
            "AStickRestingAtItsEndIsNotTaken", {{2, -1}}, {{4, 0.5f}, {4, -0.5f}}, 4, true, 0.5f, -0.5f, 0, 1},
        DetectionCase{"AThrottleMovedFromItsEndIsTaken", {{2, -1}}, {{2, 1}, {2, -1}}, 2, true, 1, -1, 0, 1},
        DetectionCase{"ReversedFillsTheOppositeBar", {}, {{3, 0.8f, true}}, 3, false, kLowest, -0.8f, 0, 1},
        DetectionCase{"FlippingTheSwitchLaterKeepsTheTravels",
                      {},
                      {{3, 0.9f}, {3, -0.6f}, {3, -0.3f, true}},
                      3,
                      true,
                      0.6f,
                      -0.9f,
                      0.5f,
                      0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SideTest, ShowingAndResettingThePageKeepTheStoredMapping) {
  // The stored axis 4 and its travels differ from the move on axis 3 below, so a write by the page
  // would show.
  storeAxis(Axis::LEFT_Y, 4, 0.7f, 0.8f, 1);
  show();
  axis(1, 3, 0.9f);
  page.side->onResetClick();
  EXPECT_EQ(page.side->axisCandidate, 0);
  EXPECT_FALSE(page.done->interactable());
  EXPECT_EQ(store().getInt("J_L_Y_AXIS"), 4);
  EXPECT_EQ(store().getFloat("J_L_Y_MIN"), 0.7f);
  EXPECT_EQ(store().getFloat("J_L_Y_MAX"), 0.8f);
  EXPECT_EQ(store().getInt("J_L_Y_INV"), 1);
}

TEST_F(SideTest, DoneStoresTheDetectedAxisAndSaves) {
  show();
  page.reversed->setIsOn(true);
  axis(1, 3, 0.9f);   // reads -0.9 through the switch
  axis(1, 3, -0.7f);  // reads 0.7
  ASSERT_TRUE(page.done->interactable());
  page.side->onDoneClick();
  EXPECT_EQ(store().getInt("J_L_Y_AXIS"), 3);
  // The reversed readings ran from -0.9 to 0.7, and their sizes are stored: 0.9 below centre and
  // 0.7 above.
  EXPECT_FLOAT_EQ(store().getFloat("J_L_Y_MIN"), 0.9f);
  EXPECT_FLOAT_EQ(store().getFloat("J_L_Y_MAX"), 0.7f);
  EXPECT_EQ(store().getInt("J_L_Y_INV"), 1);
  // Not dirty means that Done also saved the settings, not just changed them in memory.
  EXPECT_FALSE(store().dirty());
  // The first-run mapping went in first: loading now keeps what Done wrote.
  VXUIRadioInput& reader = eng::GameObject::create("Reader").addComponent<VXUIRadioInput>();
  reader.initRadioInput();
  // A first-run mapping written at this point would have put left Y on axis 2.
  EXPECT_EQ(store().getInt("J_L_Y_AXIS"), 3);
  EXPECT_EQ(reader.leftYAxis, "Joy1Axis3");
}

TEST_F(SideTest, DoneBeforeBothDirectionsStoresNothing) {
  show();
  axis(1, 3, 0.9f);
  // Calls the handler directly, past the disabled button, so the refusal has to come from the
  // handler itself.
  page.side->onDoneClick();
  EXPECT_FALSE(store().hasKey("J_L_Y_AXIS"));
}

TEST_F(SideTest, ReadsTheAxesOfTheStoredControllerPositionPlusOne) {
  connect("Gamepad");
  // The stored position counts from 0 and the axis names count controllers from 1, so position 1
  // reads "Joy2Axis".
  store().setInt("JOYSTICK_SELECTED", 1);
  show();
  EXPECT_EQ(page.side->joystickAxis, "Joy2Axis");
  axis(1, 3, 0.9f);  // the other controller
  EXPECT_EQ(page.side->axisCandidate, 0);
  axis(2, 5, 0.9f);
  EXPECT_EQ(page.side->axisCandidate, 5);
}

TEST_F(SideTest, ReshowingThePageStartsDetectionAfresh) {
  show();
  axis(1, 3, 0.9f);
  axis(1, 3, -0.9f);
  page.side->gameObject().setActive(false);
  show();
  EXPECT_EQ(page.side->axisCandidate, 0);
  // Back at the starting threshold; had the 0.9 from the first showing stayed, smaller moves could
  // no longer select an axis.
  EXPECT_FLOAT_EQ(page.side->biggerV, 0.2f);
  EXPECT_FALSE(page.reversed->isOn());
  EXPECT_FALSE(page.done->interactable());
}

}  // namespace

/*
 * Checks the reader that turns raw controller axes into the two stick positions of an aircraft.
 * Loading writes a first-run mapping if there is none, then takes axis numbers, travels and
 * directions from the store and works out which controller to read. Reading applies them: a
 * reversed axis is negated, the value is divided by the travel on its side of centre and the
 * result is kept within -1..1. The tests call the load again after changing the store, while a
 * controller that moves in the list or goes away must be noticed by the read alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "game/aircraft/VXUIRadioInput.h"
#include "tests/game/aircraft/VXUIRadioCalibrationFixture.h"

namespace {

using balsa::test::RadioFixture;
using Axis = VXUIRadioInput::JOYSTICK_CALIBRATION;

class RadioInputTest : public RadioFixture {
 protected:
  // Creates the reader on first use and returns the same one afterwards, so a second load in a
  // test acts on a reader that already has a mapping.
  VXUIRadioInput& reader() {
    if (!reader_) reader_ = &eng::GameObject::create("votec351").addComponent<VXUIRadioInput>();
    return *reader_;
  }
  VXUIRadioInput* reader_ = nullptr;
};

TEST_F(RadioInputTest, FirstRunWritesTheMappingOnceAndLaterLoadsKeepChanges) {
  reader().initRadioInput();
  EXPECT_EQ(store().getInt("RADIO_VIRGIN"), 6969);
  // The fallback of -1 tells a missing key from a stored 0, which is the value expected here.
  EXPECT_EQ(store().getInt("JOYSTICK_SELECTED", -1), 0);
  const struct {
    const char* axis;
    int number;
    int inverted;
  } firstRun[] = {{"J_L_Y", 2, 1}, {"J_L_X", 1, 0}, {"J_R_Y", 5, 1}, {"J_R_X", 4, 0}};
  for (const auto& f : firstRun) {
    const std::string prefix = f.axis;
    EXPECT_EQ(store().getInt(prefix + "_AXIS"), f.number) << prefix;
    // A travel of 1 on both sides leaves raw values unscaled until the user calibrates.
    EXPECT_EQ(store().getFloat(prefix + "_MIN"), 1) << prefix;
    EXPECT_EQ(store().getFloat(prefix + "_MAX"), 1) << prefix;
    EXPECT_EQ(store().getInt(prefix + "_INV", -1), f.inverted) << prefix;
  }
  store().setInt("J_L_Y_AXIS", 7);
  // The second load finds the first-run marker and must not put left Y back on axis 2.
  reader().initRadioInput();
  EXPECT_EQ(store().getInt("J_L_Y_AXIS"), 7);
}

TEST_F(RadioInputTest, EachStickReadsItsOwnControllerAxisIntoTheRightOutput) {
  connect("Taranis");
  reader().initRadioInput();  // first run: left Y on 2 reversed, left X on 1, right Y on 5 reversed, right X on 4
  // Four different values, so a stick that reads a wrong axis cannot pass by chance.
  axis(1, 1, 0.1f);
  axis(1, 2, 0.2f);
  axis(1, 4, 0.4f);
  axis(1, 5, 0.5f);
  reader().readInputs();
  EXPECT_EQ(reader().leftYAxis, "Joy1Axis2");
  EXPECT_EQ(reader().rightYAxis, "Joy1Axis5");
  EXPECT_FLOAT_EQ(reader().leftAxis.x, 0.1f);
  EXPECT_FLOAT_EQ(reader().leftAxis.y, -0.2f);
  EXPECT_FLOAT_EQ(reader().rightAxis.x, 0.4f);
  EXPECT_FLOAT_EQ(reader().rightAxis.y, -0.5f);
  EXPECT_EQ(reader().radioSignal, 1);
}

// One stored mapping and one raw value; min and max are the travels below and above centre.
struct ReadingCase {
  const char* name;
  int axisNumber;
  float min;
  float max;
  int inverted;
  float raw;
  float expected;
};

void PrintTo(const ReadingCase& c, std::ostream* out) { *out << c.name; }

class RadioReadingTest : public RadioInputTest, public ::testing::WithParamInterface<ReadingCase> {};

TEST_P(RadioReadingTest, ScalesTheRawValueByTheTravelOfItsSide) {
  const ReadingCase& c = GetParam();
  connect("Taranis");
  // The first load gets the first-run mapping out of the way. Without it, the load after storeAxis
  // would write the defaults over the case's values.
  reader().initRadioInput();
  storeAxis(Axis::LEFT_Y, c.axisNumber, c.min, c.max, c.inverted);
  reader().initRadioInput();
  // The axis moved is the one the reader should fall back to: a stored 0 is read as 1 and a stored
  // 25 as 19.
  const int used = std::clamp(c.axisNumber, 1, 19);
  axis(1, used, c.raw);
  reader().readInputs();
  EXPECT_EQ(reader().leftYAxis, "Joy1Axis" + std::to_string(used));
  EXPECT_NEAR(reader().leftAxis.y, c.expected, 1e-6f);
}

constexpr float kHuge = std::numeric_limits<float>::max();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// With travels of 0.5 below and 0.8 above, 0.4 reads 0.4 / 0.8 = 0.5, and -0.9 gives -1.8, which
// is clamped to -1. Reversal comes first and so changes the side: 0.4 becomes -0.4 and is divided
// by 0.5, giving -0.8. A travel that is zero, negative or not a number counts as 0.2, so 0.1 reads
// 0.5 and nothing is divided by zero.
INSTANTIATE_TEST_SUITE_P(Cases, RadioReadingTest,
                         ::testing::Values(ReadingCase{"AboveCentreByTheTravelAbove", 3, 0.5f, 0.8f, 0, 0.4f, 0.5f},
                                           ReadingCase{"BelowCentreByTheTravelBelow", 3, 0.5f, 0.8f, 0, -0.25f, -0.5f},
                                           ReadingCase{"TheRecordedEndReadsOne", 3, 0.5f, 0.8f, 0, 0.8f, 1},
                                           ReadingCase{"BeyondTheTravelIsClamped", 3, 0.5f, 0.8f, 0, -0.9f, -1},
                                           ReadingCase{"ReversedNegatesBeforeScaling", 3, 0.5f, 0.8f, 1, 0.4f, -0.8f},
                                           ReadingCase{"ZeroTravelReadsAsPointTwo", 3, 0, 0, 0, 0.1f, 0.5f},
                                           ReadingCase{"NegativeTravelReadsAsPointTwo", 3, -0.5f, 1, 0, -0.1f, -0.5f},
                                           ReadingCase{"NotANumberReadsAsPointTwo", 3, kNaN, 1, 0, -0.1f, -0.5f},
                                           ReadingCase{"AnUnreachedDirectionReadsNearlyZero", 3, kHuge, 1, 0, -1, 0},
                                           ReadingCase{"AxisZeroIsReadAsAxisOne", 0, 1, 1, 0, 0.3f, 0.3f},
                                           ReadingCase{"AxisAboveNineteenIsReadAsNineteen", 25, 1, 1, 0, 0.3f, 0.3f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RadioInputTest, FindsTheControllerByItsStoredNameWhereverItIsListed) {
  connect("Gamepad");
  connect("Taranis");
  reader().initRadioInput();
  // The position points at Gamepad and the name at Taranis; the name has to win.
  store().setInt("JOYSTICK_SELECTED", 0);
  store().setString("JOYSTICK_SELECTED_NAME", "Taranis");
  reader().initRadioInput();
  axis(2, 1, 0.6f);  // Taranis, left X
  reader().readInputs();
  EXPECT_EQ(reader().leftXAxis, "Joy2Axis1");
  EXPECT_FLOAT_EQ(reader().leftAxis.x, 0.6f);

  disconnect("Gamepad");  // Taranis is controller 1 now
  axis(1, 1, -0.3f);
  // Nothing is loaded again here, so the read itself must notice that the controller has a new
  // number.
  reader().readInputs();
  EXPECT_EQ(reader().leftXAxis, "Joy1Axis1");
  EXPECT_FLOAT_EQ(reader().leftAxis.x, -0.3f);
}

TEST_F(RadioInputTest, FindsTheControllerByItsPositionOnlyWhenNoNameIsStored) {
  connect("Gamepad");
  connect("Taranis");
  reader().initRadioInput();
  store().setInt("JOYSTICK_SELECTED", 1);
  reader().initRadioInput();
  EXPECT_EQ(reader().leftXAxis, "Joy2Axis1");
  // Position 5 lies beyond the two controllers, and 0 stands for none found, since controllers are
  // numbered from 1.
  EXPECT_EQ(VXUIRadioInput::findJoystick("", 5), 0);
  // A stored name overrides the position, which would have pointed at the second controller.
  EXPECT_EQ(VXUIRadioInput::findJoystick("Gamepad", 1), 1);
}

TEST_F(RadioInputTest, TwoControllersOfOneNameFindTheFirst) {
  connect("Taranis");
  connect("Taranis");
  // The position does not break the tie: it points at the second controller, yet the first match
  // is returned.
  EXPECT_EQ(VXUIRadioInput::findJoystick("Taranis", 1), 1);
}

TEST_F(RadioInputTest, AMissingTransmitterReadsZeroWithoutSignalUntilItIsBack) {
  connect("Taranis");
  reader().initRadioInput();
  store().setString("JOYSTICK_SELECTED_NAME", "Taranis");
  reader().initRadioInput();
  axis(1, 1, 0.7f);
  reader().readInputs();
  ASSERT_EQ(reader().radioSignal, 1);

  disconnect("Taranis");
  eng::log::Capture log;
  reader().readInputs();
  // Read twice so that the count below proves the loss is reported once and not on every read.
  reader().readInputs();
  EXPECT_EQ(reader().radioSignal, 0);
  EXPECT_EQ(reader().leftAxis, eng::Vector2(0, 0));
  EXPECT_EQ(reader().leftXAxis, "");
  EXPECT_EQ(log.count(eng::log::Level::Warning), 1);

  connect("Taranis");
  axis(1, 1, 0.7f);
  // The stored name finds the controller again without a new load.
  reader().readInputs();
  EXPECT_EQ(reader().radioSignal, 1);
  EXPECT_FLOAT_EQ(reader().leftAxis.x, 0.7f);
}

TEST_F(RadioInputTest, ReadingBeforeLoadingLoadsTheMappingFirst) {
  connect("Taranis");
  axis(1, 2, 0.5f);
  reader().readInputs();
  EXPECT_EQ(store().getInt("RADIO_VIRGIN"), 6969);
  // The first-run mapping reads left Y from axis 2 reversed, so 0.5 comes out as -0.5.
  EXPECT_FLOAT_EQ(reader().leftAxis.y, -0.5f);
}

TEST_F(RadioInputTest, IsConfiguredOnlyOnceAControllerWasChosen) {
  reader().initRadioInput();
  // The first load stores a position but no name, and the name is what counts as a choice.
  EXPECT_FALSE(VXUIRadioInput::isConfigured());
  store().setString("JOYSTICK_SELECTED_NAME", "Taranis");
  EXPECT_TRUE(VXUIRadioInput::isConfigured());
}

TEST_F(RadioInputTest, AttachingReusesTheReaderOnTheObjectAndLoadsIt) {
  eng::GameObject& aircraft = eng::GameObject::create("votec351");
  VXUIRadioInput& first = VXUIRadioInput::attachTo(aircraft);
  EXPECT_EQ(store().getInt("RADIO_VIRGIN"), 6969);
  // A second attach must return the reader already there; two on one object would each hold a
  // mapping of their own.
  EXPECT_EQ(&VXUIRadioInput::attachTo(aircraft), &first);
  EXPECT_EQ(aircraft.getComponents<VXUIRadioInput>().size(), 1u);
}

}  // namespace

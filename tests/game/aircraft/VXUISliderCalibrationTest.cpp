/*
 * Tests the slider that stores and publishes one calibration value of an aircraft. Binding builds
 * a settings key from the aircraft's object name and the axis, loads the value into the slider,
 * and copies it to the settings, a static in VX_STATICS and the label. Later slider moves take the
 * same route once a frame has run. The statics outlive a test, so the fixture resets them before
 * and after.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/aircraft/VXAeromodeloInterface.h"
#include "game/aircraft/VXUISliderCalibration.h"

namespace {

// The smallest concrete aircraft; the overrides are empty because these tests use it only for its
// object name.
struct Plane : VXAeromodeloInterface {
  void startCustom() override {}
  void updateCustom() override {}
  void setAirplaneSoundsDooplerLevel(float) override {}
};

using Type = VX_STATICS::CalibrationType;

class SliderCalibrationTest : public ::testing::Test {
 protected:
  SliderCalibrationTest() {
    VX_STATICS::resetToDefaults();
    eng::GameObject& object = eng::GameObject::create("SliderPitch");
    eng::RectTransform& rt = object.useTransform<eng::RectTransform>();
    eng::Slider& s = object.addComponent<eng::Slider>();
    s.setMinValue(0.2f);
    s.setMaxValue(2);
    calibration = &object.addComponent<VXUISliderCalibration>();
    calibration->slider = s;
    calibration->labelValue = &rt.addChild("Value").gameObject().addComponent<eng::Text>();
    plane = &eng::GameObject::create("votec351").addComponent<Plane>();
    plane->setEnabled(false);
  }
  ~SliderCalibrationTest() override { VX_STATICS::resetToDefaults(); }

  eng::Engine engine;
  VXUISliderCalibration* calibration = nullptr;
  Plane* plane = nullptr;
};

struct AxisCase {
  const char* name;
  Type type;
  const char* key;
  // Points at the static itself, so the test reads what was published during the run, not the
  // value at registration.
  float* published;
};

void PrintTo(const AxisCase& c, std::ostream* out) { *out << c.name; }

class SliderAxisTest : public SliderCalibrationTest, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(SliderAxisTest, BindsToTheAircraftsKeyAndPublishesItsAxis) {
  const AxisCase& c = GetParam();
  eng::settings().setFloat(c.key, 0.7f);
  calibration->calibrationType = c.type;
  // Capturing starts before the binding, which has to log the key it uses.
  eng::log::Capture log;
  calibration->initCalibration(*plane);
  EXPECT_EQ(calibration->planeNameKey, c.key);
  EXPECT_TRUE(log.contains(c.key));
  EXPECT_FLOAT_EQ(calibration->slider->value(), 0.7f);
  EXPECT_FLOAT_EQ(*c.published, 0.7f);
  EXPECT_EQ(calibration->labelValue->text(), "0.7");
}

INSTANTIATE_TEST_SUITE_P(Axes, SliderAxisTest,
                         ::testing::Values(AxisCase{"Pitch", Type::PITCH, "votec351PITCH",
                                                    &VX_STATICS::CALIBRATION_PITCH},
                                           AxisCase{"Roll", Type::ROLL, "votec351ROLL", &VX_STATICS::CALIBRATION_ROLL},
                                           AxisCase{"Yaw", Type::YAW, "votec351YAW", &VX_STATICS::CALIBRATION_YAW}),
                         [](const auto& info) { return std::string(info.param.name); });

// With calibrationType left alone, the value is expected under the PITCH key, so pitch has to be
// the default type.
TEST_F(SliderCalibrationTest, NeverCalibratedReadsOneWithOneDecimal) {
  calibration->initCalibration(*plane);
  EXPECT_EQ(VX_STATICS::CALIBRATION_PITCH, 1);
  EXPECT_EQ(calibration->labelValue->text(), "1.0");
  EXPECT_EQ(eng::settings().getFloat("votec351PITCH"), 1);
}

TEST_F(SliderCalibrationTest, StoredValuesAreTakenIntoTheSlidersRange) {
  eng::settings().setFloat("votec351PITCH", 5);
  calibration->initCalibration(*plane);
  EXPECT_EQ(VX_STATICS::CALIBRATION_PITCH, 2);
  EXPECT_EQ(eng::settings().getFloat("votec351PITCH"), 2);
  // NaN compares false with both limits, so a plain range clamp could let it through; it has to
  // count as uncalibrated and read 1.
  eng::settings().setFloat("votec351PITCH", std::numeric_limits<float>::quiet_NaN());
  calibration->initCalibration(*plane);
  EXPECT_EQ(VX_STATICS::CALIBRATION_PITCH, 1);
}

TEST_F(SliderCalibrationTest, MovingTheSliderStoresAndPublishes) {
  engine.frame(0.02);  // the component takes up listening to its slider
  calibration->initCalibration(*plane);
  calibration->slider->setValue(1.25f);
  EXPECT_FLOAT_EQ(eng::settings().getFloat("votec351PITCH"), 1.25f);
  EXPECT_FLOAT_EQ(VX_STATICS::CALIBRATION_PITCH, 1.25f);
  // 1.25 is exact in binary and lies halfway between 1.2 and 1.3; the label must round it up,
  // where printf's usual half-to-even rounding gives 1.2.
  EXPECT_EQ(calibration->labelValue->text(), "1.3");
}

TEST_F(SliderCalibrationTest, BeforeAnAircraftIsBoundChangesGoUnderThePlaceholderKey) {
  engine.frame(0.02);
  calibration->slider->setValue(1.5f);
  EXPECT_FLOAT_EQ(eng::settings().getFloat("PlaneName"), 1.5f);
}

TEST_F(SliderCalibrationTest, ResetToDefaultPutsOneEverywhere) {
  eng::settings().setFloat("votec351PITCH", 0.4f);
  calibration->initCalibration(*plane);
  // No frame has run, so the reset has to store and publish without help from the slider's change
  // listener.
  calibration->onResetToDefault();
  EXPECT_EQ(calibration->slider->value(), 1);
  EXPECT_EQ(eng::settings().getFloat("votec351PITCH"), 1);
  EXPECT_EQ(VX_STATICS::CALIBRATION_PITCH, 1);
}

}  // namespace

/*
 * Checks how a calibration panel ties its sliders to the aircraft in the scene, to the stored
 * settings and to the static calibration values. Binding happens inside a frame, so the tests
 * spawn an aircraft, run a frame and then look at the sliders. A slider's settings key is the name
 * of the aircraft object followed by the calibration type, which is what keeps the values of two
 * aircraft apart.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/scene/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/aircraft/VXAeromodeloInterface.h"
#include "game/aircraft/VXUICalibrationCanvasManager.h"
#include "game/aircraft/VXUISliderCalibration.h"

namespace {

struct Plane : VXAeromodeloInterface {
  void startCustom() override {}
  void updateCustom() override {}
  void setAirplaneSoundsDooplerLevel(float) override {}
};

using Type = VX_STATICS::CalibrationType;

class CanvasManagerTest : public ::testing::Test {
 protected:
  CanvasManagerTest() {
    // The calibration values are static and outlive a test, so they are reset here and again in
    // the destructor; otherwise one test's pitch could leak into the next.
    VX_STATICS::resetToDefaults();
    manager = &makePanel("CalibrationPanel", sliders);
  }
  ~CanvasManagerTest() override { VX_STATICS::resetToDefaults(); }

  // A panel with a pitch, a roll and an inactive yaw slider, each 0.2..2.
  VXUICalibrationCanvasManager& makePanel(const std::string& name, std::array<VXUISliderCalibration*, 3>& out) {
    eng::GameObject& panel = eng::GameObject::create(name);
    eng::RectTransform& rt = panel.useTransform<eng::RectTransform>();
    VXUICalibrationCanvasManager& m = panel.addComponent<VXUICalibrationCanvasManager>();
    const std::array<Type, 3> types{Type::PITCH, Type::ROLL, Type::YAW};
    for (std::size_t i = 0; i < types.size(); ++i) {
      eng::RectTransform& row = rt.addChild("Slider" + std::to_string(i));
      eng::Slider& s = row.gameObject().addComponent<eng::Slider>();
      s.setMinValue(0.2f);
      s.setMaxValue(2);
      VXUISliderCalibration& c = row.gameObject().addComponent<VXUISliderCalibration>();
      c.slider = s;
      c.labelValue = &row.addChild("Value").gameObject().addComponent<eng::Text>();
      c.calibrationType = types[i];
      out[i] = &c;
    }
    // Switched off only after it is fully wired, so the tests can tell whether the manager also
    // reaches sliders on inactive objects.
    out[2]->gameObject().setActive(false);
    return m;
  }
  // The key becomes the object's name and so the prefix of its settings keys. The component is
  // disabled, and the manager has to find it all the same.
  Plane& spawn(const std::string& key) {
    Plane& p = eng::GameObject::create(key).addComponent<Plane>();
    p.setEnabled(false);
    return p;
  }

  eng::Engine engine;
  std::array<VXUISliderCalibration*, 3> sliders{};
  VXUICalibrationCanvasManager* manager = nullptr;
};

TEST_F(CanvasManagerTest, BindsEverySliderOnceInTheFirstFrameWithAnAircraft) {
  // Frames without an aircraft must leave the manager waiting rather than bind to an empty name.
  engine.frame(0.02);
  engine.frame(0.02);
  EXPECT_FALSE(manager->started);
  eng::settings().setFloat("votec351ROLL", 1.5f);
  eng::settings().setFloat("votec351YAW", 0.5f);
  spawn("votec351");
  engine.frame(0.02);
  EXPECT_TRUE(manager->started);
  EXPECT_EQ(sliders[0]->planeNameKey, "votec351PITCH");
  EXPECT_EQ(sliders[2]->planeNameKey, "votec351YAW");  // inactive, bound all the same
  // Nothing is stored for pitch, so it takes the default 1, while roll and yaw take their stored
  // values.
  EXPECT_EQ(VX_STATICS::CALIBRATION_PITCH, 1);
  EXPECT_EQ(VX_STATICS::CALIBRATION_ROLL, 1.5f);
  EXPECT_EQ(VX_STATICS::CALIBRATION_YAW, 0.5f);
  EXPECT_EQ(sliders[1]->labelValue->text(), "1.5");

  // A bound manager does not bind again: the keys stay with the first aircraft after another one
  // replaces it.
  eng::destroy(eng::GameObject::find("votec351"));
  spawn("cessna");
  engine.frame(0.02);
  EXPECT_EQ(sliders[0]->planeNameKey, "votec351PITCH");
}

TEST_F(CanvasManagerTest, ResetToDefaultReachesInactiveSlidersToo) {
  eng::settings().setFloat("votec351PITCH", 0.4f);
  eng::settings().setFloat("votec351YAW", 1.8f);
  spawn("votec351");
  engine.frame(0.02);
  manager->onResetToDefault();
  for (const char* key : {"votec351PITCH", "votec351ROLL", "votec351YAW"})
    EXPECT_EQ(eng::settings().getFloat(key), 1) << key;
  for (VXUISliderCalibration* s : sliders) EXPECT_EQ(s->slider->value(), 1);
  EXPECT_EQ(VX_STATICS::CALIBRATION_YAW, 1);
}

TEST_F(CanvasManagerTest, EachAircraftKeepsItsOwnValues) {
  spawn("votec351");
  engine.frame(0.02);
  sliders[0]->slider->setValue(0.6f);
  // Another session: another panel, another aircraft, then the first aircraft again.
  std::array<VXUISliderCalibration*, 3> second{};
  eng::destroy(eng::GameObject::find("votec351"));
  // The panel goes along with its aircraft, because a manager that has started would not pick up
  // the next one.
  eng::destroy(&manager->gameObject());
  engine.frame(0.02);
  VXUICalibrationCanvasManager& other = makePanel("CalibrationPanel2", second);
  spawn("cessna");
  engine.frame(0.02);
  ASSERT_TRUE(other.started);
  // The second aircraft has no stored pitch, so the shared value returns to 1 while the first
  // aircraft's 0.6 stays in the settings.
  EXPECT_EQ(VX_STATICS::CALIBRATION_PITCH, 1);
  EXPECT_FLOAT_EQ(eng::settings().getFloat("votec351PITCH"), 0.6f);

  std::array<VXUISliderCalibration*, 3> third{};
  eng::destroy(eng::GameObject::find("cessna"));
  eng::destroy(&other.gameObject());
  engine.frame(0.02);
  makePanel("CalibrationPanel3", third);
  spawn("votec351");
  engine.frame(0.02);
  EXPECT_FLOAT_EQ(VX_STATICS::CALIBRATION_PITCH, 0.6f);
  EXPECT_FLOAT_EQ(third[0]->slider->value(), 0.6f);
}

}  // namespace

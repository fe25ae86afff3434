/*
 * Builds the controller settings panel under a canvas and checks its parts, then follows button
 * presses and slider moves into the stored settings, the live statics and the labels. A test opens
 * the panel, calls initControllerConfig() to take in the stored values, and then works the
 * controls. The statics are reset around each test because the panel writes to them.
 */
#include "content/session/ControllerConfigPanel.h"

#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/session/UILineCurve.h"
#include "game/session/VXUIControllerConfig.h"
#include "game/shell/VX_STATICS.h"

namespace {

class ControllerConfigPanelTest : public ::testing::Test {
 protected:
  ControllerConfigPanelTest() {
    VX_STATICS::resetToDefaults();
    eng::Screen::setResolution(1920, 1080);
    content::registerControllerConfigPanel(engine.resources());
    canvas = &eng::GameObject::create("Canvas").addComponent<eng::Canvas>();
  }
  ~ControllerConfigPanelTest() override { VX_STATICS::resetToDefaults(); }

  VXUIControllerConfig& open() {
    eng::GameObject* panel = eng::instantiate(content::kControllerConfigPanel, &canvas->transform());
    EXPECT_NE(panel, nullptr);
    return *panel->getComponent<VXUIControllerConfig>();
  }
  // The names count modes from 1 while the panel's lists count from 0: mode 3 is
  // "Window/ButtonMode3" but lstSelected[2].
  eng::Button& modeButton(VXUIControllerConfig& config, int mode) {
    eng::Transform* t = config.transform().find("Window/ButtonMode" + std::to_string(mode));
    EXPECT_NE(t, nullptr);
    return *t->gameObject().getComponent<eng::Button>();
  }

  eng::Engine engine;
  eng::Canvas* canvas = nullptr;
};

TEST_F(ControllerConfigPanelTest, EveryPartOfThePanelIsWired) {
  VXUIControllerConfig& config = open();
  EXPECT_EQ(config.lstExpos.size(), 4u);
  EXPECT_EQ(config.lstExposSliders.size(), 4u);
  EXPECT_EQ(config.lstSelected.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_TRUE(config.lstExpos[i]);
    EXPECT_TRUE(config.lstExposSliders[i]);
    EXPECT_TRUE(config.lstSelected[i]);
    EXPECT_TRUE(config.labelsLeft[i]);
    EXPECT_TRUE(config.labelsRight[i]);
    EXPECT_FLOAT_EQ(config.lstExposSliders[i]->maxValue(), 1);
  }
  EXPECT_TRUE(config.tittleExponential);
  EXPECT_NE(config.transform().find(std::string("Window/") + content::kControllerConfigCloseButton), nullptr);
}

TEST_F(ControllerConfigPanelTest, ButtonsAndSlidersReachThePanel) {
  // Must be stored before initControllerConfig(), which carries it into the first curve.
  engine.settings().setFloat("Expo0", 0.3f);
  VXUIControllerConfig& config = open();
  config.initControllerConfig();
  EXPECT_EQ(config.labelsLeft[0]->text(), "Throttle Up");  // mode 2 by default
  EXPECT_FLOAT_EQ(config.lstExpos[0]->midY, 0.3f);

  modeButton(config, 3).press();
  EXPECT_EQ(engine.settings().getInt("JOYSTICK_MODE", 0), 3);
  EXPECT_TRUE(config.lstSelected[2]->activeSelf());
  EXPECT_FALSE(config.lstSelected[1]->activeSelf());
  EXPECT_EQ(config.tittleExponential->text(), "Exponential Curve (Mode 3)");

  config.lstExposSliders[3]->setValue(0.7f);
  // The fallback of -1 cannot be mistaken for the slider's value, so this proves the setting was
  // written. The static below is checked too, because the change has to apply at once and not only
  // after a reload.
  EXPECT_FLOAT_EQ(engine.settings().getFloat("Expo3", -1), 0.7f);
  EXPECT_FLOAT_EQ(VX_STATICS::exponentialYaw, 0.7f);

  // The curves build their segments during a frame, so one must run before they are counted.
  engine.frame(1.0 / 60);
  // Each preview draws its line inside its box.
  for (const auto& curve : config.lstExpos) {
    EXPECT_EQ(curve->_segments.size(), 32u);
    EXPECT_GT(curve->rectTransform().rect().width, 100);
  }
}

}  // namespace

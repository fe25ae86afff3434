/*
 * Drives the radio calibration wizard the way a player would, through simulated joysticks, pointer
 * and keys on a running engine. The fixture starts an engine on an emptied data directory and
 * registers the canvas, and open() then puts the wizard on screen. Input goes through post, which
 * runs a frame after queuing the change, so a test can check the result on the next line. The
 * tests cover the wiring of the canvas, a complete calibration down to the saved settings, and the
 * ways to close it.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/aircraft/RadioCalibrationCanvas.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/aircraft/VXUIRadioArrow.h"
#include "game/aircraft/VXUIRadioCalibration.h"
#include "game/aircraft/VXUIRadioCalibrationSide.h"
#include "game/aircraft/VXUIRadioSelectButton.h"
#include "game/aircraft/VXUIRadioTestPainel.h"
#include "tests/support/TempDir.h"

namespace {

using Stage = VXUIRadioCalibration::CALIBRATION_STAGE;

class RadioCanvasTest : public ::testing::Test {
 protected:
  RadioCanvasTest() : engine(config()) {
    // Pointer positions in the tests are in pixels, so the screen size is fixed before a canvas is
    // laid out.
    eng::Screen::setResolution(1920, 1080);
    content::registerRadioCalibrationCanvas(engine.resources());
  }

  VXUIRadioCalibration& open() {
    eng::GameObject* canvas = eng::instantiate(content::kRadioCalibrationCanvas);
    EXPECT_NE(canvas, nullptr);
    // One frame passes before the wizard is handed out, so tests see it after its first update.
    // The reference is good only until the wizard closes.
    frame();
    return *canvas->getComponent<VXUIRadioCalibration>();
  }

  void frame() { engine.frame(1.0 / 60); }
  void post(std::function<void(eng::InputSystem&)> change) {
    eng::Input::system().post(std::move(change));
    frame();
  }
  void connect(const std::string& name) {
    post([name](eng::InputSystem& in) { in.addJoystick(name); });
  }
  void axis(int joystick, int m, float v) {
    post([=](eng::InputSystem& in) { in.setJoystickAxis(joystick, m, v); });
  }
  void clickAt(eng::Vector2 p) {
    // Press and release go through separate posts and so fall in separate frames, which lets the
    // UI see both.
    post([p](eng::InputSystem& in) { in.setPointer(1, eng::PointerAction::Down, p); });
    post([p](eng::InputSystem& in) { in.setPointer(1, eng::PointerAction::Up, p); });
  }
  // A press and release at the centre of the first shown element of that name.
  void click(const std::string& name) {
    const auto at = eng::EventSystem::current().locateElement(name);
    // A failed assertion leaves only this helper, not the calling test, which carries on without
    // the click.
    ASSERT_TRUE(at.has_value()) << name;
    clickAt(*at);
  }
  static eng::Vector2 centreOf(const eng::RectTransform& rt) {
    const auto c = rt.worldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their average is the centre: (100, 200) and
    // (300, 260) give (200, 230).
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
  }
  void calibrate(int m) {
    // Moves the axis to both ends so the wizard can detect it and record its travel, then lets it
    // return to the centre before confirming. Joystick 2 is the second one connected.
    axis(2, m, 0.95f);
    axis(2, m, -0.9f);
    axis(2, m, 0);
    click("Done");
  }

  static eng::EngineConfig config() {
    static balsa::test::TempDir dir;
    std::error_code ec;
    // The directory is shared by all tests in the process, so it is emptied before each engine
    // starts; settings saved by one test would otherwise leak into the next.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path(), ec))
      std::filesystem::remove_all(entry.path(), ec);
    eng::EngineConfig c;
    c.dataDir = dir.path() / "data";
    return c;
  }

  eng::Engine engine;
};

TEST_F(RadioCanvasTest, EveryPartOfTheWizardIsWired) {
  VXUIRadioCalibration& wizard = open();
  ASSERT_TRUE(wizard.contentRadioNames);
  ASSERT_TRUE(wizard.painelSelectJoystick);
  ASSERT_TRUE(wizard.painelTests);
  ASSERT_TRUE(wizard.prefabRadioName);
  const VXUIRadioCalibrationSide* sides[] = {wizard.painelCalibrationLeft_Y.get(), wizard.painelCalibrationLeft_X.get(),
                                             wizard.painelCalibrationRight_Y.get(),
                                             wizard.painelCalibrationRight_X.get()};
  int expected = 0;
  for (const VXUIRadioCalibrationSide* side : sides) {
    ASSERT_NE(side, nullptr);
    // The sides must be numbered 0 to 3 in the order listed above: left Y, left X, right Y, right
    // X.
    EXPECT_EQ(static_cast<int>(side->joystickCalibration), expected++);
    EXPECT_EQ(side->radioCalibration.get(), &wizard);
    EXPECT_TRUE(side->imageUP && side->imageDOWN && side->toggle && side->nextButton);
    const auto* arrow = side->gameObject().getComponentInChildren<VXUIRadioArrow>(true);
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->myImage && arrow->myRect);
    // An arrow with zero movement would be wired but never move.
    EXPECT_GT(arrow->movement.magnitude(), 0);
  }
  const auto* test = wizard.painelTests->getComponent<VXUIRadioTestPainel>();
  ASSERT_NE(test, nullptr);
  EXPECT_TRUE(test->radioCalibration && test->textJoystickName && test->circleLeft && test->circleRight);
  // The shade takes the pointer everywhere: nothing under the wizard reacts while it is open.
  eng::GameObject* corner = eng::EventSystem::current().raycast({5, 5});
  ASSERT_NE(corner, nullptr);
  EXPECT_EQ(corner->name(), "Shade");
}

TEST_F(RadioCanvasTest, AFullCalibrationByClicks) {
  connect("Gamepad");
  connect("Taranis <b>X9</b>");
  VXUIRadioCalibration& wizard = open();
  // The game is paused while the wizard is open, yet frames still have to process its input.
  EXPECT_EQ(eng::Time::timeScale(), 0);
  eng::RectTransform& list = *wizard.contentRadioNames;
  ASSERT_EQ(list.childCount(), 2u);
  auto* second = list.child(1).gameObject().getComponent<VXUIRadioSelectButton>();
  // The tags in the joystick's name have to appear as typed and not be read as formatting.
  EXPECT_EQ(second->textName->visibleText(), "Taranis <b>X9</b>");
  clickAt(centreOf(dynamic_cast<eng::RectTransform&>(list.child(1).child(0))));
  ASSERT_EQ(wizard.stage, Stage::CALIBRATION_LEFT_Y);

  click("Done");  // nothing detected yet: the button does nothing
  EXPECT_EQ(wizard.stage, Stage::CALIBRATION_LEFT_Y);
  calibrate(3);
  ASSERT_EQ(wizard.stage, Stage::CALIBRATION_LEFT_X);
  click("Reversed");
  EXPECT_TRUE(wizard.painelCalibrationLeft_X->toggle->isOn());
  calibrate(4);
  calibrate(1);
  calibrate(2);
  ASSERT_EQ(wizard.stage, Stage::CALIBRATION_TEST);
  // Half of the recorded maximum of 0.95 is 0.475, which moves the circle 40 units, so full travel
  // would be 80.
  axis(2, 3, 0.475f);  // left Y at half its recorded travel up
  EXPECT_NEAR(wizard.painelTests->getComponent<VXUIRadioTestPainel>()->circleLeft->anchoredPosition().y, 40, 1e-3f);

  click("Done");
  eng::Settings& store = engine.settings();
  EXPECT_EQ(store.getString("JOYSTICK_SELECTED_NAME"), "Taranis <b>X9</b>");
  // The saved index counts from 0, while the input calls above count joysticks from 1, so joystick
  // 2 is stored as 1.
  EXPECT_EQ(store.getInt("JOYSTICK_SELECTED", -1), 1);
  EXPECT_EQ(store.getInt("J_L_Y_AXIS"), 3);
  EXPECT_EQ(store.getInt("J_L_X_AXIS"), 4);
  // Comes from the Reversed toggle, clicked during the left X stage alone.
  EXPECT_EQ(store.getInt("J_L_X_INV"), 1);
  EXPECT_EQ(store.getInt("J_R_Y_AXIS"), 1);
  EXPECT_EQ(store.getInt("J_R_X_AXIS"), 2);
  EXPECT_FLOAT_EQ(store.getFloat("J_R_X_MAX"), 0.95f);
  // Finishing has to undo the pause as well as remove the wizard.
  EXPECT_EQ(eng::Time::timeScale(), 1);
  EXPECT_EQ(engine.findObjectOfType<VXUIRadioCalibration>(true), nullptr);
}

TEST_F(RadioCanvasTest, TheCloseButtonAndEscapeCloseIt) {
  open();
  click("Close");
  EXPECT_EQ(engine.findObjectOfType<VXUIRadioCalibration>(true), nullptr);
  EXPECT_EQ(eng::Time::timeScale(), 1);

  // Opening it again also shows that closing leaves nothing behind that blocks a second wizard.
  open();
  post([](eng::InputSystem& in) { in.setKey(eng::KeyCode::Escape, true); });
  frame();
  EXPECT_EQ(engine.findObjectOfType<VXUIRadioCalibration>(true), nullptr);
  EXPECT_EQ(eng::Time::timeScale(), 1);
}

}  // namespace

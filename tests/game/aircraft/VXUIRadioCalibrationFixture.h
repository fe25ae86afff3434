/*
 * Shared ground for the radio tests. The fixture starts an engine on an emptied data folder and
 * turns each controller change into a posted input event followed by a frame, so the change has
 * taken effect when the helper returns. The two builders assemble the objects and wire their
 * references by hand: one makes a single axis page, the other a whole wizard that uses it four
 * times. The wizard is returned as an unopened model, which a test wraps in a prefab and
 * instantiates.
 */
#pragma once
// A fresh engine with its settings in a temporary data folder, controllers and their axes driven
// through the input system (each change seen from the next frame on), and a small calibration wizard
// wired the way the canvas prefab wires it.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/aircraft/VXUIRadioCalibration.h"
#include "game/aircraft/VXUIRadioCalibrationSide.h"
#include "game/aircraft/VXUIRadioInput.h"
#include "game/aircraft/VXUIRadioSelectButton.h"
#include "game/aircraft/VXUIRadioTestPainel.h"
#include "tests/support/TempDir.h"

namespace balsa::test {

class RadioFixture : public ::testing::Test {
 protected:
  // config() runs while the engine member is being initialised, so the old settings are deleted
  // before the engine can load them.
  RadioFixture() : engine(config()) {}

  eng::Settings& store() { return engine.settings(); }
  void frame(double dt = 1.0 / 60) { engine.frame(dt); }

  void connect(const std::string& name) {
    // The name is captured by value because the lambda runs later, inside the frame, and must not
    // depend on the caller's string.
    eng::Input::system().post([name](eng::InputSystem& in) { in.addJoystick(name); });
    frame();
  }
  void disconnect(const std::string& name) {
    eng::Input::system().post([name](eng::InputSystem& in) { in.removeJoystickByName(name); });
    frame();
  }
  // Controller `joystick` (from 1), axis from 1; seen by the frame this runs.
  void axis(int joystick, int axisNumber, float value) {
    eng::Input::system().post(
        [=](eng::InputSystem& in) { EXPECT_TRUE(in.setJoystickAxis(joystick, axisNumber, value)); });
    frame();
  }

  // The mapping of one stick axis, as the store holds it.
  void storeAxis(VXUIRadioInput::JOYSTICK_CALIBRATION which, int axisNumber, float min, float max, int inverted) {
    // Takes the key names from the reader itself. The two travels are stored as positive sizes: a
    // stick that reaches -0.8 below centre has a min of 0.8.
    const auto& keys = VXUIRadioInput::keysFor(which);
    store().setInt(keys.axis, axisNumber);
    store().setFloat(keys.min, min);
    store().setFloat(keys.max, max);
    store().setInt(keys.inverted, inverted);
  }

  static eng::EngineConfig config() {
    eng::EngineConfig c;
    c.dataDir = folder().path() / "data";
    return c;
  }
  // One directory serves the whole test process, and each call empties it. Calling this in the
  // middle of a test would delete the data folder under the running engine.
  static TempDir& folder() {
    static TempDir dir;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path(), ec))
      std::filesystem::remove_all(entry.path(), ec);
    return dir;
  }

  eng::Engine engine;
};

// One axis page's parts.
struct AxisPageParts {
  // These pointers own nothing; the components belong to the page object and live as long as it
  // does.
  VXUIRadioCalibrationSide* side = nullptr;
  eng::Image* up = nullptr;
  eng::Image* down = nullptr;
  eng::Toggle* reversed = nullptr;
  eng::Button* done = nullptr;
};

// An axis page on `parent` (or a root object of its own), inactive until shown.
inline AxisPageParts buildAxisPage(eng::GameObject& object, VXUIRadioInput::JOYSTICK_CALIBRATION which) {
  // The object is not switched off here. Callers do that beforehand, so the page does not become
  // active while its parts are still missing.
  AxisPageParts p;
  p.side = &object.addComponent<VXUIRadioCalibrationSide>();
  p.side->joystickCalibration = which;
  eng::RectTransform& rt = object.useTransform<eng::RectTransform>();
  p.up = &rt.addChild("Up").gameObject().addComponent<eng::Image>();
  p.down = &rt.addChild("Down").gameObject().addComponent<eng::Image>();
  p.reversed = &rt.addChild("Reversed").gameObject().addComponent<eng::Toggle>();
  p.done = &rt.addChild("Done").gameObject().addComponent<eng::Button>();
  p.side->imageUP = p.up;
  p.side->imageDOWN = p.down;
  p.side->toggle = p.reversed;
  p.side->nextButton = p.done;
  return p;
}

// The wizard's model: pages under the root, a name-button model that records the buttons it makes.
inline std::unique_ptr<eng::GameObject> buildWizard() {
  auto root = std::make_unique<eng::GameObject>("RADIO_CALIBRATION_CANVAS");
  root->useTransform<eng::RectTransform>();
  VXUIRadioCalibration& wizard = root->addComponent<VXUIRadioCalibration>();
  eng::GameObject& select = root->addChild("PainelSelectJoystick");
  // The pages are inactive in the model, so what shows after opening is the wizard's own choice.
  select.setActive(false);
  eng::RectTransform& content = select.useTransform<eng::RectTransform>().addChild("Content");
  wizard.painelSelectJoystick = select;
  wizard.contentRadioNames = content;
  wizard.prefabRadioName = std::make_shared<eng::Prefab>("RadioNameButton", [] {
    auto button = std::make_unique<eng::GameObject>("RadioNameButton");
    eng::RectTransform& rt = button->useTransform<eng::RectTransform>();
    auto& named = button->addComponent<VXUIRadioSelectButton>();
    // Wired inside the builder function, so a button made from this prefab writes to its own
    // label.
    named.textName = &rt.addChild("Label").gameObject().addComponent<eng::Text>();
    return button;
  });
  const std::array<std::pair<const char*, VXUIRadioInput::JOYSTICK_CALIBRATION>, 4> pages{{
      {"LeftY", VXUIRadioInput::JOYSTICK_CALIBRATION::LEFT_Y},
      {"LeftX", VXUIRadioInput::JOYSTICK_CALIBRATION::LEFT_X},
      {"RightY", VXUIRadioInput::JOYSTICK_CALIBRATION::RIGHT_Y},
      {"RightX", VXUIRadioInput::JOYSTICK_CALIBRATION::RIGHT_X},
  }};
  // The assignments after the loop pick pages by index, so the order of the table above matters: 0
  // is left Y, 1 left X, 2 right Y and 3 right X.
  std::array<VXUIRadioCalibrationSide*, 4> sides{};
  for (std::size_t i = 0; i < pages.size(); ++i) {
    eng::GameObject& page = root->addChild(pages[i].first);
    page.setActive(false);
    sides[i] = buildAxisPage(page, pages[i].second).side;
    // The link back to the wizard is what lets a page's Back and Done change the stage.
    sides[i]->radioCalibration = wizard;
  }
  wizard.painelCalibrationLeft_Y = sides[0];
  wizard.painelCalibrationLeft_X = sides[1];
  wizard.painelCalibrationRight_Y = sides[2];
  wizard.painelCalibrationRight_X = sides[3];
  eng::GameObject& tests = root->addChild("Tests");
  tests.setActive(false);
  auto& test = tests.addComponent<VXUIRadioTestPainel>();
  test.radioCalibration = wizard;
  eng::RectTransform& testsRt = tests.useTransform<eng::RectTransform>();
  test.textJoystickName = &testsRt.addChild("Name").gameObject().addComponent<eng::Text>();
  test.circleLeft = testsRt.addChild("CircleLeft");
  test.circleRight = testsRt.addChild("CircleRight");
  wizard.painelTests = tests;
  return root;
}

}  // namespace balsa::test

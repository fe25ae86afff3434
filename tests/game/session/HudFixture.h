#pragma once
// The flight HUD as a scene wires it, on a fresh engine with default statics on a phone: every panel
// (hidden), the three switches, the banner, the retry button (hidden, transparent), the aircraft
// buttons, the wind panel, the transmitter-mode panel; and the stand-ins the HUD reaches by type (an
// aircraft with one gear leg, a camera manager, the chat canvas) made on request.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/aircraft/VXAeromodeloInterface.h"
#include "game/session/VXUIControlPanel.h"
#include "game/session/VXUIControllerConfig.h"
#include "game/session/VXUIGameCanvas.h"
#include "game/session/VXUIPlaneFlap.h"
#include "game/session/VXUIPlaneGear.h"
#include "game/session/VXUIPlaneSmoke.h"
#include "game/session/VXUIWindConfig.h"
#include "game/shell/VXCameraManagerInterface.h"
#include "game/shell/VXChatCanvasInterface.h"
#include "game/shell/VXGearAnimationInterface.h"
#include "tests/game/session/SticksFixture.h"

namespace balsa::test {

class RecordingGear : public VXGearAnimationInterface {
 public:
  std::vector<bool> requests;  // true: retract
  void startGearAnimation(bool gearUp) override { requests.push_back(gearUp); }
};

class StubAircraft : public VXAeromodeloInterface {
 public:
  RecordingGear* gear = nullptr;
  void startCustom() override {}
  void updateCustom() override {}
  void setAirplaneSoundsDooplerLevel(float) override {}
};

class CountingCameraManager : public VXCameraManagerInterface {
 public:
  int calls = 0;
  void nextCamera() override { ++calls; }
};

class StubChat : public VXChatCanvasInterface {};

struct Hud {
  VXUIGameCanvas* canvas = nullptr;
  VXUIControlPanel* panel = nullptr;
  VXUIPlaneGear* gear = nullptr;
  VXUIPlaneFlap* flap = nullptr;
  VXUIPlaneSmoke* smoke = nullptr;
  VXUIWindConfig* wind = nullptr;
  VXUIControllerConfig* config = nullptr;
};

class HudFixture : public SticksFixture {
 protected:
  ~HudFixture() override {
    eng::AudioListener::setPause(false);
    eng::Time::setTimeScale(1);
  }

  // Every panel of the contract, hidden; the stunt panel's name is "painelSTUNT" and so on.
  Hud makeHud() {
    Hud h;
    eng::RectTransform& root = makeCanvas("CanvasGame").rectTransform();
    h.canvas = &root.gameObject().addComponent<VXUIGameCanvas>();
    VXUIGameCanvas& c = *h.canvas;
    const std::pair<eng::Ref<eng::GameObject>*, const char*> panels[] = {
        {&c.painelPause, "painelPause"},
        {&c.painelRadioConfig, "painelRadioConfig"},
        {&c.painelWindConfig, "painelWindConfig"},
        {&c.painelCameraHUD, "painelCameraHUD"},
        {&c.painelMinimapa, "painelMinimapa"},
        {&c.painelSTUNT, "painelSTUNT"},
        {&c.painelBALLONS, "painelBALLONS"},
        {&c.painelAEROBATICS, "painelAEROBATICS"},
        {&c.painelCalibrationCanvas, "painelCalibrationCanvas"},
        {&c.painelKeyboardBindings, "painelKeyboardBindings"},
        {&c.painelRING_CHASE, "painelRING_CHASE"},
        {&c.painelSTUNT_HELP, "painelSTUNT_HELP"},
    };
    for (const auto& [field, name] : panels) {
      eng::GameObject& panel = root.addChild(name).gameObject();
      panel.setActive(false);
      *field = panel;
    }

    c.backgroundMusicToggle = root.addChild("ToggleMusic").gameObject().addComponent<eng::Toggle>();
    c.writeManouverNameToggle = root.addChild("ToggleWriteSky").gameObject().addComponent<eng::Toggle>();
    c.showRCControllerToggle = root.addChild("ToggleShowRC").gameObject().addComponent<eng::Toggle>();
    c.backgroundMusicToggle->onValueChanged.add([&c](bool) { c.onBackgroundMusicChanged(); });
    c.writeManouverNameToggle->onValueChanged.add([&c](bool) { c.onManouverNameInSky(); });
    c.showRCControllerToggle->onValueChanged.add([&c](bool) { c.onShowRCController(); });
    c.maneuverName = root.addChild("ManeuverName").gameObject().addComponent<eng::Text>();
    c.cameraLabel = root.addChild("CameraLabel").gameObject().addComponent<eng::Text>();

    eng::GameObject& retry = root.addChild("ButtonRetry").gameObject();
    eng::CanvasGroup& retryGroup = retry.addComponent<eng::CanvasGroup>();
    retryGroup.setAlpha(0);
    retry.setActive(false);
    c.retryButton = retryGroup;

    // The aircraft buttons, each with its icon and label on its own object.
    eng::RectTransform& row = root.addChild("ControlPanel");
    row.setSizeDelta({600, 100});
    h.panel = &row.gameObject().addComponent<VXUIControlPanel>();
    h.panel->myRect = row;
    h.gear = &button<VXUIPlaneGear>(row, "ButtonGear");
    h.gear->myIcon = h.gear->gameObject().getComponent<eng::Image>();
    h.gear->text = h.gear->gameObject().getComponent<eng::Text>();
    h.flap = &button<VXUIPlaneFlap>(row, "ButtonFlap");
    h.flap->myIcon = h.flap->gameObject().getComponent<eng::Image>();
    h.flap->text = h.flap->gameObject().getComponent<eng::Text>();
    h.smoke = &button<VXUIPlaneSmoke>(row, "ButtonSmoke");
    h.smoke->imgSmoke = h.smoke->gameObject().getComponent<eng::Image>();
    h.smoke->text = h.smoke->gameObject().getComponent<eng::Text>();
    h.panel->objGear = h.gear->gameObject();
    h.panel->objFlap = h.flap->gameObject();
    h.panel->objSmoke = h.smoke->gameObject();

    // The wind and transmitter-mode settings live in the hidden panels, as in a scene.
    eng::RectTransform& windPanel = *dynamic_cast<eng::RectTransform*>(&c.painelWindConfig->transform());
    h.wind = &windPanel.gameObject().addComponent<VXUIWindConfig>();
    h.wind->sliderDirection = windPanel.addChild("SliderDirection").gameObject().addComponent<eng::Slider>();
    h.wind->sliderStrength = windPanel.addChild("SliderStrength").gameObject().addComponent<eng::Slider>();
    h.config = &c.painelRadioConfig->addChild("PainelControllerConfig").addComponent<VXUIControllerConfig>();
    return h;
  }

  // A button object carrying an image, a label and the button component B.
  template <class B>
  static B& button(eng::RectTransform& parent, const std::string& name) {
    eng::GameObject& go = parent.addChild(name).gameObject();
    go.addComponent<eng::Image>();
    go.addComponent<eng::Text>();
    return go.addComponent<B>();
  }

  StubAircraft& aircraft() {
    eng::GameObject& go = eng::GameObject::create("votec351");
    StubAircraft& plane = go.addComponent<StubAircraft>();
    plane.isInitialized = true;
    plane.gear = &go.addChild("GearLeft").addComponent<RecordingGear>();
    plane.lstGearAnimation.emplace_back(plane.gear);
    return plane;
  }

  // A chat canvas whose root carries the canvas group the pause fades.
  eng::CanvasGroup& chat() {
    eng::GameObject& go = eng::GameObject::create("CHAT_CANVAS");
    go.addComponent<StubChat>();
    return go.addComponent<eng::CanvasGroup>();
  }

  // One frame with `key` pressed in it, then one with it released.
  void press(eng::KeyCode key) {
    eng::Input::system().post([key](eng::InputSystem& in) { in.setKey(key, true); });
    frame();
    eng::Input::system().post([key](eng::InputSystem& in) { in.setKey(key, false); });
    frame();
  }
};

}  // namespace balsa::test

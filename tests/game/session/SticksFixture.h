#pragma once
// A fresh engine on a 1920 × 1080 screen with a canvas of scale 1 (canvas units are screen pixels),
// the shared statics at their defaults, and builders of on-screen sticks wired the way a scene wires
// them: a gimbal pair to turn, an image template whose own rectangle is the touch area.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/RawImage.h"
#include "game/session/Joystick3DDisplay.h"
#include "game/session/Joystick3DDisplayTouch.h"
#include "game/session/VXUIMobileRadioInputManager.h"
#include "game/shell/VX_STATICS.h"
#include "tests/engine/ui/UiFixture.h"

namespace balsa::test {

inline constexpr int kStickLayer = 12;

// The image template: a RawImage and a touch handler whose touch area is the image itself.
inline std::shared_ptr<const eng::Prefab> stickImageTemplate() {
  return std::make_shared<eng::Prefab>("JoystickImage", [] {
    auto root = std::make_unique<eng::GameObject>("JoystickImage");
    eng::RectTransform& rt = root->useTransform<eng::RectTransform>();
    root->addComponent<eng::RawImage>();
    root->addComponent<Joystick3DDisplayTouch>().area = rt;
    return root;
  });
}

class SticksFixture : public UiFixture {
 protected:
  SticksFixture() {
    VX_STATICS::resetToDefaults();
    VX_STATICS::setDevice(VX_STATICS::DEVICE::MOBILE);
  }
  ~SticksFixture() override {
    VX_STATICS::resetToDefaults();
    VX_STATICS::setDevice(VX_STATICS::DEVICE::MOBILE);
  }

  struct Stick {
    Joystick3DDisplay* display = nullptr;
    eng::Transform* upDown = nullptr;
    eng::Transform* leftRight = nullptr;
  };

  // A stick whose object stays inactive until `activate` (fields can be set before its setup runs).
  Stick makeStick(Joystick3DDisplay::SIDE side, bool activate = true) {
    eng::GameObject& go = eng::GameObject::create(side == Joystick3DDisplay::SIDE::LEFT ? "JoystickLeft" : "JoystickRight");
    go.setActive(false);
    Stick s;
    s.display = &go.addComponent<Joystick3DDisplay>();
    s.upDown = &go.addChild("UpDown").transform();
    s.leftRight = &s.upDown->gameObject().addChild("LeftRight").transform();
    s.display->side = side;
    s.display->prefabUI = stickImageTemplate();
    s.display->joystick3DUpDown = s.upDown;
    s.display->joystick3DLeftWrite = s.leftRight;
    s.display->limitUpDown = {30, 0, 0};
    s.display->limitLeftRight = {0, 0, 25};
    s.display->joystickLayer = 1u << kStickLayer;
    if (activate) go.setActive(true);
    return s;
  }

  // Both sticks under a manager, as the HUD holds them; the manager activates them when it starts.
  VXUIMobileRadioInputManager& makePair() {
    left = makeStick(Joystick3DDisplay::SIDE::LEFT, false);
    right = makeStick(Joystick3DDisplay::SIDE::RIGHT, false);
    eng::GameObject& go = eng::GameObject::create("MobileRadioInput");
    VXUIMobileRadioInputManager& manager = go.addComponent<VXUIMobileRadioInputManager>();
    manager.joystickLeft = left.display;
    manager.joystickRight = right.display;
    return manager;
  }

  // The screen point at normalised stick position (nx, ny) of a stick's image.
  static eng::Vector2 at(const Stick& s, float nx, float ny) {
    const eng::Rect r = screenRect(s.display->_raw->rectTransform());
    return {r.x + (nx + 1) * 0.5f * r.width, r.y + (ny + 1) * 0.5f * r.height};
  }

  Stick left;
  Stick right;
};

inline void expectVec(eng::Vector2 actual, eng::Vector2 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << actual << " vs " << expected;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << actual << " vs " << expected;
}

inline void expectVec(eng::Vector3 actual, eng::Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << actual << " vs " << expected;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << actual << " vs " << expected;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << actual << " vs " << expected;
}

}  // namespace balsa::test

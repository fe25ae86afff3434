// The behaviour the contract classes carry themselves (their forwarding operations and fields).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/shell/VXAirplanePropellerInterface.h"
#include "game/shell/VXCameraInterface.h"
#include "game/shell/VXDecalShadowInterface.h"
#include "game/shell/VXGearAnimationInterface.h"
#include "game/shell/VXUIGameCanvasInterface.h"
#include "game/shell/VXUIManeuverDebugInterface.h"

namespace {

// Log shared by the overrides below. It lives at file level and so outlasts each test, which is
// why the fixture clears it.
std::vector<std::string> calls;

struct Mode : VXCameraInterface {
  void initCamera(eng::Camera&) override { calls.push_back("init"); }
  void closeCameraCustom() override { calls.push_back("close"); }
};

struct Shadow : VXDecalShadowInterface {
  void initOnMenuCustom() override {
    // Records the state at the moment of the call, which lets the test prove that activation came
    // before this hook and not after it.
    calls.push_back(std::string("custom enabled=") + (isActiveAndEnabled() ? "yes" : "no"));
  }
};

struct Hud : VXUIGameCanvasInterface {
  void updateCustom() override { calls.push_back("updateCustom"); }
};

class ContractsTest : public ::testing::Test {
 protected:
  ContractsTest() { calls.clear(); }
  eng::Engine engine;
};

TEST_F(ContractsTest, CloseCameraRunsTheModesCloseOnly) {
  Mode& mode = eng::GameObject::create("Mode").addComponent<Mode>();
  mode.closeCamera();
  // Comparing the whole list also proves that initCamera() was not called and that the close hook
  // ran just once.
  EXPECT_EQ(calls, (std::vector<std::string>{"close"}));
}

TEST_F(ContractsTest, InitOnMenuActivatesADisabledShadowOnAnInactiveObjectFirst) {
  eng::GameObject& go = eng::GameObject::create("Shadow");
  Shadow& shadow = go.addComponent<Shadow>();
  // Both switches are off, the component's own flag and the object's active state.
  // isActiveAndEnabled() needs both, so initOnMenu() has to turn on each of them before the hook
  // runs.
  shadow.setEnabled(false);
  go.setActive(false);
  shadow.initOnMenu();
  EXPECT_EQ(calls, (std::vector<std::string>{"custom enabled=yes"}));
  EXPECT_TRUE(go.activeSelf());
  EXPECT_TRUE(shadow.enabled());
}

TEST_F(ContractsTest, GameCanvasCallsUpdateCustomEveryFrame) {
  eng::GameObject& go = eng::GameObject::create("Hud");
  Hud& hud = go.addComponent<Hud>();
  // Three frames must give exactly three calls, so the first frame counts as well.
  engine.runFrames(3, 1.0 / 60);
  EXPECT_EQ(calls.size(), 3u);
  // Retry button and camera name; missing references are skipped.
  hud.enableRetryButton();
  // Neither the button nor the label is set yet, so this call and the one before it must return
  // without touching anything.
  hud.updateCameraName("Chase");
  eng::GameObject& retry = go.addChild("Retry");
  hud.retryButton = &retry.addComponent<eng::CanvasGroup>();
  // Switched off first, so that the check for an active button proves enableRetryButton() did the
  // work.
  retry.setActive(false);
  eng::Text& label = go.addChild("Camera").addComponent<eng::Text>();
  hud.cameraLabel = &label;
  hud.enableRetryButton();
  hud.updateCameraName("Chase");
  EXPECT_TRUE(retry.activeSelf());
  EXPECT_EQ(label.text(), "Chase");
}

TEST_F(ContractsTest, FieldDefaults) {
  struct Gear : VXGearAnimationInterface {
    void startGearAnimation(bool) override {}
  } g;
  // These objects are built directly and not added to a GameObject, since reading the field
  // defaults needs no owner.
  EXPECT_EQ(g.animState, VXGearAnimationInterface::ANIM_STATE::GEAR_DOWN);
  EXPECT_FLOAT_EQ(g.animationPercent, 1);
  // Pins the text form of the enumerator, so renaming it without changing this string fails the
  // test.
  EXPECT_EQ(eng::text::enumName(VXGearAnimationInterface::ANIM_STATE::GEAR_UP_DOWN), "GEAR_UP_DOWN");
  EXPECT_EQ(VXUIManeuverDebugInterface().sufix, "");
  VXAirplanePropellerInterface propeller;
  EXPECT_EQ(propeller.rotationAxis, eng::Vector3(0, 0, 1));
}

}  // namespace

/*
 * Checks how stick positions reach the two dots of an on-screen indicator, and how objects are
 * shown or hidden by a list or by device. The tests write the static inputs or the device in
 * VX_STATICS, run a frame and read the objects back; showObjects is the exception, as it acts at
 * once without a frame.
 */
#include "game/session/VXUIDesktopRadioInput.h"

#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "game/session/VXUIHideOnMobile.h"
#include "tests/game/session/SticksFixture.h"

namespace {

using balsa::test::expectVec;

class VXUIDesktopRadioInputTest : public balsa::test::SticksFixture {};

TEST_F(VXUIDesktopRadioInputTest, DotsFollowThePublishedSticksAndKeepTheirDepth) {
  eng::Canvas& canvas = makeCanvas();
  eng::RectTransform& leftDot = canvas.rectTransform().addChild("CircleLeft");
  eng::RectTransform& rightDot = canvas.rectTransform().addChild("CircleRight");
  leftDot.setAnchoredPosition3D({5, 5, 7});
  VXUIDesktopRadioInput& indicator = canvas.gameObject().addComponent<VXUIDesktopRadioInput>();
  indicator.circleLeft = leftDot;
  indicator.circleRight = rightDot;

  // A dot sits at 45 times its stick value, so 0.5 gives 22.5 and 0.2 gives 9. The left dot starts
  // at x 5 and y 5 to show that both are replaced, not added to, while its z of 7 survives.
  VX_STATICS::INPUT_LEFT_INDIRECT = {-1, 0.5f};
  VX_STATICS::INPUT_RIGHT_INDIRECT = {0.2f, -1};
  frame();
  expectVec(leftDot.anchoredPosition3D(), {-45, 22.5f, 7});
  expectVec(rightDot.anchoredPosition3D(), {9, -45, 0});
}

TEST_F(VXUIDesktopRadioInputTest, ShowObjectsSwitchesEveryListedObject) {
  eng::GameObject& root = eng::GameObject::create("Indicator");
  VXUIDesktopRadioInput& indicator = root.addComponent<VXUIDesktopRadioInput>();
  eng::GameObject& a = root.addChild("A");
  eng::GameObject& b = root.addChild("B");
  indicator.lstObjects = {a, b};
  indicator.lstObjects.emplace_back();  // an empty entry is skipped
  indicator.showObjects(false);
  EXPECT_FALSE(a.activeSelf());
  EXPECT_FALSE(b.activeSelf());
  indicator.showObjects(true);
  EXPECT_TRUE(a.activeSelf());
  EXPECT_TRUE(b.activeSelf());
}

TEST_F(VXUIDesktopRadioInputTest, DesktopOnlyObjectsHideOnPhonesOnly) {
  struct Case {
    VX_STATICS::DEVICE device;
    bool shown;
  };
  const Case cases[] = {{VX_STATICS::DEVICE::MOBILE, false}, {VX_STATICS::DEVICE::DESKTOP, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.device));
    // The device has to be set before the object's first frame, because the hiding is decided by
    // then.
    VX_STATICS::setDevice(c.device);
    eng::GameObject& go = eng::GameObject::create("DesktopOnly");
    go.addComponent<VXUIHideOnMobile>();
    frame();
    EXPECT_EQ(go.activeSelf(), c.shown);
    // Shown again later (the HUD's desktop path), it hides again on a phone.
    go.setActive(true);
    EXPECT_EQ(go.activeSelf(), c.shown);
  }
}

}  // namespace

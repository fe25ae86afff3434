/*
 * Checks that holding Escape clicks the close button on each frame for as long as the button stays
 * active. The fixture counts clicks, and escape() queues key changes that the following frames act
 * on.
 */
#include "game/shell/VXButtonCloseInvoke.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"

namespace {

class CloseInvokeTest : public ::testing::Test {
 protected:
  CloseInvokeTest() {
    eng::GameObject& panel = eng::GameObject::create("Panel");
    eng::GameObject& close = panel.addChild("Close");
    button = &close.addComponent<eng::Button>();
    close.addComponent<VXButtonCloseInvoke>();
    button->onClick.add([this] { ++clicks; });
  }
  void escape(bool down) {
    // The flag is captured by value because the queued change may run after this function has
    // returned.
    eng::Input::system().post([down](eng::InputSystem& in) { in.setKey(eng::KeyCode::Escape, down); });
  }
  eng::Engine engine;
  eng::Button* button = nullptr;
  int clicks = 0;
};

TEST_F(CloseInvokeTest, ClicksOncePerFrameWhileEscapeIsHeld) {
  escape(true);
  engine.runFrames(3, 1.0 / 60);
  escape(false);
  engine.runFrames(2, 1.0 / 60);
  // Three frames with the key held give three clicks; the two frames after the release add none.
  EXPECT_EQ(clicks, 3);
}

TEST_F(CloseInvokeTest, AButtonThatHidesItsPanelClicksOnce) {
  // Hiding the parent also deactivates the button below it, so the first click ends the series
  // although Escape stays down for four frames.
  button->onClick.add([this] { button->gameObject().transform().parent()->gameObject().setActive(false); });
  escape(true);
  engine.runFrames(4, 1.0 / 60);
  EXPECT_EQ(clicks, 1);
}

TEST_F(CloseInvokeTest, NoEscapeNoClick) {
  engine.runFrames(3, 1.0 / 60);
  EXPECT_EQ(clicks, 0);
}

}  // namespace

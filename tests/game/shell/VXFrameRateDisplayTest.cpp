/*
 * Checks the frame rate readout: the text comes from the mean over the last twenty frames, set
 * between a prefix and a suffix. display() sets the fields while the object is still detached, so
 * they are in place when it goes live.
 */
#include "game/shell/VXFrameRateDisplay.h"

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/scene/Engine.h"

namespace {

class FrameRateDisplayTest : public ::testing::Test {
 protected:
  VXFrameRateDisplay& display(bool debugBuild) {
    auto root = std::make_unique<eng::GameObject>("Fps");
    VXFrameRateDisplay& d = root->addComponent<VXFrameRateDisplay>();
    d.debugBuild = debugBuild;
    d.prevText = "FPS ";
    d.postText = "!";
    d.fpsText = &root->addChild("Label").addComponent<eng::Text>();
    eng::scenes().activeScene().addRoot(std::move(root));
    return d;
  }
  eng::Engine engine;
};

TEST_F(FrameRateDisplayTest, MeanOfTheLastTwentyFrames) {
  VXFrameRateDisplay& d = display(true);
  EXPECT_EQ(eng::Application::targetFrameRate(), 60);
  engine.runFrames(20, 1.0 / 30);
  EXPECT_EQ(d.fpsText->text(), "FPS 30.0!");
  engine.runFrames(10, 1.0 / 60);  // half the window at 60
  // The window now holds ten frames of 1/30 s and ten of 1/60 s, together 0.5 s, and 20 / 0.5 =
  // 40.
  EXPECT_EQ(d.fpsText->text(), "FPS 40.0!");
  EXPECT_EQ(d.gameObject().scene(), &eng::scenes().persistentScene());
}

TEST_F(FrameRateDisplayTest, SwitchesItselfOffOutsideDebugBuilds) {
  VXFrameRateDisplay& d = display(false);
  engine.runFrames(3, 1.0 / 30);
  EXPECT_FALSE(d.gameObject().activeSelf());
  EXPECT_FALSE(d.enabled());
  EXPECT_EQ(d.fpsText->text(), "");
}

TEST_F(FrameRateDisplayTest, NoTimeGivesZeroNotInfinity) {
  VXFrameRateDisplay d;
  // A mean frame time of zero would lead to a division by zero, so the readout has to handle it
  // separately.
  d.avgDt = 0;
  EXPECT_EQ(d.readout(), "0.0");
}

}  // namespace

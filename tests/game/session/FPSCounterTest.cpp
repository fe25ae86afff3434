// The frame-rate counter and its label: the mean over half a second, rounded halves to even, paused
// frames skipped.

#include "game/session/FPSCounter.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/session/FPSDisplay.h"

namespace {

class FPSCounterTest : public ::testing::Test {
 protected:
  FPSCounterTest() {
    eng::GameObject& go = eng::GameObject::create("FPS");
    counter = &go.addComponent<FPSCounter>();
    display = &go.addComponent<FPSDisplay>();
    display->fpsLabel = &go.addChild("Label").addComponent<eng::Text>();
  }
  eng::Engine engine;
  FPSCounter* counter = nullptr;
  FPSDisplay* display = nullptr;
};

TEST_F(FPSCounterTest, SixtyFramesASecondReadSixtyOnTheLabel) {
  for (int i = 0; i < 31; ++i) engine.frame(1.0 / 60);
  EXPECT_EQ(counter->FPS, 60);
  engine.frame(1.0 / 60);
  EXPECT_EQ(display->fpsLabel->text(), "60");
}

TEST_F(FPSCounterTest, MeanIsRoundedHalvesToEven) {
  // Frame times that are exact in binary, so the means are exact halves; long frames are let through.
  eng::Time::setMaximumDeltaTime(2);
  struct Case {
    double rateA, rateB;  // two frames at these rates
    int expected;
  };
  for (const Case& c : {Case{1, 2, 2}, Case{1, 4, 2}, Case{64, 32, 48}}) {
    counter->accum = 0;
    counter->frames = 0;
    counter->timeleft = 1000;
    engine.frame(1.0 / c.rateA);
    counter->timeleft = 1e-6f;
    engine.frame(1.0 / c.rateB);
    EXPECT_EQ(counter->FPS, c.expected) << c.rateA << "/" << c.rateB;
    EXPECT_EQ(counter->frames, 0);
  }
}

TEST_F(FPSCounterTest, PausedFramesChangeNothing) {
  engine.frame(1.0 / 60);
  const int frames = counter->frames;
  const float left = counter->timeleft;
  eng::Time::setTimeScale(0);
  for (int i = 0; i < 5; ++i) engine.frame(1.0 / 60);
  EXPECT_EQ(counter->frames, frames);
  EXPECT_FLOAT_EQ(counter->timeleft, left);
  eng::Time::setTimeScale(1);
}

}  // namespace

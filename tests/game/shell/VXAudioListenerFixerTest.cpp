/*
 * Follows the global listener volume while the fixer holds it at zero for a second and then raises
 * it to one over the next. The fixture starts with a disabled listener and advances the engine in
 * steps of 0.1 s.
 */
#include "game/shell/VXAudioListenerFixer.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/scene/Engine.h"

namespace {

class FixerTest : public ::testing::Test {
 protected:
  FixerTest() {
    eng::GameObject& go = eng::GameObject::create("Camera");
    listener = &go.addComponent<eng::AudioListener>();
    listener->setEnabled(false);
    fixer = &go.addComponent<VXAudioListenerFixer>();
    fixer->audioListener = listener;
  }
  void run(double seconds) {
    // The small margin absorbs rounding: nine additions of 0.1 give slightly less than 0.9, and
    // without the margin run(0.9) would take a tenth frame.
    for (double t = 0; t < seconds - 1e-9; t += 0.1) engine.frame(0.1);
  }
  eng::Engine engine;
  eng::AudioListener* listener = nullptr;
  VXAudioListenerFixer* fixer = nullptr;
};

TEST_F(FixerTest, SilentForASecondThenFadesInOverTheNextAndLeaves) {
  EXPECT_FLOAT_EQ(eng::AudioListener::volume(), 0);
  run(0.9);
  EXPECT_FLOAT_EQ(eng::AudioListener::volume(), 0);
  EXPECT_FALSE(listener->enabled());
  run(0.6);
  // After 0.9 + 0.6 = 1.5 s the fade is half way, so the volume is 0.5.
  EXPECT_NEAR(eng::AudioListener::volume(), 0.5f, 1e-4f);
  EXPECT_TRUE(listener->enabled());
  run(0.6);
  EXPECT_FLOAT_EQ(eng::AudioListener::volume(), 1);
  EXPECT_EQ(listener->gameObject().getComponent<VXAudioListenerFixer>(), nullptr);
}

TEST_F(FixerTest, WaitsWhileTheTimeScaleIsZero) {
  eng::Time::setTimeScale(0);
  run(3);
  EXPECT_FLOAT_EQ(eng::AudioListener::volume(), 0);
  EXPECT_FLOAT_EQ(fixer->timer, 0);
}

}  // namespace

// The airliner's single pass: from a random point in the clip's first 40 % to its end, then the player
// is disabled for good.

#include "game/session/VX737Animation.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Random.h"
#include "engine/render/AnimationClip.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace {

// Holds an animation player and the component that drives it on one object. Clips are added by
// each test before its first frame, since the component picks one when it starts.
class VX737AnimationTest : public ::testing::Test {
 protected:
  VX737AnimationTest() {
    // The clip and the starting point are drawn from the global generator; a fixed seed makes each
    // run repeat the same choice.
    eng::Random::global().setSeed(11);
    eng::GameObject& go = eng::GameObject::create("737");
    anim = &go.addComponent<eng::Animation>();
    airliner = &go.addComponent<VX737Animation>();
    airliner->anim = anim;
  }
  void addClip(const char* name, float seconds) {
    auto clip = std::make_shared<eng::AnimationClip>(name);
    // The curve's last key sets the clip's length, so seconds is the duration the component sees.
    clip->setCurve("", eng::AnimatedProperty::LocalPositionZ, eng::AnimationCurve::linear(0, 0, seconds, 100));
    anim->addClip(clip, name);
  }
  eng::Engine engine;
  eng::Animation* anim = nullptr;
  VX737Animation* airliner = nullptr;
};

TEST_F(VX737AnimationTest, PassFromThirtyPercentOfATwentySecondClipLastsFourteenSeconds) {
  addClip("Pass", 20);
  engine.frame(0);
  ASSERT_TRUE(airliner->started);
  EXPECT_EQ(airliner->animationName, "Pass");
  EXPECT_LE(airliner->percent, 0.4f);
  // Replaces the random start so that the duration is known: the remaining 70 % of 20 s is 14 s,
  // or about 280 frames of 0.05 s. The cap of 2000 frames ends the loop if the player is never
  // disabled.
  airliner->percent = 0.3f;
  int frames = 0;
  while (anim->enabled() && frames < 2000) {
    engine.frame(0.05);
    ++frames;
  }
  EXPECT_NEAR(frames * 0.05, 14.0, 0.06);
  EXPECT_FALSE(anim->enabled());
}

TEST_F(VX737AnimationTest, ChoosesAmongAllClipsAndDrivesTheChosenOne) {
  addClip("PassA", 10);
  addClip("PassB", 10);
  engine.frame(0);
  ASSERT_TRUE(airliner->animationName == "PassA" || airliner->animationName == "PassB");
  airliner->percent = 0.5f;
  engine.frame(0.1);
  eng::AnimationState* state = anim->state(airliner->animationName);
  EXPECT_TRUE(anim->isPlaying(airliner->animationName));
  // The state's own speed is 0 because the component advances the position itself: 0.1 s of a 10 s
  // clip adds 0.01 to 0.5.
  EXPECT_FLOAT_EQ(state->speed, 0);
  EXPECT_NEAR(airliner->percent, 0.51f, 1e-5f);
}

TEST_F(VX737AnimationTest, PlayerWithoutClipsDoesNothing) {
  engine.frame(0);
  EXPECT_FALSE(airliner->started);
  engine.frame(0.1);
  EXPECT_TRUE(anim->enabled());
}

}  // namespace

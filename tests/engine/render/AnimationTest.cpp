/*
 * Plays short clips on a Plane/Gear/Leg hierarchy and checks time, pose and playing state. A
 * shared helper builds a 2 s clip that slides the leg along x, so the leg's local x shows which
 * clip time was last sampled. Tests add a clip, start it on the player at the root, step engine
 * frames and then compare the state's time with the leg. The rotation test builds its own object
 * and clip instead.
 */
#include <gtest/gtest.h>

#include "engine/render/Animation.h"
#include "engine/scene/Engine.h"

using eng::AnimatedProperty;
using eng::Animation;
using eng::AnimationClip;
using eng::AnimationCurve;
using eng::GameObject;
using eng::WrapMode;

namespace {

// A 2 s clip moving the child "Gear/Leg" from x = 0 to x = 10.
std::shared_ptr<AnimationClip> slide(const char* name = "Slide", WrapMode wrap = WrapMode::Default) {
  auto clip = std::make_shared<AnimationClip>(name);
  // The curve gives x = 5t, so 0.5 s reads 2.5 and 1.5 s reads 7.5. The path starts below the
  // object that holds the player.
  clip->setCurve("Gear/Leg", AnimatedProperty::LocalPositionX, AnimationCurve::linear(0, 0, 2, 10));
  clip->wrapMode = wrap;
  return clip;
}

class AnimationTest : public ::testing::Test {
 protected:
  // Splits the total evenly: step(1.0, 4) runs four frames of 0.25 s.
  void step(double seconds, int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.frame(seconds / frames);
  }
  float legX() const { return leg.transform().localPosition().x; }

  // Must stay the first member: members are built in declaration order, and the initialisers below
  // create objects in this engine.
  eng::Engine engine;
  GameObject& root = GameObject::create("Plane");
  GameObject& leg = root.addChild("Gear").addChild("Leg");
  Animation& anim = root.addComponent<Animation>();
};

TEST_F(AnimationTest, PlayingAdvancesTimeAndPoseByTheScaledFrameTime) {
  anim.addClip(slide());
  ASSERT_TRUE(anim.play("Slide"));
  step(1.0, 4);
  eng::AnimationState* s = anim["Slide"];
  ASSERT_NE(s, nullptr);
  EXPECT_NEAR(s->time(), 1.0f, 1e-4f);
  EXPECT_NEAR(s->normalizedTime(), 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(s->length(), 2.0f);
  EXPECT_NEAR(legX(), 5.0f, 1e-3f);
  // At speed 2 a 0.25 s frame adds 0.5 s of clip time: 1.5 s of 2 s is 0.75.
  s->speed = 2;
  step(0.25);
  EXPECT_NEAR(s->normalizedTime(), 0.75f, 1e-4f);
  eng::Time::setTimeScale(0);
  step(0.5);
  EXPECT_NEAR(s->normalizedTime(), 0.75f, 1e-4f) << "nothing moves while the game is paused";
}

struct WrapCase {
  const char* name;
  WrapMode mode;
  bool playingAfter;
  // State time keeps counting past the clip's length in the modes that go on playing.
  float timeAfter;
  float legAfter;
};

class AnimationWrapTest : public AnimationTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(AnimationWrapTest, RunningPastTheEnd) {
  anim.addClip(slide("Slide", GetParam().mode));
  anim.play("Slide");
  step(2.5, 10);
  EXPECT_EQ(anim.isPlaying("Slide"), GetParam().playingAfter);
  EXPECT_NEAR(anim["Slide"]->time(), GetParam().timeAfter, 1e-3f);
  EXPECT_NEAR(legX(), GetParam().legAfter, 1e-3f);
}

// 2.5 s is 0.5 s past the end. Loop samples 0.5 s (x = 2.5), PingPong comes back to 1.5 s (x =
// 7.5) and ClampForever holds 10. Once and Default rewind the time to 0, yet the leg stays at its
// last pose, 10.
INSTANTIATE_TEST_SUITE_P(Modes, AnimationWrapTest,
                         ::testing::Values(WrapCase{"Once", WrapMode::Once, false, 0.0f, 10.0f},
                                           WrapCase{"DefaultIsOnce", WrapMode::Default, false, 0.0f, 10.0f},
                                           WrapCase{"Loop", WrapMode::Loop, true, 2.5f, 2.5f},
                                           WrapCase{"PingPong", WrapMode::PingPong, true, 2.5f, 7.5f},
                                           WrapCase{"ClampForever", WrapMode::ClampForever, true, 2.5f, 10.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimationTest, PlayStartsWhereTheTimeWasSetAndStopRewinds) {
  anim.addClip(slide());
  anim["Slide"]->setTime(anim["Slide"]->length() * 0.5f);
  anim.play("Slide");
  // A frame of no length still samples the pose, so the leg shows the start time of 1 s.
  step(0.0);
  EXPECT_NEAR(legX(), 5.0f, 1e-3f);
  anim.stop("Slide");
  EXPECT_FALSE(anim.isPlaying());
  EXPECT_EQ(anim["Slide"]->time(), 0.0f);
  EXPECT_FALSE(anim.play("Missing"));
}

TEST_F(AnimationTest, PlayingOneStateStopsTheOthers) {
  anim.addClip(slide("A"));
  anim.addClip(slide("B"));
  anim.addClip(slide("C"));
  std::vector<std::string> names;
  for (const eng::AnimationState* s : anim.states()) names.push_back(s->name());
  EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C"}));
  anim.play("A");
  step(0.5);
  // Starting B stops and rewinds A at once, with no frame in between.
  anim.play("B");
  EXPECT_FALSE(anim.isPlaying("A"));
  EXPECT_EQ(anim["A"]->time(), 0.0f);
  EXPECT_TRUE(anim.isPlaying("B"));
}

TEST_F(AnimationTest, HeldAtSpeedZeroTheGameDrivesNormalizedTime) {
  // The pattern of a clip scrubbed by game code: speed 0, normalised time set every frame.
  anim.addClip(slide());
  eng::AnimationState* s = anim["Slide"];
  for (float percent : {0.3f, 0.6f, 0.9f}) {
    // At speed 0 the 0.1 s frame adds nothing, and calling play again must not rewind, so 0.3
    // gives x = 3.
    s->speed = 0;
    s->setNormalizedTime(percent);
    anim.play("Slide");
    step(0.1);
    EXPECT_NEAR(legX(), 10.0f * percent, 1e-3f);
  }
  anim.setEnabled(false);
  s->setNormalizedTime(0.1f);
  step(0.1);
  EXPECT_NEAR(legX(), 9.0f, 1e-3f) << "a disabled player moves nothing";
}

TEST_F(AnimationTest, DefaultClipPlaysAutomaticallyAndRotationKeepsOtherAxes) {
  GameObject& flag = GameObject::create("Flag");
  flag.transform().setLocalEulerAngles({10, 0, 0});
  auto clip = std::make_shared<AnimationClip>("Wave");
  // Only the y angle has a curve, so the x angle of 10 must survive each sample; 0.5 s at 90
  // degrees a second makes y 45.
  clip->setCurve("", AnimatedProperty::LocalEulerY, AnimationCurve::linear(0, 0, 1, 90));
  clip->wrapMode = WrapMode::Loop;
  auto& wave = flag.addComponent<Animation>();
  wave.clip = clip;
  wave.playAutomatically = true;
  // The component joined a live object before it had a clip. Switching the object off and on
  // enables it again, now with a clip to start.
  flag.setActive(false);
  flag.setActive(true);
  step(0.5, 5);
  EXPECT_TRUE(wave.isPlaying("Wave"));
  const eng::Vector3 e = flag.transform().localEulerAngles();
  EXPECT_NEAR(e.x, 10.0f, 1e-2f);
  EXPECT_NEAR(e.y, 45.0f, 1e-2f);
}

}  // namespace

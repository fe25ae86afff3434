// Flags start their clip from the middle at their own speed; without the clip nothing plays.

#include "game/session/VXFlagAnimation.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/AnimationClip.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace {

// The only curve, a ramp from 0 to 1 over `seconds`, gives the clip its length, so the middle of a
// 2 s clip lies at 1 s.
std::shared_ptr<eng::AnimationClip> waveClip(const char* name, float seconds) {
  auto clip = std::make_shared<eng::AnimationClip>(name);
  clip->setCurve("", eng::AnimatedProperty::LocalPositionY, eng::AnimationCurve::linear(0, 0, seconds, 1));
  return clip;
}

TEST(VXFlagAnimationTest, PlaysTheNamedClipFromItsMiddle) {
  eng::Engine engine;
  eng::GameObject& go = eng::GameObject::create("Flag");
  eng::Animation& anim = go.addComponent<eng::Animation>();
  anim.addClip(waveClip("Wave", 2), "Wave");
  anim.addClip(waveClip("Other", 2), "Other");
  VXFlagAnimation& flag = go.addComponent<VXFlagAnimation>();
  flag.clipName = "Wave";
  flag.speed = 0.5f;
  // The flag starts its clip in this frame, so name and speed must be set before it. Zero length
  // keeps the clip from moving on, and its time still reads exactly 1.0.
  engine.frame(0);
  EXPECT_TRUE(flag.anim);
  EXPECT_TRUE(anim.isPlaying("Wave"));
  EXPECT_FALSE(anim.isPlaying("Other"));
  EXPECT_FLOAT_EQ(anim.state("Wave")->speed, 0.5f);
  EXPECT_NEAR(anim.state("Wave")->time(), 1.0f, 1e-4f);
}

TEST(VXFlagAnimationTest, MissingClipOrPlayerDoesNothing) {
  eng::Engine engine;
  eng::GameObject& go = eng::GameObject::create("Flag");
  eng::Animation& anim = go.addComponent<eng::Animation>();
  anim.addClip(waveClip("Wave", 2), "Wave");
  go.addComponent<VXFlagAnimation>().clipName = "Flutter";
  // This object has no Animation at all, while the one above has a player but no clip called
  // Flutter. Both must get through their start quietly.
  eng::GameObject::create("Bare").addComponent<VXFlagAnimation>().clipName = "Wave";
  engine.frame(0);
  EXPECT_FALSE(anim.isPlaying());
}

}  // namespace

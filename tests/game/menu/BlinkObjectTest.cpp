/*
 * Checks when a blinking object is visible, first through the static phase function alone, then on
 * a live object whose target is switched as the engine steps game time.
 */
#include "game/menu/BlinkObject.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/game/menu/MenuFixture.h"

namespace {

using balsa::test::MenuFixture;

struct BlinkCase {
  double time;
  bool shown;
};

class BlinkPhaseTest : public ::testing::TestWithParam<BlinkCase> {};

TEST_P(BlinkPhaseTest, ShownForOneSecondHiddenForHalf) { EXPECT_EQ(BlinkObject::shownAt(GetParam().time), GetParam().shown); }

// The cycle lasts 1.5 s: 2.49 is 0.99 into the second cycle and still shown, 2.5 is 1.0 into it
// and already hidden.
INSTANTIATE_TEST_SUITE_P(Times, BlinkPhaseTest,
                         ::testing::Values(BlinkCase{0, true}, BlinkCase{0.5, true}, BlinkCase{0.999, true},
                                           BlinkCase{1.0, false}, BlinkCase{1.25, false}, BlinkCase{1.499, false},
                                           BlinkCase{1.5, true}, BlinkCase{2.49, true}, BlinkCase{2.5, false},
                                           BlinkCase{3.0, true}));

class BlinkObjectTest : public MenuFixture {
 protected:
  BlinkObjectTest() {
    target = &eng::GameObject::create("Arrow");
    eng::GameObject::create("Blink").addComponent<BlinkObject>().target = target;
  }
  eng::GameObject* target = nullptr;
};

TEST_F(BlinkObjectTest, FollowsScaledGameTimeFrameByFrame) {
  // Sixteen quarter-second frames cover 4 s, so more than two whole cycles are followed.
  for (int i = 0; i < 16; ++i) {
    engine.frame(0.25);
    EXPECT_EQ(target->activeSelf(), BlinkObject::shownAt(eng::Time::timeAsDouble())) << "t=" << eng::Time::timeAsDouble();
  }
}

TEST_F(BlinkObjectTest, FreezesWhileTimeIsStopped) {
  engine.runFrames(5, 0.25);  // t = 1.25: hidden
  ASSERT_FALSE(target->activeSelf());
  // At scale 0 these eight frames add no game time. Unscaled they would reach 3.25, a shown phase,
  // and the check would fail.
  eng::Time::setTimeScale(0);
  engine.runFrames(8, 0.25);
  EXPECT_FALSE(target->activeSelf());
  eng::Time::setTimeScale(1);
}

}  // namespace

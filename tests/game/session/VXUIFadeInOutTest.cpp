/*
 * Drives a banner fade through its phases (Wait, In, Stay, Out, Idle) frame by frame and checks
 * the alpha and pointer flags of the CanvasGroup beside it. begin() sets the four durations and
 * restarts the sequence; the frames that follow add scaled time until a phase is used up. The
 * tests read the component's private-style fields directly, so they depend on the phase changing
 * within the frame that completes it.
 */
#include "game/session/VXUIFadeInOut.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using Phase = VXUIFadeInOut::Phase;

class VXUIFadeInOutTest : public balsa::test::UiFixture {
 protected:
  // The time scale is static state and one test here sets it to 0, so it is put back for whatever
  // runs next.
  ~VXUIFadeInOutTest() override { eng::Time::setTimeScale(1); }
  VXUIFadeInOut& make() {
    return makeCanvas().rectTransform().addChild("Banner").gameObject().addComponent<VXUIFadeInOut>();
  }
  void frames(int n, double dt) {
    for (int i = 0; i < n; ++i) frame(dt);
  }
};

TEST_F(VXUIFadeInOutTest, CreationAddsAHiddenCanvasGroupThatTakesNoPointers) {
  VXUIFadeInOut& f = make();
  eng::CanvasGroup* cg = f.gameObject().getComponent<eng::CanvasGroup>();
  ASSERT_NE(cg, nullptr);
  EXPECT_EQ(f._cg.get(), cg);
  EXPECT_FLOAT_EQ(cg->alpha(), 0);
  EXPECT_FALSE(cg->blocksRaycasts);
  EXPECT_FALSE(cg->interactable);
  EXPECT_FALSE(f._running);
}

TEST_F(VXUIFadeInOutTest, TheBannerSequenceWaitsOneFrameFadesInHoldsAndFadesOut) {
  VXUIFadeInOut& f = make();
  eng::CanvasGroup& cg = *f._cg;
  f.begin(0, 0.5f, 2, 1.5f);
  constexpr double dt = 0.125;  // exact in binary, so phase ends fall on frames
  frame(dt);                    // the empty wait
  EXPECT_EQ(f._phase, Phase::In);
  EXPECT_FLOAT_EQ(cg.alpha(), 0);
  // Two frames make 0.25 s of the 0.5 s fade, hence alpha 0.5. Pointers stay blocked out until the
  // fade in is complete.
  frames(2, dt);
  EXPECT_FLOAT_EQ(cg.alpha(), 0.5f);
  EXPECT_FALSE(cg.blocksRaycasts);
  frames(2, dt);
  EXPECT_EQ(f._phase, Phase::Stay);
  EXPECT_FLOAT_EQ(cg.alpha(), 1);
  EXPECT_TRUE(cg.blocksRaycasts);
  EXPECT_TRUE(cg.interactable);
  // The 2 s hold lasts 16 frames of 0.125 s: after 15 it is still Stay, and the next one enters
  // Out, which drops the pointer flags before the alpha has gone down.
  frames(15, dt);
  EXPECT_EQ(f._phase, Phase::Stay);
  frame(dt);
  EXPECT_EQ(f._phase, Phase::Out);
  EXPECT_FALSE(cg.blocksRaycasts);
  EXPECT_FALSE(cg.interactable);
  // Fading out takes 1.5 / 0.125 = 12 frames: 6 reach the middle, 11 are still Out and the twelfth
  // ends in Idle.
  frames(6, dt);
  EXPECT_FLOAT_EQ(cg.alpha(), 0.5f);
  frames(5, dt);
  EXPECT_EQ(f._phase, Phase::Out);
  frame(dt);
  EXPECT_EQ(f._phase, Phase::Idle);
  EXPECT_FLOAT_EQ(cg.alpha(), 0);
  EXPECT_FALSE(f._running);
}

TEST_F(VXUIFadeInOutTest, ZeroAndNegativeDurationsPassTheirPhaseInOneFrameWithoutDividingByZero) {
  struct Case {
    float wait, in, stay, out;
    int framesToIdle;
  };
  // Even an empty phase uses up one frame, so four zero durations need four frames; negative ones
  // are raised to zero and behave alike.
  const Case cases[] = {
      {0, 0, 0, 0, 4},
      {-1, -2, -3, -4, 4},
      {0.25f, 0, 0, 0, 5},  // two frames of waiting, then a frame for each later phase
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.framesToIdle);
    VXUIFadeInOut& f = make();
    f.begin(k.wait, k.in, k.stay, k.out);
    EXPECT_GE(f._wait, 0);
    EXPECT_GE(f._out, 0);
    int n = 0;
    // The limit of 20 makes a sequence that never ends fail the count below instead of hanging.
    while (f._running && n < 20) {
      frame(0.125);
      ++n;
      EXPECT_GE(f._cg->alpha(), 0);
      EXPECT_LE(f._cg->alpha(), 1);
    }
    EXPECT_EQ(n, k.framesToIdle);
    EXPECT_FLOAT_EQ(f._cg->alpha(), 0);
  }
}

TEST_F(VXUIFadeInOutTest, BeginWhileRunningStartsOverHidden) {
  VXUIFadeInOut& f = make();
  f.begin(0, 0.5f, 2, 1.5f);
  frames(10, 0.1);
  ASSERT_EQ(f._phase, Phase::Stay);
  f.begin(0, 0.5f, 2, 1.5f);
  EXPECT_EQ(f._phase, Phase::Wait);
  EXPECT_FLOAT_EQ(f._elapsed, 0);
  EXPECT_FLOAT_EQ(f._cg->alpha(), 0);
  EXPECT_FALSE(f._cg->blocksRaycasts);
}

TEST_F(VXUIFadeInOutTest, ItRunsOnGameTime) {
  VXUIFadeInOut& f = make();
  f.begin(0, 0.5f, 2, 1.5f);
  // This frame uses up the empty wait; the ten after it add no scaled time, so the fade in cannot
  // leave alpha 0.
  frame(0.1);
  eng::Time::setTimeScale(0);
  frames(10, 0.1);
  EXPECT_EQ(f._phase, Phase::In);
  EXPECT_FLOAT_EQ(f._cg->alpha(), 0);
}

}  // namespace

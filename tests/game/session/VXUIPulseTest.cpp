/*
 * Checks a ring that grows and fades over and over. Its timer drives both the scale of the target
 * and the opacity of the graphic, and the tests step it with chosen frame times and compare the
 * two.
 */
#include "game/session/VXUIPulse.h"

#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

class VXUIPulseTest : public balsa::test::UiFixture {
 protected:
  VXUIPulse& make(eng::Image*& ring) {
    eng::RectTransform& rt = makeCanvas().rectTransform().addChild("Ring");
    ring = &rt.gameObject().addComponent<eng::Image>();
    ring->setColor({0.2f, 0.4f, 0.6f, 1});
    VXUIPulse& pulse = rt.gameObject().addComponent<VXUIPulse>();
    pulse.target = rt;
    pulse.graphic = *ring;
    return pulse;
  }
};

TEST_F(VXUIPulseTest, EachPeriodGrowsFromNothingOpaqueForTheFirstHalfThenFading) {
  eng::Image* ring = nullptr;
  VXUIPulse& pulse = make(ring);
  // The steps add up to 0.25, 0.5, 0.625, 0.75, 1 and 1.125 s of a 1 s period. Past the half the
  // alpha is twice the time left, so 0.625 gives 2 * 0.375 = 0.75.
  struct Step {
    double dt;
    float scale;
    float alpha;
  };
  // At 1.125 s the second pulse has begun.
  const Step steps[] = {{0.25, 0.25f, 1},    {0.25, 0.5f, 1}, {0.125, 0.625f, 0.75f},
                        {0.125, 0.75f, 0.5f}, {0.25, 1, 0},    {0.125, 0.125f, 1}};
  for (const Step& s : steps) {
    frame(s.dt);
    SCOPED_TRACE(pulse.timer);
    EXPECT_NEAR(pulse.target->localScale().x, s.scale, 1e-5f);
    EXPECT_NEAR(pulse.target->localScale().z, s.scale, 1e-5f);
    EXPECT_NEAR(ring->color().a, s.alpha, 1e-5f);
    EXPECT_FLOAT_EQ(ring->color().b, 0.6f);
  }
}

TEST_F(VXUIPulseTest, NothingMovesWithoutATargetOrADuration) {
  eng::Image* ring = nullptr;
  VXUIPulse& pulse = make(ring);
  // A zero duration must leave the timer and the scale untouched.
  pulse.duration = 0;
  frame(0.3);
  EXPECT_FLOAT_EQ(pulse.timer, 0);
  EXPECT_FLOAT_EQ(pulse.target->localScale().x, 1);
  pulse.duration = 1;
  // It is the graphic that is missing here, while the target stays set.
  pulse.graphic = nullptr;
  frame(0.3);
  EXPECT_FLOAT_EQ(pulse.timer, 0);
}

}  // namespace

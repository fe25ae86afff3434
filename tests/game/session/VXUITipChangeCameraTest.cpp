// The camera tip: shown on the starts that find "cCount" at 0..3, then never; faded out over 5 s
// after a 4 s hold.

#include "game/session/VXUITipChangeCamera.h"

#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace {

class VXUITipChangeCameraTest : public ::testing::Test {
 protected:
  VXUITipChangeCamera& tip() {
    eng::GameObject& go = eng::GameObject::create("TipChangeCamera");
    eng::CanvasGroup& group = go.addComponent<eng::CanvasGroup>();
    // Starts away from 1, so that an alpha of 1 in the tests proves the tip set it itself.
    group.setAlpha(0.3f);
    VXUITipChangeCamera& t = go.addComponent<VXUITipChangeCamera>();
    t.canvasGroup = &group;
    return t;
  }
  eng::Engine engine;
};

TEST_F(VXUITipChangeCameraTest, ShownOnTheFirstFourStartsOnly) {
  // Each pass makes a new tip in the same engine, so the stored count carries over. It goes on
  // rising after the tip stops showing and ends at 6.
  for (int start = 0; start < 6; ++start) {
    VXUITipChangeCamera& t = tip();
    engine.frame(0.02);
    EXPECT_EQ(engine.settings().getInt("cCount"), start + 1);
    EXPECT_EQ(t.gameObject().activeSelf(), start < 4) << "start " << start;
    if (start < 4) {
      EXPECT_FLOAT_EQ(t.canvasGroup->alpha(), 1);
    }
  }
}

TEST_F(VXUITipChangeCameraTest, HoldsFourSecondsThenFadesOverFive) {
  VXUITipChangeCamera& t = tip();
  struct Mark {
    float seconds;
    float alpha;
  };
  float elapsed = 0;
  // At 6.5 s the fade has run 2.5 of its 5 seconds, hence 0.5. The mark at 12 s checks that alpha
  // stays at 0 after the fade ends.
  for (const Mark& m : {Mark{3.9f, 1}, Mark{6.5f, 0.5f}, Mark{9.0f, 0.0f}, Mark{12, 0}}) {
    // The slack absorbs rounding in the summed float steps, which could otherwise add a frame.
    while (elapsed < m.seconds - 1e-4f) {
      engine.frame(0.02);
      elapsed += 0.02f;
    }
    EXPECT_NEAR(t.canvasGroup->alpha(), m.alpha, 0.02f) << m.seconds;
  }
}

}  // namespace

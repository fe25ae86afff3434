/*
 * Checks a component that raises a canvas group's alpha from 0 to 1 over `time` seconds and then
 * removes its object. `make` returns the group for reading alpha and a reference that turns false
 * once the object is gone.
 */
#include "game/session/VXUICanvasGroupFadeIn.h"

#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

class VXUICanvasGroupFadeInTest : public balsa::test::UiFixture {
 protected:
  struct Made {
    eng::CanvasGroup* group;
    eng::Ref<eng::GameObject> object;
  };
  Made make(float time) {
    eng::GameObject& go = makeCanvas().rectTransform().addChild("Fade").gameObject();
    eng::CanvasGroup& cg = go.addComponent<eng::CanvasGroup>();
    // The object stays off while the component is added and `time` is set, so the fade begins with
    // the test's value in place.
    go.setActive(false);
    VXUICanvasGroupFadeIn& fade = go.addComponent<VXUICanvasGroupFadeIn>();
    fade.time = time;
    go.setActive(true);
    return {&cg, eng::Ref<eng::GameObject>(go)};
  }
};

TEST_F(VXUICanvasGroupFadeInTest, FadesInOverItsTimeThenRemovesTheObject) {
  Made m = make(1);
  EXPECT_FLOAT_EQ(m.group->alpha(), 0);
  frame(0.25);
  EXPECT_NEAR(m.group->alpha(), 0.25f, 1e-5f);
  frame(0.25);
  frame(0.25);
  EXPECT_NEAR(m.group->alpha(), 0.75f, 1e-5f);
  EXPECT_TRUE(m.object);
  frame(0.25);
  // The fourth quarter second completes the fade; this extra frame leaves room for the removal.
  frame(0.25);
  EXPECT_FALSE(m.object);
}

TEST_F(VXUICanvasGroupFadeInTest, ANonPositiveTimeShowsAndRemovesAtOnce) {
  for (float time : {0.0f, -1.0f}) {
    Made m = make(time);
    frame(0.01);
    EXPECT_FALSE(m.object) << time;
  }
}

}  // namespace

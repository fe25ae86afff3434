/*
 * Checks a component that lowers a canvas group's alpha by `speed` per second and removes its
 * object once the fade is over.
 */
#include "game/session/VXUICanvasGroupFadeOut.h"

#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

class VXUICanvasGroupFadeOutTest : public balsa::test::UiFixture {};

TEST_F(VXUICanvasGroupFadeOutTest, FadesAtItsSpeedThenRemovesTheObject) {
  eng::GameObject& go = makeCanvas().rectTransform().addChild("Fade").gameObject();
  eng::CanvasGroup& cg = go.addComponent<eng::CanvasGroup>();
  go.addComponent<VXUICanvasGroupFadeOut>().speed = 2;
  eng::Ref<eng::GameObject> object(go);
  frame(0.1);
  // From full alpha: 1 - 2 * 0.1 = 0.8, and the 0.3 s that follow take off another 0.6.
  EXPECT_NEAR(cg.alpha(), 0.8f, 1e-5f);
  frame(0.3);
  EXPECT_NEAR(cg.alpha(), 0.2f, 1e-5f);
  EXPECT_TRUE(object);
  frame(0.1);
  frame(0.1);
  EXPECT_FALSE(object);
}

TEST_F(VXUICanvasGroupFadeOutTest, WithoutACanvasGroupNothingHappens) {
  eng::GameObject& go = makeCanvas().rectTransform().addChild("Fade").gameObject();
  go.addComponent<VXUICanvasGroupFadeOut>();
  eng::Ref<eng::GameObject> object(go);
  // 2.5 s would be ample for a fade, yet with no group to fade the object must stay.
  for (int i = 0; i < 5; ++i) frame(0.5);
  EXPECT_TRUE(object);
}

}  // namespace

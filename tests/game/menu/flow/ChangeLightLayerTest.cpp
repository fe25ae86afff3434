/*
 * Fills the rendering layer mask of a small object tree through ChangeLayerForChildren and checks
 * that a renderer beside the component and one below an inactive child both take it.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "game/menu/flow/ChangeLightLayer.h"
#include "tests/game/menu/flow/FlowFixture.h"

namespace balsa::test {
namespace {

class ChangeLightLayerTest : public FlowFixture {};

TEST_F(ChangeLightLayerTest, EveryRendererUnderTheObjectTakesTheMaskInactiveOnesToo) {
  eng::GameObject& root = eng::GameObject::create("Root");
  auto& changer = root.addComponent<ChangeLightLayer>();
  changer.layer = 0x6;
  eng::MeshRenderer& own = root.addComponent<eng::MeshRenderer>();
  eng::GameObject& hidden = root.addChild("Hidden");
  hidden.setActive(false);
  eng::MeshRenderer& deep = hidden.addChild("Deep").addComponent<eng::MeshRenderer>();
  eng::MeshRenderer& outside = eng::GameObject::create("Outside").addComponent<eng::MeshRenderer>();
  changer.ChangeLayerForChildren();
  EXPECT_EQ(own.renderingLayerMask, 0x6u);
  EXPECT_EQ(deep.renderingLayerMask, 0x6u);
  // Nothing has written to this renderer, so it keeps its mask of 1.
  EXPECT_EQ(outside.renderingLayerMask, 1u);
}

}  // namespace
}  // namespace balsa::test

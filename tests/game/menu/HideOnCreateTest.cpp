/*
 * Checks that the component deactivates its own object the first time that object becomes active,
 * and that a second activation sticks, even after a frame has run.
 */
#include "game/menu/HideOnCreate.h"

#include <gtest/gtest.h>

#include "tests/game/menu/MenuFixture.h"

namespace {

using balsa::test::MenuFixture;

class HideOnCreateTest : public MenuFixture {};

TEST_F(HideOnCreateTest, HidesItsObjectOnceWhenFirstActive) {
  eng::GameObject& panel = inactiveRoot("Panel");
  panel.addComponent<HideOnCreate>();
  panel.setActive(true);
  EXPECT_FALSE(panel.activeSelf());
  panel.setActive(true);  // the scene opens it later: it stays open
  frames();
  EXPECT_TRUE(panel.activeSelf());
}

}  // namespace

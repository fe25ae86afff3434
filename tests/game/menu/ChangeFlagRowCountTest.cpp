/*
 * Checks that the flag grid's fixed row count follows the screen's aspect ratio. Each case sets a
 * resolution, starts the component on a grid and reads the constraint back.
 */
#include "game/menu/ChangeFlagRowCount.h"

#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "tests/game/menu/MenuFixture.h"

namespace {

using balsa::test::MenuFixture;
using Constraint = eng::GridLayoutGroup::Constraint;

struct RowCase {
  int width, height;
  int rows;
};

class FlagRowCountTest : public MenuFixture, public ::testing::WithParamInterface<RowCase> {};

TEST_P(FlagRowCountTest, WiderScreensGetFewerRows) {
  eng::Screen::setResolution(GetParam().width, GetParam().height);
  // The object stays inactive until the grid is wired, so the component cannot start without its
  // reference.
  eng::GameObject& go = inactiveRoot("Grid");
  auto& grid = go.addComponent<eng::GridLayoutGroup>();
  go.addComponent<ChangeFlagRowCount>().layoutGroup = grid;
  go.setActive(true);
  frames();
  EXPECT_EQ(grid.constraint(), Constraint::FixedRowCount);
  EXPECT_EQ(grid.constraintCount(), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(Aspects, FlagRowCountTest,
                         ::testing::Values(RowCase{2000, 1000, 3}, RowCase{1700, 1000, 3}, RowCase{1699, 1000, 4},
                                           RowCase{1500, 1000, 4}, RowCase{1300, 1000, 4}, RowCase{1250, 1000, 5},
                                           RowCase{1200, 1000, 5}, RowCase{1199, 1000, 6}, RowCase{1000, 1000, 6},
                                           RowCase{1080, 1920, 6}));

TEST(ChangeFlagRowCountTest, WithoutAGridNothingHappens) {
  eng::Engine engine;
  eng::GameObject::create("Grid").addComponent<ChangeFlagRowCount>();
  engine.frame(1.0 / 60);
  SUCCEED();
}

}  // namespace

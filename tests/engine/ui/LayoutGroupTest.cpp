/*
 * Checks the rectangles that the vertical, horizontal and grid layout groups give their children,
 * and the sizes that a content size fitter gives its own element. The tests build a panel, add a
 * layout component, add or change children and then read rectangles. They run no frame and request
 * no rebuild themselves, so the layout has to be current by the time it is read. Screen y grows
 * upwards while the vertical and grid groups fill from the top, which is why expected y values
 * start at the panel height and subtract.
 */
#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

using balsa::test::expectRect;
using balsa::test::screenRect;
using eng::Rect;
using eng::RectTransform;

namespace {

class LayoutGroupTest : public balsa::test::UiFixture {
 protected:
  RectTransform& panel(const Rect& r) { return box(makeCanvas().rectTransform(), "Panel", r); }
  // Gives the child its size through the size delta. Passing 0 for both leaves the size to a group
  // that controls it.
  static RectTransform& item(RectTransform& parent, const std::string& name, float w, float h) {
    RectTransform& rt = parent.addChild(name);
    rt.setSizeDelta({w, h});
    return rt;
  }
};

TEST_F(LayoutGroupTest, VerticalStackWithPaddingSpacingAndInactiveChildrenDroppingOut) {
  RectTransform& p = panel(Rect(0, 0, 300, 1000));
  auto& group = p.gameObject().addComponent<eng::VerticalLayoutGroup>();
  // The third value is the top padding: A's lower edge is expected at 1000 - 20 - 50 = 930.
  group.setPadding({10, 10, 20, 0});
  group.setSpacing(5);
  // Turned off so that spare height is not shared out and the children stay packed at the top.
  group.setChildForceExpandHeight(false);
  RectTransform& a = item(p, "A", 100, 50);
  RectTransform& b = item(p, "B", 120, 60);
  RectTransform& c = item(p, "C", 80, 40);
  expectRect(screenRect(a), Rect(10, 1000 - 20 - 50, 100, 50));
  expectRect(screenRect(b), Rect(10, 1000 - 20 - 50 - 5 - 60, 120, 60));
  // The 115 is A's 50, a gap of 5 and B's 60, which puts C at 820.
  expectRect(screenRect(c), Rect(10, 1000 - 20 - 115 - 5 - 40, 80, 40));

  b.gameObject().setActive(false);  // C moves up at once
  // An inactive child gives up its height and its gap, so C rises by 60 + 5, from 820 to 885.
  expectRect(screenRect(c), Rect(10, 1000 - 20 - 50 - 5 - 40, 80, 40));
  b.gameObject().setActive(true);
  // Sibling order, not the order of creation, decides the place in the stack.
  c.setAsFirstSibling();
  expectRect(screenRect(c), Rect(10, 1000 - 20 - 40, 80, 40));
}

TEST_F(LayoutGroupTest, HorizontalRowControllingSizesSharesTheFlexibleSpace) {
  RectTransform& p = panel(Rect(0, 0, 600, 100));
  auto& group = p.gameObject().addComponent<eng::HorizontalLayoutGroup>();
  group.setChildControlWidth(true);
  group.setChildControlHeight(true);
  group.setSpacing(10);
  RectTransform& a = item(p, "A", 0, 0);
  RectTransform& b = item(p, "B", 0, 0);
  auto& fixed = b.gameObject().addComponent<eng::LayoutElement>();
  fixed.setPreferredWidth(100);
  // A flexible width of 0 keeps B at its preferred 100, so the spare width goes to A.
  fixed.setFlexibleWidth(0);
  group.setChildForceExpandWidth(false);
  a.gameObject().addComponent<eng::LayoutElement>().setFlexibleWidth(1);
  // 600 - 10 for the gap - 100 for B leaves 490 for A. The group controls the height as well, so
  // both children, created with height 0, fill the panel's 100.
  expectRect(screenRect(a), Rect(0, 0, 490, 100));
  expectRect(screenRect(b), Rect(500, 0, 100, 100));

  p.setSizeDelta({400, 100});  // a parent resize lays out again
  // The whole loss of 200 falls on the flexible child: 400 - 10 - 100 = 290.
  expectRect(screenRect(a), Rect(0, 0, 290, 100));
  expectRect(screenRect(b), Rect(300, 0, 100, 100));
}

TEST_F(LayoutGroupTest, ChildAlignmentPlacesARowThatDoesNotFill) {
  RectTransform& p = panel(Rect(0, 0, 600, 200));
  auto& group = p.gameObject().addComponent<eng::HorizontalLayoutGroup>();
  group.setChildForceExpandWidth(false);
  group.setChildForceExpandHeight(false);
  group.setChildAlignment(eng::TextAnchor::MiddleCenter);
  RectTransform& a = item(p, "A", 100, 50);
  RectTransform& b = item(p, "B", 100, 80);
  // The row is 200 wide, so half of the spare 400 lies on its left. Vertically the children are
  // centred one by one: (200 - 50) / 2 = 75 for A and (200 - 80) / 2 = 60 for B.
  expectRect(screenRect(a), Rect(200, 75, 100, 50));
  expectRect(screenRect(b), Rect(300, 60, 100, 80));
  group.setChildAlignment(eng::TextAnchor::LowerRight);
  expectRect(screenRect(b), Rect(500, 0, 100, 80));
}

// One row of the grid table: constraint, count and children are the input, columns and rows the
// expected result.
struct GridCase {
  eng::GridLayoutGroup::Constraint constraint;
  int count;
  int children;
  int columns;
  int rows;
};

class GridLayoutTest : public LayoutGroupTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridLayoutTest, CellCountsFollowTheConstraint) {
  const GridCase& c = GetParam();
  RectTransform& p = panel(Rect(0, 0, 500, 500));
  auto& grid = p.gameObject().addComponent<eng::GridLayoutGroup>();
  grid.setCellSize({100, 50});
  grid.setSpacing({10, 5});
  grid.setConstraint(c.constraint);
  grid.setConstraintCount(c.count);
  for (int i = 0; i < c.children; ++i) item(p, "Flag" + std::to_string(i), 1, 1);
  int columns = 0;
  int rows = 0;
  // Writes its results into the last two arguments.
  grid.cellCounts(c.children, columns, rows);
  EXPECT_EQ(columns, c.columns);
  EXPECT_EQ(rows, c.rows);
  // Row by row from the top-left corner.
  const int i = c.children - 1;
  // The last child is enough to check both steps, 100 + 10 across and 50 + 5 down. With 9 children
  // in 4 columns its index is 8, so it sits in column 0 of row 2, at y = 500 - 50 - 110 = 340.
  const auto& last = static_cast<const RectTransform&>(p.child(static_cast<std::size_t>(i)));
  expectRect(screenRect(last), Rect(110.0f * static_cast<float>(i % c.columns),
                                    500 - 50 - 55.0f * static_cast<float>(i / c.columns), 100, 50));
}

using Constraint = eng::GridLayoutGroup::Constraint;
// In the flexible case four columns take 4 × 100 + 3 × 10 = 430 of the 500 units and a fifth would
// need 540, so 9 children make 3 rows. With a fixed row count the columns are rounded up: 7
// children in 3 rows need 3 columns.
INSTANTIATE_TEST_SUITE_P(Table, GridLayoutTest,
                         ::testing::Values(GridCase{Constraint::Flexible, 1, 9, 4, 3},
                                           GridCase{Constraint::FixedColumnCount, 3, 7, 3, 3},
                                           GridCase{Constraint::FixedRowCount, 3, 7, 3, 3},
                                           GridCase{Constraint::FixedRowCount, 6, 12, 2, 6},
                                           GridCase{Constraint::FixedRowCount, 4, 12, 3, 4}));

TEST_F(LayoutGroupTest, GridSkipsInactiveChildren) {
  RectTransform& p = panel(Rect(0, 0, 500, 500));
  auto& grid = p.gameObject().addComponent<eng::GridLayoutGroup>();
  grid.setConstraint(Constraint::FixedColumnCount);
  grid.setConstraintCount(2);
  RectTransform& a = item(p, "A", 1, 1);
  RectTransform& b = item(p, "B", 1, 1);
  RectTransform& c = item(p, "C", 1, 1);
  // Cell size and spacing stay at their defaults, which the expected values take as 100 × 100 and
  // no gap. C opens the second row, at 500 - 200 = 300.
  expectRect(screenRect(c), Rect(0, 300, 100, 100));
  a.gameObject().setActive(false);
  // B moves into A's cell and C into B's, so an inactive child leaves no hole.
  expectRect(screenRect(b), Rect(0, 400, 100, 100));
  expectRect(screenRect(c), Rect(100, 400, 100, 100));
}

TEST_F(LayoutGroupTest, AContentSizeFitterGrowsAListWithItsItems) {
  RectTransform& viewport = panel(Rect(0, 0, 300, 400));
  RectTransform& content = viewport.addChild("Content");
  // Stretched across the viewport and hung from its top edge. With the pivot at the top too, a
  // growing list extends downwards and its first item stays put.
  content.setAnchors({0, 1}, {1, 1});
  content.setPivot({0.5f, 1});
  content.setSizeDelta({0, 0});
  auto& list = content.gameObject().addComponent<eng::VerticalLayoutGroup>();
  list.setChildForceExpandHeight(false);
  list.setSpacing(10);
  content.gameObject().addComponent<eng::ContentSizeFitter>().setVerticalFit(eng::ContentSizeFitter::FitMode::PreferredSize);
  for (int i = 0; i < 5; ++i) item(content, "Item" + std::to_string(i), 300, 90);
  EXPECT_FLOAT_EQ(content.rect().height, 5 * 90 + 4 * 10);
  // Five items of 90 and four gaps of 10 make 490. That is 90 more than the viewport, so the lower
  // edge falls to -90.
  expectRect(screenRect(content), Rect(0, 400 - 490, 300, 490));
  content.child(4).gameObject().setActive(false);
  // The hidden item takes one gap with it: 360 + 30 = 390.
  EXPECT_FLOAT_EQ(content.rect().height, 4 * 90 + 3 * 10);
}

TEST_F(LayoutGroupTest, ATextLabelFitsItsPreferredWidth) {
  RectTransform& p = panel(Rect(0, 0, 800, 100));
  RectTransform& label = p.addChild("Label");
  eng::Text& text = label.gameObject().addComponent<eng::Text>();
  text.setFontSize(20);
  auto& fitter = label.gameObject().addComponent<eng::ContentSizeFitter>();
  fitter.setHorizontalFit(eng::ContentSizeFitter::FitMode::PreferredSize);
  text.setText("Hello");
  // Kept as a number, because the label's rectangle changes with the next text.
  const float w1 = label.rect().width;
  EXPECT_NEAR(w1, text.preferredWidth(), 1e-3f);
  text.setText("Hello, world");
  EXPECT_GT(label.rect().width, w1);
  EXPECT_NEAR(label.rect().width, text.preferredWidth(), 1e-3f);
}

}  // namespace

/*
 * Measures and places equal cells in two passes. The horizontal pass reports a width range and
 * sizes the children; the vertical pass derives the row count from the settled width, so it must
 * come second. cellCounts() then works out the grid really used, and setLayout() turns each
 * child's index into a column and row, mirrored for the start corner. Setters store the value and
 * call changed().
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace eng {

namespace {
// Rounds up so a partly filled line counts: 7 children in lines of 3 need 3 lines, and 0 children
// need none.
int ceilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }
}  // namespace

void GridLayoutGroup::setCellSize(Vector2 v) {
  cellSize_ = v;
  changed();
}
void GridLayoutGroup::setSpacing(Vector2 v) {
  spacing_ = v;
  changed();
}
void GridLayoutGroup::setStartCorner(Corner c) {
  startCorner_ = c;
  changed();
}
void GridLayoutGroup::setStartAxis(StartAxis a) {
  startAxis_ = a;
  changed();
}
void GridLayoutGroup::setConstraint(Constraint c) {
  constraint_ = c;
  changed();
}
void GridLayoutGroup::setConstraintCount(int n) {
  // The count is used as a divisor for rows and columns, so zero and negative values become 1.
  constraintCount_ = std::max(1, n);
  changed();
}

void GridLayoutGroup::calculateLayoutInput(int axis) {
  const int n = static_cast<int>(rectChildren().size());
  if (axis == 0) {
    int minColumns = 0;
    int preferredColumns = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
      minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
      minColumns = preferredColumns = ceilDiv(n, constraintCount_);
    } else {
      // A flexible grid can shrink to one column and prefers a roughly square shape: 7 children
      // give ceil(2.65) = 3 columns.
      minColumns = 1;
      preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    }
    // Each column brings a spacing, but there is one gap fewer than columns, so one is taken off:
    // 3 columns of 100 with spacing 10 and no padding need 330 - 10 = 320.
    setLayoutInputForAxis(padding().horizontal() + (cellSize_.x + spacing_.x) * static_cast<float>(minColumns) - spacing_.x,
                          padding().horizontal() + (cellSize_.x + spacing_.x) * static_cast<float>(preferredColumns) -
                              spacing_.x,
                          -1, 0);
    return;
  }
  int minRows = 0;
  if (constraint_ == Constraint::FixedColumnCount) {
    minRows = ceilDiv(n, constraintCount_);
  } else if (constraint_ == Constraint::FixedRowCount) {
    minRows = constraintCount_;
  } else {
    const float width = rectTransform().rect().width;
    // Adding one spacing makes up for the last column having no gap: width 320 without padding
    // gives 330 / 110 = 3 columns. The extra 0.001 keeps rounding error from losing a column that
    // fits exactly.
    const int columns = std::max(
        1, static_cast<int>(std::floor((width - padding().horizontal() + spacing_.x + 0.001f) / (cellSize_.x + spacing_.x))));
    minRows = ceilDiv(n, columns);
  }
  const float space = padding().vertical() + (cellSize_.y + spacing_.y) * static_cast<float>(minRows) - spacing_.y;
  // Minimum and preferred height are equal because the row count is already decided by now.
  setLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::cellCounts(int n, int& columns, int& rows) const {
  const Rect r = rectTransform().rect();
  int cellCountX = 1;
  int cellCountY = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    cellCountX = constraintCount_;
    if (n > cellCountX) cellCountY = ceilDiv(n, cellCountX);
  } else if (constraint_ == Constraint::FixedRowCount) {
    cellCountY = constraintCount_;
    if (n > cellCountY) cellCountX = ceilDiv(n, cellCountY);
  } else {
    auto fit = [](float size, float pad, float cell, float gap) {
      if (cell + gap <= 0) return INT_MAX;
      return std::max(1, static_cast<int>(std::floor((size - pad + gap + 0.001f) / (cell + gap))));
    };
    cellCountX = fit(r.width, padding().horizontal(), cellSize_.x, spacing_.x);
    cellCountY = fit(r.height, padding().vertical(), cellSize_.y, spacing_.y);
  }
  // Cuts the grid down to the lines the children fill, so alignment centres the used cells and not
  // empty ones. With 7 children and room for 4 by 5, a horizontal start gives 4 columns and 2
  // rows; a vertical start gives 5 rows and 2 columns.
  if (startAxis_ == StartAxis::Horizontal) {
    columns = std::clamp(cellCountX, 1, std::max(1, n));
    rows = std::clamp(cellCountY, 1, std::max(1, ceilDiv(n, cellCountX)));
  } else {
    rows = std::clamp(cellCountY, 1, std::max(1, n));
    columns = std::clamp(cellCountX, 1, std::max(1, ceilDiv(n, cellCountY)));
  }
}

void GridLayoutGroup::setLayout(int axis) {
  const auto children = rectChildren();
  // The horizontal pass only sizes the cells; the vertical one, with the final width, places them.
  if (axis == 0) {
    for (RectTransform* child : children) {
      setChildAlongAxis(*child, 0, 0, cellSize_.x);
      setChildAlongAxis(*child, 1, 0, cellSize_.y);
    }
    return;
  }
  const int n = static_cast<int>(children.size());
  if (n == 0) return;
  int columns = 1;
  int rows = 1;
  cellCounts(n, columns, rows);
  const int cellsPerMainAxis = startAxis_ == StartAxis::Horizontal ? columns : rows;
  // Relies on the order of the Corner values: odd ones are on the right, and the last two are at
  // the bottom. Reordering the enum would break this.
  const int cornerX = static_cast<int>(startCorner_) % 2;
  const int cornerY = static_cast<int>(startCorner_) / 2;
  const float requiredX = static_cast<float>(columns) * cellSize_.x + static_cast<float>(columns - 1) * spacing_.x;
  const float requiredY = static_cast<float>(rows) * cellSize_.y + static_cast<float>(rows - 1) * spacing_.y;
  const float startX = startOffset(0, requiredX);
  const float startY = startOffset(1, requiredY);
  for (int i = 0; i < n; ++i) {
    // The index runs along the start axis first. With 4 columns filled by rows, child 5 gets x 1,
    // y 1; a right-hand corner then mirrors x to 4 - 1 - 1 = 2.
    int x = startAxis_ == StartAxis::Horizontal ? i % cellsPerMainAxis : i / cellsPerMainAxis;
    int y = startAxis_ == StartAxis::Horizontal ? i / cellsPerMainAxis : i % cellsPerMainAxis;
    if (cornerX == 1) x = columns - 1 - x;
    if (cornerY == 1) y = rows - 1 - y;
    RectTransform& child = *children[static_cast<std::size_t>(i)];
    setChildAlongAxis(child, 0, startX + (cellSize_.x + spacing_.x) * static_cast<float>(x), cellSize_.x);
    setChildAlongAxis(child, 1, startY + (cellSize_.y + spacing_.y) * static_cast<float>(y), cellSize_.y);
  }
}

}  // namespace eng

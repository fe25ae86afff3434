#pragma once
// Children in a grid of equal cells, filled row by row (or column by column) from a start corner.
// The number of columns follows the width unless a fixed column or row count is asked for.

#include "engine/core/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace eng {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class StartAxis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 cellSize() const { return cellSize_; }
  void setCellSize(Vector2 v);
  Vector2 spacing() const { return spacing_; }
  void setSpacing(Vector2 v);
  Corner startCorner() const { return startCorner_; }
  void setStartCorner(Corner c);
  StartAxis startAxis() const { return startAxis_; }
  void setStartAxis(StartAxis a);
  Constraint constraint() const { return constraint_; }
  void setConstraint(Constraint c);
  int constraintCount() const { return constraintCount_; }
  // At least 1.
  void setConstraintCount(int n);

  // The grid this many children get in the present rectangle: columns and rows actually used.
  void cellCounts(int childCount, int& columns, int& rows) const;

  std::string typeName() const override { return "GridLayoutGroup"; }

 protected:
  void calculateLayoutInput(int axis) override;
  void setLayout(int axis) override;

 private:
  Vector2 cellSize_{100, 100};
  Vector2 spacing_;
  Corner startCorner_ = Corner::UpperLeft;
  StartAxis startAxis_ = StartAxis::Horizontal;
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

}  // namespace eng

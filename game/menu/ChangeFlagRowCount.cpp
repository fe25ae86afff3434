/*
 * Fixes the grid's row count at start from the screen's aspect.
 */
#include "game/menu/ChangeFlagRowCount.h"

#include "engine/render/Screen.h"

void ChangeFlagRowCount::start() {
  eng::GridLayoutGroup* grid = layoutGroup.get();
  if (!grid) return;
  // Cast before dividing: 1920 / 1080 in integers would be 1 instead of 1.78, which gives 3 rows.
  const float aspect = static_cast<float>(eng::Screen::width()) / static_cast<float>(eng::Screen::height());
  grid->setConstraint(eng::GridLayoutGroup::Constraint::FixedRowCount);
  grid->setConstraintCount(rowsForAspect(aspect));
}

int ChangeFlagRowCount::rowsForAspect(float aspect) {
  if (aspect >= 1.7f) return 3;
  if (aspect >= 1.3f) return 4;
  if (aspect >= 1.2f) return 5;
  return 6;
}

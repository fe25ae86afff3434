#pragma once
// Fits the flag grid to the screen: fewer rows on wider screens (3 from an aspect of 1.7, 4 from
// 1.3, 5 from 1.2, else 6), set once at start as a fixed row count.

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/GridLayoutGroup.h"

class ChangeFlagRowCount : public eng::Behaviour {
 public:
  eng::Ref<eng::GridLayoutGroup> layoutGroup;

  void start() override;

  // Rows for a width ÷ height aspect in screen pixels.
  static int rowsForAspect(float aspect);
};

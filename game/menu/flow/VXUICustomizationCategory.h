#pragma once
// The decal browser's categories: one list shown at a time, its dot enlarged and its name as title.
// Opening a category selects its decal that is on, else its first one.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/menu/flow/VXUICustomizationCategoryConfig.h"

class VXUICustomizationCategory : public eng::Behaviour {
 public:
  std::vector<VXUICustomizationCategoryConfig> categories;
  eng::Ref<eng::Text> categoryLabel;
  eng::Ref<eng::Transform> painelItens;  // scene data
  int index = 0;

  void start() override;
  void onNextCategory();
  void onPreviousCategory();
  void changeCategory();

 private:
  void selectDecalOf(const VXUICustomizationCategoryConfig& category);
};

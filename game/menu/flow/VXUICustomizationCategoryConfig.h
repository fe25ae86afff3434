#pragma once
// One category of the decal browser.

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

struct VXUICustomizationCategoryConfig {
  std::string categoryName;               // the title shown while the category is open
  eng::Ref<eng::Transform> scrollView;    // its object carries a VXUICustomizationScrollView
  eng::Ref<eng::RectTransform> indicatorItem;  // the category's dot in the page indicator
};

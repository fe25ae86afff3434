#pragma once
// One category's decal list; its content carries the toggle group over the decal buttons' toggles.

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/RectTransform.h"

class VXUICustomizationScrollView : public eng::Behaviour {
 public:
  eng::Ref<eng::RectTransform> content;
};

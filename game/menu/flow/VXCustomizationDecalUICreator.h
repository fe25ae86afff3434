#pragma once
// Authoring data for the decal lists of the customization screen (the lists themselves are built with
// the scene); it does nothing at run time.

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

class VXCustomizationDecalUICreator : public eng::Behaviour {
 public:
  std::string decalsDirectory = "Assets/Corvanta/UI/Decals/";
  eng::Ref<eng::Transform> scrollViewParent;
  eng::Ref<eng::GameObject> templateScrollView;
  eng::Ref<eng::GameObject> templateDecalButton;
  eng::Ref<eng::GameObject> templateToolItem;
  eng::Ref<eng::GameObject> templateCategoryItem;
};

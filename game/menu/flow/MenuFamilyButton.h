#pragma once
// One family of the menu's family list. Its object is named by the family's lower-case member name
// ("packtrainer") and carries a menu item.

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/shell/VX_STATICS.h"

class MenuScrollsController;

class MenuFamilyButton : public eng::Behaviour {
 public:
  VX_STATICS::MENU_FAMILY family = VX_STATICS::MENU_FAMILY::NONE;
  eng::Ref<eng::Image> familyImage;
  eng::Ref<eng::Text> textFamily;
  eng::Ref<MenuScrollsController> scrollsController;

  // Shows only the controller's aircraft buttons of this family, then reports the choice.
  void OnButtonClick();
  void FillButton(VX_STATICS::MENU_FAMILY family, std::shared_ptr<const eng::Sprite> sprite,
                  MenuScrollsController& controller);

  // "Trainer", "World War", ...; a value without a name gives its number.
  static std::string GetFamilyName(VX_STATICS::MENU_FAMILY family);

  std::string typeName() const override { return "MenuFamilyButton"; }
};

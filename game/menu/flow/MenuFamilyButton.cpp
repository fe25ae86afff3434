/*
 * Narrows the aircraft list to one family and hands the choice to the controller, which then
 * clicks an aircraft of that family. The member name identifies the family in object names, while
 * GetFamilyName serves only for display.
 */
#include "game/menu/flow/MenuFamilyButton.h"

#include "engine/core/TextFormat.h"
#include "engine/scene/GameObject.h"
#include "game/menu/flow/MenuAircraftButton.h"
#include "game/menu/flow/MenuScrollsController.h"

void MenuFamilyButton::OnButtonClick() {
  MenuScrollsController* controller = scrollsController.get();
  if (!controller) return;
  // The filter runs before the report, so the aircraft button that OnFamilySelected goes on to
  // click is already active.
  for (const eng::Ref<MenuAircraftButton>& ref : controller->aircraftButtons)
    if (MenuAircraftButton* button = ref.get()) button->gameObject().setActive(button->family == family);
  controller->OnFamilySelected(*this);
}

void MenuFamilyButton::FillButton(VX_STATICS::MENU_FAMILY newFamily, std::shared_ptr<const eng::Sprite> sprite,
                                  MenuScrollsController& controller) {
  scrollsController = controller;
  family = newFamily;
  if (eng::Text* label = textFamily.get()) label->setText(GetFamilyName(family));
  gameObject().setName(eng::text::toLowerInvariant(eng::text::enumName(family)));
  if (eng::Image* image = familyImage.get()) image->setSprite(std::move(sprite));
}

std::string MenuFamilyButton::GetFamilyName(VX_STATICS::MENU_FAMILY family) {
  using F = VX_STATICS::MENU_FAMILY;
  // The shown text can differ from the member name, as "Modern War" does for PACKMODERNFIGHTERS,
  // so it must not be used as a key. A value outside the cases leaves the switch and comes back as
  // its decimal number.
  switch (family) {
    case F::NONE:
      return "None";
    case F::PACKAEROBATIC:
      return "Aerobatic";
    case F::PACKTRAINER:
      return "Trainer";
    case F::PACKEXCLUSIVE:
      return "Exclusive";
    case F::PACKSPECIAL:
      return "Special";
    case F::PACKGLIDER:
      return "Glider";
    case F::PACKWORLDWAR:
      return "World War";
    case F::PACKMODERNFIGHTERS:
      return "Modern War";
    case F::PACKCOMMERCIAL:
      return "Commercial";
    case F::PACKFOAMIE:
      return "Foam";
  }
  return std::to_string(static_cast<int>(family));
}

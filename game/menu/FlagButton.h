#pragma once
// One flag of the picker, on a UI toggle whose object is named by the country code. The scene binds
// the toggle's value change to OnFlagClicked.

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Toggle.h"

class CreateFlagButtons;

class FlagButton : public eng::Behaviour {
 public:
  eng::Ref<CreateFlagButtons> flagController;
  eng::Ref<eng::Toggle> myToggle;

  // Switching on chooses this object's code; switching off does nothing.
  void OnFlagClicked(bool selected);
};

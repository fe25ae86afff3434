#pragma once
// A decal of the browser: its icon shows the picture; its isolation button's target carries the
// decal's brush. The object also carries a toggle of its list's toggle group.

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "sdk/painting/IsolateButton.h"

class VXUICustomizationDecalButton : public eng::Behaviour {
 public:
  eng::Ref<eng::Image> icon;
  eng::Ref<sdk::painting::IsolateButton> demoButton;

  // Makes this decal's brush the active one and tells the screen.
  void onSelectToggle();
};

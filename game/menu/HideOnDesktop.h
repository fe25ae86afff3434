#pragma once
// Marks an object that desktop store builds leave out. The phone game hides nothing: UpdateVisibility
// runs one frame after start and consults none of the flags; the component switches itself off after
// its first frame's updates.

#include "engine/scene/Behaviour.h"

class HideOnDesktop : public eng::Behaviour {
 public:
  bool hideOnSteam = true;
  bool hideOnMacOS = false;
  bool hideOnMicrosoftStore = true;

  void start() override;
  void UpdateVisibility();
  void lateUpdate() override;
};

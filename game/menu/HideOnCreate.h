#pragma once
// Hides its own object when it is created (first active), so a scene can author a panel visible.

#include "engine/scene/Behaviour.h"

class HideOnCreate : public eng::Behaviour {
 public:
  void awake() override;
};

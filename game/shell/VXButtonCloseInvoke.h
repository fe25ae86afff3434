#pragma once
// Clicks the button on its object in every frame in which Escape (the phone's back button) is held,
// so a close button that hides its own panel clicks once.

#include "engine/scene/Behaviour.h"

class VXButtonCloseInvoke : public eng::Behaviour {
 public:
  void update() override;
};

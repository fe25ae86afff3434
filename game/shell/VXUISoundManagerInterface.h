#pragma once
// The UI's click sounds, as the menus and screens reach them: the scene's sound manager implements
// it; without one in the scene the calls do nothing.

#include "engine/scene/Behaviour.h"

class VXUISoundManagerInterface : public eng::Behaviour {
 public:
  // The click of a selecting button.
  virtual void playSelectButton() {}
};

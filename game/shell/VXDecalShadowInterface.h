#pragma once
// The aircraft's blob shadow; initOnMenu switches it on for the menu preview, even from a disabled
// component on an inactive object.

#include "engine/scene/Behaviour.h"

class VXDecalShadowInterface : public eng::Behaviour {
 public:
  virtual void initOnMenuCustom() = 0;

  void initOnMenu();
};

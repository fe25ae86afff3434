#pragma once
// Hides a desktop-only object on phones: when enabled on a mobile device it deactivates its object.

#include <string>

#include "engine/scene/Behaviour.h"

class VXUIHideOnMobile : public eng::Behaviour {
 public:
  void onEnable() override;

  std::string typeName() const override { return "VXUIHideOnMobile"; }
};

#pragma once
// A marker an aircraft model may carry from its authoring; it has no fields and does nothing in the
// game.

#include <string>

#include "engine/scene/Behaviour.h"

class Install_RC : public eng::Behaviour {
 public:
  std::string typeName() const override { return "Install_RC"; }
};

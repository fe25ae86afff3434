#pragma once
// A marker an aircraft model may carry from its authoring; it has no fields and does nothing in the
// game.

#include <string>

#include "engine/scene/Behaviour.h"

class FIX_Editor_Scale : public eng::Behaviour {
 public:
  std::string typeName() const override { return "FIX_Editor_Scale"; }
};

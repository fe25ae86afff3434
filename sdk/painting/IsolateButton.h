#pragma once
// Pressing it makes its target the one active object among the target's siblings (a brush chooser:
// the target carries the brush to use).

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace sdk::painting {

class IsolateButton : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> target;

  void press();
};

}  // namespace sdk::painting

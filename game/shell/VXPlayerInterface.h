#pragma once
// The RC pilot figure: the point the observer cameras look from and the head bone the figure turns.

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

class VXPlayerInterface : public eng::Behaviour {
 public:
  eng::Ref<eng::Transform> eyePosition;
  eng::Ref<eng::Transform> head;
};

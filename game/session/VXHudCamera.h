#pragma once
// A camera of its own, apart from the camera modes: it stands at the pilot figure's eye and always
// looks at the aircraft's centre of gravity, waiting frame after frame until an aircraft exists.
// Where its picture is shown is scene data.

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

class VXHudCamera : public eng::Behaviour {
 public:
  eng::Ref<eng::Transform> target;

  // Moves to the eye of any pilot figure of the scene.
  void start() override;
  void update() override;
};

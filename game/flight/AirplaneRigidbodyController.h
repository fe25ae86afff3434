#pragma once
// Base of the components that drive the aircraft's rigid body once per fixed step.

#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Behaviour.h"

namespace Ventrix {

class AirplaneRigidbodyController : public eng::Behaviour {
 public:
  // Finds the rigid body on the same object; subclasses extend it and call it first.
  void start() override;
  // Runs ApplyPhysics while the body exists.
  void fixedUpdate() override;

 protected:
  virtual void ApplyPhysics() {}

  eng::Ref<eng::Rigidbody> rBody;  // null when the object has none
};

}  // namespace Ventrix

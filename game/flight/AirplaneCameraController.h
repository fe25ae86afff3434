#pragma once
// A smoothed chase camera of the package: behind and above the aircraft, never closer to the ground
// below than a clearance, looking at the aircraft. Moves in physics steps. World units and seconds.

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace Ventrix {

class AirplaneCameraController : public eng::Behaviour {
 public:
  float distance = 5;  // behind the aircraft, along its nose
  float height = 2;    // above it, world up
  float smoothSpeed = 0.5f;  // smoothing time, seconds
  float minHeightFromGround = 2;

  eng::GameObject* Target() const { return target.get(); }

  // Follows the first aircraft in the scene (the object carrying its flight-model controller).
  void start() override;
  void fixedUpdate() override;

 protected:
  virtual void ControlCamera();

 private:
  eng::Ref<eng::GameObject> target;
  eng::Vector3 smoothVel;
  float originalHeight = 2;
};

}  // namespace Ventrix

#pragma once
// The RC pilot figure on the field. Its head follows the aircraft (in the menu scene, a fixed point at
// the origin), and when the aircraft goes too far to one side the whole body turns after it.

#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "game/shell/VXPlayerInterface.h"

class VXPlayer : public VXPlayerInterface {
 public:
  eng::Ref<eng::Transform> target;
  float maxHeadYaw = 60;    // degrees
  float maxHeadPitch = 40;  // degrees
  float bodyTurnSpeed = 5;  // fraction of the remaining turn per second of game time
  bool hasTarget = false;
  // Finds the aircraft's centre-of-gravity marker, or null while there is none. The aircraft base
  // class sits above this layer, so the scene that places the figure supplies the lookup; without
  // one the figure never finds an aircraft.
  std::function<eng::Transform*()> findAircraftTarget;

  void update() override;

 private:
  void chooseTarget();
  void turnBody(float yaw);
};

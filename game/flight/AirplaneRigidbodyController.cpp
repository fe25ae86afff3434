/*
 * Caches the rigid body at start; a step without one skips the subclass's physics.
 */
#include "game/flight/AirplaneRigidbodyController.h"

#include "engine/scene/GameObject.h"

namespace Ventrix {

void AirplaneRigidbodyController::start() { rBody = getComponent<eng::Rigidbody>(); }

void AirplaneRigidbodyController::fixedUpdate() {
  if (rBody) ApplyPhysics();
}

}  // namespace Ventrix

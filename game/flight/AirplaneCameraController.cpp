#include "game/flight/AirplaneCameraController.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Transform.h"
#include "game/flight/AirplaneController.h"

namespace Ventrix {

using eng::Vector3;

void AirplaneCameraController::start() {
  if (auto* aircraft = eng::findObjectOfType<AirplaneController>()) target = aircraft->gameObject();
  originalHeight = height;
}

void AirplaneCameraController::fixedUpdate() {
  if (target) ControlCamera();
}

void AirplaneCameraController::ControlCamera() {
  eng::Transform& camera = transform();
  eng::RaycastHit hit;
  // The height only ever rises: a camera that once dipped keeps the clearance it gained, also while it
  // climbs back through the clearance band.
  if (eng::Physics::raycast(camera.position(), Vector3::down(), hit) && hit.distance < minHeightFromGround)
    height = eng::math::max(height, originalHeight + (minHeightFromGround - hit.distance));

  const eng::Transform& aircraft = target->transform();
  const Vector3 desired = aircraft.position() - aircraft.forward() * distance + Vector3::up() * height;
  camera.setPosition(Vector3::smoothDamp(camera.position(), desired, smoothVel, smoothSpeed, eng::math::kInfinity,
                                         eng::Time::fixedDeltaTime()));
  camera.lookAt(aircraft);
}

}  // namespace Ventrix

/*
 * Each physics step raises `height` if the ground is close, turns the shared aircraft speed into a
 * chase distance, swings the resulting offset by the screen drag and eases the camera towards that
 * goal. Set-up places the camera straight at its rest position, without easing, and picks the
 * full-speed distance from the model's size. StartCustom saves the height that the ground
 * clearance builds on.
 */
#include "game/session/VXCameraFollow.h"

#include "engine/core/Math.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "game/aircraft/VXAeromodeloInterface.h"
#include "game/shell/VXUIGameCanvasInterface.h"
#include "game/shell/VX_STATICS.h"

float VXCameraFollow::distanceForSize(float wingspan, float lenght) {
  const float area = wingspan * lenght;
  if (area <= 20) return 5;
  // A 10 by 6 model has area 60, half way from 20 to 100, and gets 5 + 8 * 0.5 = 9.
  return 5 + 8 * eng::math::clamp01((area - 20) / 80);
}

float VXCameraFollow::distanceAtSpeed(float speed) const {
  if (speed >= kFullSpeed) return distanceBySpeed;
  // With distance 13 and distanceBySpeed 9, a speed of 15 is half of kFullSpeed and gives 11; the
  // clamp holds negative speeds at `distance`.
  return distance + eng::math::clamp01(speed / kFullSpeed) * (distanceBySpeed - distance);
}

void VXCameraFollow::initCameraCustom() {
  if (auto* canvas = gameCanvas()) {
    setObjectActive(canvas->painelCameraHUD, true);
    setObjectActive(canvas->painelMinimapa, true);
  }
  VXAeromodeloInterface* aircraft = anyAircraft();
  aeromodelo = aircraft;
  target = aircraft ? aircraft->centerOfGravity : eng::Ref<eng::Transform>();
  if (eng::Transform* t = target.get())
    transform().setPosition(t->position() - t->forward() * distance + eng::Vector3::up() * height);
  setDoppler(aircraft, 0);
  if (aircraft) distanceBySpeed = distanceForSize(aircraft->Wingspan, aircraft->Lenght);
}

void VXCameraFollow::StartCustom() { originalHeight = height; }

void VXCameraFollow::keepClearOfGround() {
  if (target->position().y >= kGroundCheckHeight) return;
  eng::RaycastHit hit;
  if (eng::Physics::raycast(transform().position(), eng::Vector3::down(), hit, eng::Physics::kInfinity,
                            eng::LayerMask::kDefaultRaycastLayers) &&
      hit.distance < minHeightFromGround)
    height = originalHeight + (minHeightFromGround - hit.distance);
}

void VXCameraFollow::FixedUpdateCustom() {
  keepClearOfGround();
  const eng::Transform& t = *target;
  const float d = distanceAtSpeed(VXAeromodeloInterface::SPEED);
  // Height shrinks and grows with the distance, so the viewing angle stays the same: 3 up at 13
  // back becomes 1.5 up at 6.5 back. `distance` must not be zero.
  const eng::Vector3 offset = eng::Vector3::up() * (height * d / distance) - t.forward() * d;
  const eng::Vector2 drag = VX_STATICS::INPUT_SCREEN_DRAG;
  const eng::Quaternion orbit =
      eng::Quaternion::angleAxis(hLimitDeg * eng::math::clamp(drag.x, -1.0f, 1.0f), t.up()) *
      eng::Quaternion::angleAxis(vLimitDeg * eng::math::clamp(drag.y, -1.0f, 1.0f), t.right());
  const eng::Vector3 goal = t.position() + orbit * offset;
  // smoothVel carries the spring's velocity from one step to the next, so it has to outlive the
  // call; the position is eased before the camera is aimed, so the aim fits where it ends up.
  transform().setPosition(eng::Vector3::smoothDamp(transform().position(), goal, smoothVel, smoothSpeed,
                                                   eng::Physics::kInfinity, eng::Time::fixedDeltaTime()));
  transform().lookAt(t.position(), eng::Vector3::up());
}

#include "game/session/VXCameraFinishMission.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/aircraft/VXAeromodeloInterface.h"
#include "game/shell/VXUIGameCanvasInterface.h"

eng::Vector3 VXCameraFinishMission::endPointFor(const eng::Transform& target) {
  eng::Vector3 end = target.position() + target.forward() * 12 + target.up() * 5 + target.right() * 3;
  // For a level aircraft at height -5 the end comes out at 0 and is lifted to 5; at height -3 it
  // comes out at 2 and stays.
  if (end.y < kLowestEnd) end.y = kLiftedEnd;
  return end;
}

void VXCameraFinishMission::initCameraCustom() {
  if (auto* canvas = gameCanvas()) {
    setObjectActive(canvas->painelCameraHUD, false);
    setObjectActive(canvas->painelMinimapa, false);
  }
  VXAeromodeloInterface* aircraft = anyAircraft();
  target = aircraft ? aircraft->centerOfGravity : eng::Ref<eng::Transform>();
  if (aircraft)
    if (auto* body = aircraft->getComponent<eng::Rigidbody>()) body->setIsKinematic(true);
  if (eng::Camera* camera = myCamera.get()) {
    startPos = handoverPosition;
    camera->fieldOfView = kFieldOfView;
  }
  if (eng::Transform* t = target.get()) finalPosition = endPointFor(*t);
  setDoppler(aircraft, 0);
}

void VXCameraFinishMission::glide(float dt) {
  elapsed += dt;
  // A duration of zero or less skips the division and lands on the end in the first frame;
  // otherwise 1.5 s of 3 gives t = 0.5, half way.
  const float t = duration > 0 ? eng::math::clamp01(elapsed / duration) : 1.0f;
  transform().setPosition(startPos + (finalPosition - startPos) * t);
  transform().lookAt(*target, eng::Vector3::up());
  if (t >= 1) moving = false;
}

void VXCameraFinishMission::circle(float dt) {
  const eng::Vector3 centre = target->position();
  eng::Transform& self = transform();
  self.rotateAround(centre, eng::Vector3::up(), kOrbitDegreesPerSecond * dt);
  // The tilt turns the camera in place and the look that follows sets its whole orientation again, so
  // the orbit keeps its height. That is kept on purpose: carried about the right axis instead, the
  // camera would sink under the aircraft (or climb over it) within a minute or two, and the failure
  // screen waits for the player without end.
  self.rotate(eng::Vector3::right(), kTiltDegreesPerSecond * dt, eng::Space::Self);
  self.lookAt(centre, eng::Vector3::up());
}

void VXCameraFinishMission::UpdateCustom() {
  const float dt = eng::Time::unscaledDeltaTime();
  if (moving)
    glide(dt);
  else
    circle(dt);
}

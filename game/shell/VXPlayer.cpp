/*
 * Each update either looks for a target or, once there is one, aims the head at it within limits
 * and lets the body follow.
 */
#include "game/shell/VXPlayer.h"

#include "engine/core/Math.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/shell/VX_STATICS.h"

namespace {

// 0..360 to -180..180.
float signedAngle(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

}  // namespace

void VXPlayer::update() {
  if (!hasTarget) {
    chooseTarget();
    return;
  }
  eng::Transform* aim = target.get();
  eng::Transform* headBone = head.get();
  // Without a target or head bone, the pose stays as it is.
  if (!aim || !headBone) return;
  const eng::Quaternion look = eng::Quaternion::lookRotation(aim->position() - headBone->position());
  const eng::Vector3 angles = (transform().rotation().inverse() * look).eulerAngles();
  // Signed angles are needed before clamping: 350 degrees must become -10, not be cut to the
  // positive limit.
  const float pitch = signedAngle(angles.x);
  const float yaw = signedAngle(angles.y);
  headBone->setLocalEulerAngles(
      {eng::math::clamp(pitch, -maxHeadPitch, maxHeadPitch), eng::math::clamp(yaw, -maxHeadYaw, maxHeadYaw), 0});
  // The body starts 5 degrees before the head's stop, at 55 with the default 60.
  if (eng::math::abs(yaw) > maxHeadYaw - 5) turnBody(yaw);
}

void VXPlayer::chooseTarget() {
  if (VX_STATICS::getPresentScene() == VX_STATICS::SCENES::MENU_SCENE) {
    eng::GameObject& point = eng::GameObject::create("VXMenuCameraTarget");
    point.transform().setPosition(eng::Vector3::zero());
    target = &point.transform();
  } else {
    eng::Transform* aircraft = findAircraftTarget ? findAircraftTarget() : nullptr;
    // hasTarget stays false, so the next update asks again.
    if (!aircraft) return;
    target = aircraft;
  }
  hasTarget = true;
}

void VXPlayer::turnBody(float yaw) {
  // The goal is always 30 degrees ahead; a 0.02 s frame at speed 5 covers a tenth, about 3
  // degrees.
  const float bodyYaw = transform().eulerAngles().y + (yaw >= 0 ? 30.0f : -30.0f);
  const eng::Quaternion goal = eng::Quaternion::euler(0, bodyYaw, 0);
  const float fraction = eng::math::clamp01(eng::Time::deltaTime() * bodyTurnSpeed);
  transform().setRotation(eng::Quaternion::lerp(transform().rotation(), goal, fraction));
}

/*
 * Moves the camera around its target each frame. Drags arrive either as a single touch polled in
 * update or through onDrag, and both feed dragX and the tilt, which update then decays and
 * applies. The pose recorded by start is the base for the pitch limits and for resetRotation.
 */
#include "game/menu/flow/RotateAround.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"

namespace {

eng::Vector3 positionOf(const eng::Ref<eng::GameObject>& object) {
  const eng::GameObject* go = object.get();
  return go ? go->transform().position() : eng::Vector3::zero();
}

bool overUi(int pointerId) {
  const eng::EventSystem* events = eng::EventSystem::tryCurrent();
  return events && events->isPointerOverGameObject(pointerId);
}

}  // namespace

void RotateAround::start() {
  eng::Screen::setSleepTimeout(eng::Screen::kNeverSleep);
  initialOffset = transform().position() - positionOf(target);
  initialRotation = transform().rotation();
  initialXRot = transform().eulerAngles().x;
  xRotDelta = 0;
}

void RotateAround::resetRotation() {
  transform().setPosition(positionOf(target) + initialOffset);
  transform().setRotation(initialRotation);
  xRotDelta = 0;
  dragX = 0;
}

void RotateAround::update() {
  const float dt = eng::Time::deltaTime();
  if (eng::Input::touchCount() == 1) {
    const eng::Touch touch = eng::Input::getTouch(0);
    // A finger over the UI is ignored, and one resting still leaves the last dragX in force.
    if (!overUi(touch.fingerId) && (touch.deltaPosition.x != 0 || touch.deltaPosition.y != 0)) {
      dragX = touch.deltaPosition.x;
      addTilt(touch.deltaPosition.y);
    }
  }
  // Once released, each frame the spin loses the fraction of itself that the frame lasts.
  if (!eng::Input::getMouseButton(0) && eng::Input::touchCount() == 0)
    dragX = eng::math::moveTowards(dragX, 0, dt * std::fabs(dragX));
  xRotDelta = eng::math::moveTowards(xRotDelta, 0, dt);

  const eng::Vector3 centre = positionOf(target) + offset;
  const int width = eng::Screen::width();
  // With the default factor, 10 pixels on a 1080-pixel-wide screen add 10 * 1.5 / 1080 * 360 = 5
  // degrees per second to the steady speed.
  const float spin = width > 0 ? dragX * dragXspeed / static_cast<float>(width) * 360.0f : 0.0f;
  transform().rotateAround(centre, eng::Vector3::up(), (speed + spin) * dt);
  transform().lookAt(centre);
  const float pitch = eng::math::clamp(initialXRot + xRotDelta, initialXRot - kMaxTilt, initialXRot + kMaxTilt);
  // The pitch is written after lookAt, which sets the whole rotation and would overwrite it. The
  // yaw from lookAt is kept and roll is held at zero.
  transform().setEulerAngles({pitch, transform().eulerAngles().y, 0});
}

void RotateAround::onDrag(eng::PointerEventData& eventData) {
  dragX = eventData.delta.x;
  addTilt(eventData.delta.y);
}

void RotateAround::addTilt(float verticalPixels) {
  // By default 20 pixels tilt by 3 degrees; a second such drag at once stops at 5, not 6.
  xRotDelta = eng::math::clamp(xRotDelta + verticalPixels * dragYspeed, -kMaxTilt, kMaxTilt);
}

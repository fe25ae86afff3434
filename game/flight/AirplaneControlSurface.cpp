/*
 * Turns a control command into a goal angle and eases the listed parts toward it.
 * UpdateControlSurface() stores the goal and update() reads it. start() has to run while the parts
 * are at rest, since deflections are measured from the pose it records.
 */
#include "game/flight/AirplaneControlSurface.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "game/flight/AirplaneInput.h"

namespace Ventrix {

void AirplaneControlSurface::start() {
  startRotation.assign(surfaceObjects.size(), eng::Quaternion::identity());
  for (std::size_t i = 0; i < surfaceObjects.size(); ++i)
    if (surfaceObjects[i]) startRotation[i] = surfaceObjects[i]->transform().localRotation();
}

void AirplaneControlSurface::UpdateControlSurface(const AirplaneInput& input) {
  float command = 0;
  switch (type) {
    case ControlSurfaceType::RUDDER: command = input.Yaw(); break;
    case ControlSurfaceType::ELEVATOR: command = input.Pitch(); break;
    case ControlSurfaceType::FLAP: command = input.Flaps(); break;
    case ControlSurfaceType::AILERON: command = input.Roll(); break;
  }
  goalAngle = command * maxAngle;
}

void AirplaneControlSurface::update() {
  // At smoothSpeed 2, a 0.02 s frame covers 4% of the remaining turn. The clamp stops frames
  // longer than 0.5 s from overshooting.
  const float fraction = eng::math::clamp01(eng::Time::deltaTime() * smoothSpeed);
  const eng::Quaternion deflection = eng::Quaternion::angleAxis(goalAngle, rotationAxis);
  // Parts listed after start() have no rest rotation and stay where they are.
  const std::size_t count = std::min(surfaceObjects.size(), startRotation.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (!surfaceObjects[i]) continue;
    eng::Transform& part = surfaceObjects[i]->transform();
    // The target is built from the rest rotation, not the current one, so deflections do not add
    // up from frame to frame.
    part.setLocalRotation(eng::Quaternion::slerp(part.localRotation(), startRotation[i] * deflection, fraction));
  }
}

}  // namespace Ventrix

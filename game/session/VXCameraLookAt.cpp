/*
 * Set-up looks up the pilot figure's eye and the aircraft; each frame then moves the camera to the
 * eye, aims it at the aircraft and derives the zoom from the distance between the two.
 */
#include "game/session/VXCameraLookAt.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "game/aircraft/VXAeromodeloInterface.h"
#include "game/shell/VXPlayerInterface.h"
#include "game/shell/VXUIGameCanvasInterface.h"

namespace {
constexpr float kSetUpFieldOfView = 40;  // degrees, until the first frame
}

float VXCameraLookAt::fieldOfViewAt(float distance) {
  const float q = distance * distance;
  // The zoom follows the square of the distance, so it changes little close by: at 300 units the
  // ratio is 0.25 and the angle 35 - 25 * 0.25 = 28.75 degrees.
  return kNearFieldOfView - (kNearFieldOfView - kFarFieldOfView) * std::min(q / (kZoomDistance * kZoomDistance), 1.0f);
}

void VXCameraLookAt::initCameraCustom() {
  if (auto* canvas = gameCanvas()) {
    setObjectActive(canvas->painelCameraHUD, true);
    setObjectActive(canvas->painelMinimapa, true);
  }
  auto* figure = eng::findObjectOfType<VXPlayerInterface>();
  eyePosition = figure ? figure->eyePosition : eng::Ref<eng::Transform>();
  VXAeromodeloInterface* aircraft = anyAircraft();
  aeromodelo = aircraft;
  target = aircraft ? aircraft->centerOfGravity : eng::Ref<eng::Transform>();
  setDoppler(aircraft, 0.5f);
  if (eng::Camera* camera = myCamera.get()) camera->fieldOfView = kSetUpFieldOfView;
}

void VXCameraLookAt::UpdateCustom() {
  eng::Transform* eye = eyePosition.get();
  // The base vouches only for the target and the camera, so the eye needs its own check; without
  // it the set-up angle stays.
  if (!eye || !aeromodelo) return;
  transform().setPosition(eye->position());
  transform().lookAt(*target, eng::Vector3::up());
  // Measured after the move, so the distance belongs to this frame's eye position.
  myCamera->fieldOfView = fieldOfViewAt(eng::Vector3::distance(transform().position(), target->position()));
}

/*
 * Set-up and the leave step are a matched pair on the main camera's culling mask, one clearing the
 * aircraft's bit and the other setting it again.
 */
#include "game/session/VXCameraClear.h"

#include "engine/physics/LayerMask.h"
#include "game/aircraft/VXAeromodeloInterface.h"
#include "game/shell/VXUIGameCanvasInterface.h"

std::uint32_t VXCameraClear::aircraftLayerBit() {
  const int layer = eng::LayerMask::nameToLayer("Aircraft");
  // An unknown layer name gives a negative index, which must not be used as a shift count; the 0
  // returned instead turns both mask changes into no-ops.
  return layer < 0 ? 0u : (1u << layer);
}

void VXCameraClear::closeCameraCustom() {
  if (eng::Camera* camera = myCamera.get()) camera->cullingMask |= aircraftLayerBit();
}

void VXCameraClear::initCameraCustom() {
  if (auto* canvas = gameCanvas()) setObjectActive(canvas->painelMinimapa, true);
  VXAeromodeloInterface* aircraft = anyAircraft();
  target = aircraft ? aircraft->engine : eng::Ref<eng::Transform>();
  setDoppler(aircraft, 0);
  if (eng::Camera* camera = myCamera.get()) {
    camera->fieldOfView = kFieldOfView;
    camera->cullingMask &= ~aircraftLayerBit();
  }
}

void VXCameraClear::UpdateCustom() { transform().setPositionAndRotation(target->position(), target->rotation()); }

#pragma once
// The nose view: fixed to the aircraft's engine point, 90 degrees wide, with the "Aircraft" render
// layer removed from the camera while this mode owns it, so the model does not fill the picture.

#include <cstdint>

#include "game/session/VXCamera.h"

class VXCameraClear : public VXCamera {
 public:
  static constexpr float kFieldOfView = 90;  // degrees

  // Gives the "Aircraft" layer back to the camera it owns; without one, nothing.
  void closeCameraCustom() override;
  void initCameraCustom() override;
  void StartCustom() override {}
  void UpdateCustom() override;
  void FixedUpdateCustom() override {}

 private:
  // The culling-mask bit of the "Aircraft" layer; 0 while no layer has that name.
  static std::uint32_t aircraftLayerBit();
};

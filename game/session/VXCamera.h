#pragma once
// The base of every camera mode of the flight session. A mode object owns the scene's main camera
// as a child at local zero while the camera manager has given it the camera, and moves itself (so the
// camera) each frame or physics step. A mode does nothing until it holds the camera and has found
// what it follows.

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/shell/VXCameraInterface.h"

class VXAeromodeloInterface;
class VXUIGameCanvasInterface;

class VXCamera : public VXCameraInterface {
 public:
  static constexpr float kDefaultFieldOfView = 60;  // degrees, before the mode's own set-up

  eng::Ref<eng::Camera> myCamera;   // the main camera while this mode owns it
  eng::Ref<eng::Transform> target;  // what the mode follows or looks at; set by its own set-up
  // Where the camera stood in the world when this mode was handed it, before initCamera moved it:
  // the manager detaches the camera first, so its zeroed local position is the world origin.
  eng::Vector3 handoverPosition;

  // Takes `camera` (60 degrees, local position zero), then runs the mode's own set-up.
  void initCamera(eng::Camera& camera) override;

  // ---- the mode's hooks ----
  // Every time the mode receives the main camera.
  virtual void initCameraCustom() = 0;
  // Once, before the mode's first frame.
  virtual void StartCustom() = 0;
  // Each frame / physics step, only while both target and myCamera are set.
  virtual void UpdateCustom() = 0;
  virtual void FixedUpdateCustom() = 0;

  void start() override;
  void update() override;
  void fixedUpdate() override;

 protected:
  // What the modes find by type at their set-up; null while there is none.
  static VXAeromodeloInterface* anyAircraft();
  static VXUIGameCanvasInterface* gameCanvas();
  // Sets the engine-sound doppler level of `aircraft` (null: nothing).
  static void setDoppler(VXAeromodeloInterface* aircraft, float level);
  // Activates or deactivates an object that the scene data may leave unset (HUD panels, sounds).
  static void setObjectActive(const eng::Ref<eng::GameObject>& panel, bool active);

 private:
  bool ready() const { return target && myCamera; }
};

#pragma once
// The menu camera: orbits its target at a steady speed about the world's vertical axis. A sideways
// drag spins it faster (the extra speed decays once the finger is lifted); a vertical drag tilts it
// at most 5 degrees from its start pitch, and the tilt returns at 1 degree per second.

#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/DragHandler.h"

class RotateAround : public eng::Behaviour, public eng::DragHandler {
 public:
  static constexpr float kMaxTilt = 5.0f;  // degrees either way from the start pitch

  // Scene data.
  eng::Ref<eng::GameObject> target;  // the point orbited
  float speed = 45;                  // degrees per second
  float dragXspeed = 1.5f;
  float dragYspeed = 0.15f;
  eng::Vector3 offset;  // from the target to the orbit centre, world units

  // State.
  float dragX = 0;  // pixels per frame of the present sideways drag
  eng::Vector3 initialOffset;
  eng::Quaternion initialRotation;
  float initialXRot = 0;  // degrees
  float xRotDelta = 0;    // degrees, within -5..5

  // Records the start pose; the screen no longer sleeps.
  void start() override;
  void update() override;
  // Back to the start pose, without drag or tilt.
  void resetRotation();
  void onDrag(eng::PointerEventData& eventData) override;

  std::string typeName() const override { return "RotateAround"; }

 private:
  void addTilt(float verticalPixels);
};

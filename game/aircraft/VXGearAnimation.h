#pragma once
// Animates one part of a retractable gear over one second of game time: shrinking its own object to
// nothing along chosen axes, or swinging it by 85 degrees about its local x axis, inward or outward.
// A movement started from rest always takes exactly one second; reversing mid-way keeps the running
// timer, so the part turns back from where it is.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Transform.h"
#include "game/shell/VXGearAnimationInterface.h"

class VXGearAnimation : public VXGearAnimationInterface {
 public:
  enum class GEAR_ANIMATION_TYPE : std::int32_t {
    SCALE_TO_ZERO = 1,
    ROTATE_INSIDE_90 = 2,
    ROTATE_OUTSIDE_90 = 3,
  };

  static constexpr float kSwingDegrees = 85;

  // Switched on when a movement starts; for SCALE_TO_ZERO switched off once the gear is fully in.
  eng::Ref<eng::Transform> toAnimate;
  GEAR_ANIMATION_TYPE gearAnimationType = GEAR_ANIMATION_TYPE::SCALE_TO_ZERO;
  // SCALE_TO_ZERO: the axes (non-zero components) along which the object shrinks.
  eng::Vector3 axisScale;
  // Rotating kinds: the left side swings by +angle, every other part by -angle.
  bool isLeftWheel = false;
  float timer = 0;      // seconds since the present movement began
  eng::Vector3 desloc;  // the scale or rotation angles last applied

  void start() override;
  void startGearAnimation(bool gearUp) override;
  void lateUpdate() override;

 private:
  void applyScale();
  void applySwing(float fractionIn);
  bool knownKind() const;
};

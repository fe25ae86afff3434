#pragma once
// Exhaust smoke that puffs while the throttle is being opened: the raw throttle is followed at 0.5 per
// second, and the lead of the throttle over the follower drives emission, push, size, speed and life.

#include "engine/core/Ref.h"
#include "engine/render/MinMaxCurve.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "game/flight/AirplaneEngine.h"

class VXAcelerationSmokeManager : public eng::Behaviour {
 public:
  static constexpr float kFollowPerSecond = 0.5f;
  static constexpr float kCaptureBurst = 0.5f;  // the puff shown in every frame of capture mode

  eng::Ref<Ventrix::AirplaneEngine> engine;
  eng::Ref<eng::ParticleSystem> particle;
  float particleSizeMultiplier = 1;  // below 0.6 it also stops the trail by distance
  eng::MinMaxCurve minMaxForce;
  eng::MinMaxCurve minMaxStartSize;
  eng::MinMaxCurve minMaxSpeed;
  eng::MinMaxCurve minMaxLifeTime;
  float lastRawThrottle = 0;

  void awake() override;
  void update() override;

  // The puff of this frame, 0..1, from the follower already moved.
  float burst(float rawThrottle) const;
};

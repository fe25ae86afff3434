#pragma once
// The smoke-trail emitter of an aircraft, switched by the HUD's smoke button through the aircraft:
// while on, it emits by distance flown.

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"

class VXSmokeManager : public eng::Behaviour {
 public:
  eng::Vector3 offset;  // no operation reads it
  bool isActive = false;
  eng::Ref<eng::ParticleSystem> particle;
  float rateOverDistance = 10;  // particles per world unit while on

  // The emission settings of `particle` (they live in the particle system); null without one.
  eng::ParticleSystem::EmissionModule* particleEmission() const;

  void start() override;
  void activate(bool active);
};

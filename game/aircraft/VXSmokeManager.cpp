/*
 * Switches the smoke trail by writing the particle system's emission rate: rateOverDistance while
 * on, zero while off. Without a particle system, activate changes only the flag.
 */
#include "game/aircraft/VXSmokeManager.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

eng::ParticleSystem::EmissionModule* VXSmokeManager::particleEmission() const {
  return particle ? &particle->emission : nullptr;
}

void VXSmokeManager::start() {
  if (!particle)
    eng::log::warning("[VXSmokeManager|start] '" + gameObject().name() + "' has no particle system; no smoke trail");
}

void VXSmokeManager::activate(bool active) {
  isActive = active;
  if (auto* emission = particleEmission()) emission->rateOverDistance = active ? rateOverDistance : 0.0f;
}

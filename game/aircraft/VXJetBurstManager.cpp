/*
 * Turns raw throttle into a particle force range each frame: 0.5 gives -30 to -40, no engine gives
 * zero.
 */
#include "game/aircraft/VXJetBurstManager.h"

void VXJetBurstManager::awake() { minMaxForce.mode = eng::MinMaxCurve::Mode::TwoConstants; }

void VXJetBurstManager::update() {
  const float r = engine ? engine->getRawThrottle() : 0.0f;
  minMaxForce = eng::MinMaxCurve(r * -60, r * -80);
  if (eng::ParticleSystem* ps = particle.get()) ps->forceOverLifetime.z = minMaxForce;
}

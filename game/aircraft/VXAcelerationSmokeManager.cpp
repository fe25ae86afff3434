/*
 * Turns a rise in throttle into a burst of particles. Each update moves a lagging copy of the
 * throttle towards the real one, and the gap between them scales force, size, speed, lifetime and
 * emission rate. At steady throttle the gap closes and the timed emission falls to 0.
 */
#include "game/aircraft/VXAcelerationSmokeManager.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "game/shell/VX_STATICS.h"

namespace math = eng::math;
using Mode = eng::MinMaxCurve::Mode;

void VXAcelerationSmokeManager::awake() {
  for (eng::MinMaxCurve* range : {&minMaxForce, &minMaxStartSize, &minMaxSpeed, &minMaxLifeTime})
    range->mode = Mode::TwoConstants;
}

float VXAcelerationSmokeManager::burst(float rawThrottle) const {
  if (VX_STATICS::SCREENSHOT_ENABLE) return kCaptureBurst;
  // Throttle 0.9 with the copy at 0.4 gives 0.5; a falling throttle gives 0.
  return math::clamp01(rawThrottle - lastRawThrottle);
}

void VXAcelerationSmokeManager::update() {
  const float r = engine ? engine->getRawThrottle() : 0.0f;
  lastRawThrottle = math::moveTowards(lastRawThrottle, r, kFollowPerSecond * eng::Time::deltaTime());
  eng::ParticleSystem* ps = particle.get();
  if (!ps) return;
  const float b = burst(r);
  const float m = particleSizeMultiplier;
  minMaxForce = eng::MinMaxCurve(-25 * b, -150 * b);
  minMaxStartSize = eng::MinMaxCurve((2 * b + 1.5f) * m * 0.25f, (5 * b + 3) * m * 0.25f);
  minMaxSpeed = eng::MinMaxCurve(2 * b, 6 * b + 0.1f);
  minMaxLifeTime = eng::MinMaxCurve(0.0f, (4 * b + 1) * 0.25f);
  ps->emission.rateOverTime = 2000 * b;
  ps->forceOverLifetime.z = minMaxForce;
  ps->main.startSize = minMaxStartSize;
  ps->main.startSpeed = minMaxSpeed;
  ps->main.startLifetime = minMaxLifeTime;
  // Follows the throttle itself, not the burst: 0.8 gives 8, unless the size multiplier is below
  // 0.6.
  ps->emission.rateOverDistance = m < 0.6f ? 0.0f : r * 10;
}

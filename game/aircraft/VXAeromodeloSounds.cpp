/*
 * Measures how sharply the aircraft turned since the last frame and bends the full-throttle
 * sound's pitch with it. lateUpdate keeps the larger of the new and the remembered intensity, then
 * lets it decay.
 */
#include "game/aircraft/VXAeromodeloSounds.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace math = eng::math;

namespace {

// The shortest signed turn from `from` to `to`, degrees in (-180, 180].
float shortestTurn(float from, float to) {
  // Handles the wrap at 360: from 350 to 10 gives 20, and from 10 to 350 gives 340, then -20.
  float d = math::repeat(to - from, 360);
  if (d > 180) d -= 360;
  return d;
}

void silence(const eng::Ref<eng::AudioSource>& source) {
  if (!source) return;
  source->gameObject().setActive(false);
  source->stop();
}

}  // namespace

// Without this seed the first frame would measure the spawn rotation as a manoeuvre.
void VXAeromodeloSounds::start() { lastEuler = transform().eulerAngles(); }

void VXAeromodeloSounds::lateUpdate() {
  // A 15 degree change gives 0.5; after 0.02 s of decay that is 0.49, a pitch of 1.0735.
  pitchValue = math::clamp01(math::max(AnalizePitch(), pitchValue) - kDecayPerSecond * eng::Time::deltaTime());
  if (audioSourceEngineFullThrottle) audioSourceEngineFullThrottle->setPitch(1 + kPitchLift * pitchValue);
}

// Overwrites lastEuler, so call it once per frame.
float VXAeromodeloSounds::AnalizePitch() {
  const eng::Vector3 e = transform().eulerAngles();
  const float dx = shortestTurn(lastEuler.x, e.x);
  const float dz = shortestTurn(lastEuler.z, e.z);
  lastEuler = e;
  return math::min(1.0f, (math::abs(dx) + math::abs(dz)) / kDegreesForFullLift);
}

void VXAeromodeloSounds::killAirplane() {
  silence(audioSourceEngineIdle);
  silence(audioSourceEngineFullThrottle);
  if (lstCrashSounds.empty() || !audioSourceCrash) return;
  audioSourceCrash->gameObject().setActive(true);
  const int pick = eng::Random::global().range(0, static_cast<int>(lstCrashSounds.size()));
  audioSourceCrash->setClip(lstCrashSounds[static_cast<std::size_t>(pick)]);
  audioSourceCrash->play();
}

#pragma once
// The aircraft's engine and crash sounds as the game drives them: a hard manoeuvre lifts the pitch of
// the full-throttle sound at once, and the lift decays at 0.5 per second of game time; the crash
// silences the engine and plays one crash clip drawn at random.

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"

class VXAeromodeloSounds : public eng::Behaviour {
 public:
  static constexpr float kPitchLift = 0.15f;        // full-throttle pitch added at full intensity
  static constexpr float kDegreesForFullLift = 30;  // pitch plus roll change within one frame
  static constexpr float kDecayPerSecond = 0.5f;

  eng::Ref<eng::AudioSource> audioSourceEngineIdle;
  eng::Ref<eng::AudioSource> audioSourceEngineFullThrottle;
  eng::Ref<eng::AudioSource> audioSourceCrash;
  std::vector<std::shared_ptr<eng::AudioClip>> lstCrashSounds;
  eng::Vector3 lastEuler;  // world rotation angles of the previous frame, degrees
  float pitchValue = 0;    // manoeuvre intensity, 0..1

  void start() override;
  void lateUpdate() override;

  // This frame's manoeuvre intensity, 0..1, from the change of the pitch and roll angles since the
  // last call (per frame, not per second; the heading does not count).
  float AnalizePitch();
  void killAirplane();
};

#pragma once
// Jet exhaust whose push follows the raw throttle. The aircraft base class finds it through the
// jet-burst marker to switch it off on a display model.

#include "engine/core/Ref.h"
#include "engine/render/MinMaxCurve.h"
#include "engine/render/ParticleSystem.h"
#include "game/flight/AirplaneEngine.h"
#include "game/shell/VXJetBurstInterface.h"

class VXJetBurstManager : public VXJetBurstInterface {
 public:
  eng::Ref<Ventrix::AirplaneEngine> engine;
  eng::Ref<eng::ParticleSystem> particle;
  float particleSizeMultiplier = 1;  // no operation reads it
  eng::MinMaxCurve minMaxForce;      // world units/s² along the system's z axis

  void awake() override;
  void update() override;
};

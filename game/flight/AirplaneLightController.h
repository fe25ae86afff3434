#pragma once
// Pulses the light on its object between a low and its own intensity, shaped by a curve over each
// pulse. Game time, seconds.

#include "engine/core/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/render/Light.h"
#include "engine/scene/Behaviour.h"

namespace Ventrix {

class AirplaneLightController : public eng::Behaviour {
 public:
  AirplaneLightController();
  ~AirplaneLightController() override;

  bool enablePulse = false;
  // Intensity factor over one pulse, 0..1 of the pulse's length.
  eng::AnimationCurve pulseCurve;
  float pulseTime = 1;  // seconds
  float minIntensity = 0;

  void start() override;
  void update() override;

 private:
  void UpdateIntensityPulse();

  eng::Ref<eng::Light> attachedLight;
  float maxIntensity = 0;  // the light's own intensity at start
  float lastTime = 0;      // start of the present pulse
};

}  // namespace Ventrix

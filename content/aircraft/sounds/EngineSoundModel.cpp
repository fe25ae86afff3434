#include "content/aircraft/sounds/EngineSoundModel.h"

#include <algorithm>
#include <cmath>

namespace content::sounds {
namespace {

struct Rotation {
  double fullRpm = 0.0;
  double idleFraction = 0.0;  // idle rpm / full rpm
  int toneOrder = 0;          // tone frequency / shaft frequency
  int blades = 0;
};

float positiveOr(float value, float fallback) {
  return std::isfinite(value) && value > 0.0f ? value : fallback;
}

// Blade tips run at roughly the same speed whatever the propeller, so rpm × diameter is about constant
// for each kind; the constants give a 12x6 glow prop about 12,000 rpm, a 22 inch gas prop about
// 6,000 and a 10 inch electric prop about 10,600.
Rotation rotationOf(const EngineSoundRecipe& spec) {
  const int blades = std::clamp(spec.propBlades, 2, 5);
  const float span = positiveOr(spec.wingspanM, 1.5f);
  switch (spec.kind) {
    case EngineSoundKind::Glow: {
      const double d = positiveOr(spec.propDiameterM, 0.28f);
      return {std::clamp(3600.0 / d, 8000.0, 20000.0), 0.22, 1, blades};
    }
    case EngineSoundKind::Gas: {
      const double d = positiveOr(spec.propDiameterM, 0.5f);
      return {std::clamp(3300.0 / d, 4500.0, 9000.0), 0.24, 1, blades};
    }
    case EngineSoundKind::Electric: {
      const double d = positiveOr(spec.propDiameterM, 0.25f);
      return {std::clamp(2700.0 / d, 4000.0, 30000.0), 0.3, blades, blades};
    }
    case EngineSoundKind::Turbine:
      // Small turbines spin faster: about 200,000 rpm in a 0.8 m jet, 115,000 in a 2.5 m one.
      return {std::clamp(180000.0 / std::sqrt(static_cast<double>(span)), 90000.0, 240000.0), 0.33, 1, 0};
    case EngineSoundKind::Edf: {
      const double fan = std::clamp(0.065 * span, 0.05, 0.12);
      return {std::clamp(2800.0 / fan, 20000.0, 60000.0), 0.3, kFanBlades, kFanBlades};
    }
    case EngineSoundKind::Rocket:
      return {};
  }
  return {};
}

}  // namespace

EngineSoundModel engineSoundModel(const EngineSoundRecipe& spec, EngineSoundLoop loop) {
  const Rotation rotation = rotationOf(spec);
  EngineSoundModel model;
  model.engines = std::clamp(spec.count, 1, 8);
  model.blades = rotation.blades;
  if (rotation.fullRpm <= 0.0) return model;

  const double fraction = loop == EngineSoundLoop::Idle ? rotation.idleFraction : 1.0;
  model.rpm = rotation.fullRpm * fraction;
  const double steps = std::max(1.0, std::round(model.rpm / 60.0 / 2.0 / kEngineLoopFrequencyStep));
  model.cycleHz = steps * kEngineLoopFrequencyStep;
  model.shaftHz = 2.0 * model.cycleHz;
  model.toneHz = rotation.toneOrder * model.shaftHz;
  model.bladePassHz = rotation.blades * model.shaftHz;
  if (spec.kind == EngineSoundKind::Electric) model.whineHz = kMotorWhineOrder * model.shaftHz;
  return model;
}

}  // namespace content::sounds

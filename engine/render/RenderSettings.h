#pragma once
// Scene-wide lighting and atmosphere: ambient colour, fog, the sky gradient drawn by cameras that clear
// to the skybox, and the sun. The values belong to the running engine.

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/EngineSystem.h"

namespace eng {

class Light;

enum class FogMode { Linear, Exponential, ExponentialSquared };

class RenderSettings : public EngineSystem {
 public:
  Color ambientLight{0.212f, 0.227f, 0.259f, 1.0f};
  float ambientIntensity = 1.0f;

  bool fog = false;
  FogMode fogMode = FogMode::ExponentialSquared;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  float fogDensity = 0.01f;       // exponential modes, per world unit
  float fogStartDistance = 0.0f;  // linear mode, world units from the camera
  float fogEndDistance = 300.0f;

  // The sky: top colour straight up, horizon colour at the horizon, ground colour below it.
  Color skyTopColor{0.27f, 0.47f, 0.78f, 1.0f};
  Color skyHorizonColor{0.72f, 0.82f, 0.92f, 1.0f};
  Color skyGroundColor{0.37f, 0.35f, 0.32f, 1.0f};

  // The directional light that lights the scene; when empty, the first enabled directional light.
  Ref<Light> sun;

  // The settings of the running engine, created on first use.
  static RenderSettings& current();
};

}  // namespace eng

#pragma once
// The shared object models the aircraft load by name: "ShadowQuad" (the blob shadow's flat quad, 10 by
// 10 world units, whose material has a "_BaseMap"), "VXAircraft_Smoke" (the smoke column of a wreck)
// and "VXAircraft_Explosion" (the fireball and sparks of the impact).

#include <memory>

#include "engine/scene/GameObject.h"

namespace eng {
class Engine;
}

namespace content {

class AircraftEffects {
 public:
  static std::unique_ptr<eng::GameObject> buildShadowQuad();
  static std::unique_ptr<eng::GameObject> buildSmoke();
  static std::unique_ptr<eng::GameObject> buildExplosion();

  static void registerPrefabs(eng::Engine& engine);
};

}  // namespace content

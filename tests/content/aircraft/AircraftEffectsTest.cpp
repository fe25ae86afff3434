/*
 * Builds the shadow quad and the crash effects directly and inspects their components, then checks
 * that registration makes them available by name. The first two tests need no engine, whereas
 * loading by name goes through the engine's resources.
 */
#include "content/aircraft/AircraftEffects.h"

#include <gtest/gtest.h>

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Engine.h"

namespace {

TEST(AircraftEffectsTest, TheShadowQuadIsAFlatTenUnitSquareWithABaseMap) {
  auto quad = content::AircraftEffects::buildShadowQuad();
  auto* renderer = quad->getComponent<eng::MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  ASSERT_NE(renderer->sharedMaterial(), nullptr);
  EXPECT_TRUE(renderer->sharedMaterial()->hasProperty("_BaseMap"));
  EXPECT_TRUE(renderer->sharedMaterial()->isTransparent());
  const eng::Mesh& mesh = *quad->getComponent<eng::MeshFilter>()->sharedMesh();
  EXPECT_EQ(mesh.bounds().size(), eng::Vector3(10, 0, 10));
  for (const auto& n : mesh.normals()) EXPECT_EQ(n, eng::Vector3::up());
}

TEST(AircraftEffectsTest, TheCrashEffectsRunOutOnTheirOwn) {
  auto smoke = content::AircraftEffects::buildSmoke();
  auto explosion = content::AircraftEffects::buildExplosion();
  for (eng::GameObject* effect : {smoke.get(), explosion.get()}) {
    SCOPED_TRACE(effect->name());
    const auto systems = effect->getComponentsInChildren<eng::ParticleSystem>(true);
    // Without this an effect that has no particle systems would pass, as the loop below would
    // check nothing.
    ASSERT_FALSE(systems.empty());
    for (const auto* ps : systems) {
      EXPECT_FALSE(ps->main.loop);
      // In world space, particles already emitted stay where they are when the effect's object
      // moves.
      EXPECT_EQ(ps->main.simulationSpace, eng::ParticleSystemSimulationSpace::World);
    }
  }
  // A burst emits its particles at once instead of spreading them over time as a rate does.
  EXPECT_FALSE(explosion->getComponent<eng::ParticleSystem>()->emission.bursts.empty());
}

TEST(AircraftEffectsTest, ThePrefabsAreRegisteredUnderTheNamesTheAircraftLoads) {
  eng::Engine engine;
  content::AircraftEffects::registerPrefabs(engine);
  for (const char* name : {"ShadowQuad", "VXAircraft_Smoke", "VXAircraft_Explosion"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(engine.resources().hasPrefab(name));
    EXPECT_NE(eng::instantiate(name), nullptr);
  }
}

}  // namespace

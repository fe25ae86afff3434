/*
 * Builds three small object models in code and registers them under the names by which they are
 * loaded: a dark quad for the shadow, a smoke column and an explosion. The two particle effects
 * share one helper for their common setup and differ in emission, shape and motion. The explosion
 * is two systems, with the sparks as a child object of the fire.
 */
#include "content/aircraft/AircraftEffects.h"

#include "content/aircraft/AircraftGeometry.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/scene/Engine.h"

namespace content {

namespace {

eng::ParticleSystem& particles(eng::GameObject& go) {
  auto& ps = go.addComponent<eng::ParticleSystem>();
  go.addComponent<eng::ParticleSystemRenderer>();
  // In world space, particles already emitted stay where they are when the emitting object moves.
  ps.main.simulationSpace = eng::ParticleSystemSimulationSpace::World;
  // Turns off the automatic choice of a new random seed.
  ps.useAutoRandomSeed = false;
  return ps;
}

}  // namespace

std::unique_ptr<eng::GameObject> AircraftEffects::buildShadowQuad() {
  auto root = std::make_unique<eng::GameObject>("ShadowQuad");
  auto mesh = std::make_shared<eng::Mesh>(AircraftGeometry::shadowQuadMesh(), "ShadowQuad");
  root->addComponent<eng::MeshFilter>().setSharedMesh(mesh);
  auto material = std::make_shared<eng::Material>("Transparent/Diffuse");
  material->setName("ShadowQuad");
  material->setColor(eng::Color(0, 0, 0, 0.6f));
  // The texture slot is set empty here, to be filled with a picture later; the colour gives black
  // at 60 percent opacity.
  material->setTexture("_BaseMap", nullptr);
  auto& renderer = root->addComponent<eng::MeshRenderer>();
  renderer.setSharedMaterial(material);
  // The quad stands in for a shadow and must not cast one itself.
  renderer.castShadows = false;
  return root;
}

// A grey column rising from the wreck for about half a minute.
std::unique_ptr<eng::GameObject> AircraftEffects::buildSmoke() {
  auto root = std::make_unique<eng::GameObject>("VXAircraft_Smoke");
  eng::ParticleSystem& ps = particles(*root);
  ps.main.duration = 30;
  ps.main.loop = false;
  ps.main.startLifetime = eng::MinMaxCurve(4.0f, 7.0f);
  ps.main.startSpeed = eng::MinMaxCurve(1.0f, 2.5f);
  ps.main.startSize = eng::MinMaxCurve(1.5f, 3.0f);
  ps.main.startColor = eng::MinMaxGradient(eng::Color(0.2f, 0.2f, 0.2f, 0.7f), eng::Color(0.45f, 0.45f, 0.45f, 0.5f));
  // Negative gravity makes the smoke drift upward in addition to its start speed.
  ps.main.gravityModifier = -0.05f;
  ps.main.maxParticles = 400;
  // Twelve a second with lives of at most 7 seconds keeps about 84 particles alive, well below the
  // cap of 400. The last ones outlive the 30 seconds of emission by up to 7 seconds.
  ps.emission.rateOverTime = 12.0f;
  ps.shape.shapeType = eng::ParticleSystemShapeType::Cone;
  ps.shape.angle = 12;
  ps.shape.radius = 0.5f;
  ps.shape.rotation = eng::Vector3(-90, 0, 0);  // up
  ps.sizeOverLifetime.enabled = true;
  // The curve multiplies the start size over a particle's life, so a puff that starts with size 2
  // grows from 1 to 5.
  ps.sizeOverLifetime.size = eng::MinMaxCurve(1.0f, eng::AnimationCurve::linear(0, 0.5f, 1, 2.5f));
  return root;
}

// One burst of fire and a shower of sparks, then nothing.
std::unique_ptr<eng::GameObject> AircraftEffects::buildExplosion() {
  auto root = std::make_unique<eng::GameObject>("VXAircraft_Explosion");
  eng::ParticleSystem& fire = particles(*root);
  fire.main.duration = 1;
  fire.main.loop = false;
  fire.main.startLifetime = eng::MinMaxCurve(0.4f, 1.0f);
  fire.main.startSpeed = eng::MinMaxCurve(2.0f, 8.0f);
  fire.main.startSize = eng::MinMaxCurve(1.0f, 3.0f);
  fire.main.startColor = eng::MinMaxGradient(eng::Color(1.0f, 0.85f, 0.3f, 1), eng::Color(1.0f, 0.35f, 0.05f, 1));
  fire.main.maxParticles = 200;
  // With the continuous rate at 0, the burst of 60 at time 0 is the sole source of fire particles.
  fire.emission.rateOverTime = 0.0f;
  fire.emission.bursts.push_back({0.0f, eng::MinMaxCurve(60.0f), 1, 0.01f, 1.0f});
  fire.shape.shapeType = eng::ParticleSystemShapeType::Sphere;
  fire.shape.radius = 0.6f;
  auto fireLook = std::make_shared<eng::Material>("Particles/Additive");
  fireLook->setName("VXAircraft_Explosion");
  // The helper returns the particle system alone, so its renderer is fetched from the object.
  root->getComponent<eng::ParticleSystemRenderer>()->setSharedMaterial(fireLook);

  // A separate child is needed because the sparks have their own speed, size, gravity and shape,
  // and one system holds a single set of these.
  eng::GameObject& sparks = root->addChild("Sparks");
  eng::ParticleSystem& s = particles(sparks);
  s.main.duration = 1;
  s.main.loop = false;
  s.main.startLifetime = eng::MinMaxCurve(0.5f, 1.5f);
  s.main.startSpeed = eng::MinMaxCurve(8.0f, 18.0f);
  s.main.startSize = eng::MinMaxCurve(0.05f, 0.15f);
  s.main.startColor = eng::MinMaxGradient(eng::Color(1.0f, 0.9f, 0.6f, 1));
  // Full gravity bends the sparks' paths into falling arcs, while the fire is left without this
  // setting.
  s.main.gravityModifier = 1.0f;
  s.main.maxParticles = 150;
  s.emission.rateOverTime = 0.0f;
  s.emission.bursts.push_back({0.0f, eng::MinMaxCurve(80.0f), 1, 0.01f, 1.0f});
  s.shape.shapeType = eng::ParticleSystemShapeType::Hemisphere;
  s.shape.radius = 0.3f;
  s.shape.rotation = eng::Vector3(-90, 0, 0);
  return root;
}

void AircraftEffects::registerPrefabs(eng::Engine& engine) {
  eng::Resources& resources = engine.resources();
  resources.addPrefab("ShadowQuad", &buildShadowQuad);
  resources.addPrefab("VXAircraft_Smoke", &buildSmoke);
  resources.addPrefab("VXAircraft_Explosion", &buildExplosion);
}

}  // namespace content

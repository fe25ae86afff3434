// Fixed-step cost of one aircraft-like body (a compound of 6 colliders on 3 wheels) over a
// 1025 × 1025 heightfield with 200 static boxes. One iteration is one engine frame of exactly one
// fixed step, so the reported time is per fixed step.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Engine.h"

namespace {

// 1025 samples a side make 1024 cells, so samples lie 2000 / 1024, about 1.95 units, apart.
constexpr int kResolution = 1025;
constexpr float kTerrainSize = 2000;
constexpr float kTerrainHeight = 60;

// Takes world coordinates, while the field starts at its own corner. The half-size shift and the
// -10 undo the terrain object's position in buildWorld, so the three numbers must change together.
float terrainHeight(const eng::Heightfield& field, float x, float z) {
  return field.interpolatedHeight(x + kTerrainSize / 2, z + kTerrainSize / 2) - 10;
}

std::shared_ptr<eng::Heightfield> rollingHills() {
  auto field = std::make_shared<eng::Heightfield>();
  field->resolution = kResolution;
  field->size = {kTerrainSize, kTerrainHeight, kTerrainSize};
  field->heights.resize(static_cast<std::size_t>(kResolution) * kResolution);
  // Heights are stored row by row: z picks the row and x the place in it. At 0.01 per sample the
  // field spans about 10 units of noise each way. The strip written afterwards covers 80 rows of
  // 20 samples, about 156 by 39 units, so it must come after the noise.
  for (int z = 0; z < kResolution; ++z)
    for (int x = 0; x < kResolution; ++x)
      field->heights[static_cast<std::size_t>(z) * kResolution + static_cast<std::size_t>(x)] =
          eng::math::perlinNoise(static_cast<float>(x) * 0.01f, static_cast<float>(z) * 0.01f);
  // A flat strip for the runway around the origin.
  for (int z = kResolution / 2 - 40; z < kResolution / 2 + 40; ++z)
    for (int x = kResolution / 2 - 10; x < kResolution / 2 + 10; ++x)
      field->heights[static_cast<std::size_t>(z) * kResolution + static_cast<std::size_t>(x)] = 0.5f;
  return field;
}

// Plain pointers to components of the scene objects that buildWorld creates. They own nothing, so
// the engine is constructed first and has to outlive their use.
struct World {
  eng::Rigidbody* aircraft = nullptr;
  std::vector<eng::WheelCollider*> wheels;
};

World buildWorld(float aircraftHeightAboveGround) {
  World w;
  auto field = rollingHills();
  eng::GameObject& terrain = eng::GameObject::create("Terrain");
  terrain.transform().setPosition({-kTerrainSize / 2, -10, -kTerrainSize / 2});
  terrain.addComponent<eng::TerrainCollider>().setTerrainData(field);

  // The fixed seed gives each run the same buildings. The order of the draws is part of that: x,
  // z, then the two side lengths, which the braces evaluate left to right.
  eng::Random random(7);
  for (int i = 0; i < 200; ++i) {
    const float x = random.range(-900.0f, 900.0f), z = random.range(-900.0f, 900.0f);
    // Keeps buildings off the middle of the runway. A skipped position is not drawn again, so each
    // one lowers the number of boxes below 200, and it uses up no draws for side lengths.
    if (std::abs(x) < 30 && std::abs(z) < 60) continue;
    eng::GameObject& box = eng::GameObject::create("Building");
    // Half of the box's height of 4, which puts its base at the ground height under its centre.
    box.transform().setPosition({x, terrainHeight(*field, x, z) + 2, z});
    box.addComponent<eng::BoxCollider>().setSize({random.range(2.0f, 10.0f), 4, random.range(2.0f, 10.0f)});
  }

  const float ground = terrainHeight(*field, 0, 0);
  eng::GameObject& plane = eng::GameObject::create("Aircraft");
  // A wheel reaches 0.35 (mount) + 0.3 (suspension) + 0.25 (radius) = 0.9 below the origin at full
  // travel. Starting at 0.85 leaves the springs 0.05 short of that, so height 0 means standing on
  // the wheels. Changing a mount, radius or travel calls for a new offset here.
  plane.transform().setPosition({0, ground + 0.85f + aircraftHeightAboveGround, 0});
  struct Part {
    const char* name;
    eng::Vector3 at, size;
  };
  const Part parts[] = {
      {"Fuselage", {0, 0, 0}, {0.6f, 0.6f, 4}},         {"WingLeft", {-2, 0.2f, 0.3f}, {3.4f, 0.08f, 1}},
      {"WingRight", {2, 0.2f, 0.3f}, {3.4f, 0.08f, 1}}, {"Stabiliser", {0, 0.1f, -1.8f}, {1.6f, 0.05f, 0.5f}},
      {"Fin", {0, 0.5f, -1.8f}, {0.05f, 0.8f, 0.5f}},   {"Engine", {0, 0, 2.2f}, {0.5f, 0.5f, 0.4f}}};
  for (const Part& p : parts) {
    eng::GameObject& child = plane.addChild(p.name);
    child.transform().setLocalPosition(p.at);
    child.addComponent<eng::BoxCollider>().setSize(p.size);
  }
  // One wheel ahead of the origin and two slightly behind it, so the origin lies inside the
  // triangle they stand on.
  const eng::Vector3 mounts[] = {{0, -0.35f, 1.6f}, {-0.8f, -0.35f, -0.2f}, {0.8f, -0.35f, -0.2f}};
  for (const eng::Vector3& m : mounts) {
    eng::GameObject& leg = plane.addChild("Wheel");
    leg.transform().setLocalPosition(m);
    auto& wheel = leg.addComponent<eng::WheelCollider>();
    wheel.radius = 0.25f;
    wheel.suspensionDistance = 0.3f;
    w.wheels.push_back(&wheel);
  }
  w.aircraft = &plane.addComponent<eng::Rigidbody>();
  w.aircraft->setMass(700);
  return w;
}

// Rolls along the runway under motor torque, put back at its start every 5 s.
void BM_AircraftTaxiing(benchmark::State& state) {
  eng::log::setStderrEnabled(false);
  eng::Engine engine;
  World world = buildWorld(0);
  engine.runFrames(100, 0.02);  // settle on the wheels
  // Read after the 2 s of settling, so each return puts the aircraft at its resting height instead
  // of dropping it again.
  const eng::Vector3 start = world.aircraft->position();
  for (eng::WheelCollider* w : world.wheels) w->motorTorque = 50;
  int steps = 0;
  for (auto _ : state) {
    engine.frame(0.02);
    // 250 steps of 0.02 s make the 5 s. The counter is raised before the test, so the first return
    // comes at the end of step 250.
    if (++steps % 250 == 0) {
      world.aircraft->setPosition(start);
      world.aircraft->setVelocity({});
    }
  }
}
BENCHMARK(BM_AircraftTaxiing)->Unit(benchmark::kMicrosecond);

// Standing on its wheels.
void BM_AircraftAtRest(benchmark::State& state) {
  eng::log::setStderrEnabled(false);
  eng::Engine engine;
  World world = buildWorld(0);
  engine.runFrames(100, 0.02);
  for (auto _ : state) engine.frame(0.02);
}
BENCHMARK(BM_AircraftAtRest)->Unit(benchmark::kMicrosecond);

// In the air with nothing to touch: without gravity the aircraft starts 40 units above its
// standing height and moves 30 * 0.02 = 0.6 units per step. One frame is run before the timing
// starts.
void BM_AircraftFlying(benchmark::State& state) {
  eng::log::setStderrEnabled(false);
  eng::Engine engine;
  World world = buildWorld(40);
  world.aircraft->setUseGravity(false);
  world.aircraft->setVelocity({0, 0, 30});
  engine.frame(0.02);
  for (auto _ : state) engine.frame(0.02);
}
BENCHMARK(BM_AircraftFlying)->Unit(benchmark::kMicrosecond);

// Skimming the runway at 40 units per second a few units up with continuous detection on, as an
// aircraft does on every approach: the swept bounds reach the terrain, so the parts are swept each
// step. Put back every 2 s.
void BM_AircraftSkimmingContinuous(benchmark::State& state) {
  eng::log::setStderrEnabled(false);
  eng::Engine engine;
  World world = buildWorld(1.5f);
  world.aircraft->setUseGravity(false);
  world.aircraft->setCollisionDetectionMode(eng::CollisionDetectionMode::Continuous);
  const eng::Vector3 start = world.aircraft->position() + eng::Vector3(0, 0, -50);
  int steps = 0;
  for (auto _ : state) {
    // The counter is tested before it is raised, so the first iteration also begins from the start
    // pose. Over 100 steps the aircraft covers 80 units, from 50 behind the origin to about 30
    // past it.
    if (steps++ % 100 == 0) {
      world.aircraft->setPosition(start);
      world.aircraft->setRotation(eng::Quaternion::identity());
      world.aircraft->setAngularVelocity({});
    }
    // Set again before each step so that contacts cannot slow the aircraft for the steps that
    // follow. Sinking at 0.5 for 2 s takes 1 unit off the initial 1.5.
    world.aircraft->setVelocity({0, -0.5f, 40});
    engine.frame(0.02);
  }
}
BENCHMARK(BM_AircraftSkimmingContinuous)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

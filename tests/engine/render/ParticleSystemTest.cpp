/*
 * Runs particle systems frame by frame and checks how many particles live, where they are and
 * which state the system reports. The fixture's system() adds a component to the emitter, silences
 * it, gives it a fixed seed, a long life and a high cap, and starts it unless told not to. Tests
 * then set the modules, step the engine and read the particles. Because of the long life, the
 * count equals the number emitted unless a test shortens lives, lowers the cap or clears.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/scene/Engine.h"

using eng::GameObject;
using eng::ParticleSystem;
using eng::Vector3;

namespace {

// Added to a live object, a system plays at once (play on awake); tests stop it before setting it up.
ParticleSystem& quiet(GameObject& go) {
  ParticleSystem& ps = go.addComponent<ParticleSystem>();
  ps.stop(true, eng::ParticleSystemStopBehavior::StopEmittingAndClear);
  ps.main.playOnAwake = false;
  return ps;
}

class ParticleSystemTest : public ::testing::Test {
 protected:
  // Pass false when settings such as the loop flag or the start delay have to be in place before
  // play() runs.
  ParticleSystem& system(bool play = true) {
    ParticleSystem& ps = quiet(emitter);
    ps.useAutoRandomSeed = false;
    ps.randomSeed = 42;
    // 100 s outlasts the few seconds a test runs, so no particle dies unless a test sets a shorter
    // life.
    ps.main.startLifetime = 100.0f;
    ps.main.playOnAwake = false;
    ps.main.maxParticles = 100000;
    if (play) ps.play();
    return ps;
  }
  void step(double seconds, int frames) {
    for (int i = 0; i < frames; ++i) engine.frame(seconds / frames);
  }

  eng::Engine engine;
  GameObject& emitter = GameObject::create("Emitter");
};

struct RateCase {
  float rate;
  double seconds;
  int frames;
  int expected;
};

class EmissionRateTest : public ParticleSystemTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(EmissionRateTest, EmitsRateTimesTime) {
  ParticleSystem& ps = system();
  ps.emission.rateOverTime = GetParam().rate;
  step(GetParam().seconds, GetParam().frames);
  EXPECT_EQ(ps.particleCount(), GetParam().expected);
}

// Ten frames or sixty must give the same 10 particles, so fractions of a particle have to carry
// over from frame to frame. At 3 a second for 0.5 s the sum is 1.5, and only the whole one is
// emitted.
INSTANTIATE_TEST_SUITE_P(Rates, EmissionRateTest,
                         ::testing::Values(RateCase{10, 1.0, 10, 10}, RateCase{10, 1.0, 60, 10},
                                           RateCase{25, 2.0, 30, 50}, RateCase{0, 1.0, 10, 0},
                                           RateCase{3, 0.5, 50, 1}));

TEST_F(ParticleSystemTest, EmitsOverDistanceTravelled) {
  ParticleSystem& ps = system();
  ps.emission.rateOverTime = 0;
  ps.emission.rateOverDistance = 2;
  ps.main.simulationSpace = eng::ParticleSystemSimulationSpace::World;
  step(0.1, 2);
  EXPECT_EQ(ps.particleCount(), 0) << "standing still";
  for (int i = 1; i <= 5; ++i) {
    // Each round moves the emitter by one unit, which is worth 2 particles: 10 after five rounds.
    emitter.transform().setPosition({static_cast<float>(i), 0, 0});
    step(0.1, 1);
  }
  EXPECT_EQ(ps.particleCount(), 10);
  // Along the way, not in a heap at the emitter.
  float minX = 1e9f, maxX = -1e9f;
  for (const auto& p : ps.particles()) {
    minX = std::min(minX, p.position.x);
    maxX = std::max(maxX, p.position.x);
  }
  // The first step goes from 0 to 1 and its particles are spread along it, so the lowest x lies
  // below 1.
  EXPECT_LT(minX, 1.0f);
  EXPECT_GT(maxX, 4.0f);
}

TEST_F(ParticleSystemTest, BurstsFireAtTheirTimesAndRepeatPerCycle) {
  ParticleSystem& ps = system();
  ps.emission.rateOverTime = 0;
  ps.main.duration = 2.0f;
  // Seven particles at 0.5 s, three times, 0.2 s apart: 0.5, 0.7 and 0.9 s add up to 21. The 2 s
  // duration then loops, and the burst at 2.5 s makes 28.
  ps.emission.bursts = {ParticleSystem::Burst{0.5f, 7.0f, 3, 0.2f, 1.0f}};
  struct Check {
    double until;
    int expected;
  };
  double now = 0;
  // The times checked lie between two firings, so a small rounding error in the summed frame times
  // cannot move a burst across a check.
  for (const Check& c : {Check{0.4, 0}, Check{0.6, 7}, Check{0.8, 14}, Check{1.5, 21}, Check{2.6, 28}}) {
    // Keeps frames near 0.05 s. Adding 0.5 rounds to the nearest count, as a quotient just under 4
    // would otherwise be cut to 3.
    step(c.until - now, static_cast<int>((c.until - now) / 0.05 + 0.5));
    now = c.until;
    EXPECT_EQ(ps.particleCount(), c.expected) << "at " << c.until << " s";
  }
}

TEST_F(ParticleSystemTest, NonLoopingSystemStopsEmittingAfterItsDuration) {
  ParticleSystem& ps = system(false);
  ps.main.loop = false;
  ps.main.duration = 1.0f;
  ps.main.startLifetime = 0.5f;
  ps.emission.rateOverTime = 10;
  ps.play();
  // Emission ended at 1 s, but particles born in the last half second before that are partly still
  // alive at 1.2 s. One more second outlasts them, and the system then counts as stopped with no
  // call to stop().
  step(1.2, 12);
  EXPECT_FALSE(ps.isEmitting());
  EXPECT_TRUE(ps.isPlaying()) << "particles still alive";
  step(1.0, 10);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_TRUE(ps.isStopped());
}

TEST_F(ParticleSystemTest, ParticlesDieAfterTheirLifetimeAndRespectTheCap) {
  ParticleSystem& ps = system();
  ps.main.startLifetime = 0.5f;
  ps.emission.rateOverTime = 100;
  step(2.0, 40);
  // Births and deaths balance at 100 a second * 0.5 s = 50; the 2 allow for particles on a frame's
  // edge.
  EXPECT_NEAR(ps.particleCount(), 50, 2);
  ps.main.maxParticles = 20;
  // Empties the system first, as about 50 particles are alive and the new cap is 20.
  ps.clear();
  step(1.0, 10);
  EXPECT_EQ(ps.particleCount(), 20);
}

TEST_F(ParticleSystemTest, StopPauseClearAndEmit) {
  ParticleSystem& ps = system();
  ps.emission.rateOverTime = 10;
  step(1.0, 10);
  ps.stop();
  step(1.0, 10);
  EXPECT_EQ(ps.particleCount(), 10) << "stop keeps the living particles";
  EXPECT_FALSE(ps.isEmitting());
  ps.stop(true, eng::ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_TRUE(ps.isStopped());

  // emit() works on a stopped system and does not start its regular emission.
  ps.emit(5);
  EXPECT_EQ(ps.particleCount(), 5);
  EXPECT_FALSE(ps.isEmitting());
  ps.play();
  step(0.5, 5);
  // The 5 emitted by hand plus 0.5 s at 10 a second.
  EXPECT_EQ(ps.particleCount(), 10);
  ps.pause();
  const Vector3 before = ps.particles().front().position;
  step(1.0, 10);
  EXPECT_EQ(ps.particleCount(), 10);
  EXPECT_EQ(ps.particles().front().position, before);
  // Resumes with the 10 particles frozen by the pause and adds 5, so this is no restart.
  ps.play();
  step(0.5, 5);
  EXPECT_EQ(ps.particleCount(), 15);
}

TEST_F(ParticleSystemTest, StartDelayHoldsTheFirstEmission) {
  ParticleSystem& ps = system(false);
  ps.main.startDelay = 0.5f;
  ps.emission.rateOverTime = 10;
  ps.play();
  step(0.5, 5);
  EXPECT_EQ(ps.particleCount(), 0);
  // The delay used up the first 0.5 s, so only this second counts, at 10 a second.
  step(1.0, 10);
  EXPECT_EQ(ps.particleCount(), 10);
}

TEST_F(ParticleSystemTest, SameSeedSameParticles) {
  auto run = [this](std::uint32_t seed) {
    // A new object for each run, so that only the seed differs. The positions are copied out,
    // because the earlier systems go on moving during the later runs.
    GameObject& go = GameObject::create("Seeded");
    auto& ps = quiet(go);
    ps.useAutoRandomSeed = false;
    ps.randomSeed = seed;
    ps.shape.shapeType = eng::ParticleSystemShapeType::Sphere;
    ps.main.startSpeed = eng::MinMaxCurve(1.0f, 5.0f);
    ps.play();
    step(0.5, 5);
    std::vector<Vector3> out;
    for (const auto& p : ps.particles()) out.push_back(p.position);
    return out;
  };
  const auto a = run(7), b = run(7), c = run(8);
  // The size comes first, since two empty lists would also be equal.
  ASSERT_EQ(a.size(), 5u);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

TEST_F(ParticleSystemTest, WorldParticlesStayBehindLocalOnesFollow) {
  // Positions are stored in the system's simulation space; this brings both kinds into world
  // space, where they can be compared.
  auto world = [&](ParticleSystem& ps, std::size_t i) {
    return ps.simulationToWorld().multiplyPoint3x4(ps.particles()[i].position);
  };
  ParticleSystem& local = system();
  local.main.startSpeed = 0.0f;
  local.shape.enabled = false;
  local.emission.rateOverTime = 0;
  GameObject& other = GameObject::create("WorldEmitter");
  auto& inWorld = quiet(other);
  inWorld.main.startSpeed = 0.0f;
  inWorld.main.simulationSpace = eng::ParticleSystemSimulationSpace::World;
  inWorld.shape.enabled = false;
  // Both particles are born at the origin before the move, with no speed and no shape, so only the
  // simulation space can set them apart.
  local.emit(1);
  inWorld.emit(1);
  emitter.transform().setPosition({0, 0, 5});
  other.transform().setPosition({0, 0, 5});
  step(0.1, 1);
  EXPECT_EQ(world(local, 0), Vector3(0, 0, 5));
  EXPECT_EQ(world(inWorld, 0), Vector3(0, 0, 0));
}

TEST_F(ParticleSystemTest, GravityForcesAndLifetimeModules) {
  ParticleSystem& ps = system();
  ps.main.startSpeed = 0.0f;
  ps.shape.enabled = false;
  ps.emission.rateOverTime = 0;
  ps.main.gravityModifier = 1.0f;
  ps.main.startLifetime = 2.0f;
  ps.main.startSize = 2.0f;
  ps.forceOverLifetime.enabled = true;
  ps.forceOverLifetime.x = 3.0f;
  ps.sizeOverLifetime.enabled = true;
  ps.sizeOverLifetime.size = eng::MinMaxCurve(1.0f, eng::AnimationCurve::linear(0, 1, 1, 0));
  ps.colorOverLifetime.enabled = true;
  ps.colorOverLifetime.color = eng::Gradient::between(eng::Color::white(), eng::Color(1, 1, 1, 0));
  ps.emit(1);
  // One second of gravity gives -9.81 in y and the force gives 3 in x. The particle is then 1 s
  // into its 2 s life: the size is 2 * 0.5 = 1 and the alpha 0.5.
  step(1.0, 50);
  const auto& p = ps.particles().front();
  EXPECT_NEAR(p.velocity.y, -9.81f, 1e-3f);
  EXPECT_NEAR(p.velocity.x, 3.0f, 1e-3f);
  EXPECT_NEAR(p.normalizedAge(), 0.5f, 1e-3f);
  EXPECT_NEAR(ps.currentSize(p).x, 1.0f, 1e-3f);
  EXPECT_NEAR(ps.currentColor(p).a, 0.5f, 1e-3f);
}

TEST_F(ParticleSystemTest, WakesWithARendererAndPlaysOnAwake) {
  GameObject& go = GameObject::create("Exhaust");
  auto& ps = go.addComponent<ParticleSystem>();
  // Adding the particle system alone also brings a renderer with a material already assigned.
  EXPECT_NE(go.getComponent<eng::ParticleSystemRenderer>(), nullptr);
  EXPECT_EQ(go.getComponent<eng::ParticleSystemRenderer>()->sharedMaterial()->shaderName(), "Particles/Alpha");
  EXPECT_TRUE(ps.isPlaying());
}

}  // namespace

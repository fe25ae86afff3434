// Fixed-step cost of one aircraft under the flight model: the AirplaneController step (engine,
// aerodynamics, surfaces, gear, wheels, centre-of-mass shift), the stick input of the frame and the
// physics step, for the test aircraft of the flight tests on a runway. One iteration is one engine
// frame of exactly one fixed step, so the reported time is per fixed step.

#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "game/shell/VX_STATICS.h"
#include "tests/game/flight/TestAircraft.h"

namespace {

constexpr double kStep = 0.02;

void prepareStatics() {
  eng::log::setStderrEnabled(false);
  VX_STATICS::resetToDefaults();
  VX_STATICS::CALIBRATION_PITCH = VX_STATICS::CALIBRATION_ROLL = VX_STATICS::CALIBRATION_YAW = 1;
  VX_STATICS::JOYSTICK_MODE_SELECTED = JOYSTICK_MODE::MODE_2;
}

// Standing on its wheels at idle with the brake on: three wheel casts and the ground rule every step.
void BM_FlightStepStanding(benchmark::State& state) {
  prepareStatics();
  eng::Engine engine;
  balsa::test::buildRunway();
  balsa::test::TestAircraft a = balsa::test::buildTestAircraft({0, balsa::test::kRestHeight, 0});
  a.sticks->left = {0, -1};
  engine.runFrames(100, kStep);
  for (auto _ : state) engine.frame(kStep);
}
BENCHMARK(BM_FlightStepStanding)->Unit(benchmark::kMicrosecond);

// Flying high above the runway with the sticks moving, in the default wind; put back every 10 s.
void BM_FlightStepFlying(benchmark::State& state) {
  prepareStatics();
  eng::Engine engine;
  balsa::test::buildRunway();
  const eng::Vector3 start{0, 300, 0};
  balsa::test::TestAircraft a = balsa::test::buildTestAircraft(start);
  a.body->setVelocity({0, 0, 28});
  a.sticks->left = {0.1f, 0.6f};
  engine.runFrames(30, kStep);
  int steps = 0;
  for (auto _ : state) {
    a.sticks->right = {(steps % 100) < 50 ? -0.3f : 0.3f, 0.05f};
    engine.frame(kStep);
    if (++steps % 500 == 0) {
      a.body->setPosition(start);
      a.body->setRotation(eng::Quaternion::identity());
      a.body->setVelocity({0, 0, 28});
      a.body->setAngularVelocity({});
    }
  }
}
BENCHMARK(BM_FlightStepFlying)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// The whole game headless, as `balsa --headless --fixed-frame-rate 60 --scene SCENE_MAP_1` plays it:
// the map, its HUD canvases, the on-screen sticks and an aircraft in flight (see GameSession.h), with
// the null renderer and audio. Reports:
//   BM_GameFlight      the cost of one 60 Hz frame of the established flight: frames per second of
//                      wall time (fps) and how many times faster than real time the game runs (x_real)
//   BM_GameFirstFrame  the wall time of the map's first frame after its load completed (the frame
//                      that starts every behaviour of the scene), and of the frame that completed it
//
//   build/bench/bench_game [--benchmark_repetitions=5]

#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/GameSession.h"
#include "game/aircraft/VXAeromodeloInterface.h"

namespace {

void flyToTheMeasuredStretch(bench::GameSession& game) {
  game.startMap();
  while (!game.mapLoaded()) game.frame();
  const long frames = static_cast<long>(bench::kMeasuredFrom / bench::kFrameSeconds);
  for (long i = 0; i < frames; ++i) game.frame();
}

void BM_GameFlight(benchmark::State& state) {
  bench::GameSession game(1280, 720);
  flyToTheMeasuredStretch(game);
  for (auto _ : state) game.frame();
  state.counters["fps"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["x_real"] = benchmark::Counter(bench::kFrameSeconds, benchmark::Counter::kIsIterationInvariantRate);
  // Shows that the aircraft was flying when the run ended, not lying wrecked on a hill.
  state.counters["speed"] = VXAeromodeloInterface::SPEED;
  state.counters["altitude"] = VXAeromodeloInterface::ALTITUDE;
}
// 50 s of flight per run (the climb-out and the start of the circle), the same stretch every run.
BENCHMARK(BM_GameFlight)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(3000);

void BM_GameFirstFrame(benchmark::State& state) {
  bench::GameSession game(1280, 720);
  game.startMap();
  double loadFrame = 0;
  while (!game.mapLoaded()) {
    const auto start = std::chrono::steady_clock::now();
    game.frame();
    loadFrame = bench::secondsSince(start);
  }
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    game.frame();
    state.SetIterationTime(bench::secondsSince(start));
  }
  state.counters["load_frame_ms"] = loadFrame * 1000;
}
// One first frame per run; the repetitions give the spread.
BENCHMARK(BM_GameFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();

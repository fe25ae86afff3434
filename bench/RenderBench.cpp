// The game in a window with the OpenGL renderer: the map scene SCENE_MAP_1 with its HUD, the two
// on-screen sticks and the aircraft flying its circle (see GameSession.h), one 60 Hz step of game
// time per frame and no frame cap, so the frame rate is what the machine can draw. Needs a display;
// under Xvfb with Mesa's llvmpipe:
//
//   LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x720x24" build/bench/bench_render
//       [--screenshot FILE] [--benchmark_repetitions=5]
//
// Reports per window size:
//   BM_RenderFlight      fps (frames per second of wall time, uncapped), cpu_ms (processor time of
//                        the whole process per frame, the driver's rasterizer threads included),
//                        fragments_per_pixel (fragment shader invocations over every pass of a frame,
//                        render textures included, per screen pixel, from the driver's pipeline
//                        statistics; 0 when the driver has none) and draw_calls
//   BM_RenderFirstFrame  the wall time of the map's first frame after its load completed, presented
//
// --screenshot writes a picture of the 1280x720 flight as a PNG; --fragments prints the fragments
// of one frame per camera pass and for the overlay.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "bench/GameSession.h"
#include "engine/app/Window.h"
#include "engine/app/WindowedLoop.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/backends/gl/GlRenderBackend.h"

namespace {

std::string screenshotFile;
bool printFragments = false;

double processCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A game in a window of its own; null when no window or renderer could start (the reason in `why`).
struct WindowedGame {
  std::unique_ptr<eng::Window> window;
  std::unique_ptr<bench::GameSession> game;
  eng::GlRenderBackend* backend = nullptr;

  static std::unique_ptr<WindowedGame> open(int width, int height, std::string& why) {
    auto w = std::make_unique<WindowedGame>();
    eng::WindowSettings settings;
    settings.width = width;
    settings.height = height;
    w->window = eng::Window::open(settings, &why);
    if (!w->window) {
      why = "no window (" + why + "); run under xvfb-run";
      return nullptr;
    }
    w->game = std::make_unique<bench::GameSession>(width, height);
    auto gl = std::make_unique<eng::GlRenderBackend>();
    if (!gl->ready()) {
      why = "the OpenGL renderer did not start";
      return nullptr;
    }
    w->backend = gl.get();
    eng::RenderSystem::current().setBackend(std::move(gl));
    w->window->syncWithEngine();
    return w;
  }

  ~WindowedGame() {
    // The renderer lets go of its GPU objects while the window's context is still current.
    game.reset();
    window.reset();
  }

  void frame() {
    window->pumpEvents();
    game->frame();
    window->swapBuffers();
  }
};

// Fragment shader invocations of one frame; 0 when the driver cannot count them.
double fragmentsOfOneFrame(WindowedGame& w) {
  if (!epoxy_has_gl_extension("GL_ARB_pipeline_statistics_query")) return 0;
  GLuint query = 0;
  glGenQueries(1, &query);
  w.window->pumpEvents();
  glBeginQuery(GL_FRAGMENT_SHADER_INVOCATIONS_ARB, query);
  w.game->frame();
  glEndQuery(GL_FRAGMENT_SHADER_INVOCATIONS_ARB);
  GLuint64 count = 0;
  glGetQueryObjectui64v(query, GL_QUERY_RESULT, &count);
  glDeleteQueries(1, &query);
  w.window->swapBuffers();
  return static_cast<double>(count);
}

// A window of the benchmark's size with the map loaded; null (the benchmark skipped, with the
// reason) when no window or renderer could start.
std::unique_ptr<WindowedGame> openAtTheMap(benchmark::State& state) {
  std::string why;
  std::unique_ptr<WindowedGame> w =
      WindowedGame::open(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), why);
  if (!w) {
    state.SkipWithError(why.c_str());
    return nullptr;
  }
  w->game->startMap();
  while (!w->game->mapLoaded()) w->frame();
  return w;
}

void BM_RenderFlight(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  std::unique_ptr<WindowedGame> w = openAtTheMap(state);
  if (!w) return;
  const long frames = static_cast<long>(bench::kMeasuredFrom / bench::kFrameSeconds);
  for (long i = 0; i < frames; ++i) w->frame();

  std::vector<double> frameMs;
  const double cpuStart = processCpuSeconds();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    w->frame();
    frameMs.push_back(bench::secondsSince(start) * 1000);
  }
  const double cpu = processCpuSeconds() - cpuStart;

  std::vector<double> fragments;
  for (int i = 0; i < 9; ++i) fragments.push_back(fragmentsOfOneFrame(*w));
  std::sort(fragments.begin(), fragments.end());
  std::sort(frameMs.begin(), frameMs.end());
  const double medianMs = frameMs.empty() ? 0 : frameMs[frameMs.size() / 2];
  state.counters["fps"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["median_ms"] = medianMs;
  state.counters["cpu_ms"] = state.iterations() > 0 ? cpu * 1000 / static_cast<double>(state.iterations()) : 0;
  state.counters["fragments_per_pixel"] = fragments[fragments.size() / 2] / (static_cast<double>(width) * height);
  state.counters["draw_calls"] = w->backend->drawCalls();

  if (printFragments && w->backend->countFragments(true)) {
    w->frame();
    std::fprintf(stderr, "fragments per screen pixel at %dx%d:", width, height);
    for (const eng::GlRenderBackend::FragmentCount& c : w->backend->lastFragmentCounts())
      std::fprintf(stderr, " %s %.3f", c.what.c_str(), static_cast<double>(c.fragments) / (width * height));
    std::fprintf(stderr, "\n");
    w->backend->countFragments(false);
  }

  if (!screenshotFile.empty() && width == 1280) {
    w->window->pumpEvents();
    w->game->frame();
    if (eng::WindowedLoop::writeScreenshot(eng::RenderSystem::current().backend(), screenshotFile))
      std::fprintf(stderr, "screenshot written to %s\n", screenshotFile.c_str());
    w->window->swapBuffers();
    screenshotFile.clear();
  }
}
// 20 s of flight per run (the climb-out and the start of the circle), the same stretch every run.
BENCHMARK(BM_RenderFlight)
    ->Args({640, 480})
    ->Args({1280, 720})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1200);

void BM_RenderFirstFrame(benchmark::State& state) {
  std::unique_ptr<WindowedGame> w = openAtTheMap(state);
  if (!w) return;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    w->frame();
    state.SetIterationTime(bench::secondsSince(start));
  }
}
// One first frame per run; the repetitions give the spread.
BENCHMARK(BM_RenderFirstFrame)
    ->Args({640, 480})
    ->Args({1280, 720})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
  // Our own option first; the rest goes to Google Benchmark.
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) {
      screenshotFile = argv[++i];
      continue;
    }
    if (std::strcmp(argv[i], "--fragments") == 0) {
      printFragments = true;
      continue;
    }
    rest.push_back(argv[i]);
  }
  int count = static_cast<int>(rest.size());
  benchmark::Initialize(&count, rest.data());
  if (benchmark::ReportUnrecognizedArguments(count, rest.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

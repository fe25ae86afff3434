// Frame cost of the OpenGL renderer at 1280×720: a 1025×1025 heightfield terrain under the sky
// gradient, 5,000 instanced grass blades and one aircraft-sized mesh, drawn into a window and
// presented. Needs a display; under Xvfb (Mesa llvmpipe):
//
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bench/bench_render [--screenshot FILE]
//
// Reports the median frame time and frames per second; --screenshot writes the scene as a PNG.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Window.h"
#include "engine/app/WindowedLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/render/backends/gl/GlRenderBackend.h"
#include "engine/scene/Engine.h"

namespace {

using eng::Color;
using eng::Vector3;

// Set by main before the benchmarks run; empty means no picture is wanted.
std::string screenshotFile;

constexpr int kTerrainResolution = 1025;
constexpr float kTerrainSize = 2000.0f;  // metres
constexpr int kGrassBlades = 5000;

// Sums broad hills (one noise cell per 500 m, weight 40) and small bumps (one per 50 m, weight 6).
// With noise from 0 to 1 the sum runs from 0 to 46, and subtracting 23 centres it on zero.
// Terrain, grass, aircraft and camera all take their height from here, so they stay together when
// it changes.
float terrainHeight(float x, float z) {
  return 40.0f * eng::math::perlinNoise(x * 0.002f + 10.0f, z * 0.002f + 10.0f) +
         6.0f * eng::math::perlinNoise(x * 0.02f, z * 0.02f) - 23.0f;
}

// One green whose brightness varies from 0.8 to 1.0 per texel, with a fixed seed so that every run
// draws the same ground.
std::shared_ptr<eng::Texture2D> groundTexture() {
  auto t = std::make_shared<eng::Texture2D>(128, 128);
  eng::Random random(5);
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) {
      const float v = 0.8f + 0.2f * random.value();
      t->setPixel(x, y, Color(0.33f * v, 0.52f * v, 0.22f * v));
    }
  t->filterMode = eng::FilterMode::Trilinear;
  t->apply();
  return t;
}

// Boxes (centre, size) merged into one mesh: a high-wing model aircraft about 2 m across.
std::shared_ptr<eng::Mesh> aircraftMesh() {
  struct Box {
    Vector3 centre, size;
  };
  const Box boxes[] = {{{0, 0, 0}, {0.22f, 0.25f, 1.5f}},         {{0, 0.16f, 0.15f}, {2.0f, 0.04f, 0.3f}},
                       {{0, 0.02f, -0.7f}, {0.6f, 0.02f, 0.18f}}, {{0, 0.14f, -0.7f}, {0.02f, 0.25f, 0.18f}},
                       {{0, 0, 0.78f}, {0.05f, 0.34f, 0.02f}},    {{0, -0.2f, 0.3f}, {0.5f, 0.03f, 0.03f}}};
  eng::MeshData d;
  d.subMeshes.emplace_back();
  const auto unit = eng::Primitives::cube(1.0f);
  for (const Box& b : boxes) {
    // Each box's indices count from 0, so they are shifted by the vertices already in the merged
    // mesh. With a 24-vertex cube, index 0 of the second box becomes 24.
    const auto base = static_cast<std::uint32_t>(d.positions.size());
    for (std::size_t i = 0; i < unit->vertexCount(); ++i) {
      d.positions.push_back(Vector3::scale(unit->vertices()[i], b.size) + b.centre);
      // Normals can be copied unscaled: the boxes are axis-aligned with positive sizes, so
      // stretching them does not turn a face.
      d.normals.push_back(unit->normals()[i]);
      d.uv.push_back(unit->uv()[i]);
    }
    for (std::uint32_t i : unit->triangles(0)) d.subMeshes[0].push_back(base + i);
  }
  return std::make_shared<eng::Mesh>(std::move(d), "Aircraft");
}

// A tapered blade 0.5 m tall, standing on its base.
std::shared_ptr<eng::Mesh> bladeMesh() {
  eng::MeshData d;
  d.positions = {{-0.03f, 0, 0}, {0, 0.5f, 0}, {0.03f, 0, 0}};
  d.normals.assign(3, Vector3(0, 0, -1));
  d.uv = {{0, 0}, {0.5f, 1}, {1, 0}};
  // Dark at the two base corners and light at the tip, in the same order as the positions.
  d.colors = {Color(0.5f, 0.6f, 0.3f), Color(0.85f, 0.95f, 0.5f), Color(0.5f, 0.6f, 0.3f)};
  d.subMeshes = {{0, 1, 2}};
  return std::make_shared<eng::Mesh>(std::move(d), "Blade");
}

// Keeps what the grass needs from frame to frame; everything else lives in the engine as game
// objects. Call build() once before queueGrass(), which otherwise has no material and no matrices
// to read.
struct Scene {
  std::shared_ptr<eng::Mesh> blade = bladeMesh();
  std::shared_ptr<eng::Material> grass;
  std::vector<eng::Matrix4x4> blades;

  void build() {
    eng::RenderSettings& rs = eng::RenderSettings::current();
    rs.fog = true;
    rs.fogMode = eng::FogMode::Linear;
    rs.fogStartDistance = 300;
    rs.fogEndDistance = 1400;
    // Fog in the horizon's colour lets distant terrain fade into the sky instead of ending at a
    // hard edge.
    rs.fogColor = rs.skyHorizonColor;
    rs.ambientLight = Color(0.35f, 0.38f, 0.42f);

    eng::GameObject& sun = eng::GameObject::create("Sun");
    sun.transform().setRotation(eng::Quaternion::euler(45, -30, 0));
    sun.addComponent<eng::Light>().intensity = 0.9f;

    eng::GameObject& terrain = eng::GameObject::create("Terrain");
    // Divides by cells, not samples: index 0 maps to -1000, 512 to 0 and 1024 to +1000.
    const float step = kTerrainSize / (kTerrainResolution - 1);
    terrain.addComponent<eng::MeshFilter>().setSharedMesh(
        eng::Primitives::heightfield(kTerrainResolution, kTerrainSize, kTerrainSize, [step](int ix, int iz) {
          return terrainHeight(-kTerrainSize / 2 + ix * step, -kTerrainSize / 2 + iz * step);
        }));
    auto ground = std::make_shared<eng::Material>("Standard");
    ground->setMainTexture(groundTexture());
    ground->setMainTextureScale({400, 400});
    terrain.addComponent<eng::MeshRenderer>().setSharedMaterial(ground);

    const float groundAtPlane = terrainHeight(0, 0);
    eng::GameObject& plane = eng::GameObject::create("Aircraft");
    plane.transform().setPosition({0, groundAtPlane + 1.6f, 0});
    plane.transform().setRotation(eng::Quaternion::euler(-8, 35, -15));
    plane.transform().setLocalScale({1.5f, 1.5f, 1.5f});
    plane.addComponent<eng::MeshFilter>().setSharedMesh(aircraftMesh());
    auto paint = std::make_shared<eng::Material>("Standard");
    paint->setColor(Color(0.95f, 0.75f, 0.1f));
    plane.addComponent<eng::MeshRenderer>().setSharedMaterial(paint);

    eng::GameObject& cam = eng::GameObject::create("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({-1.5f, groundAtPlane + 2.6f, -6.5f});
    cam.transform().lookAt(plane.transform().position() + Vector3(0, -0.4f, 0));
    auto& camera = cam.addComponent<eng::Camera>();
    // Beyond the fog's end at 1400, so terrain is fully fogged before the far plane cuts it.
    camera.farClipPlane = 2500;
    camera.nearClipPlane = 0.1f;

    grass = std::make_shared<eng::Material>("Standard");
    // A blade is a single triangle turned by a random yaw; drawn one-sided, those facing away from
    // the camera would vanish.
    grass->doubleSided = true;
    eng::Random random(11);
    // Scatters the blades over a 28 by 32 m patch around the aircraft, between 0.35 and 0.7 m tall
    // after scaling.
    for (int i = 0; i < kGrassBlades; ++i) {
      const float x = random.range(-14.0f, 14.0f), z = random.range(-8.0f, 24.0f);
      const float s = random.range(0.7f, 1.4f);
      blades.push_back(eng::Matrix4x4::TRS(
          {x, terrainHeight(x, z), z},
          eng::Quaternion::euler(random.range(-10.0f, 10.0f), random.range(0.0f, 360.0f), 0), {s, s, s}));
    }
  }

  // Submits the blades in batches of 1000, five calls for 5000; the minimum shortens the last
  // batch if the count is not a multiple. The draws are queued for one frame, so this comes before
  // every engine frame.
  void queueGrass() {
    for (int first = 0; first < kGrassBlades; first += 1000)
      eng::Graphics::drawMeshInstanced(blade, 0, grass, blades.data() + first, std::min(1000, kGrassBlades - first));
  }
};

// The window opens first because the renderer needs its GL context. It is also declared before the
// engine, so on an early return it is destroyed after it.
void BM_RenderTerrainGrassAircraft(benchmark::State& state) {
  eng::log::setStderrEnabled(false);
  std::string why;
  eng::WindowSettings settings;
  settings.width = 1280;
  settings.height = 720;
  std::unique_ptr<eng::Window> window = eng::Window::open(settings, &why);
  if (!window) {
    state.SkipWithError(("no window (" + why + "); run under xvfb-run").c_str());
    return;
  }
  auto engine = std::make_unique<eng::Engine>();
  auto gl = std::make_unique<eng::GlRenderBackend>();
  if (!gl->ready()) {
    state.SkipWithError("the OpenGL renderer did not start");
    return;
  }
  // Taken before the move empties gl; valid only until the engine shuts down.
  eng::GlRenderBackend& backend = *gl;
  eng::RenderSystem::current().setBackend(std::move(gl));
  window->syncWithEngine();
  Scene scene;
  scene.build();
  // The first frames upload the geometry and compile the shaders.
  for (int i = 0; i < 3; ++i) {
    scene.queueGrass();
    engine->frame(1.0 / 60.0);
    window->swapBuffers();
  }

  std::vector<double> frameMs;
  // The time covers events, queueing, the frame and the swap, so presenting counts too.
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    window->pumpEvents();
    scene.queueGrass();
    engine->frame(1.0 / 60.0);
    window->swapBuffers();
    frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::vector<double> sorted = frameMs;
  std::sort(sorted.begin(), sorted.end());
  // With an even count this is the upper of the two middle values: index 2 of 4. No samples gives
  // 0, which the fps counter checks before dividing; 16 ms gives 62.5.
  const double median = sorted.empty() ? 0.0 : sorted[sorted.size() / 2];
  state.counters["median_ms"] = median;
  state.counters["fps"] = median > 0 ? 1000.0 / median : 0.0;
  state.counters["draw_calls"] = backend.drawCalls();

  // Google Benchmark runs this function more than once while it sizes the run; one picture is enough.
  if (!screenshotFile.empty()) {
    // The timed frames used up their queued grass, so the picture's frame queues its own.
    scene.queueGrass();
    engine->frame(1.0 / 60.0);
    // Read before the swap, after which OpenGL leaves the back buffer's contents undefined.
    if (eng::WindowedLoop::writeScreenshot(eng::RenderSystem::current().backend(), screenshotFile))
      std::fprintf(stderr, "screenshot written to %s\n", screenshotFile.c_str());
    window->swapBuffers();
    // Cleared even when writing failed, so later runs do not try again.
    screenshotFile.clear();
  }
  // Shut down explicitly while the window is still open, so the renderer can release its GL
  // objects with the context alive.
  engine->shutdown();
  engine.reset();
}
// Judged by wall time, since waiting for the display or driver would not show up as CPU time.
BENCHMARK(BM_RenderTerrainGrassAircraft)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace

int main(int argc, char** argv) {
  // Our own option first; the rest goes to Google Benchmark.
  std::vector<char*> rest;
  // Starts at 0 because Google Benchmark expects the program name first. A final --screenshot with
  // no file after it is passed on, reported as unrecognised, and ends the program with status 1.
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) {
      screenshotFile = argv[++i];
      continue;
    }
    rest.push_back(argv[i]);
  }
  int count = static_cast<int>(rest.size());
  // Removes the flags it knows and lowers count, so what remains for the next check is unknown.
  benchmark::Initialize(&count, rest.data());
  if (benchmark::ReportUnrecognizedArguments(count, rest.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// Cost of the map scenes: generating one map's terrain (heights, collider grid, coloured mesh) from
// its table, and a whole synchronous load of a map with the first two frames of its session (the
// aircraft placed, the detail scene under way). Both stay well under the loading scene's minimum wait
// of 0.3 s.

#include <benchmark/benchmark.h>

#include <optional>

#include "content/Content.h"
#include "content/maps/MapScenes.h"
#include "content/maps/MapTerrain.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/shell/VX_STATICS.h"

namespace {

const char* const kMaps[] = {"SCENE_MAP_1", "SCENE_MAP_2", "SCENE_MAP_3", "SCENE_MAP_4", "SCENE_MAP_TEST"};

eng::EngineConfig config() {
  eng::EngineConfig c;
  c.streamingAssetsDir = eng::Paths::defaults().streamingAssetsDir;
  return c;
}

void BM_MapTerrain(benchmark::State& state) {
  eng::log::setStderrEnabled(false);
  eng::Engine engine(config());
  std::optional<content::MapDescription> map = content::loadMapDescription(kMaps[state.range(0)]);
  if (!map) {
    state.SkipWithError("no map table");
    return;
  }
  for (auto _ : state) {
    const content::MapTerrain terrain(*map);
    benchmark::DoNotOptimize(terrain.heightfield());
    benchmark::DoNotOptimize(terrain.mesh());
  }
  state.SetLabel(kMaps[state.range(0)]);
}
BENCHMARK(BM_MapTerrain)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_MapLoad(benchmark::State& state) {
  eng::log::setStderrEnabled(false);
  VX_STATICS::resetToDefaults();
  eng::Engine engine(config());
  content::registerAll(engine);
  content::registerMapScenes(engine);
  engine.settings().setInt("GAME_VIRGIN", 6969);
  for (auto _ : state) {
    eng::scenes().loadScene(kMaps[state.range(0)]);
    engine.frame(0.02);  // the load
    engine.frame(0.02);  // the session's start: the aircraft is placed, the detail scene begins
  }
  state.SetLabel(kMaps[state.range(0)]);
  VX_STATICS::resetToDefaults();
}
BENCHMARK(BM_MapLoad)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// Cost of one engine frame with many live behaviours that all update.

#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

namespace {

struct Spinner : eng::Behaviour {
  float angle = 0;
  void update() override { angle += eng::Time::deltaTime(); }
  void fixedUpdate() override { angle += 0.5f * eng::Time::deltaTime(); }
};

void BM_FrameWithUpdatingBehaviours(benchmark::State& state) {
  eng::log::setStderrEnabled(false);
  eng::Engine engine;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    eng::GameObject& go = eng::GameObject::create("B");
    go.addComponent<Spinner>();
  }
  engine.frame(0);
  for (auto _ : state) engine.frame(0.02);  // one fixed step per frame
  state.counters["behaviours"] = count;
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithUpdatingBehaviours)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

#include <benchmark/benchmark.h>

#include "platform/headless_platform.h"
#include "sim/main_tick.h"
#include "state/game.h"
#include "state/startup.h"

namespace {

// An open shop with nobody in it: calendar, draws, fires and the idle slots.
void BM_MainTickIdleShop(benchmark::State& state) {
  hibari::HeadlessPlatform platform;
  hibari::Game g(platform);
  hibari::startUp(g);
  g.rng.seed(1);
  hibari::newGame(g);
  for (auto _ : state) {
    hibari::mainTick(g);
    benchmark::DoNotOptimize(g.s.tickCount);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MainTickIdleShop);

}  // namespace

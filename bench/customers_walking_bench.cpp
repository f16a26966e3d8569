#include <benchmark/benchmark.h>

#include "customers/scripts.h"
#include "customers/slots.h"
#include "platform/headless_platform.h"
#include "sim/main_tick.h"
#include "state/game.h"
#include "state/startup.h"

namespace {

// A full shop: every free slot gets its person back before the tick, so all
// thirteen scripts, both cleaners included, run on every tick.
void BM_MainTickAllSlotsWalking(benchmark::State& state) {
  hibari::HeadlessPlatform platform;
  hibari::Game g(platform);
  hibari::startUp(g);
  g.rng.seed(1);
  hibari::newGame(g);
  hibari::GameState& s = g.s;
  s.fame = 100;
  s.funds = 1e12;
  for (int f = 1; f <= 2; ++f) {
    s.floors[f].shelfCount = 16;
    s.floors[f].partTimer = 1;  // sellers are paid at once, no dialog
    s.floors[f].buyPriceFactor = 1;
  }
  hibari::chooseSound(g, false);  // the headless platform would keep every sound
  for (auto _ : state) {
    for (int k = 1; k <= hibari::kSlotCount; ++k)
      if (s.customers[k].active == 0) hibari::startCleaningVisit(s, k);  // at the door, route 1
    hibari::mainTick(g);
    benchmark::DoNotOptimize(s.customers[13].x);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MainTickAllSlotsWalking);

// The scripts of slots 7..13 alone, each slot kept busy.
void BM_CleanerAndFloor2Scripts(benchmark::State& state) {
  hibari::HeadlessPlatform platform;
  hibari::Game g(platform);
  hibari::startUp(g);
  g.rng.seed(1);
  hibari::newGame(g);
  hibari::GameState& s = g.s;
  s.funds = 1e12;
  s.floors[2].shelfCount = 16;
  s.floors[2].partTimer = 1;
  hibari::chooseSound(g, false);  // the headless platform would keep every sound
  for (auto _ : state) {
    for (int k = 7; k <= hibari::kSlotCount; ++k)
      if (s.customers[k].active == 0) hibari::startCleaningVisit(s, k);
    hibari::runCleanerScript(g, 7);
    hibari::runCleanerScript(g, 8);
    for (int k = 9; k <= hibari::kSlotCount; ++k) hibari::runFloor2Script(g, k);
    benchmark::DoNotOptimize(s.customers[13].x);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CleanerAndFloor2Scripts);

}  // namespace

#include <benchmark/benchmark.h>

#include "customers/slots.h"
#include "platform/headless_platform.h"
#include "sim/main_tick.h"
#include "state/game.h"
#include "state/startup.h"

namespace {

using namespace hibari;

// Slot k is back at the door as soon as its visit ends, so every tick runs six
// floor-1 scripts on routes of every length.
void keepWalking(GameState& s, int first, int last) {
  for (int k = first; k <= last; ++k) {
    Customer& c = s.customers[k];
    if (c.active == 1) continue;
    c.active = 1;
    c.x = kSpawnX;
    c.y = kSpawnY;
  }
}

// A busy shop: all shelves, fame at its top, a part-timer at the counter (no
// dialog), sound off (the headless platform would record every coin).
void BM_MainTickFloor1Walking(benchmark::State& state) {
  HeadlessPlatform platform;
  Game g(platform);
  startUp(g);
  g.rng.seed(1);
  newGame(g);
  chooseSound(g, false);
  GameState& s = g.s;
  s.fame = 100;
  s.floors[1].shelfCount = kMaxShelves[1];
  s.floors[1].partTimer = 1;
  platform.clear();
  for (auto _ : state) {
    keepWalking(s, 1, 6);
    mainTick(g);
    benchmark::DoNotOptimize(s.customers[1].x);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MainTickFloor1Walking);

}  // namespace

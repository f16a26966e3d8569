/*
 * Times the save file both ways for one busy game: BusyGame builds the game once per benchmark;
 * BM_SaveBusyGame encodes its state over and over, and BM_LoadBusyGame loads one fixed encoding
 * back into that same game each iteration.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "platform/headless_platform.h"
#include "sim/main_tick.h"
#include "state/game.h"
#include "state/save_file.h"
#include "state/startup.h"

namespace {

// A busy shop: both floors full of shelves, customers mid-route, named
// persons in every slot.
struct BusyGame {
  hibari::HeadlessPlatform platform;
  hibari::Game g{platform};
  BusyGame() {
    hibari::startUp(g);
    g.rng.seed(1);
    hibari::newGame(g);
    auto& s = g.s;
    s.funds = 123456789012.5;
    s.fame = 90;
    s.featureNewShopShown = 1;
    s.floors[1].shelfCount = 24;
    s.floors[1].partTimer = 1;
    s.floors[2].shelfCount = 26;
    s.floors[2].rented = 1;
    s.floors[2].partTimer = 2;
    // Three thousand main ticks put people mid-route, so the save holds moving customers and not
    // just a new shop.
    for (int i = 0; i < 3000; ++i) hibari::mainTick(g);
  }
};

void BM_SaveBusyGame(benchmark::State& state) {
  BusyGame b;
  for (auto _ : state) {
    auto bytes = hibari::encodeSave(b.g.s, hibari::currentSaveFlags(b.g));
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_SaveBusyGame);

void BM_LoadBusyGame(benchmark::State& state) {
  BusyGame b;
  // Encoded once, outside the loop, so only the loading is timed; the result is dereferenced
  // without a check.
  const std::string bytes = *hibari::encodeSave(b.g.s, hibari::currentSaveFlags(b.g));
  for (auto _ : state) {
    auto r = hibari::loadGameFromBytes(b.g, bytes);
    benchmark::DoNotOptimize(r);
  }
  state.SetBytesProcessed(static_cast<long long>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_LoadBusyGame);

}  // namespace

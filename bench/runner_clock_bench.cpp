// The runner's clock over a busy shop, as hibari2-sim plays the long runs: the
// busy-shop save (tests/scenarios/busy-shop-runs) with seed 5, the purchase
// dialog answered at market, three shelves bought every 4000 main ticks, and
// the virtual clock firing the timer table's rows through the door: the main
// tick every 100 ms, the store view's frames (15 ms), the information window
// (30 ms), the palette (50 ms) and the caption (200 ms) between. Items are
// main ticks.
//
// BM_RunnerClockBusyShop is the whole loop; BM_RunnerTicksAlone fires only
// the main tick through the door over the same shop, so the difference is
// what the clock and the window timers cost.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "door/input.h"
#include "platform/headless_platform.h"
#include "sim_cli/player.h"
#include "sim_cli/virtual_clock.h"
#include "state/game.h"
#include "state/save_file.h"
#include "state/startup.h"

namespace {

using namespace hibari;

constexpr std::int64_t kTicksPerIteration = 1000;
constexpr std::int64_t kTicksBetweenShelves = 4000;

struct BusyRunner {
  BusyRunner() : clock(g, platform) {
    platform.onEvent = [this](const HeadlessPlatform::Event& e) {
      using E = HeadlessPlatform::Event;
      if ((e.kind == E::TickOn && e.flag) || e.kind == E::TickInterval) clock.restartMainTick();
    };
    platform.modalDrivers[Window::Form4] = purchaseDriver(g, PurchaseChoice{});
    platform.modalDrivers[Window::Form9] = [this] {
      dispatch(g, Input::control(Window::Form9, "Command1", ControlEvent::Click));  // 閉じる
    };
    startUp(g);
    dispatch(g, Input::seeded(5));
    LoadResult loaded = LoadResult::Unreadable;
    dispatch(g,
             Input::load(
                 readSaveFileBytes(HIBARI_SOURCE_DIR "/tests/scenarios/busy-shop-runs/start.hr2")),
             &loaded);
    ok = loaded == LoadResult::Loaded;
  }

  // The plan's three shelves, when a multiple of 4000 ticks has run.
  void buyShelves(std::int64_t ticks) {
    if (ticks > 0 && ticks % kTicksBetweenShelves == 0)
      for (int i = 0; i < 3; ++i) dispatch(g, Input::command("TUIKA"));
  }

  HeadlessPlatform platform;
  Game g{platform};
  sim::VirtualClock clock;
  bool ok = false;
};

void BM_RunnerClockBusyShop(benchmark::State& state) {
  BusyRunner r;
  if (!r.ok) state.SkipWithError("the busy-shop save did not load");
  for (auto _ : state) {
    const std::int64_t target = r.clock.mainTicksRun() + kTicksPerIteration;
    if (!r.clock.runUntil([&] { return r.clock.mainTicksRun() >= target; }) || r.g.ui.gameOver)
      state.SkipWithError("the shop stopped");
    r.buyShelves(r.clock.mainTicksRun());
  }
  state.SetItemsProcessed(state.iterations() * kTicksPerIteration);
  state.counters["firings_per_tick"] =
      static_cast<double>(r.clock.firings()) / static_cast<double>(r.clock.mainTicksRun());
}
BENCHMARK(BM_RunnerClockBusyShop)->Unit(benchmark::kMillisecond);

void BM_RunnerTicksAlone(benchmark::State& state) {
  BusyRunner r;
  if (!r.ok) state.SkipWithError("the busy-shop save did not load");
  std::int64_t ticks = 0;
  for (auto _ : state) {
    for (std::int64_t i = 0; i < kTicksPerIteration; ++i) {
      fire(r.g, TimerId::MainTick);
      if (r.platform.events.size() > 4096) r.platform.clear();
    }
    ticks += kTicksPerIteration;
    if (r.g.ui.gameOver) state.SkipWithError("the shop stopped");
    r.buyShelves(ticks);
  }
  state.SetItemsProcessed(state.iterations() * kTicksPerIteration);
}
BENCHMARK(BM_RunnerTicksAlone)->Unit(benchmark::kMillisecond);

}  // namespace

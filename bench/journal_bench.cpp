// What recording costs a game at 超高速: one second of play is a thousand main
// ticks with the store view's frames (15 ms), the information window (30 ms)
// and the palette (50 ms) firing between them, all through the dispatcher;
// played without a journal and with one written to a file line by line.
// Reports the seconds of play per second of CPU (items are main ticks) and,
// with a journal, its bytes per hour of play.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "door/input.h"
#include "door/journal.h"
#include "platform/headless_platform.h"
#include "state/game.h"
#include "state/startup.h"

namespace {

using namespace hibari;

// A busy floor 1 with a part-timer buying, so no dialog waits for a player.
void openBusyShop(Game& g) {
  startUp(g);
  dispatch(g, Input::seeded(3));
  dispatch(g, Input::command("NEW"));
  dispatch(g, Input::command("KOUSOKU"));
  g.s.featureNewShopShown = 1;
  g.s.fame = 70;
  g.s.popularity = 60;
  g.s.floors[1].shelfCount = 24;
  g.s.floors[1].partTimer = 1;
  g.s.funds = 1e9;
}

// One millisecond of play: the timers due at it, in the table's order.
void playMillisecond(Game& g, std::int64_t ms) {
  dispatch(g, Input::fired(TimerId::MainTick));
  if (ms % 15 == 0) dispatch(g, Input::fired(TimerId::Frame));
  if (ms % 30 == 0) dispatch(g, Input::fired(TimerId::Info));
  if (ms % 50 == 0) dispatch(g, Input::fired(TimerId::Palette));
  if (ms % 200 == 0) dispatch(g, Input::fired(TimerId::Caption));
  // Milestone panels and magazine windows would wait for a player here.
  g.s.milestoneStage = 3;
  g.s.featureVisitorsShown = 1;
}

void play(benchmark::State& state, bool record) {
  HeadlessPlatform platform;
  Game g(platform);
  openBusyShop(g);
  const auto path = std::filesystem::temp_directory_path() /
                    ("hibari-journal-bench-" + std::to_string(::getpid()));
  std::unique_ptr<JournalWriter> writer;
  if (record) {
    writer = JournalWriter::create(path.string(), nullptr);
    g.observers.add(writer.get());
    dispatch(g, Input::seeded(3));
  }
  std::int64_t ms = 0;
  for (auto _ : state) {
    playMillisecond(g, ++ms);
    if (g.ui.gameOver) state.SkipWithError("the shop went bankrupt");
  }
  state.SetItemsProcessed(state.iterations());
  if (record) {
    g.observers.remove(writer.get());
    writer->finish(g);
    std::error_code ec;
    const double bytes = static_cast<double>(std::filesystem::file_size(path, ec));
    // 1000 ticks a second: an hour is 3.6 million of them.
    state.counters["MB_per_hour"] = bytes / static_cast<double>(ms) * 3.6e6 / 1e6;
    std::filesystem::remove(path, ec);
  }
}

void BM_PlayWithoutJournal(benchmark::State& state) {
  play(state, false);
}
void BM_PlayRecording(benchmark::State& state) {
  play(state, true);
}
BENCHMARK(BM_PlayWithoutJournal)->Iterations(600000);
BENCHMARK(BM_PlayRecording)->Iterations(600000);

}  // namespace

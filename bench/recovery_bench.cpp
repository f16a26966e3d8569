// What the recovery journal costs and how fast a restore is.
//
// RecoveryJournal/<ms per tick>: a busy shop played through the dispatcher
// with the recovery journal written into a scratch folder, the store view's
// frames (15 ms) and the information window (30 ms) firing between the main
// ticks, at 超高速 (a tick every ms) and at ふつう (every 100 ms). Counters:
// the bytes written per hour of play (every restart's snapshot included), the
// largest the file grew, and the restarts per hour.
//
// Restore/<hours>: a busy shop played through the dispatcher for that many
// hours at 超高速 (a tick every ms, frames and the information window
// between), killed just before the journal's next monthly restart, where it
// is longest, and restored as the next start does (read, replayed from its
// snapshot, checked). Hours 0 is a new game's first month.

#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "door/input.h"
#include "door/recovery.h"
#include "door/snapshot.h"
#include "platform/headless_platform.h"
#include "state/game.h"
#include "state/save_file.h"
#include "state/startup.h"

namespace {

using namespace hibari;
namespace fs = std::filesystem;

fs::path scratch(const char* what) {
  const fs::path p = fs::temp_directory_path() / ("hibari-recovery-bench-" + std::string(what) +
                                                  "-" + std::to_string(::getpid()));
  fs::remove_all(p);
  return p;
}

// A busy shop as a save: both floors full, a part-timer buying on each (no
// dialog waits for a player), every panel and feature behind it.
std::string busyShop() {
  HeadlessPlatform p;
  Game g(p);
  startUp(g);
  g.rng.seed(11);
  newGame(g);
  GameState& s = g.s;
  s.fame = 100;
  s.popularity = 100;
  s.milestoneStage = 3;
  s.featureNewShopShown = s.featureShelvesShown = s.featureCleanShown = 1;
  s.featureVarietyShown = s.featureVisitorsShown = s.featureDirtyShown = 1;
  s.floors[1].shelfCount = 24;
  s.floors[1].partTimer = 1;
  s.floors[2].rented = 1;
  s.floors[2].shelfCount = 26;
  s.floors[2].partTimer = 1;
  s.funds = 1e9;
  chooseSpeed(g, 1);
  return encodeSave(s, currentSaveFlags(g)).value();
}

// A game journaled for recovery, played by the millisecond.
struct Played {
  explicit Played(const fs::path& folder) {
    std::string error;
    journal = RecoveryJournal::open(folder, &error);
    platform.onEvent = [this](const HeadlessPlatform::Event& e) { tellObservers(g, e); };
    startUp(g);
    g.observers.add(journal.get());
    dispatch(g, Input::seeded(5));
  }
  // One millisecond of play with a main tick every `tickMs`.
  void play(std::int64_t ms, int tickMs) {
    if (ms % tickMs == 0) dispatch(g, Input::fired(TimerId::MainTick));
    if (ms % 15 == 0) dispatch(g, Input::fired(TimerId::Frame));
    if (ms % 30 == 0) dispatch(g, Input::fired(TimerId::Info));
    if (ms % 1000 == 0) {
      journal->sync();
      platform.clear();
      std::error_code ec;
      largest = std::max<std::uintmax_t>(largest, fs::file_size(journal->path(), ec));
    }
  }
  HeadlessPlatform platform;
  Game g{platform};
  std::unique_ptr<RecoveryJournal> journal;
  std::uintmax_t largest = 0;
};

void RecoveryJournalCost(benchmark::State& state) {
  const int tickMs = static_cast<int>(state.range(0));
  const fs::path folder = scratch("cost");
  std::int64_t ms = 0;
  Played p(folder);
  dispatch(p.g, Input::load(busyShop()));
  if (tickMs > 1) dispatch(p.g, Input::command("midi"));
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) p.play(++ms, tickMs);
  }
  const double hoursPlayed = static_cast<double>(ms) / 3.6e6;
  state.counters["MB_per_hour"] =
      static_cast<double>(p.journal->bytesWritten()) / 1e6 / hoursPlayed;
  state.counters["largest_MB"] = static_cast<double>(p.largest) / 1e6;
  state.counters["restarts_per_hour"] = p.journal->restarts() / hoursPlayed;
  state.counters["game_over"] = p.g.ui.gameOver;
  p.g.observers.remove(p.journal.get());
  fs::remove_all(folder);
}
// An hour of play each (a second of play an iteration).
BENCHMARK(RecoveryJournalCost)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(3600);

void Restore(benchmark::State& state) {
  const double hours = static_cast<double>(state.range(0));
  const fs::path folder = scratch("restore");
  fs::path journal;
  std::int64_t played = 0;
  bool over = false;
  {
    Played p(folder);
    std::int64_t ms = 0;
    if (hours == 0) {
      dispatch(p.g, Input::command("NEW"));
      dispatch(p.g, Input::command("KOUSOKU"));
    } else {
      dispatch(p.g, Input::load(busyShop()));
      for (const std::int64_t end = static_cast<std::int64_t>(hours * 3.6e6); ms < end;)
        p.play(++ms, 1);
    }
    // On to just before the journal's next monthly restart.
    const int firstRestarts = p.journal->restarts();
    while (p.journal->restarts() < firstRestarts + 1 && ms < 10 * 60 * 1000 + hours * 3.6e6)
      p.play(++ms, 1);
    const int restarts = p.journal->restarts();
    for (int i = 0; i < 4 * kTicksPerWeek - 10 && p.journal->restarts() == restarts; ++i)
      p.play(++ms, 1);
    played = ms;
    over = p.g.ui.gameOver;
    journal = p.journal->path();
    p.g.observers.remove(p.journal.get());
  }  // killed: the journal stays
  std::uint64_t hash = 0;
  std::int64_t ticks = 0;
  // The snapshot's tick: the third line starts with it.
  std::int64_t snapTick = 0;
  {
    std::ifstream in(journal);
    std::string line;
    for (int i = 0; i < 3; ++i) std::getline(in, line);
    snapTick = std::stoll(line.substr(0, line.find(' ')));
  }
  for (auto _ : state) {
    std::string why;
    auto restored = restoreJournal(journal, &why);
    if (!restored) {
      state.SkipWithError(why.c_str());
      break;
    }
    hash = restored->hash;
    ticks = restored->outcome.ticks - snapTick;
    benchmark::DoNotOptimize(hash);
  }
  std::error_code ec;
  state.counters["journal_KB"] = static_cast<double>(fs::file_size(journal, ec)) / 1e3;
  state.counters["ticks_replayed"] = static_cast<double>(ticks);
  state.counters["game_over"] = over;
  state.counters["played_h"] = static_cast<double>(played) / 3.6e6;
  fs::remove_all(folder);
}
BENCHMARK(Restore)->Arg(0)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

// hibari2-sim: the headless runner. Plays the game's rules without windows,
// driven by a virtual clock, for regression tests, long runs and balance
// questions. Its options and exit statuses are relied on by other tools.

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "door/input.h"
#include "door/journal.h"
#include "door/replay.h"
#include "platform/files.h"
#include "platform/headless_platform.h"
#include "sim_cli/plan.h"
#include "sim_cli/player.h"
#include "sim_cli/virtual_clock.h"

namespace hibari::sim {
namespace {

// Exit statuses promised by the usage text; no status 1 is used.
enum Exit {
  kFinished = 0,
  kBadArguments = 2,
  kFileError = 3,
  kCheckFailed = 4,
  kGameEnded = 5,
  kReplayDiffers = 6
};

constexpr std::string_view kUsage =
    R"(Usage: hibari2-sim [options]
Plays the game headless: a new game (as はじめから) or a saved one, for a number
of main ticks, with a scripted player.

  --load FILE          start from a saved game, as 読み込み does
  --seed N             seed the random source (default: from the clock)
  --ticks N            run until N main ticks have run (default 0)
  --speed 1..4         choose a speed from the スピード menu first
  --answer yes|no      the answer to every Yes/No question (default yes)
  --purchase market|decline|N
                       the purchase dialog: buy at the other shops' price,
                       decline, or buy at N yen (default market)
  --magazine button|timer
                       magazine feature windows close by 閉じる or by their
                       own timer (default button)
  --plan FILE          player commands, one a line: TICK COMMAND [ARGS] [yes|no],
                       run once TICK main ticks have passed, before the next one.
                       Commands: add-shelf, clean, floor-up, floor-down,
                       hire 1..3, settings BUY CLEAN SHELF (Form6 options
                       1..5, 6..11, 12..16, - to leave a frame as it is),
                       dismiss, rent-floor2, buy-floor 1|2, insure,
                       fire-brigade, arson, advertise posters 1..5|magazine|
                       newspaper|tv, opinion, click X Y close|evict,
                       percent-click, speed 1..5, new-game. A trailing yes/no
                       answers the deciding question instead of --answer (hire:
                       the confirmation; arson: the trial, yes admits; media:
                       はい; new-game: start again). A bad line is reported
                       with its number; nothing runs. The plan must be a
                       regular file of at most 16 MiB.
  --replay JOURNAL     replay a game recorded with hibari2 --record: its
                       entries run in order against the rules and every
                       checkpoint is compared; goes with --report and --save
                       only. The journal must be a regular file of at most
                       256 MiB.
  --record JOURNAL     record the run as the game records a game it plays
                       (hibari2 --record): --replay of it plays the same game
                       to the same report and the same saved bytes
  --save FILE          save at the end as 記録 does, overwriting without a question
  --report             print key: value lines at the end, stateHash last
  --help               this text

Every notice and question is printed as "message: TEXT" when it is shown.
The windows' timers run at their own intervals in virtual time. If the main
tick is stopped (speed 停止) and nothing can start it again, the run ends
early with a note on standard error.

Exit status: 0 finished; 2 bad arguments; 3 the file could not be loaded or
saved (the game's message on standard error); 4 the load check failed (the
file is refused with the same message); 5 the game ended (bankruptcy or verdict) before N ticks, after
--save and --report were written; 6 (--replay) a checkpoint differs from the
replayed game, or the journal leaves the rules (the first differing line and
tick on standard error). A journal that cannot be read is status 2, with its
line number; one that ends early (a killed game) replays up to its last line,
and a last line cut short (no line end) is left out, with a note.
)";

// Parsed command line; an empty optional means the option was not given, and ticks stays 0 when
// --ticks is absent, so the game only starts and the run ends.
struct Options {
  std::optional<std::string> load;
  std::optional<std::uint64_t> seed;
  std::int64_t ticks = 0;
  std::optional<int> speed;
  bool answer = true;
  PurchaseChoice purchase;
  bool magazineByTimer = false;
  std::optional<std::string> save;
  std::optional<std::string> plan;
  std::optional<std::string> replay;
  std::optional<std::string> record;
  bool report = false;
  bool help = false;
};

// Accepts only text that is a number in full: for a uint64, "12x", "-1", "+5" and " 7" all give
// nothing.
template <class T>
std::optional<T> parseWhole(std::string_view t) {
  T v{};
  auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  if (r.ec != std::errc{} || r.ptr != t.data() + t.size()) return std::nullopt;
  return v;
}

// Nothing when the arguments are bad; the reason goes to standard error.
std::optional<Options> parseArgs(int argc, char** argv) {
  Options o;
  auto bad = [](const std::string& why) -> std::optional<Options> {
    std::fprintf(stderr, "hibari2-sim: %s\n(see hibari2-sim --help)\n", why.c_str());
    return std::nullopt;
  };
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Help is only noted here, so a bad argument after it still ends the run with status 2 before
    // any help is printed.
    if (arg == "--help" || arg == "-h") {
      o.help = true;
      continue;
    }
    if (arg == "--report") {
      o.report = true;
      continue;
    }
    static constexpr std::string_view kWithValue[] = {
        "--load",     "--seed", "--ticks", "--speed",  "--answer", "--purchase",
        "--magazine", "--save", "--plan",  "--replay", "--record"};
    bool known = false;
    // Every option except --help and --report takes the next word as its value.
    for (auto k : kWithValue) known = known || arg == k;
    if (!known) return bad("unknown option " + std::string(arg));
    // A value-taking option as the last word, such as a trailing --seed, is refused here.
    if (i + 1 >= argc) return bad(std::string(arg) + " needs a value");
    // The next word is consumed as the value whatever it looks like, so --save --report saves to a
    // file named --report.
    const std::string_view v = argv[++i];

    if (arg == "--load") {
      o.load = std::string(v);
    } else if (arg == "--plan") {
      o.plan = std::string(v);
    } else if (arg == "--replay") {
      o.replay = std::string(v);
    } else if (arg == "--record") {
      o.record = std::string(v);
    } else if (arg == "--save") {
      o.save = std::string(v);
    } else if (arg == "--seed") {
      o.seed = parseWhole<std::uint64_t>(v);
      if (!o.seed) return bad("--seed takes a whole number 0..18446744073709551615");
    } else if (arg == "--ticks") {
      auto n = parseWhole<std::int64_t>(v);
      if (!n || *n < 0) return bad("--ticks takes a whole number 0 or more");
      o.ticks = *n;
    } else if (arg == "--speed") {
      auto n = parseWhole<int>(v);
      if (!n || *n < 1 || *n > 4) return bad("--speed takes 1, 2, 3 or 4");
      o.speed = n;
    } else if (arg == "--answer") {
      if (v != "yes" && v != "no") return bad("--answer takes yes or no");
      o.answer = v == "yes";
    } else if (arg == "--purchase") {
      auto c = parsePurchaseChoice(v);
      if (!c) return bad("--purchase takes market, decline or a whole number of yen");
      o.purchase = *c;
    } else if (arg == "--magazine") {
      if (v != "button" && v != "timer") return bad("--magazine takes button or timer");
      o.magazineByTimer = v == "timer";
    }
  }
  // Options left at their defaults cannot be told from absent ones, so --replay with --ticks 0,
  // --answer yes or --purchase market is accepted.
  if (o.replay && (o.load || o.seed || o.ticks || o.speed || !o.answer || o.plan || o.record ||
                   o.magazineByTimer || o.purchase.kind != PurchaseChoice::Market))
    return bad("--replay goes with --report and --save only: the journal says the rest");
  return o;
}

void printReport(const Game& g) {
  const GameState& s = g.s;
  // Every value, whatever its type, is converted to double and printed through formatSaveNumber.
  auto line = [](const char* key, double v) {
    std::printf("%s: %s\n", key, formatSaveNumber(v).c_str());
  };
  line("year", s.year);
  line("month", s.month);
  line("week", s.week);
  line("tick", s.tickCount);
  line("funds", s.funds);
  line("weekProfit", s.weekProfit);
  line("monthProfit", s.monthProfit);
  line("yearProfit", s.yearProfit);
  line("fame", s.fame);
  line("popularity", s.popularity);
  line("visitors", s.visitorCount);
  line("milestoneStage", s.milestoneStage);
  line("shelves1", s.floors[1].shelfCount);
  line("shelves2", s.floors[2].shelfCount);
  line("dirt1", s.floors[1].dirt);
  line("dirt2", s.floors[2].dirt);
  line("onFire1", s.floors[1].onFire);
  line("onFire2", s.floors[2].onFire);
  line("bankrupt", s.bankrupt);
  line("onTrial", s.onTrial);
  // Sixteen zero-padded hex digits, printed last so tools can compare runs by the final line.
  std::printf("stateHash: %016llx\n", static_cast<unsigned long long>(saveStateHash(g)));
}

// A plan is read as a save is: a regular file of a bounded size, so a folder,
// a pipe or a device is refused at once instead of running empty, hanging or
// filling memory.
constexpr std::size_t kMaxPlanBytes = 16 << 20;

// The plan file's commands; nothing when it cannot be read or a line is bad
// (the reason, with the line number, on standard error).
std::optional<std::vector<PlanCommand>> readPlan(const std::string& path) {
  // A plan that is not a regular file within kMaxPlanBytes (16 << 20, 16 MiB) is refused before
  // any parsing.
  const auto text = readRegularFile(path, kMaxPlanBytes);
  if (!text) {
    std::fprintf(stderr,
                 "hibari2-sim: cannot read the plan %s: not a regular file of at most 16 MiB\n",
                 path.c_str());
    return std::nullopt;
  }
  // parsePlan returns no commands when a line is bad, so a single bad line stops the whole plan.
  ParsedPlan plan = parsePlan(*text);
  if (plan.error) {
    std::fprintf(stderr, "hibari2-sim: %s line %d: %s\n", path.c_str(), plan.error->line,
                 plan.error->message.c_str());
    return std::nullopt;
  }
  return std::move(plan.commands);
}

// What the runner prints as the game shows it: every notice and question,
// and the sentence the opinions window (Form3) opens with.
void printShown(const Game& g, const HeadlessPlatform::Event& e) {
  using E = HeadlessPlatform::Event;
  // Only notices, questions and the opening of Form3 print; the Form3 line shows the game's
  // opinion text at the moment the event arrives.
  if (e.kind == E::Notice || e.kind == E::Question)
    std::printf("message: %s\n", e.message.text.c_str());
  else if (e.kind == E::Modal && e.value == static_cast<int>(Window::Form3))
    std::printf("message: %s\n", g.ui.opinion.c_str());
}

// Replays a journal: checked whole first, so a bad line stops it before
// anything runs; then played through the dispatcher.
int replay(const Options& o) {
  const std::string& path = *o.replay;
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  // A missing file, a folder or a file above kMaxJournalBytes is refused as bad arguments, status
  // 2.
  if (!std::filesystem::is_regular_file(path, ec) || ec || size > kMaxJournalBytes) {
    std::fprintf(stderr,
                 "hibari2-sim: cannot read the journal %s: not a regular file of at most 256 "
                 "MiB\n",
                 path.c_str());
    return kBadArguments;
  }
  // Each call opens a fresh stream at the journal's first byte; the check and the play read
  // separate streams.
  auto open = [&]() -> std::optional<std::ifstream> {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return in;
  };
  auto first = open();
  if (!first) {
    std::fprintf(stderr, "hibari2-sim: cannot open the journal %s\n", path.c_str());
    return kBadArguments;
  }
  const ReplayOutcome checked = checkJournal(*first);
  // Only a bad journal stops the run here; the play itself can still report a difference.
  if (checked.status == ReplayOutcome::Status::BadJournal) {
    std::fprintf(stderr, "hibari2-sim: %s line %d: %s\n", path.c_str(), checked.line,
                 checked.message.c_str());
    return kBadArguments;
  }
  auto second = open();
  if (!second) {
    std::fprintf(stderr, "hibari2-sim: cannot open the journal %s\n", path.c_str());
    return kBadArguments;
  }
  Replay r(*second);
  // Events print as they happen during the replay, using the replayed game's state for the opinion
  // sentence.
  r.platform().onEvent = [&r](const HeadlessPlatform::Event& e) { printShown(r.game(), e); };
  const ReplayOutcome out = r.run();
  int status = kFinished;
  switch (out.status) {
    case ReplayOutcome::Status::BadJournal:
      std::fprintf(stderr, "hibari2-sim: %s line %d: %s\n", path.c_str(), out.line,
                   out.message.c_str());
      return kBadArguments;
    case ReplayOutcome::Status::Differs:
      std::fprintf(stderr, "hibari2-sim: %s line %d, tick %lld: the replay differs: %s\n",
                   path.c_str(), out.line, static_cast<long long>(out.tick), out.message.c_str());
      status = kReplayDiffers;
      break;
    case ReplayOutcome::Status::Matched:
      // A torn last line and a missing exit line are only notes on standard error; the status
      // stays 0.
      if (out.tornLine)
        std::fprintf(stderr,
                     "hibari2-sim: %s ends inside line %d (the game stopped while writing it); "
                     "that line is left out\n",
                     path.c_str(), out.tornLine);
      if (!out.complete)
        std::fprintf(stderr,
                     "hibari2-sim: %s ends without its exit line (%s); replayed up to its last "
                     "line\n",
                     path.c_str(),
                     out.message.empty() ? "the game did not end normally" : out.message.c_str());
      break;
  }
  // The save runs after a difference too, but a save failure only replaces status 0, so a
  // differing replay keeps status 6.
  if (o.save && saveGame(r.game(), *o.save, Overwrite::Always) != SaveResult::Saved) {
    std::fprintf(stderr, "%s\n", std::string(kSaveErrorText).c_str());
    if (status == kFinished) status = kFileError;
  }
  if (o.report) {
    // These two lines come before printReport so that stateHash still ends the report.
    std::printf("replayedTicks: %lld\ncheckpoints: %d\n", static_cast<long long>(out.ticks),
                out.checkpoints);
    printReport(r.game());
  }
  return status;
}

// Order: replay or plan check, game setup, journal, platform hooks, start, load or new game,
// speed, the plan, the remaining ticks, then journal, save and report.
int run(const Options& o) {
  if (o.replay) return replay(o);
  // The plan is read before any game exists, so a bad plan exits 2 with nothing run or recorded.
  std::vector<PlanCommand> plan;
  if (o.plan) {
    auto read = readPlan(*o.plan);
    if (!read) return kBadArguments;
    plan = std::move(*read);
  }

  HeadlessPlatform platform;
  Game g(platform);
  VirtualClock clock(g, platform);

  // The journal is written as the game writes its own: it hears every input
  // at the door, every answer and every notice closed.
  std::unique_ptr<JournalWriter> journal;
  // The journal is added as an observer before startProgram, so it hears the start, the load or
  // NEW, and every later input.
  if (o.record) {
    std::string why;
    journal = JournalWriter::create(*o.record, &why);
    if (!journal) {
      std::fprintf(stderr, "hibari2-sim: %s\n", why.c_str());
      return kBadArguments;
    }
    g.observers.add(journal.get());
  }

  // runPlanCommand reads this as the general answer when a plan line gives none.
  platform.defaultAnswer = o.answer;
  // Each shown event is printed, then passed to the observers, which include the journal when
  // recording.
  platform.onEvent = [&clock, &g](const HeadlessPlatform::Event& e) {
    using E = HeadlessPlatform::Event;
    printShown(g, e);
    tellObservers(g, e);
    // A main tick switched on or given a new interval restarts the clock's main-tick timer, so a
    // speed change made by a command takes effect in virtual time.
    if ((e.kind == E::TickOn && e.flag) || e.kind == E::TickInterval) {
      clock.restartMainTick();
    }
  };
  // The purchase dialog (Form4) is answered as --purchase chose, for every opening during the run.
  platform.modalDrivers[Window::Form4] = purchaseDriver(g, o.purchase);
  if (o.magazineByTimer) {
    // With --magazine timer the window is left open and virtual time runs until its own timer
    // closes it.
    platform.modalDrivers[Window::Form9] = [&] {
      clock.runUntil([&] { return !g.ui.open(Window::Form9); });
    };
  } else {
    // Otherwise each magazine window is closed at once through its close button, as a player
    // would.
    platform.modalDrivers[Window::Form9] = [&] {
      dispatch(g, Input::control(Window::Form9, "Command1", ControlEvent::Click));  // 閉じる
    };
  }

  // Everything from here on is what a player does, through the door.
  startProgram(g, o.seed ? *o.seed : Random::clockSeed());
  // Loading goes through the door like a player's load, so a recording journal hears it too.
  if (o.load) {
    const auto bytes = readSaveFileBytes(*o.load);
    // Any result other than Loaded after the dispatch, including one the dispatch leaves unset,
    // ends the run.
    LoadResult r = LoadResult::Unreadable;
    dispatch(g, Input::load(bytes), &r);
    if (r != LoadResult::Loaded) {
      std::fprintf(stderr, "%s\n", std::string(kLoadErrorText).c_str());
      // A refused check gives status 4; any other load failure gives 3.
      return r == LoadResult::CheckFailed ? kCheckFailed : kFileError;
    }
  } else {
    dispatch(g, Input::command("NEW"));
  }
  // --speed is limited to 1..4 by parseArgs, so entry 0 of the table is never chosen.
  if (o.speed) {
    static constexpr std::string_view kSpeedItems[] = {"", "KOUSOKU", "fast", "midi", "osoii"};
    dispatch(g, Input::command(kSpeedItems[*o.speed]));
  }

  // parsePlan keeps ticks from going down, so the first command past --ticks means every later one
  // is past it too: with --ticks 100 and commands at 50, 120 and 130, only 50 runs and only 120
  // gets the note.
  for (const PlanCommand& c : plan) {
    if (c.tick > o.ticks) {
      std::fprintf(stderr,
                   "hibari2-sim: plan line %d (tick %lld) is after the last tick; not run\n",
                   c.line, static_cast<long long>(c.tick));
      break;
    }
    // Runs virtual time until c.tick main ticks have passed; if the main tick cannot run again,
    // the rest of the plan is dropped.
    if (!clock.runUntil([&] { return clock.mainTicksRun() >= c.tick; })) break;
    // After bankruptcy, a verdict or an exit, no further commands run.
    if (g.ui.gameOver || platform.exited) break;
    // The opinions window's sentence is printed as the window opens (printShown).
    runPlanCommand(g, platform, c, [](const std::string&) {});
  }
  // ran is false when the target was not reached, whether the main tick stopped or the game ended.
  const bool ran = clock.runUntil([&] { return clock.mainTicksRun() >= o.ticks; });
  const bool ended = g.ui.gameOver || platform.exited;
  if (!ran && !ended)
    std::fprintf(stderr,
                 "hibari2-sim: the main tick is stopped and nothing starts it again; "
                 "%lld of %lld ticks ran\n",
                 static_cast<long long>(clock.mainTicksRun()), static_cast<long long>(o.ticks));

  // Reaching the tick count gives 0; stopping short gives 5 only when the game ended, and 0 with
  // the note when the main tick was stopped.
  int status = ran || !ended ? kFinished : kGameEnded;
  if (journal) {
    // finish is given the game while the journal is still registered; only then is it removed.
    journal->finish(g);
    g.observers.remove(journal.get());
    if (journal->failed()) {
      std::fprintf(stderr, "hibari2-sim: the journal %s could not be written whole\n",
                   o.record->c_str());
      // A journal that was not written whole gives status 3, replacing a 5.
      status = kFileError;
    }
  }
  // A save failure gives status 3 whatever the status was before.
  if (o.save && saveGame(g, *o.save, Overwrite::Always) != SaveResult::Saved) {
    std::fprintf(stderr, "%s\n", std::string(kSaveErrorText).c_str());
    status = kFileError;
  }
  // The report is printed after the journal and save, so it shows the final state.
  if (o.report) printReport(g);
  return status;
}

}  // namespace
}  // namespace hibari::sim

int main(int argc, char** argv) {
  using namespace hibari::sim;
  // Past a file-size limit a save fails with the game's message.
  hibari::ignoreFileSizeSignal();
  // All arguments are checked before help is considered or anything runs.
  const auto options = parseArgs(argc, argv);
  if (!options) return kBadArguments;
  if (options->help) {
    std::fputs(std::string(kUsage).c_str(), stdout);
    return kFinished;
  }
  const int status = run(*options);
  // Standard output is flushed before the status is returned.
  std::fflush(stdout);
  return status;
}

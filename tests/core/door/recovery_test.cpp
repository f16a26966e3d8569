// The recovery journal: a game journaled from snapshots replays, from each
// snapshot, to the same state as the replay from the start; a journal cut at
// any moment restores to a game that plays on; bad journals are refused; two
// programs keep separate journals; a clean end leaves none.

#include "door/recovery.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <random>
#include <set>
#include <sstream>

#include "core/door/recorded_game.h"
#include "core/state/save_test_support.h"
#include "door/replay.h"
#include "door/snapshot.h"
#include "platform/files.h"

namespace hibari {
namespace {

namespace fs = std::filesystem;
using testing::busyShopSave;
using testing::readText;
using testing::RecordedGame;
using testing::ScratchDir;
using testing::writeText;

// A recorded game with the recovery journal listening after the full
// journal, as the window has them, while this lives.
class Both {
 public:
  Both(RecordedGame& r, RecoveryJournal& j) : g_(r.g), j_(j) { g_.observers.add(&j_); }
  ~Both() { g_.observers.remove(&j_); }
  Both(const Both&) = delete;
  Both& operator=(const Both&) = delete;

 private:
  Game& g_;
  RecoveryJournal& j_;
};

std::vector<std::string> checkLines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.find(" check ") != std::string::npos) out.push_back(line);
  return out;
}

std::int64_t snapTick(const std::string& journal) {
  std::istringstream in(journal);
  std::string line;
  std::getline(in, line);
  std::getline(in, line);
  std::getline(in, line);
  return std::stoll(line.substr(0, line.find(' ')));
}

ReplayOutcome replayFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  Replay r(in);
  return r.run();
}

class RecoveryTest : public ::testing::Test {
 protected:
  fs::path folder() const { return dir / "state" / "hibari2"; }
  // The recovery journal of the busy shop played `ticks` main ticks (its full
  // journal beside it), left as its program leaves it; null when the folder
  // cannot be used.
  std::unique_ptr<RecoveryJournal> busyShopJournal(int ticks) {
    std::string error;
    auto journal = RecoveryJournal::open(folder(), &error);
    EXPECT_TRUE(journal) << error;
    if (!journal) return nullptr;
    RecordedGame r(dir / "full.journal", 5);
    Both both(r, *journal);
    EXPECT_TRUE(dispatch(r.g, Input::load(busyShopSave())));
    r.runTicks(ticks);
    return journal;
  }
  ScratchDir dir;
};

// Months of a busy shop at 超高速: every journal the recovery writer started
// (one a month, and at the new game and each load) is kept as it stood last.
// Each replays from its snapshot through the same checkpoints, with the same
// hashes, as the full journal replays from the start, and replays at most a
// month of ticks.
TEST_F(RecoveryTest, EverySnapshotReplaysLikeTheGameFromTheStart) {
  std::string error;
  auto journal = RecoveryJournal::open(folder(), &error);
  ASSERT_TRUE(journal) << error;
  std::map<int, std::string> segments;  // by restart count, as last seen
  {
    RecordedGame r(dir / "full.journal", 424242);
    Both both(r, *journal);
    auto keep = [&] {
      if (journal->restarts() > 0) segments[journal->restarts()] = readText(journal->path());
    };
    auto run = [&](int ticks) {
      for (int done = 0; done < ticks; done += 100) {
        r.runTicks(100);
        keep();
      }
    };
    EXPECT_TRUE(r.command("NEW"));
    EXPECT_TRUE(r.command("KOUSOKU"));
    run(400);
    EXPECT_TRUE(dispatch(r.g, Input::load(busyShopSave())));
    run(1500);
    EXPECT_TRUE(r.command("SENDEN"));
    EXPECT_TRUE(r.command("URIAGEg"));
    EXPECT_TRUE(dispatch(r.g, Input::click(150, 120)));
    run(2500);
    r.platform.answers = {true, true};
    EXPECT_TRUE(r.command("ARUBAITO"));
    EXPECT_TRUE(dispatch(r.g, Input::save(dir / "mid.hr2")));
    run(4000);
    r.finish();
  }
  EXPECT_FALSE(journal->failed());
  ASSERT_GE(segments.size(), 4u);

  const ReplayOutcome full = replayFile(dir / "full.journal");
  ASSERT_EQ(full.status, ReplayOutcome::Status::Matched) << full.line << ": " << full.message;
  const auto fullChecks = checkLines(readText(dir / "full.journal"));
  const std::set<std::string> fullSet(fullChecks.begin(), fullChecks.end());

  int compared = 0;
  for (const auto& [n, text] : segments) {
    SCOPED_TRACE("journal " + std::to_string(n));
    EXPECT_EQ(text.find(dir.path().string()), std::string::npos) << "a path in the journal";
    std::istringstream in(text);
    Replay replay(in);
    const ReplayOutcome out = replay.run();
    ASSERT_EQ(out.status, ReplayOutcome::Status::Matched) << out.line << ": " << out.message;
    // A month is four weeks of 400 ticks; the journal restarts at the
    // first quiet moment after it turns.
    EXPECT_LE(out.ticks - snapTick(text), 4 * kTicksPerWeek + 100);
    for (const std::string& check : checkLines(text)) {
      EXPECT_TRUE(fullSet.count(check)) << check << " is not the full replay's";
      ++compared;
    }
  }
  EXPECT_GE(compared, 5);
}

// The recovery journal is cut where a killed program could leave it: after
// any line (inside a tick's windows, a purchase dialog, a question, a save),
// or inside a line. Each restores to a quiet game — no modal window open —
// that plays on; a cut at a quiet moment restores exactly the replay's state.
TEST_F(RecoveryTest, AJournalCutAnywhereRestoresAGameThatPlaysOn) {
  std::string error;
  auto journal = RecoveryJournal::open(folder(), &error);
  ASSERT_TRUE(journal) << error;
  RecordedGame r(dir / "full.journal", 99);
  Both both(r, *journal);
  EXPECT_TRUE(dispatch(r.g, Input::load(busyShopSave(985))));
  r.runTicks(700);
  writeText(dir / "exists.hr2", "x");
  r.platform.answers = {true};
  EXPECT_TRUE(dispatch(r.g, Input::save(dir / "exists.hr2")));  // the overwrite question
  r.runTicks(800);
  const std::string text = readText(journal->path());
  ASSERT_GT(r.purchases, 0);

  // After every line inside a window, after a sample of the others, and
  // inside lines at random.
  std::vector<std::size_t> cuts;
  int line = 0;
  for (std::size_t i = text.find('\n'); i != std::string::npos; i = text.find('\n', i + 1)) {
    const std::size_t start = text.rfind('\n', i - 1) + 1;
    const std::string_view l(text.data() + start, i - start);
    const bool inWindow =
        l.find(" ctl ") != std::string_view::npos || l.find(" yes") != std::string_view::npos ||
        l.find(" repeat") != std::string_view::npos || l.find(" feature") != std::string_view::npos;
    if (inWindow || ++line % 25 == 0) cuts.push_back(i + 1);
  }
  std::mt19937 pick(7);
  for (int i = 0; i < 10; ++i)
    cuts.push_back(std::uniform_int_distribution<std::size_t>(0, text.size())(pick));
  int insideWindow = 0, restored = 0;
  const std::vector<Window> modal = {Window::Form3,  Window::Form4,  Window::Form5,
                                     Window::Form6,  Window::Form9,  Window::Form10,
                                     Window::Form11, Window::Form12, Window::Form15,
                                     Window::Form16, Window::Form17, Window::Form18};
  for (std::size_t cut : cuts) {
    SCOPED_TRACE("cut at byte " + std::to_string(cut));
    writeText(dir / "cut.journal", text.substr(0, cut));
    std::string why;
    const auto game = restoreJournal(dir / "cut.journal", &why);
    if (!game) {
      // Only a cut before the snapshot's line is whole leaves nothing.
      EXPECT_LT(cut, text.find('\n', text.find(" snap ")) + 1) << why;
      continue;
    }
    ++restored;
    for (Window w : modal) EXPECT_FALSE(game->state.ui.open(w)) << windowName(w);
    if (game->outcome.insideWindow) {
      ++insideWindow;
    } else {
      std::ifstream in(dir / "cut.journal", std::ios::binary);
      Replay replay(in);
      replay.run();
      EXPECT_EQ(game->hash, saveStateHash(replay.game()));
    }
    HeadlessPlatform p;
    Game g(p);
    applySnapshot(g, game->state);
    EXPECT_EQ(saveStateHash(g), game->hash);
    ASSERT_TRUE(encodeSnapshot(g));
    for (int t = 0; t < 100; ++t) dispatch(g, Input::fired(TimerId::MainTick));
  }
  EXPECT_GT(restored, 10);
  EXPECT_GT(insideWindow, 0);
}

// A journal's snapshot line cut into its parts: the text before the bytes,
// the bytes, their sum and the text after the line's end.
struct Snap {
  std::string before, bytes, sum, after;
};
Snap snapLine(const std::string& journal) {
  const std::size_t at = journal.find(" snap ") + 6;
  const std::size_t space = journal.find(' ', at);
  const std::size_t end = journal.find('\n', at);
  return {journal.substr(0, at), base64Decode(journal.substr(at, space - at)).value(),
          journal.substr(space + 1, end - space - 1), journal.substr(end)};
}

// The journal a game of an earlier build left: format 2 (no sum on the
// snapshot line), its menus' mirror 0 for the settings' items, which no rule
// disables. It restores, and those items are enabled: the player can pick a
// speed.
TEST_F(RecoveryTest, AJournalOfAnEarlierBuildRestoresPlayable) {
  auto journal = busyShopJournal(300);
  ASSERT_TRUE(journal);
  const std::string now = readText(journal->path());
  ASSERT_TRUE(now.starts_with("hibari2-journal 3\n"));
  Snap snap = snapLine(now);
  const std::size_t record = snap.bytes.find("menus-enabled 18\n");
  ASSERT_NE(record, std::string::npos);
  snap.bytes.replace(record + 17, 18, "111111111000000000");
  writeText(dir / "old.journal", "hibari2-journal 2" + snap.before.substr(snap.before.find('\n')) +
                                     base64Encode(snap.bytes) + snap.after);
  std::string why;
  const auto restored = restoreJournal(dir / "old.journal", &why);
  ASSERT_TRUE(restored) << why;
  for (Menu m : kAlwaysEnabledMenus) EXPECT_TRUE(restored->state.ui.enabled(m));
  for (Menu m : {Menu::NEW, Menu::SAVE, Menu::SETUP111}) EXPECT_TRUE(restored->state.ui.enabled(m));
}

// A journal is as long as the runner takes at most, or it is not offered; a
// sparse file stands for one past the limit.
TEST_F(RecoveryTest, AJournalLargerThanAReplayReadsIsNotRestored) {
  auto journal = busyShopJournal(50);
  ASSERT_TRUE(journal);
  fs::copy_file(journal->path(), dir / "huge.journal");
  fs::resize_file(dir / "huge.journal", kMaxJournalBytes + 1);
  std::string why;
  bool machine = true;
  EXPECT_FALSE(restoreJournal(dir / "huge.journal", &why, &machine));
  EXPECT_NE(why.find("256 MiB"), std::string::npos) << why;
  EXPECT_FALSE(machine);
  EXPECT_TRUE(restoreJournal(journal->path(), &why)) << why;
}

// A machine short of file handles is no fault of a journal: nothing is
// offered, nothing is moved aside, and the reason names the machine.
TEST_F(RecoveryTest, NoFileHandlesIsNeverBlamedOnAJournal) {
  auto journal = busyShopJournal(50);
  ASSERT_TRUE(journal);
  const fs::path left = journal->path();
  journal.reset();  // its program is gone
  // The sanitizers' type check opens a pipe the first time it meets a type;
  // let it meet the reader's types while there are handles to spare.
  {
    std::string unused;
    ASSERT_TRUE(restoreJournal(left, &unused)) << unused;
  }
  const int lowest = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  ASSERT_GE(lowest, 0);
  ::close(lowest);
  rlimit was{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &was), 0);
  rlimit none = was;
  none.rlim_cur = static_cast<rlim_t>(lowest);  // not one more file
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &none), 0);
  std::string listing, claiming, why;
  const auto found = findOrphanJournals(folder(), &listing);
  const auto claimed = OrphanJournal::claim(left, &claiming);
  bool machine = false;
  const auto restored = restoreJournal(left, &why, &machine);
  ::setrlimit(RLIMIT_NOFILE, &was);
  EXPECT_TRUE(found.empty());
  EXPECT_FALSE(listing.empty());
  EXPECT_FALSE(claimed);
  EXPECT_NE(claiming.find("Too many open files"), std::string::npos) << claiming;
  EXPECT_FALSE(restored);
  EXPECT_TRUE(machine) << why;
  // Once the machine has handles again, the journal is there as it was.
  const auto again = findOrphanJournals(folder());
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0], left);
  EXPECT_TRUE(restoreJournal(left, &why)) << why;
}

// The state folder is used only when it is the player's own: one open to
// others is made private again; another user's is refused.
TEST_F(RecoveryTest, OnlyThePlayersOwnPrivateFolderIsUsed) {
  fs::create_directories(folder());
  ::chmod(folder().c_str(), 0777);
  std::string error;
  EXPECT_TRUE(makePrivateFolder(folder(), &error)) << error;
  struct stat st {};
  ASSERT_EQ(::stat(folder().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a folder to another user";
  ASSERT_EQ(::chown(folder().c_str(), 65534, 65534), 0);
  EXPECT_FALSE(makePrivateFolder(folder(), &error));
  EXPECT_NE(error.find("another user"), std::string::npos) << error;
  EXPECT_FALSE(RecoveryJournal::open(folder(), &error));
}

TEST_F(RecoveryTest, BadJournalsAreNotOffered) {
  auto journal = busyShopJournal(1200);
  ASSERT_TRUE(journal);
  const std::string good = readText(journal->path());
  const std::size_t check = good.find(" check ");
  ASSERT_NE(check, std::string::npos);
  std::string differs = good;
  differs[check + 8] = differs[check + 8] == '0' ? '1' : '0';
  const std::size_t third = good.find('\n', good.find('\n', good.find('\n') + 1) + 1) + 1;
  // The snapshot's windows edited (all open), its sum left as it was.
  const Snap snap = snapLine(good);
  std::string edited = snap.bytes;
  const std::size_t windows = edited.find("windows ");
  ASSERT_NE(windows, std::string::npos);
  const std::size_t bits = edited.find('\n', windows) + 1;
  for (std::size_t i = bits; edited[i] != '\n'; ++i) edited[i] = '1';
  const std::string changedSnapshot =
      snap.before + base64Encode(edited) + " " + snap.sum + snap.after;
  const std::string unsummed = snap.before + base64Encode(snap.bytes) + snap.after;
  const struct {
    const char* name;
    std::string text;
    const char* why;
  } cases[] = {
      {"a bad line", good.substr(0, third) + "12 nonsense\n" + good.substr(third), "unknown entry"},
      {"a checkpoint that differs", differs, "checkpoint differs"},
      {"a later format", "hibari2-journal 4\n" + good.substr(good.find('\n') + 1), "format"},
      {"a snapshot changed", changedSnapshot, "sum differs"},
      {"a snapshot without its sum", unsummed, "sum"},
      {"a snapshot in a format-1 journal", "hibari2-journal 1\n" + good.substr(good.find('\n') + 1),
       "snapshot"},
      {"no snapshot", "hibari2-journal 3\nseed 1\n", "no game"},
      {"empty", "", "empty"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writeText(dir / "bad.journal", c.text);
    std::string why;
    EXPECT_FALSE(restoreJournal(dir / "bad.journal", &why));
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
  }
  // A torn last line is left out; the rest restores.
  writeText(dir / "torn.journal", good + "1199 click 10");
  std::string why;
  const auto torn = restoreJournal(dir / "torn.journal", &why);
  ASSERT_TRUE(torn) << why;
  EXPECT_GT(torn->outcome.tornLine, 0);
}

TEST_F(RecoveryTest, EachProgramHasItsOwnLockedJournalAndACleanEndRemovesIt) {
  std::string error;
  auto first = RecoveryJournal::open(folder(), &error);
  ASSERT_TRUE(first) << error;
  // The folder and any level made for it are the player's only.
  for (const fs::path& p : {folder(), folder().parent_path()}) {
    struct stat st {};
    ASSERT_EQ(::stat(p.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u) << p;
  }
  auto second = RecoveryJournal::open(folder(), &error);
  ASSERT_TRUE(second) << error;
  HeadlessPlatform p1, p2;
  Game g1(p1), g2(p2);
  for (auto [g, j] : {std::pair{&g1, first.get()}, std::pair{&g2, second.get()}}) {
    startUp(*g);
    g->observers.add(j);
    dispatch(*g, Input::load(busyShopSave()));
    for (int t = 0; t < 50; ++t) dispatch(*g, Input::fired(TimerId::MainTick));
  }
  EXPECT_NE(first->path(), second->path());
  EXPECT_TRUE(fs::exists(first->path()));
  EXPECT_TRUE(fs::exists(second->path()));
  // Both programs run: neither journal is anyone's to restore.
  EXPECT_TRUE(findOrphanJournals(folder()).empty());

  // The first ends cleanly, the second is killed (its journal stays, unlocked).
  g1.observers.remove(first.get());
  first->remove();
  EXPECT_FALSE(fs::exists(first->path()));
  const fs::path left = second->path();
  g2.observers.remove(second.get());
  second.reset();
  const auto orphans = findOrphanJournals(folder());
  ASSERT_EQ(orphans.size(), 1u);
  EXPECT_EQ(orphans[0], left);
  auto orphan = OrphanJournal::claim(left);
  ASSERT_TRUE(orphan);
  // While one program holds it, no other finds it.
  EXPECT_TRUE(findOrphanJournals(folder()).empty());
  EXPECT_FALSE(OrphanJournal::claim(left));
  const fs::path aside = orphan->moveAside();
  EXPECT_TRUE(fs::exists(aside));
  EXPECT_FALSE(fs::exists(left));
}

// A journal that cannot be written any more stops; the game goes on.
TEST_F(RecoveryTest, AFailedWriteStopsTheJournalAndTheGameGoesOn) {
  std::string error;
  auto journal = RecoveryJournal::open(folder(), &error);
  ASSERT_TRUE(journal) << error;
  HeadlessPlatform p;
  Game g(p);
  // The platform tells the journal the answers and notices, as the window's does.
  p.onEvent = [&](const HeadlessPlatform::Event& e) { tellObservers(g, e); };
  startUp(g);
  g.observers.add(journal.get());
  dispatch(g, Input::load(busyShopSave()));
  dispatch(g, Input::command("KOUSOKU"));
  ASSERT_TRUE(fs::exists(journal->path()));
  // The next restart cannot write its file.
  fs::create_directory(journal->path().string() + ".tmp");
  const int month = g.s.month;
  for (int t = 0; t < 5 * kTicksPerWeek && g.s.month == month; ++t)
    dispatch(g, Input::fired(TimerId::MainTick));
  for (int t = 0; t < 10; ++t) dispatch(g, Input::fired(TimerId::MainTick));
  EXPECT_NE(g.s.month, month);
  EXPECT_TRUE(journal->failed());
  EXPECT_TRUE(fs::exists(journal->path()));  // what it held stays, and replays
  const ReplayOutcome out = replayFile(journal->path());
  EXPECT_EQ(out.status, ReplayOutcome::Status::Matched) << out.line << ": " << out.message;
}

TEST(RecoveryFolder, FollowsTheDesktopsStateFolderConventions) {
  static std::map<std::string, const char*> env;
  auto get = [](const char* name) -> const char* {
    auto it = env.find(name);
    return it == env.end() ? nullptr : it->second;
  };
  env = {{"XDG_STATE_HOME", "/s"}, {"HOME", "/h"}};
  EXPECT_EQ(recoveryFolder(get), fs::path("/s/hibari2"));
  env = {{"XDG_STATE_HOME", "relative"}, {"HOME", "/h"}};
  EXPECT_EQ(recoveryFolder(get), fs::path("/h/.local/state/hibari2"));
  env = {};
  EXPECT_EQ(recoveryFolder(get), fs::path());
}

}  // namespace
}  // namespace hibari

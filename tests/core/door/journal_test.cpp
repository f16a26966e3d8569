// Journals: a game played through the dispatcher is recorded and replayed to
// the same state; an edited journal is caught at its next checkpoint; a bad
// journal is refused at its line.

#include "door/journal.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/door/recorded_game.h"
#include "core/state/save_test_support.h"
#include "door/replay.h"

namespace hibari {
namespace {

using testing::busyShopSave;
using testing::readText;
using testing::RecordedGame;
using testing::ScratchDir;
using testing::writeText;

struct Recording {
  std::uint64_t hash = 0;
  std::int64_t ticks = 0;
  int purchases = 0;
  int features = 0;
  int milestoneStage = 0;
  int visitors = 0;
};

// Some game months at 超高速: a new game, a loaded busy shop, sellers at the
// counter, the 1000th visitor with its panel and feature, advertising, a
// click, a window closed and opened again, hiring, a save and its load.
Recording recordBusyGame(const std::filesystem::path& journal, const std::filesystem::path& save) {
  RecordedGame r(journal, 20261213);
  Game& g = r.g;
  EXPECT_TRUE(r.command("NEW"));
  EXPECT_TRUE(r.command("KOUSOKU"));
  r.runTicks(300);
  EXPECT_TRUE(r.command("TUIKA"));
  EXPECT_TRUE(dispatch(g, Input::load(busyShopSave())));
  r.runTicks(1700);
  EXPECT_TRUE(r.command("SENDEN"));
  EXPECT_TRUE(dispatch(g, Input::click(150, 120)));
  EXPECT_TRUE(dispatch(g, Input::control(Window::Form2, "", ControlEvent::Close)));
  r.runTicks(50);
  EXPECT_TRUE(r.command("information"));
  EXPECT_TRUE(dispatch(g, Input::control(Window::Form2, "Label15", ControlEvent::Click)));
  EXPECT_TRUE(r.command("URIAGEg"));
  r.buy = false;  // one seller turned away
  r.runTicks(700);
  EXPECT_TRUE(dispatch(g, Input::save(save)));
  r.runTicks(200);
  EXPECT_TRUE(dispatch(g, Input::load(readText(save))));
  r.platform.answers = {true, true};  // hire: the question and the confirmation
  EXPECT_TRUE(r.command("ARUBAITO"));
  r.runTicks(2100);
  EXPECT_TRUE(r.command("ENDg"));  // answered yes by default
  r.finish();
  return {saveStateHash(g), r.writer->ticks(),  r.purchases,
          r.features,       g.s.milestoneStage, g.s.visitorCount};
}

class JournalTest : public ::testing::Test {
 protected:
  std::filesystem::path journal() const { return dir / "game.journal"; }

  ReplayOutcome replayText(const std::string& text) {
    std::istringstream in(text);
    Replay r(in);
    return r.run();
  }

  ScratchDir dir;
};

TEST_F(JournalTest, RecordedGameReplaysToTheSameStateAtEveryCheckpoint) {
  const Recording rec = recordBusyGame(journal(), dir / "mid.hr2");
  // The recording went through what it was meant to.
  EXPECT_GE(rec.purchases, 2);
  EXPECT_GE(rec.features, 1);
  EXPECT_GE(rec.milestoneStage, 1);
  EXPECT_GE(rec.ticks, 5000);

  std::ifstream in(journal());
  Replay r(in);
  const ReplayOutcome out = r.run();
  EXPECT_EQ(out.status, ReplayOutcome::Status::Matched)
      << "line " << out.line << ": " << out.message;
  EXPECT_TRUE(out.complete);
  EXPECT_EQ(out.ticks, rec.ticks);
  EXPECT_EQ(out.checkpoints, rec.ticks / kCheckpointTicks + 1);
  EXPECT_EQ(saveStateHash(r.game()), rec.hash);

  const std::string text = readText(journal());
  for (const char* part :
       {" load I", " ctl Form4 Command5 press", " repeat *", " end Form4", " panel1", " end Form9",
        " end Form10", " ctl Form11 Command2 click 2", " save 0 1", " yes", " exit"})
    EXPECT_NE(text.find(part), std::string::npos) << part;
}

TEST_F(JournalTest, JournalEditedByOneEntryIsCaughtAtItsNextCheckpoint) {
  recordBusyGame(journal(), dir / "mid.hr2");
  const std::string text = readText(journal());

  struct Edit {
    const char* what;
    std::string from, to;
  };
  const Edit edits[] = {
      {"a seller paid instead of turned away", " ctl Form4 Command1 click",
       " ctl Form4 Command2 click"},
      {"another medium", " ctl Form11 Command2 click 2", " ctl Form11 Command2 click 0"},
      {"another applicant", " ctl Form5 Command1 click 2", " ctl Form5 Command1 click 3"},
      {"△ held one step less", " repeat *12", " repeat *11"},
      {"another menu command", " cmd SENDEN", " cmd IKEN"},
  };
  for (const Edit& e : edits) {
    SCOPED_TRACE(e.what);
    const std::size_t at = text.find(e.from);
    ASSERT_NE(at, std::string::npos);
    std::string edited = text;
    edited.replace(at, e.from.size(), e.to);
    // The edited line and its tick.
    const std::size_t lineStart = edited.rfind('\n', at) + 1;
    const int line = 1 + static_cast<int>(std::count(edited.begin(), edited.begin() + at, '\n'));
    const std::int64_t tick = std::stoll(edited.substr(lineStart));

    const ReplayOutcome out = replayText(edited);
    ASSERT_EQ(out.status, ReplayOutcome::Status::Differs) << out.message;
    EXPECT_GT(out.line, line);
    // Caught no later than the first checkpoint after the edit.
    EXPECT_LE(out.tick, (tick / kCheckpointTicks + 1) * kCheckpointTicks) << out.message;
  }
}

TEST_F(JournalTest, JournalWithCrLfLineEndsReplaysTheSame) {
  const Recording rec = recordBusyGame(journal(), dir / "mid.hr2");
  std::string crlf;
  for (char c : readText(journal())) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const ReplayOutcome out = replayText(crlf);
  EXPECT_EQ(out.status, ReplayOutcome::Status::Matched) << out.line << ": " << out.message;
  EXPECT_EQ(out.ticks, rec.ticks);
}

TEST_F(JournalTest, KilledGameReplaysUpToItsLastLine) {
  recordBusyGame(journal(), dir / "mid.hr2");
  const std::string text = readText(journal());
  // Cut after the third checkpoint, as if the game had been killed there.
  std::size_t at = 0;
  for (int i = 0; i < 3; ++i) at = text.find(" check ", at + 1);
  const std::string cut = text.substr(0, text.find('\n', at) + 1);
  const ReplayOutcome out = replayText(cut);
  EXPECT_EQ(out.status, ReplayOutcome::Status::Matched) << out.message;
  EXPECT_FALSE(out.complete);
  EXPECT_EQ(out.checkpoints, 3);
}

TEST(JournalReaderTest, BadJournalsAreRefusedAtTheirLine) {
  const std::string head = "hibari2-journal 1\nseed 5\n";
  const std::string save = busyShopSave();
  std::string badCheck = save;
  badCheck[badCheck.size() - 3] = badCheck[badCheck.size() - 3] == '1' ? '2' : '1';
  struct Case {
    const char* what;
    std::string text;
    int line;
  };
  const Case cases[] = {
      {"empty", "", 1},
      {"another format", "hibari2-journal 4\nseed 5\n", 1},
      {"no seed", "hibari2-journal 1\n", 2},
      {"negative seed", "hibari2-journal 1\nseed -5\n", 2},
      {"seed past 64 bits", "hibari2-journal 1\nseed 18446744073709551616\n", 2},
      {"negative tick", head + "-1 frame\n", 3},
      {"tick with letters", head + "12x frame\n", 3},
      {"ticks going back", head + "5 frame\n4 frame\n", 4},
      {"a thousand ticks without a checkpoint", head + "1001 frame\n", 3},
      {"a billion-long run", head + "0 frame *1000000000\n", 3},
      {"a run of 0", head + "0 frame *0\n", 3},
      {"a run of a check", head + "0 check 0123456789abcdef *2\n", 3},
      {"unknown entry", head + "0 dance\n", 3},
      {"main ticks have no lines", head + "0 tick\n", 3},
      {"unknown command", head + "0 cmd FLY\n", 3},
      {"unknown window", head + "0 ctl Form99 Command1 click\n", 3},
      {"unknown control", head + "0 ctl Form4 Command9 click\n", 3},
      {"missing values", head + "0 ctl Form6 Command1 click 1 6\n", 3},
      {"value out of range", head + "0 ctl Form5 Command1 click 99999\n", 3},
      {"click far outside", head + "0 click 5000000 1\n", 3},
      {"load not base64", head + "0 load !!!!\n", 3},
      {"load of bytes that are no save", head + "0 load " + base64Encode("hello") + "\n", 3},
      {"load failing its check items", head + "0 load " + base64Encode(badCheck) + "\n", 3},
      {"save facts not 0/1", head + "0 save 2 1\n", 3},
      {"short hash", head + "1000 check 0123456789abcde\n", 3},
      {"end of an unknown window", head + "0 end Form0\n", 3},
      {"a line after exit", head + "0 exit\n0 frame\n", 4},
      {"an overlong line", head + "0 cmd " + std::string(3 << 20, 'A') + "\n", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::istringstream in(c.text);
    const ReplayOutcome out = checkJournal(in);
    EXPECT_EQ(out.status, ReplayOutcome::Status::BadJournal);
    EXPECT_EQ(out.line, c.line) << out.message;
    EXPECT_FALSE(out.message.empty());
  }
}

TEST(JournalReaderTest, EntriesTheGameCannotTakeLeaveTheRules) {
  const std::string head = "hibari2-journal 1\nseed 5\n";
  struct Case {
    const char* what;
    std::string text;
    int line;
  };
  const Case cases[] = {
      {"an answer without a question", head + "0 yes\n", 3},
      {"a notice closing that never opened", head + "0 ok\n", 3},
      {"a window ending that never opened", head + "0 end Form4\n", 3},
      {"a timer of a closed window", head + "0 feature\n", 3},
      {"main ticks on the title screen", head + "5 frame\n", 3},
      {"a wrong checkpoint", head + "0 cmd NEW\n0 check 0123456789abcdef\n", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::istringstream in(c.text);
    Replay r(in);
    const ReplayOutcome out = r.run();
    EXPECT_EQ(out.status, ReplayOutcome::Status::Differs);
    EXPECT_EQ(out.line, c.line) << out.message;
  }
}

TEST(JournalReaderTest, WindowsNestedDeeperThanAGameCanAreRefused) {
  // Each version notice stays open over the next command: a thousand deep.
  std::string text = "hibari2-journal 1\nseed 5\n0 cmd NEW\n";
  for (int i = 0; i < 1000; ++i) text += "0 cmd version\n";
  std::istringstream in(text);
  Replay r(in);
  const ReplayOutcome out = r.run();
  EXPECT_EQ(out.status, ReplayOutcome::Status::BadJournal);
  EXPECT_EQ(out.line, 3 + 32);
  EXPECT_NE(out.message.find("deep"), std::string::npos) << out.message;
}

TEST(JournalFormatTest, Base64RoundTripsEveryLengthAndRefusesDamage) {
  std::string bytes;
  for (int n = 0; n < 260; ++n) {
    EXPECT_EQ(base64Decode(base64Encode(bytes)), bytes) << n;
    bytes += static_cast<char>(n * 37);
  }
  for (const char* bad : {"A", "AB=C", "A===", "ab$d", "AA==AAAA"})
    EXPECT_FALSE(base64Decode(bad)) << bad;
}

TEST(JournalWriterTest, RunsOfOneEntryShareALineUpToTheLimit) {
  ScratchDir dir;
  const auto path = dir / "runs.journal";
  {
    HeadlessPlatform p;
    Game g(p);
    startUp(g);
    auto w = JournalWriter::create(path.string(), nullptr);
    ASSERT_TRUE(w);
    g.observers.add(w.get());
    dispatch(g, Input::seeded(3));
    dispatch(g, Input::command("NEW"));
    dispatch(g, Input::command("URIAGEg"));
    for (int i = 0; i < kMaxJournalRepeat + 5; ++i)
      ASSERT_TRUE(dispatch(g, Input::fired(TimerId::DetailSheet)));
    w->finish(g);
  }
  const std::string text = readText(path);
  EXPECT_EQ(text.substr(0, text.find("0 check")),
            "hibari2-journal 1\nseed 3\n0 cmd NEW\n0 cmd URIAGEg\n0 sheet *1000\n0 sheet *5\n");
}

// A game killed once an input is done comes back with everything the player
// did: the last command, answer or window end is on the disk then, not held
// for a run that may never come. Only timers' firings wait.
TEST(JournalWriterTest, ThePlayersLastActIsOnTheDiskOnceTheInputIsDone) {
  ScratchDir dir;
  const auto path = dir / "last.journal";
  HeadlessPlatform p;
  Game g(p);
  p.onEvent = [&](const HeadlessPlatform::Event& e) { tellObservers(g, e); };
  startUp(g);
  auto w = JournalWriter::create(path.string(), nullptr);
  ASSERT_TRUE(w);
  g.observers.add(w.get());
  dispatch(g, Input::seeded(3));
  dispatch(g, Input::command("NEW"));
  ASSERT_TRUE(dispatch(g, Input::fired(TimerId::Info)));
  ASSERT_TRUE(dispatch(g, Input::fired(TimerId::Info)));
  EXPECT_EQ(readText(path), "hibari2-journal 1\nseed 3\n0 cmd NEW\n");
  // A question answered inside the command: both lines, as the replay needs them.
  p.answers = {false};
  ASSERT_TRUE(dispatch(g, Input::command("NEW")));
  EXPECT_EQ(readText(path), "hibari2-journal 1\nseed 3\n0 cmd NEW\n0 info *2\n0 cmd NEW\n0 no\n");
  g.observers.remove(w.get());
}

// Every observer in the game's list hears everything, once however often it
// was added, until it is removed: two journals of one game write the same
// lines, the answers to questions included.
TEST(JournalWriterTest, EveryObserverHearsTheGameUntilRemoved) {
  ScratchDir dir;
  HeadlessPlatform p;
  Game g(p);
  p.onEvent = [&](const HeadlessPlatform::Event& e) { tellObservers(g, e); };
  startUp(g);
  auto a = JournalWriter::create((dir / "a.journal").string(), nullptr);
  auto b = JournalWriter::create((dir / "b.journal").string(), nullptr);
  ASSERT_TRUE(a && b);
  g.observers.add(a.get());
  g.observers.add(b.get());
  g.observers.add(a.get());
  dispatch(g, Input::seeded(3));
  dispatch(g, Input::command("NEW"));
  p.answers = {false};
  ASSERT_TRUE(dispatch(g, Input::command("NEW")));
  const std::string both = "hibari2-journal 1\nseed 3\n0 cmd NEW\n0 cmd NEW\n0 no\n";
  EXPECT_EQ(readText(dir / "a.journal"), both);
  EXPECT_EQ(readText(dir / "b.journal"), both);

  g.observers.remove(b.get());
  dispatch(g, Input::command("URIAGEg"));
  EXPECT_EQ(readText(dir / "a.journal"), both + "0 cmd URIAGEg\n");
  EXPECT_EQ(readText(dir / "b.journal"), both);
  g.observers.remove(a.get());
  EXPECT_TRUE(g.observers.empty());
}

}  // namespace
}  // namespace hibari

namespace hibari {
namespace {

// A window's own Load and Unload are rules around the modal window: the
// replay keeps no list of windows that load themselves. A customer window
// closed by its close box (no button, so no control entry) and one closed by
// its buttons replay alike, and the tick runs again after each.
TEST(JournalDialogsTest, WindowsThatLoadThemselvesReplayWithoutTheReplayKnowingThem) {
  ScratchDir dir;
  const auto journal = dir / "game.journal";
  testing::RecordedGame r(journal, 5);
  r.command("NEW");
  r.command("KOUSOKU");
  EXPECT_TRUE(dispatch(r.g, Input::load(testing::busyShopSave())));
  int opened = 0;
  for (int round = 0; round < 40; ++round) {
    r.runTicks(50);
    // Click on whoever is in the shop; every other window closes by its box.
    r.platform.modalDrivers[Window::Form16] = [&, round] {
      ++opened;
      EXPECT_FALSE(r.g.ui.mainTickOn) << "loaded: the tick waits";
      if (round % 2 == 0)
        dispatch(r.g, Input::control(Window::Form16, "Command1", ControlEvent::Click));
    };
    for (int k = 1; k <= kSlotCount; ++k) {
      const Customer& c = r.g.s.customers[k];
      if (c.active == 1 && c.x.isSet() && c.y.isSet()) {
        dispatch(r.g, Input::click(c.x + 8, c.y + 16));
        break;
      }
    }
    EXPECT_TRUE(r.g.ui.mainTickOn) << "unloaded: the tick runs again";
  }
  r.finish();
  EXPECT_GE(opened, 4);
  EXPECT_GE(r.purchases, 1);

  std::ifstream in(journal);
  Replay replay(in);
  const ReplayOutcome out = replay.run();
  EXPECT_EQ(out.status, ReplayOutcome::Status::Matched)
      << "line " << out.line << ": " << out.message;
  EXPECT_TRUE(out.complete);
  EXPECT_EQ(saveStateHash(replay.game()), saveStateHash(r.g));
}

}  // namespace
}  // namespace hibari

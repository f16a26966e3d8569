// The headless runner seen from outside: its options, output and exit status.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/door/recorded_game.h"
#include "core/state/save_test_support.h"

namespace hibari {
namespace {

using testing::readBytes;
using testing::ScratchDir;

struct RunResult {
  int status = -1;
  std::string out;
  std::string err;
};

std::string quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

class RunnerTest : public ::testing::Test {
 protected:
  RunResult run(const std::vector<std::string>& args) {
    std::string cmd = quoted(HIBARI_SIM_BINARY);
    for (const auto& a : args) cmd += " " + quoted(a);
    const auto out = dir / "stdout";
    const auto err = dir / "stderr";
    cmd += " >" + quoted(out.string()) + " 2>" + quoted(err.string());
    const int raw = std::system(cmd.c_str());
    RunResult r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = readBytes(out);
    r.err = readBytes(err);
    return r;
  }

  // The value of `key: value` in a report.
  static std::string value(const std::string& report, const std::string& key) {
    const std::string k = "\n" + key + ": ";
    const size_t p = ("\n" + report).find(k);
    if (p == std::string::npos) return "<missing>";
    const size_t start = p + k.size() - 1;
    return report.substr(start, report.find('\n', start) - start);
  }

  ScratchDir dir;
};

TEST_F(RunnerTest, ReportHasEveryKeyWithStateHashLast) {
  RunResult r = run({"--seed", "7", "--ticks", "50", "--report"});
  ASSERT_EQ(r.status, 0) << r.err;
  for (const char* key : {"year", "month", "week", "tick", "funds", "weekProfit", "monthProfit",
                          "yearProfit", "fame", "popularity", "visitors", "shelves1", "shelves2",
                          "dirt1", "dirt2", "onFire1", "onFire2", "bankrupt", "onTrial"})
    EXPECT_NE(value(r.out, key), "<missing>") << key;
  EXPECT_EQ(value(r.out, "tick"), "50");
  const size_t last = r.out.rfind('\n', r.out.size() - 2);
  EXPECT_EQ(r.out.substr(last + 1, 11), "stateHash: ");
  EXPECT_EQ(r.out.size() - last - 1, 11u + 16u + 1u);
}

TEST_F(RunnerTest, SameSeedAndInputsGiveTheSameFileAndReport) {
  const auto a = (dir / "a.hr2").string();
  const auto b = (dir / "b.hr2").string();
  RunResult r1 = run({"--seed", "42", "--ticks", "3000", "--save", a, "--report"});
  RunResult r2 = run({"--seed", "42", "--ticks", "3000", "--save", b, "--report"});
  ASSERT_EQ(r1.status, 0) << r1.err;
  EXPECT_EQ(r1.out, r2.out);
  EXPECT_EQ(readBytes(a), readBytes(b));

  // Loading the file and saving it at once gives it back, report and all.
  const auto c = (dir / "c.hr2").string();
  RunResult r3 = run({"--load", a, "--save", c, "--report"});
  ASSERT_EQ(r3.status, 0) << r3.err;
  EXPECT_EQ(value(r3.out, "stateHash"), value(r1.out, "stateHash"));
}

TEST_F(RunnerTest, BadArgumentsExitWith2) {
  const std::vector<std::vector<std::string>> cases = {
      {"--bogus"},          {"--ticks"},           {"--ticks", "-1"},
      {"--ticks", "1x"},    {"--seed", "abc"},     {"--speed", "5"},
      {"--speed", "0"},     {"--answer", "maybe"}, {"--purchase", "cheap"},
      {"--purchase", "-5"}, {"--magazine", "now"}, {"report"},
  };
  for (const auto& args : cases) {
    RunResult r = run(args);
    EXPECT_EQ(r.status, 2) << args[0];
    EXPECT_FALSE(r.err.empty()) << args[0];
  }
  EXPECT_EQ(run({"--help"}).status, 0);
}

TEST_F(RunnerTest, FileErrorsExitWith3AndTheGamesMessage) {
  RunResult load = run({"--load", (dir / "missing.hr2").string(), "--report"});
  EXPECT_EQ(load.status, 3);
  EXPECT_NE(load.err.find(kLoadErrorText), std::string::npos);
  EXPECT_TRUE(load.out.find("stateHash") == std::string::npos);

  RunResult save = run({"--save", (dir / "no" / "such.hr2").string()});
  EXPECT_EQ(save.status, 3);
  EXPECT_NE(save.err.find(kSaveErrorText), std::string::npos);
}

// The game refuses the file with the opening-error message; the runner shows
// it, plays nothing and keeps its own status for a failed check.
TEST_F(RunnerTest, EditedFundsExitWith4) {
  const auto good = (dir / "good.hr2").string();
  ASSERT_EQ(run({"--seed", "1", "--save", good}).status, 0);
  testing::writeBytes(dir / "edited.hr2", testing::withItem(readBytes(good), 2, 1, "5000000"));
  RunResult r = run({"--load", (dir / "edited.hr2").string(), "--ticks", "10", "--report"});
  EXPECT_EQ(r.status, 4);
  EXPECT_EQ(r.out, "message: " + std::string(kLoadErrorText) + "\n");
  EXPECT_NE(r.err.find(kLoadErrorText), std::string::npos);
}

// A plan that is not a regular file of a bounded size is refused at once with
// one line, before anything runs.
TEST_F(RunnerTest, APlanThatIsNotARegularFileExitsWith2) {
  const auto fifo = (dir / "fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const auto big = dir / "big.txt";
  testing::writeBytes(big, std::string((16 << 20) + 1, '#'));
  for (const std::string& plan : {dir.path().string(), fifo, std::string("/dev/zero"),
                                  (dir / "missing.txt").string(), big.string()}) {
    SCOPED_TRACE(plan);
    RunResult r = run({"--plan", plan, "--ticks", "10", "--report"});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.empty());
    ASSERT_FALSE(r.err.empty());
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
  }
}

// Under a file-size limit a save fails with the game's message instead of the
// signal ending the run, and no temporary file is left beside the target.
TEST_F(RunnerTest, SavingPastTheFileSizeLimitFailsCleanly) {
  const auto target = (dir / "limited.hr2").string();
  const std::string cmd = "ulimit -f 1; " + quoted(HIBARI_SIM_BINARY) + " --seed 1 --save " +
                          quoted(target) + " 2>" + quoted((dir / "stderr").string());
  const int raw = std::system(("sh -c " + quoted(cmd)).c_str());
  ASSERT_TRUE(WIFEXITED(raw)) << "ended by a signal";
  EXPECT_EQ(WEXITSTATUS(raw), 3);
  EXPECT_NE(readBytes(dir / "stderr").find(kSaveErrorText), std::string::npos);
  for (const auto& e : std::filesystem::directory_iterator(dir.path()))
    EXPECT_EQ(e.path().filename().string(), "stderr");
}

TEST_F(RunnerTest, AGameEndedEarlyExitsWith5AfterSavingAndReporting) {
  // An empty shop pays rent and no one buys: it goes bankrupt within a year.
  const auto end = (dir / "end.hr2").string();
  RunResult r = run({"--seed", "1", "--speed", "1", "--ticks", "50000", "--save", end, "--report"});
  EXPECT_EQ(r.status, 5) << r.err;
  EXPECT_EQ(value(r.out, "bankrupt"), "1");
  EXPECT_FALSE(readBytes(end).empty());
}

TEST_F(RunnerTest, AStoppedClockEndsTheRunWithANote) {
  const auto stopped = (dir / "stopped.hr2").string();
  ASSERT_EQ(run({"--seed", "1", "--save", (dir / "new.hr2").string()}).status, 0);
  testing::writeBytes(stopped, testing::withItem(readBytes(dir / "new.hr2"), 4, 5, "5"));
  RunResult r = run({"--load", stopped, "--ticks", "10", "--report"});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.err.find("0 of 10 ticks ran"), std::string::npos) << r.err;
  // --speed picks a speed as the menu does, and the run goes on.
  RunResult go = run({"--load", stopped, "--speed", "3", "--ticks", "10", "--report"});
  EXPECT_EQ(go.status, 0);
  EXPECT_EQ(value(r.out, "tick"), "0");
  EXPECT_EQ(value(go.out, "tick"), "10");
}

TEST_F(RunnerTest, EveryQuestionIsPrintedAsAMessageLine) {
  testing::writeBytes(dir / "plan.txt", "0 add-shelf no\n1 add-shelf\n");
  RunResult r =
      run({"--seed", "1", "--ticks", "2", "--plan", (dir / "plan.txt").string(), "--report"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string line = "message: 本棚を追加します。１棚１０万円です。\n";
  const size_t first = r.out.find(line);
  ASSERT_NE(first, std::string::npos) << r.out;
  EXPECT_NE(r.out.find(line, first + 1), std::string::npos);
  EXPECT_EQ(value(r.out, "shelves1"), "1");  // the first was declined
}

TEST_F(RunnerTest, TheMagazineWindowClosesByButtonOrByItsTimer) {
  // The new shop's feature opens on the first frame. 閉じる gives fame 2 more
  // than letting the window's timer close it; the timer holds the tick for its
  // 1500 firings.
  RunResult button = run({"--seed", "3", "--ticks", "5", "--report"});
  RunResult timer = run({"--seed", "3", "--ticks", "5", "--magazine", "timer", "--report"});
  ASSERT_EQ(button.status, 0);
  ASSERT_EQ(timer.status, 0);
  EXPECT_EQ(std::stoi(value(button.out, "fame")) - std::stoi(value(timer.out, "fame")), 2);
  EXPECT_EQ(value(timer.out, "tick"), "5");
}

// A short recorded game for the runner to replay: a loaded busy shop with
// sellers at the counter, two checkpoints, and the exit.
std::uint64_t recordShortGame(const std::filesystem::path& journal) {
  testing::RecordedGame r(journal, 99);
  r.command("NEW");
  r.command("KOUSOKU");
  dispatch(r.g, Input::load(testing::busyShopSave()));
  r.runTicks(2300);
  r.command("ENDg");
  r.finish();
  EXPECT_GE(r.purchases, 1);
  return saveStateHash(r.g);
}

TEST_F(RunnerTest, ReplayMatchesEveryCheckpointAndReportsTheSameState) {
  const auto journal = dir / "game.journal";
  const std::uint64_t hash = recordShortGame(journal);
  RunResult r = run({"--replay", journal.string(), "--report"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.err.empty()) << r.err;
  EXPECT_EQ(value(r.out, "checkpoints"), "3");
  EXPECT_EQ(value(r.out, "replayedTicks"), "2300");
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  EXPECT_EQ(value(r.out, "stateHash"), hex);
}

TEST_F(RunnerTest, ReplayThatDiffersExitsWith6AtTheFirstDifferingTick) {
  const auto journal = dir / "game.journal";
  recordShortGame(journal);
  std::string text = readBytes(journal);
  const std::string from = " ctl Form4 Command1 click";
  const size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, from.size(), " ctl Form4 Command2 click");
  testing::writeBytes(dir / "edited.journal", text);
  RunResult r = run({"--replay", (dir / "edited.journal").string(), "--report"});
  EXPECT_EQ(r.status, 6);
  EXPECT_NE(r.err.find("tick 1000: the replay differs: the checkpoint differs"), std::string::npos)
      << r.err;
  EXPECT_NE(r.out.find("stateHash"), std::string::npos);  // reported all the same
}

TEST_F(RunnerTest, UnreadableJournalsExitWith2WithTheirLine) {
  const auto fifo = (dir / "fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  testing::writeBytes(dir / "billion.journal",
                      "hibari2-journal 1\nseed 1\n0 cmd NEW\n0 frame *1000000000\n");
  testing::writeBytes(dir / "text.journal", "hello\n");
  struct Case {
    std::string path, says;
  };
  for (const Case& c :
       {Case{(dir / "billion.journal").string(), "line 4: a run count"},
        Case{(dir / "text.journal").string(), "line 1: not a journal"},
        Case{fifo, "not a regular file"}, Case{dir.path().string(), "not a regular file"},
        Case{(dir / "missing").string(), "not a regular file"}}) {
    SCOPED_TRACE(c.path);
    RunResult r = run({"--replay", c.path, "--report"});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.empty()) << r.out;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
  // The journal says how the game was played; nothing else may.
  testing::writeBytes(dir / "ok.journal", "hibari2-journal 1\nseed 1\n");
  for (const std::vector<std::string>& extra :
       {std::vector<std::string>{"--seed", "2"}, {"--ticks", "10"}, {"--plan", "p"}}) {
    std::vector<std::string> args = {"--replay", (dir / "ok.journal").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    EXPECT_EQ(run(args).status, 2) << extra[0];
  }
}

TEST_F(RunnerTest, JournalOfAKilledGameReplaysUpToItsLastLine) {
  const auto journal = dir / "game.journal";
  recordShortGame(journal);
  const std::string text = readBytes(journal);
  testing::writeBytes(dir / "killed.journal", text.substr(0, text.find(" check ") + 24));
  RunResult r = run({"--replay", (dir / "killed.journal").string(), "--report"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(value(r.out, "checkpoints"), "1");
  EXPECT_NE(r.err.find("ends without its exit line"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace hibari

namespace hibari {
namespace {

// A game killed while it wrote a line leaves the line without its end: the
// replay goes up to the line before and says so; a whole line that is bad is
// still refused.
TEST_F(RunnerTest, AJournalCutInsideItsLastLineReplaysUpToTheLineBefore) {
  const auto journal = dir / "game.journal";
  recordShortGame(journal);
  const std::string text = readBytes(journal);
  const size_t firstCheck = text.find(" check ");
  ASSERT_NE(firstCheck, std::string::npos);
  const size_t secondCheck = text.find(" check ", firstCheck + 1);
  ASSERT_NE(secondCheck, std::string::npos);
  struct Case {
    const char* what;
    std::string text;
    int status;
    const char* says;
  };
  const Case cases[] = {
      // The hash cut short would read as another hash: the line is left out.
      {"a checkpoint cut short", text.substr(0, secondCheck + 10), 0, "that line is left out"},
      {"a line cut after its tick", text.substr(0, text.rfind('\n', secondCheck) + 3), 0,
       "that line is left out"},
      {"a whole bad line", text.substr(0, secondCheck + 7) + "zz\n", 2, "line "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::writeBytes(dir / "cut.journal", c.text);
    RunResult r = run({"--replay", (dir / "cut.journal").string(), "--report"});
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    if (c.status == 0) {
      EXPECT_EQ(value(r.out, "checkpoints"), "1");
    }
  }
}

// The runner records what it plays as the game does, and only into a file.
TEST_F(RunnerTest, ARecordedRunReplaysToTheSameReportAndFile) {
  const auto start = dir / "start.hr2";
  testing::writeBytes(start, testing::busyShopSave());
  testing::writeBytes(dir / "plan.txt", "5 add-shelf\n20 click 80 120 evict\n40 opinion\n");
  RunResult played =
      run({"--load", start.string(), "--seed", "3", "--ticks", "2500", "--plan",
           (dir / "plan.txt").string(), "--purchase", "4321", "--record",
           (dir / "run.journal").string(), "--save", (dir / "played.hr2").string(), "--report"});
  ASSERT_EQ(played.status, 0) << played.err;
  RunResult replayed = run({"--replay", (dir / "run.journal").string(), "--save",
                            (dir / "replayed.hr2").string(), "--report"});
  ASSERT_EQ(replayed.status, 0) << replayed.err;
  EXPECT_EQ(value(replayed.out, "checkpoints"), "3");
  const size_t report = replayed.out.find("year: ");
  EXPECT_EQ(
      replayed.out.substr(0, replayed.out.find("replayedTicks")) + replayed.out.substr(report),
      played.out);
  EXPECT_EQ(readBytes(dir / "replayed.hr2"), readBytes(dir / "played.hr2"));

  const auto fifo = (dir / "fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {fifo, dir.path().string(), std::string("/dev/null")}) {
    RunResult r = run({"--ticks", "10", "--record", path});
    EXPECT_EQ(r.status, 2) << path;
    EXPECT_NE(r.err.find("not a regular file"), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace hibari

/*
 * Tests for plan text: parsePlan turns lines of "tick verb args" into PlanCommand values, and
 * runPlanCommand applies one command to the fixture's game. The parse tests check each verb's
 * arguments, the source line numbers, and that any bad line leaves no commands at all. The run
 * tests go through PlanRunTest::run, which parses a single line, sets the platform's default
 * answer and collects the command's spoken lines in `said`. They then read back the floors, funds,
 * window state and shown messages.
 */
#include "sim_cli/plan.h"

#include "core/commands/shown.h"
#include "support/fixture.h"

namespace hibari::testing {
namespace {

using sim::parsePlan;
using sim::PlanCommand;
using sim::PlanVerb;
using sim::runPlanCommand;

TEST(PlanParseTest, ReadsEveryCommand) {
  const auto plan = parsePlan(
      "# a comment\n"
      "\n"
      "0 add-shelf\n"
      "0 clean no\n"
      "3 hire 2 no\n"
      "3 settings 5 - 16\n"
      "10 buy-floor 2 yes\n"
      "10 advertise posters 4\n"
      "10 advertise tv\n"
      "12 click 60 -10 evict\n"
      "12 speed 5\n"
      "  15   arson   yes  \n");
  ASSERT_FALSE(plan.error);
  ASSERT_EQ(plan.commands.size(), 10u);
  const PlanCommand& shelf = plan.commands[0];
  EXPECT_EQ(shelf.line, 3);
  EXPECT_EQ(shelf.verb, PlanVerb::AddShelf);
  EXPECT_FALSE(shelf.answer);
  EXPECT_EQ(plan.commands[1].answer, false);
  EXPECT_EQ(plan.commands[2].args[0], 2);
  EXPECT_EQ(plan.commands[2].answer, false);
  // A "-" argument is stored as 0; the settings run test shows such a frame is left unchanged.
  EXPECT_EQ(plan.commands[3].args, (std::array{5, 0, 16}));
  EXPECT_EQ(plan.commands[4].args[0], 2);
  EXPECT_EQ(plan.commands[4].answer, true);
  EXPECT_EQ(plan.commands[5].medium, Medium::Posters);
  EXPECT_EQ(plan.commands[5].args[0], 4);
  EXPECT_EQ(plan.commands[6].medium, Medium::Television);
  // The trailing "evict" word is stored as 1 in the third argument.
  EXPECT_EQ(plan.commands[7].args, (std::array{60, -10, 1}));
  EXPECT_EQ(plan.commands[8].args[0], 5);
  EXPECT_EQ(plan.commands[9].tick, 15);
  EXPECT_EQ(plan.commands[9].line, 12);
}

TEST(PlanParseTest, BadLineNamesItsNumberAndNothingRuns) {
  struct Case {
    const char* text;
    int line;
  };
  const Case cases[] = {
      {"0 add-shelf\nx add-shelf\n", 2},
      {"-1 add-shelf\n", 1},
      {"5\n", 1},
      {"0 add-shelf\n0 sell-shop\n", 2},
      {"0 add-shelf 3\n", 1},
      {"0 hire\n", 1},
      {"0 hire 4\n", 1},
      {"0 settings 1 2 12\n", 1},
      {"0 settings 1 6\n", 1},
      {"0 buy-floor 3\n", 1},
      {"0 advertise posters 6\n", 1},
      {"0 advertise radio\n", 1},
      {"0 click 1 2 kick\n", 1},
      {"0 speed 0\n", 1},
      {"0 speed 6\n", 1},
      {"9 clean\n4 clean\n", 2},
      {"0 add-shelf\n\n# fine\n0 hire 1 maybe\n", 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto plan = parsePlan(c.text);
    ASSERT_TRUE(plan.error);
    EXPECT_EQ(plan.error->line, c.line);
    EXPECT_FALSE(plan.error->message.empty());
    // One bad line discards the commands already read, so a plan either runs whole or not at all.
    EXPECT_TRUE(plan.commands.empty());
  }
}

class PlanRunTest : public GameTest {
 protected:
  // `answer` only sets the platform's default; a yes/no at the end of the line takes precedence.
  // Only the first parsed command is run.
  void run(const std::string& line, bool answer = true) {
    const auto plan = parsePlan(line);
    ASSERT_FALSE(plan.error) << plan.error->message;
    platform.defaultAnswer = answer;
    runPlanCommand(g, platform, plan.commands.at(0),
                   [this](const std::string& t) { said.push_back(t); });
  }
  std::vector<std::string> said;
};

TEST_F(PlanRunTest, HireAnswersTheConfirmationAndKeepsSettings) {
  g.rng.script(0.5);  // offer set 1
  run("0 hire 2");
  EXPECT_EQ(s.floors[1].partTimer, 5);
  EXPECT_EQ(s.floors[1].buyPriceFactor, 1);
  EXPECT_EQ(s.floors[1].cleanLevel, 6);  // Form6's own selection, stored by 決定
  EXPECT_FALSE(g.ui.open(Window::Form5));

  // partTimer is reset so that the refused hire below can be seen to leave it at 0.
  s.floors[1].partTimer = 0;
  g.rng.script(0.0);
  platform.clear();
  run("0 hire 1 no");
  EXPECT_EQ(s.floors[1].partTimer, 0);
  EXPECT_EQ(s.floors[1].partTimerWage, 150000);  // the wage asked about, though refused
  EXPECT_EQ(shown(platform),
            (std::vector{ask("アルバイトを募集します。", "アルバイト募集"),
                         note("３人来ました。", ""), ask("月１５万円で雇います。", "")}));
  EXPECT_TRUE(g.ui.mainTickOn);
}

TEST_F(PlanRunTest, SettingsLeaveDashFramesAsTheyAre) {
  s.floors[1].partTimer = 1;
  s.floors[1].cleanLevel = 3;
  run("0 settings 2 - 13");
  EXPECT_EQ(s.floors[1].buyPriceFactor, 1.1);
  EXPECT_EQ(s.floors[1].cleanLevel, 3);
  EXPECT_EQ(s.floors[1].shelfBuyThreshold, 400000);
}

TEST_F(PlanRunTest, TrailingAnswerOverridesTheGeneralOne) {
  run("0 add-shelf no");
  EXPECT_EQ(s.floors[1].shelfCount, 0);
  run("0 add-shelf yes", false);
  EXPECT_EQ(s.floors[1].shelfCount, 1);
  run("0 add-shelf", false);
  EXPECT_EQ(s.floors[1].shelfCount, 1);
  // Every answer came from the line or from the default, so the platform's answers queue stays
  // empty.
  EXPECT_TRUE(platform.answers.empty());
}

TEST_F(PlanRunTest, ArsonTrialYesAdmits) {
  s.floors[1].shelfCount = 4;
  g.rng.script(0.0);  // found out
  run("0 arson yes");
  EXPECT_TRUE(g.ui.gameOver);
  EXPECT_EQ(shown(platform).back(), note("有罪", "判決"));
}

TEST_F(PlanRunTest, ArsonDeniedIsJudgedByTheDraw) {
  s.floors[1].shelfCount = 4;
  g.rng.script({0.0, 0.9});  // found out, then acquitted
  run("0 arson no");
  EXPECT_EQ(s.floors[1].onFire, 0);  // the arson itself went ahead
  EXPECT_EQ(s.onTrial, 0);
  EXPECT_FALSE(g.ui.gameOver);
  EXPECT_EQ(shown(platform).back(), note("無罪", "判決"));
}

TEST_F(PlanRunTest, AdvertisingAndOpinion) {
  run("0 advertise posters 1");
  run("0 advertise newspaper");
  run("0 advertise magazine no");
  EXPECT_EQ(s.monthAdvertising, 450000);
  EXPECT_TRUE(g.ui.mainTickOn);
  run("0 opinion");
  EXPECT_EQ(said, std::vector<std::string>{"本棚がない、本棚をふやしてほしい。"});
}

TEST_F(PlanRunTest, FloorsSpeedAndPercent) {
  // The first floor-up stays on floor 1; only after rent-floor2 does it reach floor 2.
  run("0 floor-up");
  EXPECT_EQ(s.currentFloor, 1);
  run("0 rent-floor2");
  run("0 floor-up");
  EXPECT_EQ(s.currentFloor, 2);
  run("0 floor-down");
  EXPECT_EQ(s.currentFloor, 1);
  run("0 speed 1");
  EXPECT_EQ(s.speedSetting, 1);
  EXPECT_EQ(g.ui.mainTickIntervalMs, 1);
  run("0 percent-click");
  EXPECT_EQ(s.funds, 10001000000.0);
}

TEST_F(PlanRunTest, ClickEvictsTheCustomerUnderThePointer) {
  Customer& c = s.customers[1];
  c.active = 1;
  c.x = 100;
  c.y = 50;
  s.fame = 5;
  s.popularity = 5;
  // A pointer at x=100 is on the customer's edge and misses, while x=101 hits. The eviction lowers
  // fame from 5 to 4 and popularity from 5 to 2.
  run("0 click 100 60 evict");  // on the edge: no hit
  EXPECT_EQ(c.active, 1);
  run("0 click 101 60 evict");
  EXPECT_EQ(c.active, 0);
  EXPECT_EQ(s.fame, 4);
  EXPECT_EQ(s.popularity, 2);
  EXPECT_TRUE(g.ui.mainTickOn);
}

}  // namespace
}  // namespace hibari::testing

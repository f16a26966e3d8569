/*
 * Checks the part-timer commands. hirePartTimer asks to recruit and draws an offer set with Int(3
 * r). It then opens Form5, where form5Decide picks option 1 to 3 of kind 3 * set + option and asks
 * for confirmation. On Yes it hires, pays the wage and opens the Form6 settings dialog.
 * form6Selection maps floor settings to the selected frames, form6Decide writes back the frames
 * that are selected, and partTimerSettings and dismissPartTimer refuse when nobody is employed.
 */
#include "commands/part_timers.h"

#include "core/commands/shown.h"
#include "reports/detail_sheet.h"
#include "support/fixture.h"

namespace hibari::testing {
namespace {

class PartTimerCommandTest : public GameTest {
 protected:
  // The draw Int(3 r) that picks offer set `set`.
  void scriptOfferSet(int set) { g.rng.script((set + 0.5) / 3); }
};

TEST_F(PartTimerCommandTest, EachSetShowsItsThreeOffersInOptionOrder) {
  for (int set = 0; set <= 2; ++set)
    for (int option = 1; option <= 3; ++option)
      EXPECT_EQ(hireOffer(set, option).kind, 3 * set + option);

  for (int set = 0; set <= 2; ++set) {
    SCOPED_TRACE(set);
    scriptOfferSet(set);
    int shownSet = -1;
    // The driver only records which set the dialog shows and decides nothing.
    platform.modalDrivers[Window::Form5] = [&] { shownSet = g.ui.hireOfferSet; };
    hirePartTimer(g);
    EXPECT_EQ(shownSet, set);
  }
}

// popularityBonus is the rise over 10 expected on hiring, and wage is both the stored wage and the
// amount taken from funds.
struct HireCase {
  const char* name;
  int floor;
  int set;
  int option;
  int kind;
  int popularityBonus;
  Money wage;
};

TEST_F(PartTimerCommandTest, ConfirmedOfferHiresPaysAndOpensSettings) {
  // Offer 7 gives +3 popularity on floor 1 but nothing on floor 2.
  const HireCase cases[] = {
      {"offer 4 on floor 1", 1, 1, 1, 4, 1, 100000},
      {"offer 9 on floor 1", 1, 2, 3, 9, 1, 100000},
      {"offer 7 on floor 1", 1, 2, 1, 7, 3, 200000},
      {"offer 7 on floor 2: no bonus", 2, 2, 1, 7, 0, 200000},
      {"offer 1 on floor 1", 1, 0, 1, 1, 2, 150000},
      {"offer 8 on floor 1", 1, 2, 2, 8, 1, 60000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    s.floors[c.floor].partTimer = 0;
    s.currentFloor = c.floor;
    s.popularity = 10;
    s.funds = 1000000;
    platform.clear();
    scriptOfferSet(c.set);
    bool closed = false;
    // Starts true so that the check proves the settings driver ran with the tick off.
    bool tickOnInSettings = true;
    platform.modalDrivers[Window::Form5] = [&] { closed = form5Decide(g, c.option); };
    platform.modalDrivers[Window::Form6] = [&] { tickOnInSettings = g.ui.mainTickOn; };

    hirePartTimer(g);

    EXPECT_TRUE(closed);
    EXPECT_FALSE(tickOnInSettings);
    EXPECT_TRUE(g.ui.mainTickOn);
    EXPECT_EQ(s.floors[c.floor].partTimer, c.kind);
    EXPECT_EQ(s.floors[c.floor].partTimerWage, c.wage);
    EXPECT_EQ(s.popularity, 10 + c.popularityBonus);
    EXPECT_EQ(s.funds, 1000000 - c.wage);
    // Three messages in order: the recruitment question, the arrival note and the chosen offer's
    // confirmation question.
    EXPECT_EQ(
        shown(platform),
        (std::vector{ask("アルバイトを募集します。", "アルバイト募集"), note("３人来ました。", ""),
                     ask(std::string(hireOffer(c.set, c.option).confirmation), "")}));
    EXPECT_EQ(platform.count(HeadlessPlatform::Event::Modal), 2);  // Form5, then Form6
  }
}

TEST_F(PartTimerCommandTest, SameConfirmationForDifferentKinds) {
  EXPECT_EQ(hireOffer(1, 1).confirmation, "月１０万円で雇います。");
  EXPECT_EQ(hireOffer(2, 3).confirmation, "月１０万円で雇います。");
}

// The wage field takes the offer's wage when it is asked about, whatever the
// answer, and the monthly sheet shows it: on a fresh floor and on one whose
// part-timer earned another wage before.
TEST_F(PartTimerCommandTest, RefusedOfferKeepsTheWageAskedAbout) {
  for (const Money wageBefore : {0, 160000}) {
    SCOPED_TRACE(wageBefore);
    s.floors[1].partTimerWage = wageBefore;
    s.funds = 1000000;
    scriptOfferSet(0);
    platform.answers = {true, false};  // recruit yes, confirmation no
    bool closed = true;
    platform.modalDrivers[Window::Form5] = [&] {
      // Option 0 means nothing is selected: no question is asked and the wage is not touched.
      EXPECT_FALSE(form5Decide(g, 0));  // nothing selected: nothing happens
      EXPECT_EQ(s.floors[1].partTimerWage, wageBefore);
      closed = form5Decide(g, 1);
    };
    hirePartTimer(g);
    EXPECT_FALSE(closed);
    EXPECT_EQ(s.floors[1].partTimer, 0);
    EXPECT_EQ(s.floors[1].partTimerWage, 150000);
    EXPECT_EQ(s.funds, 1000000);
    EXPECT_TRUE(g.ui.mainTickOn);
    // Row 7 of the monthly detail sheet shows the wage that was asked about even though nobody was
    // hired.
    EXPECT_EQ(refreshDetailSheet(s).rows[7].expense, 150000);
  }
}

TEST_F(PartTimerCommandTest, RefusalsWithTheirMessages) {
  struct Case {
    const char* name;
    void (*command)(Game&);
    int partTimer;
    const char* message;
  };
  const Case cases[] = {
      {"hire while employed", hirePartTimer, 3, "アルバイトは雇っています。"},
      {"settings with nobody", partTimerSettings, 0, "アルバイトを雇っていません。"},
      {"dismiss with nobody", dismissPartTimer, 0, "アルバイトを雇っていません。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    s.floors[1].partTimer = c.partTimer;
    platform.clear();
    c.command(g);
    EXPECT_EQ(shown(platform), (std::vector{note(c.message, "")}));
    // A refusal opens no dialog and leaves the part-timer kind as it was.
    EXPECT_EQ(platform.count(HeadlessPlatform::Event::Modal), 0);
    EXPECT_EQ(s.floors[1].partTimer, c.partTimer);
  }
  // The recruitment question answered No opens nothing.
  s.floors[1].partTimer = 0;
  platform.clear();
  platform.answers = {false};
  hirePartTimer(g);
  EXPECT_EQ(shown(platform), (std::vector{ask("アルバイトを募集します。", "アルバイト募集")}));
  EXPECT_EQ(platform.count(HeadlessPlatform::Event::Modal), 0);
}

TEST_F(PartTimerCommandTest, SettingsDialogSelectsTheCurrentValues) {
  struct Case {
    const char* name;
    int floor;
    double factor;
    int cleanLevel;
    Money threshold;
    SettingsSelection expected;
  };
  const Case cases[] = {
      {"fresh floor 1", 1, 1, 0, 0, {1, 11, 16}},
      {"fresh floor 2: no purchase option", 2, 0, 0, 0, {0, 11, 16}},
      {"10 % more, 20 %, 200000", 1, 1.1, 1, 200000, {2, 6, 12}},
      {"30 % more, 60 %, 600000", 1, 1.3, 3, 600000, {3, 8, 14}},
      {"10 % less, 100 %, 800000", 1, 0.9, 5, 800000, {4, 10, 15}},
      {"30 % less, never, 400000", 2, 0.7, 6, 400000, {5, 11, 13}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    s.currentFloor = c.floor;
    s.floors[c.floor].buyPriceFactor = c.factor;
    s.floors[c.floor].cleanLevel = c.cleanLevel;
    s.floors[c.floor].shelfBuyThreshold = c.threshold;
    EXPECT_EQ(form6Selection(s), c.expected);
  }
}

TEST_F(PartTimerCommandTest, SettingsDecideStoresOnlySelectedFrames) {
  s.floors[1].partTimer = 2;
  s.floors[1].buyPriceFactor = 1.3;
  s.floors[1].shelfBuyThreshold = 400000;
  // A 0 frame is unselected and keeps its stored value, so only frame 7 applies and sets clean
  // level 2.
  platform.modalDrivers[Window::Form6] = [&] { form6Decide(g, {0, 7, 0}); };
  partTimerSettings(g);
  EXPECT_EQ(s.floors[1].buyPriceFactor, 1.3);
  EXPECT_EQ(s.floors[1].cleanLevel, 2);
  EXPECT_EQ(s.floors[1].shelfBuyThreshold, 400000);
  EXPECT_TRUE(g.ui.mainTickOn);

  const struct {
    SettingsSelection sel;
    double factor;
    int clean;
    Money threshold;
  } stores[] = {
      {{5, 11, 16}, 0.7, 6, 0}, {{4, 9, 15}, 0.9, 4, 800000}, {{2, 6, 12}, 1.1, 1, 200000}};
  for (const auto& c : stores) {
    form6Decide(g, c.sel);
    EXPECT_EQ(s.floors[1].buyPriceFactor, c.factor);
    EXPECT_EQ(s.floors[1].cleanLevel, c.clean);
    EXPECT_EQ(s.floors[1].shelfBuyThreshold, c.threshold);
  }
}

// Dismissing costs 1 popularity but leaves the wage and clean level as they were.
TEST_F(PartTimerCommandTest, DismissalKeepsWageAndSettings) {
  s.floors[1].partTimer = 5;
  s.floors[1].partTimerWage = 160000;
  s.floors[1].cleanLevel = 2;
  s.popularity = 7;
  dismissPartTimer(g);
  EXPECT_EQ(shown(platform), (std::vector{ask("アルバイトを辞めさせます。", "")}));
  EXPECT_EQ(s.floors[1].partTimer, 0);
  EXPECT_EQ(s.floors[1].partTimerWage, 160000);
  EXPECT_EQ(s.floors[1].cleanLevel, 2);
  EXPECT_EQ(s.popularity, 6);

  s.floors[1].partTimer = 5;
  // Answering No keeps the part-timer and the popularity.
  platform.answers = {false};
  dismissPartTimer(g);
  EXPECT_EQ(s.floors[1].partTimer, 5);
  EXPECT_EQ(s.popularity, 6);
}

TEST_F(PartTimerCommandTest, HiringAgainShowsTheEarlierSettings) {
  s.floors[1].cleanLevel = 2;
  s.floors[1].shelfBuyThreshold = 600000;
  scriptOfferSet(0);
  SettingsSelection seen;
  platform.modalDrivers[Window::Form5] = [&] { form5Decide(g, 2); };
  platform.modalDrivers[Window::Form6] = [&] { seen = form6Selection(s); };
  hirePartTimer(g);
  // Clean level 2 and threshold 600000 from before show again as frames 7 and 14, and the fresh
  // factor 1 as frame 1.
  EXPECT_EQ(seen, (SettingsSelection{1, 7, 14}));
}

}  // namespace
}  // namespace hibari::testing

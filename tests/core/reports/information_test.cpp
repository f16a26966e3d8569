/*
 * Tests the information window's refresh. Each refresh clamps fame and popularity to the range 0
 * to 100 and raises the milestone stage by visitor count. Each stage gained starts that stage's
 * panel timer and turns off the main tick and the store view. While Form2 is closed the refresh
 * changes nothing. A refresh made inside a tick's modal window starts no panel; the next refresh
 * after the tick has finished does. The label texts and the percent label's click are checked
 * against state the tests set directly.
 */
#include "reports/information.h"

#include "sim/main_tick.h"
#include "support/fixture.h"
#include "view/milestone.h"

namespace hibari::testing {
namespace {

class InfoRefreshTest : public GameTest {};

// The cases cover a clamp at each end of the range in both fields, values already on the bounds,
// and values inside the range, which stay unchanged.
TEST_F(InfoRefreshTest, ClampsFameAndPopularity) {
  struct Case {
    int fame, popularity, fameAfter, popularityAfter;
  };
  for (const Case c :
       {Case{104, -6, 100, 0}, Case{100, 0, 100, 0}, Case{-1, 101, 0, 100}, Case{55, 45, 55, 45}}) {
    s.fame = c.fame;
    s.popularity = c.popularity;
    refreshInfo(g);
    EXPECT_EQ(s.fame, c.fameAfter);
    EXPECT_EQ(s.popularity, c.popularityAfter);
  }
}

// The cases trace the thresholds. 1000 visitors raises stage 0 to 1, but 999 does not. 4999 leaves
// stage 1 alone, while 6000 from stage 0 reaches stage 2. Stage 3 is reached from stage 0 with
// 20000 and from stage 2 with 10000. Slot 0 of the timers is never set; slots 1 to 3 are the
// panels.
TEST_F(InfoRefreshTest, MilestonePanelsStartInOrderOncePerGame) {
  struct Case {
    const char* name;
    int stage, visitors;
    int stageAfter;
    std::array<bool, 4> timers;
  };
  const Case cases[] = {
      {"999 visitors", 0, 999, 0, {false, false, false, false}},
      {"1000 visitors", 0, 1000, 1, {false, true, false, false}},
      {"6000 visitors at stage 0: two panels", 0, 6000, 2, {false, true, true, false}},
      {"20000 visitors at stage 0: all three", 0, 20000, 3, {false, true, true, true}},
      {"4999 at stage 1", 1, 4999, 1, {false, false, false, false}},
      {"10000 at stage 2", 2, 10000, 3, {false, false, false, true}},
      {"already shown", 3, 50000, 3, {false, false, false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears every panel timer before each case, so that timers started by the previous case do
    // not count toward this one.
    g.ui.milestoneTimers = {};
    setMainTickOn(g, true);
    g.ui.storeViewPresenting = true;
    s.milestoneStage = c.stage;
    s.visitorCount = c.visitors;

    refreshInfo(g);

    EXPECT_EQ(s.milestoneStage, c.stageAfter);
    EXPECT_EQ(g.ui.milestoneTimers, c.timers);
    // A stage change is what turns the main tick and the store view off; when the stage stays the
    // same, both keep the true values set above.
    const bool started = c.stageAfter != c.stage;
    EXPECT_EQ(g.ui.mainTickOn, !started);
    EXPECT_EQ(g.ui.storeViewPresenting, !started);
    // Only the panels this case started are checked for their starting top; slot 0 is skipped.
    for (int p = 1; p <= 3; ++p)
      if (c.timers[p]) {
        EXPECT_EQ(g.ui.milestonePanelTop[p], -104);
      }
  }
}

// A tick that waits for a window (here a magazine feature) is not over: the
// 1000 panel starts at the first refresh after the tick has finished, never
// in its middle, where the tick's further steps could open a window over it.
TEST_F(InfoRefreshTest, APanelWaitsForTheTickToFinish) {
  s.visitorCount = 1000;
  s.floors[1].shelfCount = 12;
  bool panelInside = true;
  platform.modalDrivers[Window::Form9] = [&] {
    refreshInfo(g);
    // Records whether a panel timer started while the tick's Form9 window was open; the
    // expectation below requires that none did.
    panelInside = milestoneTimerOn(g);
  };
  mainTick(g);
  EXPECT_EQ(s.featureShelvesShown, 1);
  EXPECT_FALSE(panelInside);
  EXPECT_EQ(s.milestoneStage, 0);
  refreshInfo(g);
  EXPECT_EQ(s.milestoneStage, 1);
  EXPECT_FALSE(g.ui.mainTickOn);
}

// While Form2 is closed, fame stays out of range at 120 and the stage stays at 0. After Form2 is
// shown again, the same refresh clamps fame and starts stage 1.
TEST_F(InfoRefreshTest, NothingWhileTheWindowIsClosed) {
  closeWindow(g, Window::Form2);
  s.fame = 120;
  s.visitorCount = 1000;
  refreshInfo(g);
  EXPECT_EQ(s.fame, 120);
  EXPECT_EQ(s.milestoneStage, 0);
  showWindow(g, Window::Form2);
  refreshInfo(g);
  EXPECT_EQ(s.fame, 100);
  EXPECT_EQ(s.milestoneStage, 1);
}

// Numbers are printed without grouping. A fractional value keeps its fraction, and a year profit
// of ten billion prints without an exponent. NEN, GATU and HI come from the fixture's starting
// date.
TEST_F(InfoRefreshTest, LabelsShowPlainNumbers) {
  s.funds = -1234567.5;
  s.weekProfit = 12;
  s.monthProfit = -3;
  s.yearProfit = 10000000000.0;
  s.visitorCount = 1001;
  s.fame = 7;
  s.popularity = 0;
  const InfoLabels l = infoLabels(s);
  EXPECT_EQ(l.SHIKIN, "-1234567.5");
  EXPECT_EQ(l.NEN, "1");
  EXPECT_EQ(l.GATU, "4");
  EXPECT_EQ(l.HI, "1");
  EXPECT_EQ(l.KONSYUU, "12");
  EXPECT_EQ(l.KONGETU, "-3");
  EXPECT_EQ(l.KOTOSHI, "10000000000");
  EXPECT_EQ(l.KITAHITO, "1001");
  EXPECT_EQ(l.PERSENT, "7");
  EXPECT_EQ(l.NINKI, "0");
}

// The click changes funds alone: no profit field, no other income and no platform event.
TEST_F(InfoRefreshTest, PercentClickAddsToFundsOnly) {
  onPercentLabelClick(g);
  EXPECT_EQ(s.funds, 10001000000.0);
  EXPECT_EQ(s.weekProfit, 0);
  EXPECT_EQ(s.monthProfit, 0);
  EXPECT_EQ(s.yearProfit, 0);
  EXPECT_EQ(s.monthOtherIncome, 0);
  EXPECT_TRUE(platform.events.empty());
}

}  // namespace
}  // namespace hibari::testing

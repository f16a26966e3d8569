#include "door/timers.h"

#include <gtest/gtest.h>

#include <random>

#include "customers/purchase.h"
#include "door/input.h"
#include "support/fixture.h"

namespace hibari {
namespace {

class TimersTest : public testing::GameTest {};

// A window's timer runs only while the window is open: closing a window stops
// its rules in both clocks alike.
TEST_F(TimersTest, AWindowsTimerRunsOnlyWhileItIsOpen) {
  g.ui.mainTickOn = true;
  g.ui.captionTimerOn = true;
  g.ui.form9TimerOn = true;
  for (const TimerRow& row : timerTable()) {
    if (!row.window || row.id == TimerId::Panel1 || row.id == TimerId::Panel2 ||
        row.id == TimerId::Panel3)
      continue;
    const Window w = *row.window;
    g.ui.windowOpen[static_cast<int>(w)] = false;
    EXPECT_FALSE(row.runs(g)) << row.name << " of window " << static_cast<int>(w);
    g.ui.windowOpen[static_cast<int>(w)] = true;
  }
}

// The clocks ask which timers run through runningTimers, which must say what
// every row's own check says, whatever mix of windows and switches is on.
TEST_F(TimersTest, TheRunningSetIsEveryRowsOwnCheck) {
  PurchaseDialog dialog;
  std::mt19937 random(7);
  auto coin = [&random] { return (random() & 1) != 0; };
  for (int round = 0; round < 500; ++round) {
    for (bool& open : g.ui.windowOpen) open = coin();
    for (bool& on : g.ui.milestoneTimers) on = coin();
    g.ui.mainTickOn = coin();
    g.ui.mainTickIntervalMs = coin() ? 100 : 0;
    g.ui.frameTimerOn = coin();
    g.ui.captionTimerOn = coin();
    g.ui.form9TimerOn = coin();
    g.ui.purchase = coin() ? &dialog : nullptr;
    const TimerSet running = runningTimers(g);
    for (const TimerRow& row : timerTable())
      ASSERT_EQ((running & timerBit(row.id)) != 0, row.runs(g)) << row.name << " round " << round;
  }
  g.ui.purchase = nullptr;
}

// fire() is dispatch's timer path: a row that does not run, or an id outside
// the table, does nothing and tells no observer.
TEST_F(TimersTest, FiringARowThatDoesNotRunDoesNothing) {
  g.ui.windowOpen[static_cast<int>(Window::Form14)] = false;
  g.ui.windowOpen[static_cast<int>(Window::Form7)] = true;
  EXPECT_FALSE(fire(g, TimerId::DetailSheet));
  EXPECT_FALSE(dispatch(g, Input::fired(TimerId::DetailSheet)));
  EXPECT_FALSE(fire(g, TimerId::Count));
  EXPECT_FALSE(dispatch(g, Input::fired(TimerId::Count)));
  EXPECT_FALSE(fire(g, static_cast<TimerId>(-1)));
  EXPECT_TRUE(fire(g, TimerId::Graph));
  EXPECT_EQ(g.applying, 0);
}

// The sheet's and the graph's refreshes write into the state, so the runner
// must run them as the game does.
TEST_F(TimersTest, TheSheetAndGraphRefreshesAreRules) {
  s.floors[2].rented = 1;
  s.floors[2].monthRent = 0;
  s.monthBookSales = 5000;
  s.monthBookPurchases = 1200;
  s.monthProfit = 2000000;
  timerRow(TimerId::DetailSheet).handler(g);
  EXPECT_EQ(s.floors[2].monthRent, 150000);
  EXPECT_EQ(s.monthBookNet, 3800);
  timerRow(TimerId::Graph).handler(g);
  EXPECT_EQ(s.graphScale, 100000);
}

}  // namespace
}  // namespace hibari

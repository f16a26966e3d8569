#include "door/timers.h"

#include <gtest/gtest.h>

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

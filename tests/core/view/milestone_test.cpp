#include "view/milestone.h"

#include <functional>

#include "commands/advertising.h"
#include "commands/opinions.h"
#include "commands/part_timers.h"
#include "customers/customer_info.h"
#include "customers/purchase.h"
#include "reports/magazine.h"
#include "support/fixture.h"

namespace hibari::testing {
namespace {

class MilestonePanelTest : public GameTest {};

TEST_F(MilestonePanelTest, PanelSlidesRestsAndVanishes) {
  showMilestonePanel(g, 1);
  EXPECT_EQ(s.milestoneStage, 1);
  EXPECT_FALSE(g.ui.mainTickOn);
  int steps = 0;
  while (milestoneTimerOn(g) && steps < 1000) {
    milestoneTimer(g);
    ++steps;
    if (steps == 40) {
      EXPECT_EQ(g.ui.milestonePanelTop[1], 56);
    }
    if (steps == 149) {
      EXPECT_EQ(g.ui.milestonePanelTop[1], 56);
      EXPECT_FALSE(g.ui.mainTickOn);  // resumes exactly when it vanishes
      EXPECT_FALSE(g.ui.storeViewPresenting);
    }
  }
  EXPECT_EQ(steps, 150);
  EXPECT_EQ(g.ui.milestonePanelTop[1], 10000);
  EXPECT_EQ(s.milestonePanelTicks, 0);
  EXPECT_TRUE(g.ui.mainTickOn);
  EXPECT_TRUE(g.ui.storeViewPresenting);
}

TEST_F(MilestonePanelTest, TwoPanelsShareTheCount) {
  showMilestonePanel(g, 1);
  showMilestonePanel(g, 2);
  // Both timers add to the one count: SEN moves on odd counts, GOSEN on even
  // ones, and GOSEN sees 150 first.
  int firings = 0;
  while (milestoneTimerOn(g, 2) && firings < 1000) {
    milestoneTimer(g);
    ++firings;
  }
  EXPECT_EQ(firings, 75);
  EXPECT_EQ(g.ui.milestonePanelTop[2], 10000);
  EXPECT_EQ(g.ui.milestonePanelTop[1], -104 + 20 * 4);
  EXPECT_FALSE(g.ui.mainTickOn);  // SEN still holds the tick
  ASSERT_TRUE(milestoneTimerOn(g, 1));
  // SEN then runs alone on the reset count: 40 more steps down, then 110.
  for (int i = 0; i < 40; ++i) milestoneTimer(g);
  EXPECT_EQ(g.ui.milestonePanelTop[1], -24 + 160);
  for (int i = 0; i < 110; ++i) milestoneTimer(g);
  EXPECT_FALSE(milestoneTimerOn(g));
  EXPECT_EQ(g.ui.milestonePanelTop[1], 10000);
  EXPECT_TRUE(g.ui.mainTickOn);
}

TEST_F(MilestonePanelTest, SavedCountPastTheEndStillEnds) {
  s.milestonePanelTicks = 400;
  showMilestonePanel(g, 3);
  milestoneTimer(g, 3);
  EXPECT_FALSE(milestoneTimerOn(g, 3));
  EXPECT_EQ(s.milestonePanelTicks, 0);
}

// A panel and a window that stops the tick each hold it until they are over:
// a panel that ends under the window only records that it is over, and the
// window restarts the tick when it closes; a window that closes while the
// panel still slides leaves the restart to the panel.
TEST_F(MilestonePanelTest, APanelAndAWindowThatStopTheTickEachHoldItTillTheyEnd) {
  struct Case {
    const char* name;
    Window window;
    std::function<void(Game&)> open;
  };
  const Case cases[] = {
      {"magazine feature", Window::Form9, [](Game& g) { showMagazineFeature(g, 1); }},
      {"purchase dialog", Window::Form4, openPurchaseDialog},
      {"hiring", Window::Form5, hirePartTimer},
      {"part-timer settings", Window::Form6, partTimerSettings},
      {"opinions", Window::Form3, askOpinions},
      {"advertising", Window::Form11, openAdvertising},
      {"customer window", Window::Form16, openCustomerWindow},
  };
  auto runPanelToItsEnd = [&] {
    for (int i = 0; i < 1000 && milestoneTimerOn(g); ++i) milestoneTimer(g);
  };
  for (const auto& c : cases) {
    for (bool panelEndsFirst : {true, false}) {
      SCOPED_TRACE(std::string(c.name) +
                   (panelEndsFirst ? ": panel ends first" : ": window first"));
      s.floors[1].partTimer = c.window == Window::Form6 ? 1 : 0;
      setMainTickOn(g, true);
      platform.answers = {true};  // 募集 for the hiring
      bool ranInside = false;
      platform.modalDrivers[c.window] = [&] {
        ranInside = true;
        EXPECT_FALSE(g.ui.mainTickOn);
        showMilestonePanel(g, 1);
        if (panelEndsFirst) runPanelToItsEnd();
        EXPECT_FALSE(g.ui.mainTickOn);
        if (c.window == Window::Form9) form9CloseButton(g);
        if (c.window == Window::Form16) customerWindowClose(g);
      };
      c.open(g);
      ASSERT_TRUE(ranInside);
      EXPECT_EQ(g.ui.mainTickOn, panelEndsFirst);
      EXPECT_EQ(mainTickHeld(g), !panelEndsFirst);
      runPanelToItsEnd();
      EXPECT_TRUE(g.ui.mainTickOn);
      EXPECT_FALSE(mainTickHeld(g));
      platform.modalDrivers.erase(c.window);
    }
  }
}

}  // namespace
}  // namespace hibari::testing

#include "view/milestone.h"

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
  EXPECT_TRUE(g.ui.mainTickOn);  // the first panel to finish restarts the tick
  ASSERT_TRUE(milestoneTimerOn(g, 1));
  // SEN then runs alone on the reset count: 40 more steps down, then 110.
  for (int i = 0; i < 40; ++i) milestoneTimer(g);
  EXPECT_EQ(g.ui.milestonePanelTop[1], -24 + 160);
  for (int i = 0; i < 110; ++i) milestoneTimer(g);
  EXPECT_FALSE(milestoneTimerOn(g));
  EXPECT_EQ(g.ui.milestonePanelTop[1], 10000);
}

TEST_F(MilestonePanelTest, SavedCountPastTheEndStillEnds) {
  s.milestonePanelTicks = 400;
  showMilestonePanel(g, 3);
  milestoneTimer(g, 3);
  EXPECT_FALSE(milestoneTimerOn(g, 3));
  EXPECT_EQ(s.milestonePanelTicks, 0);
}

}  // namespace
}  // namespace hibari::testing

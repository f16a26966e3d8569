#include "view/milestone.h"

namespace hibari {

namespace {

constexpr int kSlideSteps = 40;
constexpr int kSlidePixels = 4;
constexpr int kPanelTicks = 150;

bool validPanel(int panel) {
  return panel >= 1 && panel <= 3;
}

}  // namespace

void showMilestonePanel(Game& g, int panel) {
  if (!validPanel(panel)) return;
  g.ui.milestonePanelTop[panel] = kMilestonePanelStartTop;
  g.s.milestoneStage = panel;
  setMainTickOn(g, false);
  g.ui.milestoneTimers[panel] = true;
  g.ui.storeViewPresenting = false;
}

bool milestoneTimerOn(const Game& g, int panel) {
  return validPanel(panel) && g.ui.milestoneTimers[panel];
}

bool milestoneTimerOn(const Game& g) {
  return milestoneTimerOn(g, 1) || milestoneTimerOn(g, 2) || milestoneTimerOn(g, 3);
}

namespace {

void endPanel(Game& g, int panel) {
  g.ui.milestonePanelTop[panel] = kMilestonePanelHiddenTop;
  g.s.milestonePanelTicks = 0;
  g.ui.milestoneTimers[panel] = false;
  g.ui.storeViewPresenting = true;
}

}  // namespace

void milestoneTimer(Game& g, int panel) {
  if (!milestoneTimerOn(g, panel)) return;
  int& ticks = g.s.milestonePanelTicks;
  ticks += 1;
  if (ticks <= kSlideSteps) g.ui.milestonePanelTop[panel] += kSlidePixels;
  // At or past the end: a count saved above it must not keep the panel forever.
  // A panel that ends under a modal window only records that it is over: the
  // window restarts the tick when it closes.
  if (ticks >= kPanelTicks) {
    endPanel(g, panel);
    resumeMainTick(g);
  }
}

void settleMilestonePanels(Game& g) {
  if (!milestoneTimerOn(g)) return;
  for (int panel = 1; panel <= 3; ++panel)
    if (milestoneTimerOn(g, panel)) endPanel(g, panel);
  // Only the switch: switching the tick on through the rules would show the view again.
  if (!g.ui.gameOver && !mainTickHeld(g)) g.ui.mainTickOn = true;
}

void milestoneTimer(Game& g) {
  for (int panel = 1; panel <= 3; ++panel) milestoneTimer(g, panel);
}

}  // namespace hibari

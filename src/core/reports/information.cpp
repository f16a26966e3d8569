#include "reports/information.h"

#include <algorithm>

#include "state/format.h"
#include "view/milestone.h"

namespace hibari {

void refreshInfo(Game& g) {
  if (!g.ui.open(Window::Form2)) return;
  GameState& s = g.s;
  s.fame = std::clamp(s.fame, 0, 100);
  s.popularity = std::clamp(s.popularity, 0, 100);
  // A panel never starts in the middle of a tick that waits for a window or a
  // message box: the tick's remaining steps could open a window over it.
  if (g.inTick) return;
  // Each test sees the stage the one before may just have set, so one refresh
  // can start two panels.
  for (int panel = 1; panel <= 3; ++panel)
    if (s.milestoneStage == panel - 1 && s.visitorCount >= kMilestoneVisitors[panel])
      showMilestonePanel(g, panel);
}

InfoLabels infoLabels(const GameState& s) {
  return {formatNumber(s.funds),       formatNumber(s.year),       formatNumber(s.month),
          formatNumber(s.week),        formatNumber(s.weekProfit), formatNumber(s.visitorCount),
          formatNumber(s.monthProfit), formatNumber(s.fame),       formatNumber(s.yearProfit),
          formatNumber(s.popularity)};
}

void onPercentLabelClick(Game& g) {
  g.s.funds += kPercentClickBonus;
}

}  // namespace hibari

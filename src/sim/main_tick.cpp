#include "sim/main_tick.h"

#include "customers/slots.h"
#include "reports/magazine.h"  // up a layer: the tick opens the magazine features
#include "sim/calendar.h"
#include "sim/condition.h"
#include "sim/fires.h"
#include "state/format.h"

namespace hibari {

int spawnRangeFor(int fame) {
  if (fame == 0) return 0;
  const int range = 100 - fame;
  return range <= 20 ? 20 : range;
}

void mainTick(Game& g) {
  if (g.inTick) return;
  g.inTick = true;
  GameState& s = g.s;

  if (s.floors[1].shelfCount <= 0) s.floors[1].shelfCount = 0;
  countUp(s.tickCount);
  if (s.tickCount >= kTicksPerWeek) closeWeek(g);
  if (s.week >= 5) closeMonth(g);
  if (s.month == 13) closeYear(g);

  s.spawnRange = spawnRangeFor(s.fame);
  s.randomDraw = g.rng.draw(s.spawnRange);
  spawnCustomers(g);

  magazineTriggers(g);
  fireStep(g);
  dispatchCleaners(g);
  animateWalkFrames(s);
  runCustomerScripts(g);

  g.inTick = false;
}

std::string captionText(const GameState& s) {
  return "ヒバリ堂弐  " + formatNumber(s.year) + "年 " + formatNumber(s.month) + "月 第 " +
         formatNumber(s.week) + "週 資金 " + formatNumber(s.funds) + "円";
}

void captionTick(Game& g) {
  g.ui.caption = captionText(g.s);
  g.platform.setCaption(g.ui.caption);
}

}  // namespace hibari

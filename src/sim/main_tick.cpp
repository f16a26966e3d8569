#include "sim/main_tick.h"

#include <string_view>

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

namespace {

void appendCaption(std::string& text, const GameState& s) {
  // Views, so the texts' lengths are not counted five times a second.
  using namespace std::string_view_literals;
  text += "ヒバリ堂弐  "sv;
  appendNumber(text, s.year);
  text += "年 "sv;
  appendNumber(text, s.month);
  text += "月 第 "sv;
  appendNumber(text, s.week);
  text += "週 資金 "sv;
  appendNumber(text, s.funds);
  text += "円"sv;
}

}  // namespace

std::string captionText(const GameState& s) {
  std::string text;
  appendCaption(text, s);
  return text;
}

void captionTick(Game& g) {
  // Written over the last caption, keeping its memory: this runs five times a
  // second of game time.
  g.ui.caption.clear();
  appendCaption(g.ui.caption, g.s);
  g.platform.setCaption(g.ui.caption);
}

}  // namespace hibari

/*
 * Runs one simulation step and builds the window caption. mainTick refuses re-entry, counts the
 * tick, and closes the week, month and year in that order, so one tick can cascade through all
 * three. It then draws customer spawns and runs the magazine, fire, cleaning, walking and script
 * steps. The caption helpers replace %1..%4 in the pattern with the year, month, week and funds.
 */
#include "sim/main_tick.h"

#include "customers/slots.h"
#include "reports/magazine.h"  // up a layer: the tick opens the magazine features
#include "sim/calendar.h"
#include "sim/condition.h"
#include "sim/fires.h"
#include "state/format.h"

namespace hibari {

// Fame 0 gives range 0; fame 50 gives 50; fame 85 gives 15, raised to 20. Any fame above 80 gives
// 20.
int spawnRangeFor(int fame) {
  if (fame == 0) return 0;
  const int range = 100 - fame;
  return range <= 20 ? 20 : range;
}

void mainTick(Game& g) {
  // A modal window opened inside a step can pump timers back into mainTick.
  if (g.inTick) return;
  g.inTick = true;
  GameState& s = g.s;

  // Clamps a negative ground-floor shelf count to 0.
  if (s.floors[1].shelfCount <= 0) s.floors[1].shelfCount = 0;
  countUp(s.tickCount);
  if (s.tickCount >= kTicksPerWeek) closeWeek(g);
  // closeWeek has just counted the week, so week 5 means the month is over.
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
  const auto numbers = captionNumbers(s);
  for (std::size_t i = 0; i < kCaptionPattern.size(); ++i) {
    const char c = kCaptionPattern[i];
    // The digit after a position is mapped to an index: "%3" gives 2, the week.
    const int n = i + 1 < kCaptionPattern.size() ? kCaptionPattern[i + 1] - '1' : -1;
    if (c == '%' && n >= 0 && n < static_cast<int>(numbers.size())) {
      appendNumber(text, numbers[static_cast<std::size_t>(n)]);
      // Skips the digit that has already been consumed.
      ++i;
    } else {
      text += c;
    }
  }
}

}  // namespace

std::array<double, 4> captionNumbers(const GameState& s) {
  return {static_cast<double>(s.year), static_cast<double>(s.month), static_cast<double>(s.week),
          s.funds};
}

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

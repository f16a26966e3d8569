/*
 * Holds the floors' weekly dirt rule, the cleaners' dispatch on every tick, and the part-timers'
 * shelf purchase at month end. closeWeek calls weeklyCondition after raising dirt, and closeMonth
 * calls partTimerBuysShelf after charging rent.
 */
#include "sim/condition.h"

#include "customers/slots.h"
#include "sim/calendar.h"
#include "sim/fires.h"

namespace hibari {

void weeklyCondition(Game& g, int f) {
  FloorState& fl = g.s.floors[f];
  // Once the flag is set, nothing here clears it: every later week costs 3 popularity and counts a
  // dirty week.
  if (fl.tooDirty == 1) {
    countUp(g.s.popularity, -3);
    countUp(fl.dirtyWeeks);
    fl.cleanWeeks = 0;
  } else if (fl.dirt >= 5) {
    fl.tooDirty = 1;
    countUp(g.s.popularity, -8);
    fl.cleanWeeks = 0;
  } else {
    fl.tooDirty = 0;
    countUp(fl.cleanWeeks);
  }
}

void dispatchCleaners(Game& g) {
  GameState& s = g.s;
  for (int f = 1; f <= kFloorCount; ++f) {
    // cleanLevel is the dirt that brings a cleaner: at level 3, dirt 3 sends one. Level 0 never
    // does.
    const int slot = cleanerSlot(f);
    const FloorState& fl = s.floors[f];
    // A fire on the ground floor holds back both cleaners: they come in through it.
    if (fl.cleanLevel >= 1 && fl.cleanLevel <= 5 && fl.dirt >= fl.cleanLevel &&
        s.floors[1].onFire == 0 && s.customers[slot].active == 0)
      startCleaningVisit(s, slot);
  }
}

void partTimerBuysShelf(Game& g, int f) {
  GameState& s = g.s;
  FloorState& fl = s.floors[f];
  // The floor's cap bounds purchases: floor 1 stops at 24 shelves.
  if (fl.partTimer != 0 && fl.shelfBuyThreshold != 0 && s.funds >= fl.shelfBuyThreshold &&
      fl.shelfCount < kMaxShelves[f]) {
    // On a burning floor this also steps the fire stage back.
    addShelfToFloor(s, f);
    spend(s, kShelfPrice);
    fl.monthShelves += kShelfPrice;
    countUp(s.fame);
  }
}

}  // namespace hibari

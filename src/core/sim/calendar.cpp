/*
 * Rolls the calendar over at week, month and year ends. Each close resets its own period's
 * counters and advances the next larger one. closeMonth also shifts the profit history, clears the
 * monthly ledger, charges the fixed costs for the month that begins, and then lets part-timers buy
 * shelves. closeWeek adds dirt and applies the weekly condition rule to both floors.
 */
#include "sim/calendar.h"

#include "sim/condition.h"

namespace hibari {

void closeWeek(Game& g) {
  GameState& s = g.s;
  countUp(s.week);
  s.tickCount = 0;
  s.weekProfit = 0;
  countUp(s.floors[1].dirt);
  // Floor 1 always gathers dirt; floor 2 gathers it only while rented or owned.
  if (s.floors[2].owned == 1 || s.floors[2].rented == 1) countUp(s.floors[2].dirt);
  weeklyCondition(g, 1);
  weeklyCondition(g, 2);
}

void closeMonth(Game& g) {
  GameState& s = g.s;
  s.weekProfit = 0;
  countUp(s.month);
  s.week = 1;

  // Runs downward so each month is copied before it is overwritten: [1] moves to [2], and the old
  // [12] drops off.
  for (int i = 12; i >= 2; --i) s.profitHistory[i] = s.profitHistory[i - 1];
  s.profitHistory[1] = s.monthProfit;
  s.monthProfit = 0;

  s.monthBookSales = 0;
  for (int f = 1; f <= kFloorCount; ++f) {
    s.floors[f].monthCleaning = 0;
    s.floors[f].monthRent = 0;
    s.floors[f].monthShelves = 0;
  }
  s.monthBookPurchases = 0;
  s.monthOtherExpense = 0;
  s.monthAdvertising = 0;
  s.monthOtherIncome = 0;

  // Paid in advance for the month that begins, so after the ledger was cleared.
  if (s.fireInsured == 1) {
    spend(s, kInsurancePremium);
    s.monthOtherExpense += kInsurancePremium;
  }
  // Wages go through spend alone, so no ledger line records them.
  for (int f = 1; f <= kFloorCount; ++f)
    if (s.floors[f].partTimer != 0) spend(s, s.floors[f].partTimerWage);

  FloorState& f1 = s.floors[1];
  // Floor 1 pays rent unless owned or waived; floor 2 must also be rented.
  if (f1.owned == 0 && f1.rentWaived == 0) {
    spend(s, kMonthlyRent);
    f1.monthRent += kMonthlyRent;
  }
  FloorState& f2 = s.floors[2];
  if (f2.rented == 1 && f2.owned == 0 && f2.rentWaived == 0) {
    spend(s, kMonthlyRent);
    f2.monthRent += kMonthlyRent;
  }

  partTimerBuysShelf(g, 1);
  partTimerBuysShelf(g, 2);
}

void closeYear(Game& g) {
  GameState& s = g.s;
  countUp(s.year);
  // mainTick closes the month first, so month 12 in week 5 becomes 13 and then 1 of the next year
  // in the same tick.
  s.month = 1;
  s.yearProfit = 0;
  countUp(s.fame);
  countUp(s.popularity);
  s.featureDirtyShown = 0;
}

}  // namespace hibari

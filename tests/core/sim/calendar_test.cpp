/*
 * Tests the calendar's closes. closeMonth moves the month's profit into history slot 1 and clears
 * the ledger. It charges the fire premium, the wages and each floor's rent to funds and to the new
 * month's profit. Then a floor with a part-timer may buy one shelf if funds left over meet its
 * threshold. On December's last tick, mainTick closes the week, the month and the year in that
 * order. closeWeek resets the week and dirties floors in use.
 */
#include "sim/calendar.h"

#include <gtest/gtest.h>

#include "sim/main_tick.h"
#include "support/fixture.h"

namespace hibari {
namespace {

class MonthEndTest : public testing::GameTest {};

struct FloorPremises {
  int rented, owned, rentWaived;
};

struct MonthEndCase {
  const char* name;
  int insured;
  Money wage1, wage2;  // 0: no part-timer
  FloorPremises floor1, floor2;
  Money expectedRent1, expectedRent2, expectedSpent;
};

// Rent is 150000 for each floor not owned and not waived; floor 2 pays only while rented.
// Insurance adds 10000. Wages are paid for each floor with a part-timer. The last case adds 10000
// + 80000 + 120000 + 150000 + 150000 = 510000.
TEST_F(MonthEndTest, PaysPremiumWagesAndRentByPremises) {
  const MonthEndCase cases[] = {
      {"plain shop pays floor-1 rent only", 0, 0, 0, {0, 0, 0}, {0, 0, 0}, 150000, 0, 150000},
      {"floor 1 owned pays nothing", 0, 0, 0, {0, 1, 0}, {0, 0, 0}, 0, 0, 0},
      {"floor 1 rent waived", 0, 0, 0, {0, 0, 1}, {0, 0, 0}, 0, 0, 0},
      {"floor 2 rented", 0, 0, 0, {0, 0, 0}, {1, 0, 0}, 150000, 150000, 300000},
      {"floor 2 rented then bought", 0, 0, 0, {0, 0, 0}, {1, 1, 0}, 150000, 0, 150000},
      {"floor 2 bought, never rented", 0, 0, 0, {0, 0, 0}, {0, 1, 0}, 150000, 0, 150000},
      {"floor 2 rented, rent waived", 0, 0, 0, {0, 0, 0}, {1, 0, 1}, 150000, 0, 150000},
      {"insured", 1, 0, 0, {0, 1, 0}, {0, 0, 0}, 0, 0, 10000},
      {"wages of both floors", 0, 60000, 200000, {0, 1, 0}, {0, 0, 0}, 0, 0, 260000},
      {"everything", 1, 80000, 120000, {0, 0, 0}, {1, 0, 0}, 150000, 150000, 510000},
  };
  for (const MonthEndCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameState& st = s;
    // Resets to the startup values, then seeds fields with nonzero values the month end must
    // overwrite.
    assignStartUpValues(st);
    st.funds = 5000000;
    st.monthProfit = 777;
    st.monthOtherExpense = 5;
    st.floors[1].monthRent = 9;
    st.fireInsured = c.insured;
    for (int f = 1; f <= 2; ++f) {
      const Money wage = f == 1 ? c.wage1 : c.wage2;
      const FloorPremises& p = f == 1 ? c.floor1 : c.floor2;
      st.floors[f].partTimer = wage > 0 ? 1 : 0;
      st.floors[f].partTimerWage = wage;
      st.floors[f].rented = p.rented;
      st.floors[f].owned = p.owned;
      st.floors[f].rentWaived = p.rentWaived;
    }
    st.week = 5;
    closeMonth(g);
    EXPECT_EQ(st.profitHistory[1], 777);
    EXPECT_EQ(st.funds, 5000000 - c.expectedSpent);
    EXPECT_EQ(st.monthProfit, -c.expectedSpent);  // paid in advance for the month that begins
    EXPECT_EQ(st.floors[1].monthRent, c.expectedRent1);
    EXPECT_EQ(st.floors[2].monthRent, c.expectedRent2);
    EXPECT_EQ(st.monthOtherExpense, c.insured ? 10000 : 0);
    EXPECT_EQ(st.week, 1);
  }
}

// History shifts by one: slot 1 takes the month's profit, slot 2 takes the old slot 1, and the old
// slot 12 drops out. Floor 1 is owned, so no rent is charged.
TEST_F(MonthEndTest, ShiftsProfitHistoryAndClearsTheLedger) {
  for (int i = 1; i <= 12; ++i) s.profitHistory[i] = i;
  s.monthProfit = 99;
  s.monthBookSales = s.monthBookPurchases = s.monthAdvertising = s.monthOtherIncome = 1;
  s.floors[1].monthCleaning = s.floors[2].monthShelves = 1;
  s.floors[1].owned = 1;
  s.monthBookNet = 42;  // the detail sheet's value survives the month end
  closeMonth(g);
  EXPECT_EQ(s.profitHistory[1], 99);
  EXPECT_EQ(s.profitHistory[2], 1);
  EXPECT_EQ(s.profitHistory[12], 11);
  for (Money v : {s.monthBookSales, s.monthBookPurchases, s.monthAdvertising, s.monthOtherIncome,
                  s.floors[1].monthCleaning, s.floors[2].monthShelves})
    EXPECT_EQ(v, 0);
  EXPECT_EQ(s.monthBookNet, 42);
}

struct ShelfPurchaseCase {
  const char* name;
  int partTimer;
  Money threshold;
  Money fundsBefore;  // before the month end's payments (rent 150000 of floor 1)
  int shelves;
  bool buys;
};

// The threshold is compared with funds after the rent: 350000 - 150000 = 200000 meets a threshold
// of 200000, and one yen less does not. A purchase costs 100000 and adds 1 fame. A threshold of 0
// never buys, and 24 shelves leaves no room on floor 1.
TEST_F(MonthEndTest, PartTimerBuysAShelfAgainstFundsAfterThePayments) {
  const ShelfPurchaseCase cases[] = {
      {"exactly the threshold after rent", 1, 200000, 350000, 3, true},
      {"one yen short after rent", 1, 200000, 349999, 3, false},
      {"no part-timer", 0, 200000, 5000000, 3, false},
      {"policy never", 1, 0, 5000000, 3, false},
      {"floor full", 1, 200000, 5000000, 24, false},
  };
  for (const ShelfPurchaseCase& c : cases) {
    SCOPED_TRACE(c.name);
    assignStartUpValues(s);
    s.funds = c.fundsBefore;
    s.floors[1].partTimer = c.partTimer;
    s.floors[1].partTimerWage = 0;
    s.floors[1].shelfBuyThreshold = c.threshold;
    s.floors[1].shelfCount = c.shelves;
    closeMonth(g);
    EXPECT_EQ(s.floors[1].shelfCount, c.shelves + (c.buys ? 1 : 0));
    EXPECT_EQ(s.floors[1].monthShelves, c.buys ? 100000 : 0);
    EXPECT_EQ(s.fame, c.buys ? 1 : 0);
    EXPECT_EQ(s.funds, c.fundsBefore - 150000 - (c.buys ? 100000 : 0));
  }
}

// Each month end adds at most one shelf per floor. Floor 2 stops at 26 while floor 1 keeps
// growing.
TEST_F(MonthEndTest, AtMostOneShelfPerFloorAndFloor2HasItsOwnMaximum) {
  s.funds = 10000000;
  for (int f = 1; f <= 2; ++f) {
    s.floors[f].partTimer = 1;
    s.floors[f].shelfBuyThreshold = 200000;
  }
  s.floors[1].shelfCount = 5;
  s.floors[2].shelfCount = 25;
  closeMonth(g);
  EXPECT_EQ(s.floors[1].shelfCount, 6);
  EXPECT_EQ(s.floors[2].shelfCount, 26);
  closeMonth(g);
  EXPECT_EQ(s.floors[1].shelfCount, 7);
  EXPECT_EQ(s.floors[2].shelfCount, 26);
}

// The week closes first, so the week's profit holds only the month end's charges. The month's
// payments are 160000: floor 1's rent of 150000 plus the 10000 premium. The year closes last, so
// yearProfit is 0 after those charges. The year close adds 1 to fame and to popularity and clears
// the dirty feature's flag.
TEST_F(MonthEndTest, LastTickOfDecemberClosesWeekMonthAndYearInOrder) {
  s.month = 12;
  s.week = 4;
  s.tickCount = 399;
  s.yearProfit = 5000;
  s.monthProfit = 300;
  s.weekProfit = 20;
  s.fame = 10;
  s.popularity = 10;
  s.featureDirtyShown = 1;
  s.fireInsured = 1;
  const Money funds = s.funds;
  mainTick(g);
  EXPECT_EQ(s.tickCount, 0);
  EXPECT_EQ(s.week, 1);
  EXPECT_EQ(s.month, 1);
  EXPECT_EQ(s.year, 2);
  EXPECT_EQ(s.profitHistory[1], 300);
  // The month end's payments were charged to the old year and wiped with it.
  EXPECT_EQ(s.yearProfit, 0);
  EXPECT_EQ(s.monthProfit, -160000);
  EXPECT_EQ(s.funds, funds - 160000);
  EXPECT_EQ(s.weekProfit, -160000);
  EXPECT_EQ(s.fame, 11);
  EXPECT_EQ(s.popularity, 11);
  EXPECT_EQ(s.featureDirtyShown, 0);
}

TEST_F(MonthEndTest, WeekEndResetsTheWeekAndDirtiesRentedFloors) {
  // Floor 2 gains dirt when it is rented or owned. Floor 1 always gains dirt.
  const struct { int rented, owned, floor2Dirt; } cases[] = {{0, 0, 0}, {1, 0, 1}, {0, 1, 1}};
  for (const auto& c : cases) {
    assignStartUpValues(s);
    s.floors[2].rented = c.rented;
    s.floors[2].owned = c.owned;
    s.weekProfit = 50;
    s.tickCount = 400;
    closeWeek(g);
    EXPECT_EQ(s.week, 2);
    EXPECT_EQ(s.tickCount, 0);
    EXPECT_EQ(s.weekProfit, 0);
    EXPECT_EQ(s.floors[1].dirt, 1);
    EXPECT_EQ(s.floors[2].dirt, c.floor2Dirt);
    EXPECT_EQ(s.floors[2].cleanWeeks, 1);  // the weekly rule runs for floor 2 regardless
  }
}

// 399 ticks stay in week 1, and the 400th closes only the week; funds are untouched throughout.
TEST_F(MonthEndTest, FirstMonthOfAGamePaysNothing) {
  const Money funds = s.funds;
  for (int i = 0; i < 399; ++i) mainTick(g);
  EXPECT_EQ(s.funds, funds);
  EXPECT_EQ(s.week, 1);
  mainTick(g);
  EXPECT_EQ(s.week, 2);
  EXPECT_EQ(s.funds, funds);
}

}  // namespace
}  // namespace hibari

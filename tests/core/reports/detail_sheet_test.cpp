#include "reports/detail_sheet.h"

#include "commands/part_timers.h"
#include "sim/calendar.h"
#include "support/fixture.h"

namespace hibari::testing {
namespace {

class DetailSheetRefreshTest : public GameTest {};

TEST_F(DetailSheetRefreshTest, RentRowsFollowRentalAndOwnership) {
  struct Case {
    const char* name;
    int owned1, rented2, owned2;
    Money rent1, rent2;
  };
  const Case cases[] = {
      {"start", 0, 0, 0, 150000, 0},
      {"floor 1 owned", 1, 0, 0, 0, 0},
      {"floor 2 rented", 0, 1, 0, 150000, 150000},
      {"floor 2 rented and owned", 0, 1, 1, 150000, 0},
      {"floor 2 owned only", 1, 0, 1, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    s.floors[1].owned = c.owned1;
    s.floors[2].rented = c.rented2;
    s.floors[2].owned = c.owned2;
    const DetailSheet sheet = refreshDetailSheet(s);
    EXPECT_EQ(s.floors[1].monthRent, c.rent1);
    EXPECT_EQ(s.floors[2].monthRent, c.rent2);
    EXPECT_EQ(sheet.rows[5].expense, c.rent1);
    EXPECT_EQ(sheet.rows[5].net, -c.rent1);
    EXPECT_EQ(sheet.rows[6].expense, c.rent2);
    EXPECT_EQ(sheet.rows[6].net, -c.rent2);
  }
}

TEST_F(DetailSheetRefreshTest, CellsAndTotals) {
  s.monthBookSales = 30000;
  s.monthBookPurchases = 12000;
  s.floors[1].monthShelves = 200000;
  s.floors[2].monthShelves = 100000;
  s.floors[1].monthCleaning = 50000;
  s.floors[2].monthCleaning = 0;
  s.floors[1].partTimerWage = 120000;  // shown also when nobody is employed
  s.floors[2].partTimerWage = 60000;
  s.monthAdvertising = 350000;
  s.monthOtherIncome = 4500000;
  s.monthOtherExpense = 5000000;
  s.floors[2].rented = 1;

  const DetailSheet sheet = refreshDetailSheet(s);

  EXPECT_EQ(s.monthBookNet, 18000);
  const Money expenses[] = {12000,  200000, 100000, 50000,  0,      150000,
                            150000, 120000, 60000,  350000, 5000000};
  for (int i = 0; i < kSheetRows; ++i) {
    SCOPED_TRACE(sheet.rows[i].name);
    EXPECT_EQ(sheet.rows[i].expense, expenses[i]);
    if (i > 0 && i < 10) {
      EXPECT_EQ(sheet.rows[i].income, 0);
      EXPECT_EQ(sheet.rows[i].net, -expenses[i]);
    }
  }
  EXPECT_EQ(sheet.rows[0].income, 30000);
  EXPECT_EQ(sheet.rows[0].net, 18000);
  EXPECT_EQ(sheet.rows[10].name, "その他");
  EXPECT_EQ(sheet.rows[10].income, 4500000);
  EXPECT_EQ(sheet.rows[10].net, -500000);
  EXPECT_EQ(sheet.totalIncome, 4530000);
  EXPECT_EQ(sheet.totalExpense, 6192000);
  EXPECT_EQ(sheet.totalNet, 4530000 - 6192000);
}

// The part-timer rows show and count each floor's wage field whether or not
// anyone is employed: after a hiring, in the months after a dismissal (when no
// wage is paid), and after a refused offer on a floor nobody ever worked on.
TEST_F(DetailSheetRefreshTest, WageRowsShowTheWageFieldEmployedOrNot) {
  s.funds = 10000000;
  auto wageRow = [&](int floor) { return refreshDetailSheet(s).rows[6 + floor].expense; };
  EXPECT_EQ(wageRow(1), 0);

  g.rng.script(0.5 / 3);  // offer set 0
  platform.answers = {true, true};
  platform.modalDrivers[Window::Form5] = [&] { form5Decide(g, 1); };  // 150000
  platform.modalDrivers[Window::Form6] = [&] { closeWindow(g, Window::Form6); };
  hirePartTimer(g);
  ASSERT_EQ(s.floors[1].partTimer, 1);
  EXPECT_EQ(wageRow(1), 150000);
  EXPECT_EQ(refreshDetailSheet(s).totalExpense, 150000 + 150000);  // and floor 1's rent

  platform.answers = {true};
  dismissPartTimer(g);
  ASSERT_EQ(s.floors[1].partTimer, 0);
  EXPECT_EQ(wageRow(1), 150000);

  const Money before = s.funds;
  closeMonth(g);
  EXPECT_EQ(s.funds, before - 150000);  // the rent alone is paid...
  EXPECT_EQ(wageRow(1), 150000);        // ...and the old wage still shows
  EXPECT_EQ(refreshDetailSheet(s).rows[7].net, -150000);
  EXPECT_EQ(refreshDetailSheet(s).totalExpense, 150000 + 150000);

  s.floors[2].rented = 1;
  s.currentFloor = 2;
  g.rng.script(2.5 / 3);             // offer set 2
  platform.answers = {true, false};  // recruit yes, confirmation no
  platform.modalDrivers[Window::Form5] = [&] { form5Decide(g, 1); };  // 200000, refused
  hirePartTimer(g);
  EXPECT_EQ(s.floors[2].partTimer, 0);
  EXPECT_EQ(wageRow(2), 200000);
  EXPECT_EQ(refreshDetailSheet(s).totalExpense, 2 * 150000 + 150000 + 200000);  // rents, wages
}

}  // namespace
}  // namespace hibari::testing

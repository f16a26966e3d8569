/*
 * Builds the monthly detail sheet. refreshDetailSheet first writes both floors' rents and the book
 * net into the state. detailSheetOf then reads the fields into eleven rows and the totals without
 * changing anything.
 */
#include "reports/detail_sheet.h"

#include "platform/texts.h"
#include "sim/calendar.h"

namespace hibari {

DetailSheet refreshDetailSheet(GameState& s) {
  FloorState& f1 = s.floors[1];
  FloorState& f2 = s.floors[2];
  // owned == 1 means no rent; any other value charges kMonthlyRent.
  f1.monthRent = f1.owned == 1 ? 0 : kMonthlyRent;
  f2.monthRent = f2.owned == 1 ? 0 : kMonthlyRent;
  // Floor 2 is charged nothing unless rented == 1, which overrides the owned test above whatever
  // its result.
  if (f2.rented != 1) f2.monthRent = 0;
  s.monthBookNet = s.monthBookSales - s.monthBookPurchases;
  return detailSheetOf(s);
}

DetailSheet detailSheetOf(const GameState& s) {
  const FloorState& f1 = s.floors[1];
  const FloorState& f2 = s.floors[2];

  auto cost = [](std::string_view name, Money expense) {
    // A cost row has no income, and its net is minus the expense.
    return SheetRow{name, 0, expense, -expense};
  };
  DetailSheet sheet{};
  sheet.rows = {{
      {HIBARI_TR_NOOP("hibari", "本の売り上げ"), s.monthBookSales, s.monthBookPurchases,
       s.monthBookNet},
      cost(HIBARI_TR_NOOP("hibari", "１階の本棚"), f1.monthShelves),
      cost(HIBARI_TR_NOOP("hibari", "２階の本棚"), f2.monthShelves),
      cost(HIBARI_TR_NOOP("hibari", "１階の掃除"), f1.monthCleaning),
      cost(HIBARI_TR_NOOP("hibari", "２階の掃除"), f2.monthCleaning),
      cost(HIBARI_TR_NOOP("hibari", "１階の部屋の借り賃"), f1.monthRent),
      cost(HIBARI_TR_NOOP("hibari", "２階の部屋の借り賃"), f2.monthRent),
      // The wage field, also while nobody is employed (after a dismissal, or
      // a refused offer's wage).
      cost(HIBARI_TR_NOOP("hibari", "１階のアルバイト"), f1.partTimerWage),
      cost(HIBARI_TR_NOOP("hibari", "２階のアルバイト"), f2.partTimerWage),
      cost(HIBARI_TR_NOOP("hibari", "宣伝費"), s.monthAdvertising),
      {HIBARI_TR_NOOP("hibari", "その他"), s.monthOtherIncome, s.monthOtherExpense,
       s.monthOtherIncome - s.monthOtherExpense},
  }};
  // Only the two rows with income add to it. Expense sums all eleven rows, including book
  // purchases: sales 500, purchases 200 and rent 100 give income 500, expense 300, net 200.
  sheet.totalIncome = s.monthOtherIncome + s.monthBookSales;
  sheet.totalExpense = 0;
  for (const SheetRow& r : sheet.rows) sheet.totalExpense += r.expense;
  sheet.totalNet = sheet.totalIncome - sheet.totalExpense;
  return sheet;
}

}  // namespace hibari

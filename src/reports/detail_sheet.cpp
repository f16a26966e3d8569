/*
 * Builds the running month's detail sheet from the state: eleven rows of income, expense and net,
 * and their totals. refreshDetailSheet first rewrites both floors' rent and the book net in the
 * state, then reads the sheet as detailSheetOf does.
 */
#include "reports/detail_sheet.h"

namespace hibari {

DetailSheet refreshDetailSheet(GameState& s) {
  FloorState& f1 = s.floors[1];
  FloorState& f2 = s.floors[2];
  // An owned floor pays no rent; floor 2 also pays none unless rented is 1, which overrides this.
  f1.monthRent = f1.owned == 1 ? 0 : kMonthlyRent;
  f2.monthRent = f2.owned == 1 ? 0 : kMonthlyRent;
  if (f2.rented != 1) f2.monthRent = 0;
  // Stored in the state, so detailSheetOf reads the book net rather than working it out.
  s.monthBookNet = s.monthBookSales - s.monthBookPurchases;
  return detailSheetOf(s);
}

DetailSheet detailSheetOf(const GameState& s) {
  const FloorState& f1 = s.floors[1];
  const FloorState& f2 = s.floors[2];

  auto cost = [](std::string_view name, Money expense) {
    return SheetRow{name, 0, expense, -expense};
  };
  DetailSheet sheet{};
  sheet.rows = {{
      {"本の売り上げ", s.monthBookSales, s.monthBookPurchases, s.monthBookNet},
      cost("１階の本棚", f1.monthShelves),
      cost("２階の本棚", f2.monthShelves),
      cost("１階の掃除", f1.monthCleaning),
      cost("２階の掃除", f2.monthCleaning),
      cost("１階の部屋の借り賃", f1.monthRent),
      cost("２階の部屋の借り賃", f2.monthRent),
      // The wage field, also while nobody is employed (after a dismissal, or
      // a refused offer's wage).
      cost("１階のアルバイト", f1.partTimerWage),
      cost("２階のアルバイト", f2.partTimerWage),
      cost("宣伝費", s.monthAdvertising),
      {"その他", s.monthOtherIncome, s.monthOtherExpense, s.monthOtherIncome - s.monthOtherExpense},
  }};
  // Only these rows have income; each cost row's is 0.
  sheet.totalIncome = s.monthOtherIncome + s.monthBookSales;
  sheet.totalExpense = 0;
  for (const SheetRow& r : sheet.rows) sheet.totalExpense += r.expense;
  // With sales 50000, purchases 30000, a 10000 rent and nothing else: expense 40000, net 10000.
  sheet.totalNet = sheet.totalIncome - sheet.totalExpense;
  return sheet;
}

}  // namespace hibari

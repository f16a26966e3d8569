#pragma once

// The monthly detail sheet (Form14): income, expense and net of each ledger
// row of the running month, and the totals.

#include <array>
#include <string_view>

#include "state/game_state.h"

namespace hibari {

struct SheetRow {
  std::string_view name;
  Money income;
  Money expense;
  Money net;
};

inline constexpr int kSheetRows = 11;  // without the total row

struct DetailSheet {
  std::array<SheetRow, kSheetRows> rows;  // top to bottom, 本の売り上げ .. その他
  Money totalIncome;
  Money totalExpense;
  Money totalNet;
};

// The sheet's refresh (on opening and every 100 ms): writes the rent the
// month end will charge into both floors' monthRent and the month's book net
// into monthBookNet, then returns every cell.
DetailSheet refreshDetailSheet(GameState& s);
// Every cell as the fields stand, writing nothing: what the window shows.
DetailSheet detailSheetOf(const GameState& s);

}  // namespace hibari

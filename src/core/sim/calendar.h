#pragma once

#include "state/game.h"

namespace hibari {

inline constexpr Money kInsurancePremium = 10000;
inline constexpr Money kMonthlyRent = 150000;
inline constexpr Money kShelfPrice = 100000;

// Called by the main tick, in this order, when their conditions hold.
void closeWeek(Game& g);
void closeMonth(Game& g);
void closeYear(Game& g);

}  // namespace hibari

/*
 * Applies each payment to the funds and to all three running profits alike, so the period figures
 * follow every movement.
 */
#include "state/game_state.h"

namespace hibari {

void spend(GameState& s, Money amount) {
  s.funds -= amount;
  s.weekProfit -= amount;
  s.monthProfit -= amount;
  s.yearProfit -= amount;
}

void earn(GameState& s, Money amount) {
  s.funds += amount;
  s.weekProfit += amount;
  s.monthProfit += amount;
  s.yearProfit += amount;
}

}  // namespace hibari

#pragma once

// The premises: renting the second floor, buying a floor, fire insurance.
// One-way decisions; none depends on the floor shown.

#include "state/game.h"
#include "state/game_state.h"

namespace hibari {

inline constexpr Money kFloorPrice = 40000000;

void rentSecondFloor(Game& g);
// Buys floor 1 or 2; any other floor number does nothing.
void buyFloor(Game& g, int floor);
void takeFireInsurance(Game& g);

}  // namespace hibari

#pragma once

// The fire brigade, arson of the player's own shop, and the trial that follows
// a discovered arson. Both commands act on the floor shown.

#include "state/game.h"

namespace hibari {

inline constexpr Money kFireBrigadePrice = 5000000;
inline constexpr Money kFireBrigadeInsurancePayout = 4500000;
inline constexpr Money kArsonPrice = 5000;

// 消防車を呼ぶ.
void callFireBrigade(Game& g);
// 放火する: may be discovered (one time in three), which runs the trial.
void commitArson(Game& g);
// The trial: an admission is guilty, a denial is guilty one time in three.
void runTrial(Game& g);

}  // namespace hibari

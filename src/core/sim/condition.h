#pragma once

#include "state/game.h"

namespace hibari {

inline constexpr Money kCleaningFee = 50000;

// The week-end rule of floor f: exactly one of filthy-still, found-filthy, clean.
void weeklyCondition(Game& g, int f);
// Each tick: the part-timers' cleaning policy sends the cleaner of floor 1
// (slot 7), then of floor 2 (slot 8).
void dispatchCleaners(Game& g);
// At a month end: a part-timer buys one shelf if the policy and funds allow.
void partTimerBuysShelf(Game& g, int f);

}  // namespace hibari

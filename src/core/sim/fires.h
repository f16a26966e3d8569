#pragma once

#include "state/game.h"

namespace hibari {

inline constexpr int kFireDrawRange = 30000;
inline constexpr int kTicksPerFireStage = 40;
inline constexpr int kFinalFireStage[kFloorCount + 1] = {0, 25, 27};
inline constexpr Money kFireInsurancePayout = 500000;

// Step 9 of the main tick: the fire draw, then outbreak, burning and burn-out
// of floor 1, then of floor 2.
void fireStep(Game& g);

// A fire on floor f is over (burnt out or put out): the message, the shelves
// left standing, fame and popularity, and the insurance payout if insured.
void endFire(Game& g, int f, int shelvesLeft, Money payout, const char* payoutMessage);

// One more shelf on floor f (bought by the player or the part-timer). While
// the floor burns, final stage − fireStage counts the shelves still standing;
// the stage steps back one so the new shelf counts among them. The fire
// brigade then keeps it, and a fire left to burn burns it too, 40 ticks more.
// Stage 1 is the lowest a burning floor may have (0 would stop the fire).
void addShelfToFloor(GameState& s, int f);

// Sets floor f burning from its current shelves: the state an outbreak (or
// arson) enters. Shows no message.
void igniteFloor(GameState& s, int f);

}  // namespace hibari

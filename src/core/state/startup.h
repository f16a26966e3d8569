#pragma once

#include "state/game.h"

namespace hibari {

// The funds value start-up assigns; while funds hold it, no game has begun.
inline constexpr Money kNoGameFunds = 800000;
inline constexpr Money kNewGameFunds = 1000000;

// Once, when the frame window is created: seeds the random source from the
// clock, disables the game menus, assigns the start-up values and shows the
// title picture.
void startUp(Game& g);
// The start-up values of every field (no seeding, no menus): for start-up and tests.
void assignStartUpValues(GameState& s);

// はじめから: asks first while a game runs; Yes (or no game yet) starts a new one.
void newGame(Game& g);
// The new-game values, the default settings, and the game menus enabled.
void resetGameState(Game& g);

// 終了 and the frame's close box: ends the program after one question.
void requestExit(Game& g);

}  // namespace hibari

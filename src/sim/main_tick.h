#pragma once

#include <string>

#include "state/game.h"

namespace hibari {

// The store view's Timer1: one step of the whole simulation. Returns at once
// if a tick is already running (a modal window opened by a step is waiting).
void mainTick(Game& g);

// Step 6: the spawn draw's range from fame, then the draw.
int spawnRangeFor(int fame);

// The frame's Timer1 (200 ms): date and funds in the caption.
std::string captionText(const GameState& s);
void captionTick(Game& g);

}  // namespace hibari

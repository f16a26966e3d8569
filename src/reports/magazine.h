#pragma once

#include "state/game.h"

namespace hibari {

// Step 8 of the main tick: each feature whose condition holds opens the
// magazine window; the tick goes on when it closes.
void magazineTriggers(Game& g);

}  // namespace hibari

#pragma once

#include "state/game.h"

namespace hibari {

// The store view's Timer5 (15 ms), without the drawing: the bankruptcy
// sequence at the start of a frame and the new-shop feature at its end.
void frameRoutine(Game& g);

}  // namespace hibari

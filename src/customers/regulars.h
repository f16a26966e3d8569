#pragma once

#include "state/game.h"

namespace hibari {

// Draws one of slot k's six regulars for the visit that begins: copies the
// person into the slot and counts the visit.
void drawRegular(Game& g, int k);

}  // namespace hibari

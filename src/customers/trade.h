#pragma once

#include "state/game.h"

namespace hibari {

// The sale routine: slot k's customer pays for a book at the counter.
void sellBook(Game& g, int k);
// The purchase routine: slot k's customer offers books; the part-timer pays
// at once or the purchase-price dialog opens (the tick waits for it).
void buyBooks(Game& g, int k);

}  // namespace hibari

#pragma once

#include "state/game.h"

namespace hibari {

// One script call of a slot, run by runCustomerScripts while the slot is active.
void runFloor1Script(Game& g, int k);   // slots 1..6
void runCleanerScript(Game& g, int k);  // slots 7 and 8
void runFloor2Script(Game& g, int k);   // slots 9..13

}  // namespace hibari

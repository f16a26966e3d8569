#pragma once

#include "state/game.h"

namespace hibari {

// The tool palette's 上の階 and 下の階: the floor the store view shows and the
// floor commands act on. Floor 2 is reachable once rented or bought.
void goUp(Game& g);
void goDown(Game& g);

}  // namespace hibari

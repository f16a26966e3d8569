#pragma once

#include "state/game.h"

namespace hibari {

// The tool palette's 上の階 and 下の階: the floor the store view shows and the
// floor commands act on. Floor 2 is reachable once rented or bought.
void goUp(Game& g);
void goDown(Game& g);

// The palette's dirt labels: 20 % a level, 100 % from level 5 on, in red from 80 %.
struct DirtLabel {
  int percent;
  bool red;
};
DirtLabel dirtLabel(int dirt);

}  // namespace hibari

#pragma once

#include "state/game.h"

namespace hibari {

// The information window's Timer1 (30 ms): clamping, milestone triggers and
// the values its labels show.
void refreshInfo(Game& g);

}  // namespace hibari

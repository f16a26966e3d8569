#pragma once

#include "state/game.h"

namespace hibari {

// The store view's Timer5 (15 ms), without the drawing: the bankruptcy
// sequence at the start of a frame and the new-shop feature at its end.
// Nothing while the store view is closed or its frame timer is off.
void frameRoutine(Game& g);

inline constexpr int kBankruptBannerRestY = 30;

}  // namespace hibari

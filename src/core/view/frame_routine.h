#pragma once

#include "state/game.h"

namespace hibari {

// The store view's Timer5 (15 ms), without the drawing: the bankruptcy
// sequence at the start of a frame and the new-shop feature at its end.
// Nothing while the store view is closed or its frame timer is off.
// The store view passes its drawing, which runs between the two: a plain
// function, as the timer table's row holds it, so no callable is built for
// every frame.
void frameRoutine(Game& g, void (*drawAndPresent)(Game&) = nullptr);

inline constexpr int kBankruptBannerRestY = 30;

}  // namespace hibari

#pragma once

#include <functional>

#include "state/game.h"

namespace hibari {

// The store view's Timer5 (15 ms), without the drawing: the bankruptcy
// sequence at the start of a frame and the new-shop feature at its end.
// Nothing while the store view is closed or its frame timer is off.
// The store view passes its drawing, which runs between the two.
void frameRoutine(Game& g, const std::function<void()>& drawAndPresent = {});

inline constexpr int kBankruptBannerRestY = 30;

}  // namespace hibari

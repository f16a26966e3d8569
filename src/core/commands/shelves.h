#pragma once

#include "state/game.h"

namespace hibari {

// 本棚の追加: one more shelf on the floor shown, after a question.
void addShelf(Game& g);
// 掃除させる: sends the floor's cleaner, after a question. The fee is paid by
// the cleaner's walk, not here.
void orderCleaning(Game& g);

}  // namespace hibari

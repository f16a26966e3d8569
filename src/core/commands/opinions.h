#pragma once

#include <string_view>

#include "state/game.h"

namespace hibari {

// The customers' sentence for the shop as it stands: the last test that holds.
std::string_view opinionSentence(const GameState& s);
// 意見を聞く: Form3 stops the tick, shows the sentence chosen at opening, and
// restarts the tick when it closes.
void askOpinions(Game& g);
// Form3 閉じる.
void form3Close(Game& g);

}  // namespace hibari

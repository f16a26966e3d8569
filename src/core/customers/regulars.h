#pragma once

#include <string_view>

#include "state/game.h"

namespace hibari {

// One of the six regulars of a slot: fixed data; the visit count lives in
// GameState::regulars.
struct RegularPerson {
  std::string_view name;  // family name, one ASCII space, given name
  int age;
  std::string_view wantedGenre;
};

// Person p (1..6) of slot k's pool (1..13).
const RegularPerson& regularPerson(int k, int p);

// Draws one of slot k's six regulars for the visit that begins: copies the
// person into the slot, counts the visit and keeps the draw in the slot's
// `draw` field.
void drawRegular(Game& g, int k);

}  // namespace hibari

#pragma once

#include <string_view>

namespace hibari {

struct Game;

// Runs the player command of a 行動 or 情報 menu item by the item's name; the
// tool palette's buttons use the same names. False for an unknown name.
bool runMenuCommand(Game& g, std::string_view item);

}  // namespace hibari

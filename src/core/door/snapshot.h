#pragma once

// A snapshot: everything a replay needs to carry a game on from a moment
// exactly as the game went on from it — the saved record (as the save file's
// bytes, plus the two store-view fields a save does not carry), the menu
// marks, clocks and windows the rules read (UiState, but its caption, which
// the caption timer rewrites from the record), and the random source's state. It is taken only at a
// quiet moment: no input being applied inside another, so no modal window or question is open and
// no tick is half done.

#include <optional>
#include <string>
#include <string_view>

#include "state/game.h"

namespace hibari {

struct Snapshot {
  GameState s;
  UiState ui;
  Random rng;
};

// The snapshot's bytes (text, see snapshot.cpp); none when the game is inside
// a tick or a modal window, or its texts cannot be written as a save.
std::optional<std::string> encodeSnapshot(const Game& g);
// Reads and checks a snapshot: the save must load whole, every value must be
// in range. None (and `why`) otherwise.
std::optional<Snapshot> decodeSnapshot(std::string_view bytes, std::string* why = nullptr);
// The game carries on from the snapshot: its record, ui state and random
// source are replaced. The platform is not told; the caller shows the state.
void applySnapshot(Game& g, Snapshot snap);
// Shows a restored game to the player: every menu item's enabled and checked
// state, the background, the caption and the windows it had, told to the
// platform; the clock stands (停止) until the player picks a speed, while the
// record keeps its speed for a save.
void showRestored(Game& g);

}  // namespace hibari

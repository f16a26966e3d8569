#pragma once

// A game's record as the save file's bytes, and back: 118 lines of
// comma-separated items in code page 932 (Shift_JIS), CR LF after every line,
// 737 items, laid out by the table in save_layout.h. docs/save-file.md
// describes the file and the loader's rules.

#include <optional>
#include <string>
#include <string_view>

#include "state/game_state.h"

namespace hibari {

// The two items of line 1: menu check marks, not game fields.
struct SaveFlags {
  bool wallpaperShown = false;  // 表示 checked
  bool soundOff = false;        // なし checked
};

struct DecodedSave {
  GameState state;
  SaveFlags flags;
  double check1 = 0;
  double check2 = 0;
};

// The file's bytes for a game. Fails only when a text cannot be written (a
// character outside the code page, or a double quote or line break in it).
std::optional<std::string> encodeSave(const GameState& s, SaveFlags flags);
// The file's text before the code page: what encodeSave converts, written
// even when a text cannot be (then `ok` is false).
std::string encodeSaveText(const GameState& s, SaveFlags flags, bool& ok);

// Reads a whole file into a copy of `base` (fields the file does not carry keep
// base's values). Nothing when the file is not a readable save of ours: wrong
// bytes, wrong item count, an item of the wrong kind, a value outside the
// loader's ranges. `error`, when given, says which item failed.
std::optional<DecodedSave> decodeSave(std::string_view bytes, const GameState& base,
                                      std::string* error = nullptr);

// The closing test of a load: do both check items fit the funds read?
bool checkItemsMatch(const DecodedSave& d);

// The layout's bounds (save_layout.h); true when the record keeps all of them.
bool withinLoaderRanges(const GameState& s, std::string* error = nullptr);

// How the file writes a number: plain decimal, "." as the point, no exponent,
// and the shortest text that reads back bit for bit.
std::string formatSaveNumber(double v);

}  // namespace hibari

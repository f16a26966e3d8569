#pragma once

// The save file's layout as one table: which item of which line holds which
// field of the record, and the values the loader lets it hold. Writing and
// reading both walk this table (save_codec), so they cannot disagree about it.
// docs/save-file.md draws the same layout line by line.
//
// The file has 118 lines of comma-separated items, 737 in all. Line 1 holds
// two menu marks and line 118 two check items; the table holds the 733 items
// of lines 2..117, every field the file carries exactly once.
//
// Ranges the loader enforces, so the rest of the game may rely on them:
//   - every number is finite; every field that holds a count, level, flag or
//     code is a whole number within ±kMaxSavedWholeNumber, which leaves the
//     counters room to go on counting (an empty item reads as 0 or leaves an
//     optional field unset);
//   - the bounds of the table's rows: currentFloor 1 or 2, a floor's shelves,
//     fire stage, part-timer and cleaning level, the milestone and the
//     magazine's feature, a customer's person, direction, frame and route,
//     and the step sizes (walkStep, customers[7..9].stepSize) within
//     ±kMaxSavedStep.
// Counters and positions stop at ±kMaxSavedWholeNumber (countUp), so every
// file the game writes loads again, from any state accepted here, after any
// number of ticks.
// Spare items may hold any finite number. A file that breaks any of these is
// treated like an unreadable one.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <variant>

#include "state/game_state.h"

namespace hibari {

inline constexpr int kSaveFileLines = 118;
inline constexpr int kSaveFileItems = 737;
// Lines 2..117: every item but the two menu marks and the two check items.
inline constexpr int kSaveLayoutItems = kSaveFileItems - 4;
// A real save is well under 100 KB; anything much larger is not ours.
inline constexpr std::size_t kMaxSaveFileBytes = 1 << 20;

// Bound of the whole-number fields a file may hold: far above anything a game
// reaches, far enough below int's limit that no counter can overflow; the
// counters stop at it (countUp).
inline constexpr double kMaxSavedWholeNumber = kMaxWholeNumber;
// Step sizes a file may hold: the game writes 1 and 4; this leaves a margin
// whose longest visit stays far from any position's bound.
inline constexpr int kMaxSavedStep = 1000;

// Each check item is funds minus its own offset.
inline constexpr double kCheckOffset1 = 7351962;
inline constexpr double kCheckOffset2 = 2718281;

// The field an item holds, by its kind.
using SaveFieldRef = std::variant<int*, double*, Opt<int>*, Opt<double>*, Opt<std::string>*>;

// The values a whole-number field may hold besides being whole and within
// ±kMaxSavedWholeNumber: one of up to three ranges. An unset field reads as 0.
struct SaveBounds {
  struct Range {
    int lo = 0;
    int hi = 0;
  };
  std::array<Range, 3> ranges{};
  int count = 0;              // ranges in use; 0: no bound of its own
  bool unsetAllowed = false;  // an empty item passes where 0 does not

  constexpr bool bounded() const { return count > 0; }
  constexpr bool allows(int value, bool set) const {
    if (!set && unsetAllowed) return true;
    for (int r = 0; r < count; ++r)
      if (value >= ranges[r].lo && value <= ranges[r].hi) return true;
    return count == 0;
  }
};

// One item of lines 2..117 and the field of the record it holds.
struct SaveItem {
  int line = 0;  // 2..117
  int item = 0;  // 1.. on its line
  // The field in a record; `a` and `b` are its floor, slot or array indices.
  SaveFieldRef (*at)(GameState& s, int a, int b) = nullptr;
  int a = 0;
  int b = 0;
  // As game_state.h spells the field, each '#' standing for a, then b.
  const char* name = "";
  SaveBounds bounds;

  SaveFieldRef field(GameState& s) const { return at(s, a, b); }
  // The field's name with its indices: "floors[2].fireStage".
  std::string fieldName() const;
};

// Lines 2..117, item by item, in file order.
std::span<const SaveItem, kSaveLayoutItems> saveLayout();

}  // namespace hibari

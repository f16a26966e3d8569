#pragma once

// The thirteen person slots: arrival, walking frames, the step machinery and
// the shop door. The per-slot scripts build on these.

#include "state/game.h"

namespace hibari {

inline constexpr int kFreeX = 56;
inline constexpr int kFreeY = -32;
inline constexpr int kSpawnX = 56;
inline constexpr int kSpawnY = -30;

// Facing row of the sprite sheet for direction 1..4 (index 0 unused).
inline constexpr int kFacingRow[5] = {0, 64, 96, 0, 32};

inline constexpr int cleanerSlot(int floor) {
  return floor == 1 ? 7 : 8;
}
// The step a cleaner walks at, outside its slow sweep.
inline constexpr int kCleanerWalkStep = 4;

// Step 7 of the main tick: at most one customer enters, chosen by randomDraw.
void spawnCustomers(Game& g);
// Puts a cleaner into its slot, as the policy and the clean command do.
void startCleaningVisit(GameState& s, int slot);
// Step 11: walking frames of all thirteen slots.
void animateWalkFrames(GameState& s);
// Step 12: the scripts in slot order 1, 4, 2, 3, 5, 6, 7 … 13.
void runCustomerScripts(Game& g);

// One step in the current direction: walkStep, or the slot's own stepSize.
inline void stepCustomer(GameState& s, int k, int step) {
  // Screen movement of one step for direction 1..4, in steps across and down.
  static constexpr int kAcross[5] = {0, -2, 2, 2, -2};
  static constexpr int kDown[5] = {0, -1, -1, 1, 1};
  Customer& c = s.customers[k];
  const int d = c.direction;
  if (d < 1 || d > 4) return;  // standing: the position is not even written
  // Positions stop at the whole-number bound: a person of a loaded game that
  // never reaches the end of its walk must not run past what a save may hold.
  countUp(c.x, static_cast<long long>(kAcross[d]) * step);
  countUp(c.y, static_cast<long long>(kDown[d]) * step);
}
// Ends the visit; route, frame and person fields keep their values.
void freeCustomer(GameState& s, int k);
// Empties slot k as eviction does: the visit ends with no effect of its own,
// and a cleaner also stops working and walks at its usual step next time.
void vacateSlot(GameState& s, int k);

// Sprite cells: standing (column 0) or any column, in facing row `row`.
inline void setCell(Customer& c, int column, int row) {
  c.frameX = column;
  c.frameY = row;
  c.maskX = column + 16;
  c.maskY = row;
}

// The door commands. Shut leaves a door that shows open as it is.
void doorHalf(GameState& s);
void doorOpen(GameState& s);
void doorShut(GameState& s);
void doorMask(GameState& s);

}  // namespace hibari

#pragma once

// The walks of the two cleaners (slots 7 and 8) and of the second-floor
// customers (slots 9..13), as tables of step rules (customers/walks.h). A
// script call finds the block of the slot's current route, raises the step
// counter and applies the rules of the new step.

#include "customers/walks.h"

namespace hibari::floor2 {

inline constexpr int kTripCount = 16;

// Where the step counter is set when a longer leg B hands over to leg C.
inline constexpr int kStepAfterLegB = 114;
inline constexpr int kCleanerSweepStep = 1;

// Route codes of a second-floor customer's trip j: leg A on floor 1 up to the
// stairs, leg B on floor 2, leg C back on floor 1 and out.
constexpr int legARoute(int trip) {
  return 3 * trip - 2;
}
constexpr int legBRoute(int trip) {
  return 3 * trip - 1;
}
constexpr int legCRoute(int trip) {
  return 3 * trip;
}
constexpr bool isFloor2Route(int route) {
  return route >= 1 && route <= 3 * kTripCount && route % 3 == 2;
}
constexpr bool isFloor1Route(int route) {
  return route >= 1 && route <= 3 * kTripCount && route % 3 != 2;
}

// How the second-floor slots differ from one another.
struct Floor2Slot {
  int slot;
  bool stairFromOwnStepSize;  // the stair step uses the slot's stepSize, not walkStep
  int trip16MinShelves;       // shelves needed for a draw of 14 to lead to trip 16
  int extraStepResetTrip;     // a trip whose leg B also ends by setting the step to 114
};
const Floor2Slot& floor2Slot(int k);  // k = 9..13

// The trip a second-floor customer takes on shelf draw d with n shelves on floor 2.
int floor2Trip(const Floor2Slot& slot, int d, int n);

const walks::Table& legARules();
const walks::Table& legBRules(int trip);  // trip 1..16
const walks::Table& legCRules();
// The door of floor 1 as every visitor coming in moves it, whatever the route.
const walks::Table& entryDoorRules();

// Cleaners: slot 7 has one stage, slot 8 three (its route is the stage).
const walks::Table& cleanerStageRules(int k, int stage);
int cleanerStageCount(int k);
// Door rules slot 8 applies after its stages, whatever the stage.
const walks::Table& floor2CleanerDoorRules();

}  // namespace hibari::floor2

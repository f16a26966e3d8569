#pragma once

// The walks of the two cleaners (slots 7 and 8) and of the second-floor
// customers (slots 9..13), held as tables of step rules. A script call finds
// the block of the slot's current route, raises the step counter and applies
// every rule whose steps cover the new value, in table order.

#include <array>
#include <cstdint>
#include <span>

#include "customers/step_look.h"

namespace hibari::floor2 {

enum class RuleKind : std::uint8_t {
  None,         // ends a rule list
  Direction,    // direction = a
  Stand,        // standing cell of row a, direction 0
  Cell,         // cell at column a, row b; direction unchanged (reach, pose, walking pose)
  Stop,         // direction 0, cell unchanged
  Shift,        // x += 6, y += 4: from the shelf towards the floor-2 counter
  StairStep,    // x -= s, y -= 2s, s being the slot's stair step (see floor2StairStep)
  MoveDown,     // y += a
  StepSize,     // the slot's own stepSize = a
  Pay,          // tradeRequest = 1
  ClearDirt,    // floors[a].dirt and .tooDirty = 0
  CleaningFee,  // 50000 yen for cleaning floor a
  NextRoute,    // route += 1 (next leg or stage); scriptStep = a when a is not 0
  Finish,       // a cleaner's visit ends: freed, route 0, stepSize 4, fame +2 (floor a)
  End,          // freeCustomer
  DoorMask,
  DoorHalf,
  DoorOpen,
  DoorShut,
};

struct Rule {
  RuleKind kind = RuleKind::None;
  int from = 0;  // first and last step the rule applies to
  int to = 0;
  int a = 0;
  int b = 0;
};

inline constexpr int kTripCount = 16;
inline constexpr int kMaxRulesPerLeg = 32;
using RuleList = Rule[kMaxRulesPerLeg];

inline constexpr int kLastStep = 170;  // no walk here goes beyond it

// The rules that cover one step: the heading and sprite rules (Direction,
// Stand, Cell, Stop) as one look, applied first, and the others as a set
// (bit i for rule i), applied after it in table order.
struct StepRules {
  StepLook look;
  std::uint32_t others = 0;
};
inline constexpr StepRules kNoRules{};

// A rule list ready to run: the rules in table order and what covers each
// step. The walks run on every tick for seven slots; this finds the rules of
// a step without looking at the others.
struct RuleTable {
  std::span<const Rule> rules;
  std::array<StepRules, kLastStep + 1> byStep{};

  constexpr const StepRules& at(int step) const {
    return static_cast<unsigned>(step) <= kLastStep ? byStep[static_cast<std::size_t>(step)]
                                                    : kNoRules;
  }
};
static_assert(kMaxRulesPerLeg <= 32, "one bit per rule");

// Where the step counter is set when a longer leg B hands over to leg C.
inline constexpr int kStepAfterLegB = 114;
inline constexpr int kCleanerWalkStep = 4;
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

const RuleTable& legARules();
const RuleTable& legBRules(int trip);  // trip 1..16
const RuleTable& legCRules();
// The door of floor 1 as every visitor coming in moves it, whatever the route.
const RuleTable& entryDoorRules();

// Cleaners: slot 7 has one stage, slot 8 three (its route is the stage).
const RuleTable& cleanerStageRules(int k, int stage);
int cleanerStageCount(int k);
// Door rules slot 8 applies after its stages, whatever the stage.
const RuleTable& floor2CleanerDoorRules();

}  // namespace hibari::floor2

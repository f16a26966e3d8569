#pragma once

// The routes of the floor-1 customers (slots 1..6) as data: one row per
// route, each a list of rules keyed by the visit's step counter.

#include <array>
#include <cstdint>

#include "customers/step_look.h"

namespace hibari::floor1 {

enum class Act : std::uint8_t {
  None,      // ends a row's rule list
  Walk,      // direction `value` on steps from..to
  Stand,     // stop and show the standing cell of row `value`
  Reach,     // reaching cell of row `value`, direction unchanged
  Pose,      // standing cell of row `value`, direction unchanged
  Nudge,     // x -= 6, y += 3
  Pay,       // tradeRequest 1
  Sell,      // tradeRequest 2
  End,       // freeCustomer
  DoorMask,  // DOA2 gets the door mask
  DoorHalf,
  DoorOpen,  // on steps from..to
  DoorShut,  // unless the door shows open
};

struct Rule {
  Act act = Act::None;
  int from = 0;
  int to = 0;
  int value = 0;
};

inline constexpr int kMaxRules = 20;
using RuleList = std::array<Rule, kMaxRules>;

struct Route {
  int number = 0;
  RuleList rules{};
};

// The longest route ends at this step; no rule lies beyond it.
inline constexpr int kLastStep = 118;

// One rule as a step holds it.
struct StepRule {
  Act act = Act::None;
  std::uint8_t value = 0;
};

// The rules of one step of a walk: the heading and sprite rules (Walk, Stand,
// Reach, Pose) as one look, applied first, then the others in the order they
// apply, the route's own before the door's.
struct StepRules {
  StepLook look;
  bool ends = false;  // an End among the rules
  std::uint8_t count = 0;
  std::array<StepRule, 4> rules{};
};

// A route with the door's rules, looked up by step, so a script call touches
// only the rules of its step.
struct Walk {
  std::array<StepRules, kLastStep + 1> byStep{};

  const StepRules& at(int step) const {
    static constexpr StepRules kNone{};
    return static_cast<unsigned>(step) <= kLastStep ? byStep[static_cast<unsigned>(step)] : kNone;
  }
};

// Route numbers: 1 and 3..21 are shelf routes; the seller walk is route 17 of
// slot 1 and route 23 of slot 4 (kSellerWalk stands for it in the table).
inline constexpr int kSellerWalk = -1;
inline constexpr int kLastShelfRoute = 21;

struct SlotTraits {
  int shelfCap;       // shelves the route draw considers at most
  int lastShelfDraw;  // shelf draws 0..lastShelfDraw lead to their own route
  int sellerOdds;     // seller visit when Int(sellerOdds × r) is 0; 0: never sells
  int sellerRoute;    // route number of the seller walk in this slot
};

// Slot 1..6.
const SlotTraits& slotTraits(int k);

// The route a shelf draw gives in slot k with the given shelves on floor 1.
int shelfDrawRoute(int k, int draw, int shelfCount);

// The walk of slot k on route `route`: its rules and the door's, which every
// floor-1 visit applies after its route's. A number the slot has no route for
// walks the door's rules alone.
const Walk& walkOf(int k, int route);

}  // namespace hibari::floor1

#pragma once

// The routes of the floor-1 customers (slots 1..6) as data: one row per
// route, each a list of rules keyed by the visit's step counter.

#include <array>
#include <cstdint>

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

// Which of a route's rules apply on one step, in table order.
struct StepRules {
  std::uint8_t count = 0;
  std::array<std::uint8_t, 5> index{};
};

// A route with its rules looked up by step, so a script call touches only the
// rules of its step.
struct IndexedRoute {
  Route route;
  std::array<StepRules, kLastStep + 1> byStep{};

  const StepRules* rulesAt(int step) const {
    return step >= 0 && step <= kLastStep ? &byStep[step] : nullptr;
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

// The rules slot k follows on route `route`; nullptr for a number the slot
// has no route for.
const IndexedRoute* findRoute(int k, int route);

// The door rules every floor-1 visit applies after its route's rules.
const IndexedRoute& entryDoorRules();

}  // namespace hibari::floor1

#pragma once

// The routes of the floor-1 customers (slots 1..6) as walks (customers/walks.h).

#include "customers/walks.h"

namespace hibari::floor1 {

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
const walks::Table& walkOf(int k, int route);

}  // namespace hibari::floor1

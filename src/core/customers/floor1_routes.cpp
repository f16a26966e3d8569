/*
 * Holds floor 1's customer walks as compile-time tables and picks the one a slot walks for a given
 * route number. Each Route pairs a number with a Table of step rules followed by the entry door's
 * rules; kWalks copies those tables in order and appends a door-only table. kRowOfRoute maps each
 * slot 1..6 and route number to a kWalks row, sending a slot's sellerRoute to the seller walk when
 * its sellerOdds is nonzero. shelfDrawRoute turns a shelf draw into a route that the shelf count
 * allows, and walkOf looks a route up, falling back to the door-only row.
 */
#include "customers/floor1_routes.h"

#include <array>
#include <cstdint>
#include <iterator>

namespace hibari::floor1 {

namespace {

using namespace walks;

// A route's number together with its step table; the kRowOfRoute builder skips entries whose
// number is not positive, so a default Route maps to nothing.
struct Route {
  int number = 0;
  Table walk;
};

// Walk and action rules first, then the route's door rules: the door follows
// the walking of the same step. The entry door's rules follow the route's.
constexpr Route kRoutes[] = {
    {1, table({walk(3, 1, 13), walk(4, 15, 20), stand(64, 21), reach(64, 24), pose(64, 28),
               pose(96, 30), walk(2, 32, 37), stand(96, 38), pay(42), walk(1, 49, 51), end(62),
               half(38), open(42, 50), half(51), shut(54)},
              kEntryDoor)},
    {3, table({walk(3, 1, 13), walk(4, 15, 23), stand(64, 24), reach(64, 27), pose(64, 31),
               pose(96, 33), walk(2, 35, 43), stand(96, 44), pay(48), walk(1, 55, 57), end(68),
               half(38), open(42, 50), half(51), shut(54)},
              kEntryDoor)},
    {4, table({walk(3, 1, 13), walk(4, 15, 26), stand(64, 27), reach(64, 30), pose(64, 34),
               pose(96, 37), walk(2, 41, 52), stand(96, 50), pay(54), walk(1, 61, 66), end(77),
               half(47), open(51, 59), half(60), shut(63)},
              kEntryDoor)},
    {5, table({walk(3, 1, 13), walk(4, 15, 29), stand(64, 30), reach(64, 33), pose(64, 37),
               pose(96, 40), walk(2, 41, 55), stand(96, 56), pay(60), walk(1, 67, 72), end(83),
               half(52), open(56, 64), half(65), shut(68)},
              kEntryDoor)},
    {6, table({walk(3, 1, 18), walk(4, 20, 23), stand(0, 24), reach(0, 28), pose(0, 31),
               pose(64, 34), walk(1, 35, 38), walk(2, 40, 42), stand(96, 44), pay(60),
               walk(1, 66, 71), end(82), half(59), open(63, 71), half(72), shut(75)},
              kEntryDoor)},
    {7, table({walk(3, 1, 18), walk(4, 20, 27), stand(0, 28), reach(0, 32), pose(0, 35),
               pose(64, 39), walk(1, 40, 42), walk(2, 44, 51), stand(96, 52), pay(60),
               walk(1, 66, 71), end(82), half(59), open(63, 71), half(72), shut(75)},
              kEntryDoor)},
    {8, table({walk(3, 1, 18), walk(4, 20, 31), stand(0, 32), reach(0, 36), pose(0, 39),
               pose(64, 43), walk(1, 44, 46), walk(2, 48, 59), stand(96, 60), pay(64),
               walk(1, 66, 71), end(82), half(59), open(63, 71), half(72), shut(75)},
              kEntryDoor)},
    {9, table({walk(3, 1, 18), walk(4, 20, 35), stand(0, 36), reach(0, 40), pose(0, 43),
               pose(64, 47), walk(1, 48, 50), walk(2, 52, 67), stand(96, 68), pay(72),
               walk(1, 75, 80), end(91), half(69), open(73, 81), half(82), shut(85)},
              kEntryDoor)},
    {10, table({walk(3, 1, 23), walk(4, 25, 29), stand(64, 30), reach(64, 33), pose(64, 36),
                pose(96, 38), walk(2, 39, 42), walk(1, 44, 48), stand(96, 55), pay(59),
                walk(1, 63, 65), end(76), half(50), open(54, 62), half(63), shut(66)},
               kEntryDoor)},
    {11, table({walk(3, 1, 23), walk(4, 25, 33), stand(64, 34), reach(64, 37), pose(64, 40),
                pose(96, 42), walk(2, 43, 50), walk(1, 52, 56), stand(96, 63), pay(67),
                walk(1, 71, 73), end(84), half(60), open(64, 72), half(73), shut(76)},
               kEntryDoor)},
    {12, table({walk(3, 1, 23), walk(4, 25, 37), stand(64, 38), reach(64, 41), pose(64, 44),
                pose(96, 46), walk(2, 47, 58), walk(1, 60, 64), stand(96, 71), pay(75),
                walk(1, 79, 81), end(92), half(68), open(72, 80), half(81), shut(84)},
               kEntryDoor)},
    {13, table({walk(3, 1, 23), walk(4, 25, 40), stand(64, 41), reach(64, 44), pose(64, 48),
                pose(96, 51), walk(2, 52, 66), walk(1, 68, 72), stand(96, 79), pay(84),
                walk(1, 87, 89), end(100), half(76), open(80, 88), half(89), shut(92)},
               kEntryDoor)},
    {14, table({walk(3, 1, 25), walk(4, 27, 29), walk(3, 31, 35), stand(0, 36), reach(0, 40),
                pose(0, 43), pose(64, 46), walk(2, 50), walk(1, 52, 67), walk(2, 69), stand(96, 71),
                pay(80), walk(1, 86, 91), end(102), half(80), open(83, 91), half(92), shut(95)},
               kEntryDoor)},
    {15,
     table({walk(3, 1, 25), walk(4, 27, 33), walk(3, 35, 39), stand(0, 40), reach(0, 44),
            pose(0, 47), pose(64, 50), walk(2, 54, 58), walk(1, 60, 75), walk(2, 77), stand(96, 79),
            pay(88), walk(1, 94, 99), end(110), half(88), open(91, 99), half(100), shut(103)},
           kEntryDoor)},
    {16,
     table({walk(3, 1, 27), walk(4, 29, 37), walk(3, 40, 41), stand(0, 43), reach(0, 47),
            pose(0, 51), pose(64, 54), walk(2, 58, 65), walk(1, 67, 83), walk(2, 85), stand(96, 87),
            pay(96), walk(1, 102, 107), end(118), half(88), open(91, 99), half(100), shut(103)},
           kEntryDoor)},
    {17, table({walk(3, 1, 15), walk(2, 18), stand(96, 19), reach(96, 24), pose(96, 28),
                pose(96, 30), nudge(32), walk(1, 34), stand(96, 37), pay(42), walk(1, 49, 51),
                end(62), half(38), open(41, 50), half(51), shut(54)},
               kEntryDoor)},
    {18, table({walk(3, 1, 19), walk(2, 22), stand(96, 23), reach(96, 28), pose(96, 32),
                pose(96, 34), nudge(36), walk(1, 38, 42), stand(96, 45), pay(50), walk(1, 57, 59),
                end(70), half(46), open(49, 58), half(59), shut(62)},
               kEntryDoor)},
    {19, table({walk(3, 1, 23), walk(2, 26), stand(96, 27), reach(96, 32), pose(96, 36),
                pose(96, 38), nudge(40), walk(1, 42, 50), stand(96, 53), pay(58), walk(1, 65, 67),
                end(78), half(54), open(57, 66), half(67), shut(70)},
               kEntryDoor)},
    {20, table({walk(3, 1, 25), walk(2, 27), stand(96, 28), reach(96, 33), pose(96, 37),
                pose(96, 39), nudge(41), walk(1, 43, 52), stand(96, 55), pay(60), walk(1, 67, 72),
                end(86), half(54), open(57, 66), half(67), shut(70)},
               kEntryDoor)},
    {21, table({walk(3, 1, 18), walk(4, 20, 39), stand(32, 44), reach(32, 47), pose(32, 50),
                pose(64, 53), walk(2, 57, 78), walk(1, 80, 85), stand(96, 86), pay(96),
                walk(1, 100, 105), end(110), half(87), open(91, 99), half(100), shut(103)},
               kEntryDoor)},
    {kSellerWalk, table({walk(3, 1, 13), stand(96, 14), sell(24), walk(1, 32, 59), end(60),
                         half(26), open(31, 44), half(49), shut(53)},
                        kEntryDoor)},
};

// kWalks[i] is the walk of kRoutes[i]; the last one is the door's alone.
constexpr auto kWalks = [] {
  // This array has one more entry than kRoutes, so each route keeps its kRoutes index and the
  // door-only table sits at the end.
  std::array<Table, std::size(kRoutes) + 1> out{};
  for (std::size_t i = 0; i < std::size(kRoutes); ++i) out[i] = kRoutes[i].walk;
  // The final row holds the entry door's rules with no walk rules before them.
  out.back() = table(kEntryDoor);
  return out;
}();
// The seller walk is the last entry of kRoutes, which the static_assert below checks.
constexpr std::uint8_t kSellerWalkRow = std::size(kRoutes) - 1;
// This is the index one past the last route: the door-only row appended to kWalks.
constexpr std::uint8_t kDoorOnlyRow = std::size(kRoutes);
// The highest route number a slot walks: slot 4's seller walk.
constexpr int kLastRouteNumber = 23;
// Placing any route after the seller walk would make kSellerWalkRow point at the wrong table; this
// check stops the build instead.
static_assert(kRoutes[kSellerWalkRow].number == kSellerWalk);

// Indexed by slot 1..6, with entry 0 as an empty placeholder; shelfDrawRoute reads lastShelfDraw
// from here, and kRowOfRoute reads sellerOdds and sellerRoute.
constexpr SlotTraits kSlots[7] = {
    {},
    {16, 13, 6, 17},  // slot 1
    {16, 12, 0, 0},   // slot 2
    {19, 18, 0, 0},   // slot 3
    {19, 18, 4, 23},  // slot 4
    {19, 18, 0, 0},   // slot 5
    {19, 18, 0, 0},   // slot 6
};

// Row of kWalks for each slot and route number; the door's alone where the
// slot has no such route.
constexpr auto kRowOfRoute = [] {
  // There are seven rows so that slots index directly from 1, and each row has columns 0..23 so
  // that route 23 fits.
  std::array<std::array<std::uint8_t, kLastRouteNumber + 1>, 7> rows{};
  // Filling first sends every route number without a table, and all of row 0, to the door-only
  // row.
  for (auto& slot : rows) slot.fill(kDoorOnlyRow);
  // Every slot gets the same shelf-route rows; slots differ only in the seller override.
  for (int k = 1; k <= 6; ++k) {
    // Slots 1 and 2 never draw routes past their last shelf draw; a saved
    // game that says otherwise still walks the row.
    for (std::size_t i = 0; i < std::size(kRoutes); ++i)
      if (kRoutes[i].number > 0) rows[k][kRoutes[i].number] = static_cast<std::uint8_t>(i);
    // A seller's walk takes the place of the shelf route of its number.
    if (kSlots[k].sellerOdds != 0) rows[k][kSlots[k].sellerRoute] = kSellerWalkRow;
  }
  return rows;
}();

}  // namespace

// k must lie in 0..6, the range of kSlots.
const SlotTraits& slotTraits(int k) {
  return kSlots[k];
}

int shelfDrawRoute(int k, int draw, int shelfCount) {
  // Negative draws and draws past the slot's last shelf draw fall back to route 1.
  if (draw < 0 || draw > slotTraits(k).lastShelfDraw) return 1;
  // Past draw 13 one shelf is skipped: draw 14 needs 17 shelves.
  const int needs = draw <= 13 ? draw + 2 : draw + 3;
  // Worked: draw 5 needs 7 shelves and yields route 8; draw 14 needs 17 shelves and yields route
  // 17; with only 16 shelves, draw 14 gives route 1.
  return shelfCount >= needs ? draw + 3 : 1;
}

// Returns a reference into the constexpr kWalks, so the reference stays valid for the life of the
// program.
const Table& walkOf(int k, int route) {
  // Route numbers outside 0..23 would index past kRowOfRoute's columns, so they get the door-only
  // walk instead.
  if (route < 0 || route > kLastRouteNumber) return kWalks[kDoorOnlyRow];
  // Slot k must be 0..6; slot 0, or a route with no table for the slot, yields the door-only row.
  return kWalks[kRowOfRoute[k][route]];
}

}  // namespace hibari::floor1

/*
 * Holds the step-rule tables that drive the cleaners (slots 7 and 8) and the second-floor
 * customers (slots 9..13), and hands them out through small lookups by trip, slot and stage. A
 * second-floor visit walks leg A, which every trip shares, then the leg B of its trip, then leg C,
 * which every trip also shares. Each leg's last rule is a nextRoute that hands the slot over to
 * the next route code. Trips 4..16 also pass kStepAfterLegB, because their leg B runs past the
 * steps where leg C's rules begin. The door tables are applied after the route's rules on every
 * call, keyed by the same step counter.
 */
#include "customers/floor2_routes.h"

namespace hibari::floor2 {

namespace {

using namespace walks;

// Leg A, the same for every trip: in through the door, down to the stairs at
// the left edge, up one stair step, and on to floor 2.
constexpr Table kLegA = table({walk(3, 1, 15), walk(4, 17, 33), walk(1, 35), stop(39),
                               cell(32, 64, 39), stairStep(40, 40), pose(0, 42), nextRoute(42)});

// Leg B of trips 1..16: to shelf j, to the floor-2 counter, back to the stairs.
constexpr Table kLegB[kTripCount + 1] = {
    {},
    // 1
    table({walk(3, 45, 49), walk(2, 51, 58), walk(1, 62, 63), stand(64, 65), reach(64, 69),
           pose(64, 73), pose(96, 74), shift(76), walk(2, 77, 79), stand(64, 82), pay(84),
           walk(4, 91, 104), walk(1, 107, 109), stop(110), pose(0, 112), nextRoute(112)}),
    // 2
    table({walk(3, 45, 49), walk(2, 51, 54), walk(1, 59, 60), stand(64, 62), reach(64, 66),
           pose(64, 70), pose(96, 71), shift(73), walk(2, 74, 76), stand(64, 82), pay(85),
           walk(4, 91, 104), walk(1, 107, 109), stop(110), pose(0, 112), nextRoute(112)}),
    // 3
    table({walk(3, 45, 49), walk(2, 51, 53), walk(1, 56), stand(64, 59), reach(64, 64),
           pose(64, 70), pose(96, 71), shift(73), walk(2, 74, 76), stand(64, 85), pay(89),
           walk(4, 95, 108), walk(1, 111, 113), stop(114), pose(0, 116), nextRoute(116)}),
    // 4
    table({walk(3, 45, 49), walk(2, 51), walk(1, 53), stand(64, 56), reach(64, 61), pose(64, 65),
           pose(96, 71), shift(73), walk(2, 74, 76), stand(64, 88), pay(93), walk(4, 98, 112),
           walk(1, 115, 117), stop(118), pose(0, 120), nextRoute(120, kStepAfterLegB)}),
    // 5
    table({walk(3, 45, 49), walk(2, 53, 60), stand(0, 65), reach(0, 69), pose(0, 73), pose(64, 74),
           shift(76), walk(1, 77, 79), walk(2, 81, 83), stand(64, 84), pay(86), walk(4, 93, 106),
           walk(1, 109, 111), stop(112), pose(0, 114), nextRoute(114, kStepAfterLegB)}),
    // 6
    table({walk(3, 45, 49), walk(2, 53, 57), stand(0, 61), reach(0, 65), pose(0, 71), pose(64, 74),
           shift(76), walk(1, 77, 79), walk(2, 81, 87), stand(64, 88), pay(90), walk(4, 97, 110),
           walk(1, 113, 115), stop(116), pose(0, 118), nextRoute(118, kStepAfterLegB)}),
    // 7
    table({walk(3, 45, 49), walk(2, 53), stand(0, 58), reach(0, 63), pose(0, 67), pose(64, 70),
           shift(72), walk(1, 73, 75), walk(2, 77, 81), stand(64, 87), pay(88), walk(4, 97, 110),
           walk(1, 113, 115), stop(116), pose(0, 118), nextRoute(118, kStepAfterLegB)}),
    // 8
    table({walk(3, 45, 49), walk(2, 51), walk(3, 54), stand(0, 56), reach(0, 61), pose(0, 65),
           pose(64, 70), shift(72), walk(1, 73, 75), walk(2, 77, 81), stand(64, 89), pay(92),
           walk(4, 101, 114), walk(1, 117, 119), stop(120), pose(0, 122),
           nextRoute(122, kStepAfterLegB)}),
    // 9
    table({walk(3, 45, 49), walk(2, 58), stand(64, 69), reach(64, 73), pose(64, 74), pose(96, 78),
           walk(2, 81, 83), walk(1, 88, 93), walk(4, 97, 99), stand(64, 100), pay(108),
           walk(4, 115, 128), walk(1, 131, 133), stop(134), pose(0, 136),
           nextRoute(136, kStepAfterLegB)}),
    // 10
    table({walk(3, 45, 49), walk(2, 58), stand(64, 66), reach(64, 69), pose(64, 72), pose(96, 78),
           walk(2, 81, 83), walk(1, 92, 97), walk(4, 101, 103), stand(64, 104), pay(112),
           walk(4, 119, 132), walk(1, 135, 137), stop(138), pose(0, 140),
           nextRoute(140, kStepAfterLegB)}),
    // 11
    table({walk(3, 45, 49), walk(2, 58), stand(64, 63), reach(64, 64), pose(64, 71), pose(96, 78),
           walk(2, 81, 83), walk(1, 95, 101), walk(4, 104, 106), stand(64, 107), pay(116),
           walk(4, 123, 136), walk(1, 139, 141), stop(142), pose(0, 144),
           nextRoute(144, kStepAfterLegB)}),
    // 12
    table({walk(3, 45, 49), walk(2, 58), stand(64, 59), reach(64, 60), pose(64, 67), pose(96, 74),
           walk(2, 77, 79), walk(1, 95, 101), walk(4, 104, 106), stand(64, 107), pay(116),
           walk(4, 123, 136), walk(1, 139, 141), stop(142), pose(0, 144),
           nextRoute(144, kStepAfterLegB)}),
    // 13
    table({walk(3, 45, 49), walk(2, 61, 69), walk(3, 74), stand(0, 78), reach(0, 81), pose(0, 84),
           pose(64, 87), walk(1, 91, 94), walk(2, 96, 98), walk(1, 101, 107), walk(4, 112, 113),
           stand(64, 115), pay(116), walk(4, 123, 138), walk(1, 139, 141), stop(142), pose(0, 145),
           nextRoute(145, kStepAfterLegB)}),
    // 14
    table({walk(3, 45, 49), walk(2, 61), walk(3, 70), stand(0, 74), reach(0, 79), pose(0, 82),
           pose(64, 88), walk(1, 95, 98), walk(2, 101, 107), walk(1, 111, 117), walk(4, 121, 123),
           stand(64, 124), pay(126), walk(4, 133, 148), walk(1, 150, 151), stop(152), pose(0, 154),
           nextRoute(154, kStepAfterLegB)}),
    // 15
    table({walk(3, 45, 49), walk(2, 62), walk(3, 69), stand(0, 72), reach(0, 78), pose(0, 86),
           pose(64, 92), walk(1, 95, 98), walk(2, 101, 107), walk(1, 112, 118), walk(4, 122, 124),
           stand(64, 125), pay(126), walk(4, 133, 147), walk(1, 149, 151), stop(152), pose(0, 154),
           nextRoute(154, kStepAfterLegB)}),
    // 16
    table({walk(3, 45, 49), walk(2, 62), walk(3, 65), stand(0, 68), reach(0, 72), pose(0, 86),
           pose(64, 92), walk(1, 95, 98), walk(2, 101, 107), walk(1, 116, 122), walk(4, 126, 128),
           stand(64, 129), pay(130), walk(4, 137, 151), walk(1, 153, 155), stop(156), pose(0, 158),
           nextRoute(158, kStepAfterLegB)}),
};

// Leg C, the same for every trip: along floor 1 to the door and out.
constexpr Table kLegC = table({walk(3, 116, 119), walk(2, 121, 136), walk(1, 139, 143), end(170),
                               half(136), open(140, 150), half(151), shut(154)});

// The entry door as a table of its own, so the scripts can apply it on every call whatever the
// route. The scripts apply door tables through applyOthers rather than applyStep. The
// static_assert makes the build fail if a look rule is ever added to it.
constexpr Table kEntryDoorTable = table(kEntryDoor);
static_assert(hasNoLook(kEntryDoorTable));

// The cleaners' tables, one line per row of their walks.
// clang-format off

// Slot 7: in, sweep floor 1 slowly down-left, up to the counter for the fee, out.
constexpr Table kFloor1Cleaner = table({
    walk(3, 1, 15),
    walk(4, 17, 22),
    cell(0, 32, 23), walk(4, 23), stepSize(kCleanerSweepStep, 23, 23),
    reach(64, 26), reach(0, 29), reach(64, 33), reach(0, 37), reach(64, 41), reach(0, 45),
    reach(64, 49), reach(0, 53), reach(64, 57),
    walk(2, 61, 69), stepSize(kCleanerWalkStep, 61, 69), clearDirt(1, 61, 69),
    walk(1, 76),
    stand(96, 77), fee(1, 77),
    walk(1, 93, 109),
    finish(1, 110),
    half(83), open(87, 97), half(98), shut(101),
}, kEntryDoor);

// Slot 8, stage 1: in, down to the stairs and up them.
constexpr Table kFloor2CleanerStage1 = table({
    walk(3, 1, 15),
    walk(4, 17, 33),
    walk(1, 35),
    stop(39), cell(32, 64, 39),
    stairStep(40, 42),
    nextRoute(44), moveDown(8, 44),
});
// Stage 2: sweep floor 2 slowly up-right, then back to the stairs.
constexpr Table kFloor2CleanerStage2 = table({
    walk(3, 45, 50),
    walk(2, 53),
    cell(0, 32, 53), walk(2, 53), stepSize(kCleanerSweepStep, 53, 53),
    reach(96, 56), reach(32, 59), reach(96, 63), reach(32, 67), reach(96, 71), reach(32, 75),
    reach(96, 79), reach(32, 83), reach(96, 87),
    walk(4, 89, 99), stepSize(kCleanerWalkStep, 89, 99), clearDirt(2, 89, 99),
    walk(1, 101, 102),
    nextRoute(104),
});
// Stage 3: back on floor 1, to the counter for the fee, out.
constexpr Table kFloor2CleanerStage3 = table({
    walk(3, 106, 109),
    walk(2, 111, 128),
    walk(1, 130, 133),
    stand(96, 134), fee(2, 134),
    walk(1, 145, 153),
    finish(2, 170),
});
// Slot 8's door, whatever the stage: the entry door's rules, then its way out.
constexpr Rule kFloor2CleanerWayOut[] = {
    half(134), open(138, 149), half(150), shut(153),
};
// Slot 8's door: the entry door's rules followed by its own way out. The step counter runs on
// across the three stages (stage 1 hands over at 44, stage 2 starts at 45, stage 3 at 106), so
// these rules line up with stage 3's walk from the counter to the door. The same no-look check as
// the entry door applies.
constexpr Table kFloor2CleanerDoor = table(kEntryDoor, kFloor2CleanerWayOut);
static_assert(hasNoLook(kFloor2CleanerDoor));

// clang-format on

constexpr Table kCleanerStages[3][4] = {
    {},
    {{}, kFloor1Cleaner},
    {{}, kFloor2CleanerStage1, kFloor2CleanerStage2, kFloor2CleanerStage3},
};

// Slot 9 climbs with its own step and reaches shelf 16 one shelf earlier;
// slot 13 leaves trip 3 like the longer trips.
constexpr Floor2Slot kFloor2Slots[] = {
    {9, true, 15, 0},   {10, false, 16, 0}, {11, false, 16, 0},
    {12, false, 16, 0}, {13, false, 16, 3},
};

}  // namespace

// Slot k must be 9..13: k − 9 maps slot 9 to index 0 and slot 13 to index 4, and nothing checks
// the range.
const Floor2Slot& floor2Slot(int k) {
  return kFloor2Slots[k - 9];
}

// Draws 1..11 keep their own trip. Draw 12 becomes trip 14 once floor 2 has at least 14 shelves,
// otherwise trip 12, and draw 13 likewise becomes 15 or 13. Draw 14 becomes trip 16 only when the
// shelves reach the slot's trip16MinShelves, otherwise trip 1. For example, with 15 shelves, slot
// 9 (minimum 15) goes to trip 16, while slot 10 (minimum 16) goes to trip 1. Draw 0, draw 15 and
// any other value give trip 1.
int floor2Trip(const Floor2Slot& slot, int d, int n) {
  if (d >= 1 && d <= 11) return d;
  switch (d) {
    case 12:
      return n >= 14 ? 14 : 12;
    case 13:
      return n >= 15 ? 15 : 13;
    case 14:
      return n >= slot.trip16MinShelves ? 16 : 1;
    default:
      return 1;  // 0, 15
  }
}

// The leg accessors return references to the namespace's constexpr tables, which live as long as
// the program does.
const Table& legARules() {
  return kLegA;
}
// Trip must be 1..16. Row 0 of kLegB is an empty table, kept so that trip numbers index the array
// directly.
const Table& legBRules(int trip) {
  return kLegB[trip];
}
const Table& legCRules() {
  return kLegC;
}
const Table& entryDoorRules() {
  return kEntryDoorTable;
}

// k − 6 puts slot 7 on row 1 and slot 8 on row 2. Row 0 and column 0 are empty, so stage numbers
// 1..3 index directly. Slot 7's stages 2 and 3 are empty tables.
const Table& cleanerStageRules(int k, int stage) {
  return kCleanerStages[k - 6][stage];
}
// Slot 7 has one stage, and every other k counts as three. runCleanerScript tests stages 1 up to
// this count in order.
int cleanerStageCount(int k) {
  return k == 7 ? 1 : 3;
}
const Table& floor2CleanerDoorRules() {
  return kFloor2CleanerDoor;
}

}  // namespace hibari::floor2

#include "customers/floor2_routes.h"

#include <array>

namespace hibari::floor2 {

namespace {

// Rule builders, named as the walks are usually written down:
// "3 on 45-49", "stand 64 at 65", "reach 64 at 69", "pose 96 at 74" ...
constexpr Rule dir(int d, int from, int to) {
  return {RuleKind::Direction, from, to, d, 0};
}
constexpr Rule dir(int d, int at) {
  return dir(d, at, at);
}
constexpr Rule stand(int row, int at) {
  return {RuleKind::Stand, at, at, row, 0};
}
constexpr Rule cell(int column, int row, int at) {
  return {RuleKind::Cell, at, at, column, row};
}
constexpr Rule reach(int row, int at) {
  return cell(96, row, at);
}
constexpr Rule pose(int row, int at) {
  return cell(0, row, at);
}
constexpr Rule stop(int at) {
  return {RuleKind::Stop, at, at, 0, 0};
}
constexpr Rule shift(int at) {
  return {RuleKind::Shift, at, at, 0, 0};
}
constexpr Rule stairStep(int from, int to) {
  return {RuleKind::StairStep, from, to, 0, 0};
}
constexpr Rule moveDown(int dy, int at) {
  return {RuleKind::MoveDown, at, at, dy, 0};
}
constexpr Rule stepSize(int size, int from, int to) {
  return {RuleKind::StepSize, from, to, size, 0};
}
constexpr Rule pay(int at) {
  return {RuleKind::Pay, at, at, 0, 0};
}
constexpr Rule clearDirt(int floor, int from, int to) {
  return {RuleKind::ClearDirt, from, to, floor, 0};
}
constexpr Rule fee(int floor, int at) {
  return {RuleKind::CleaningFee, at, at, floor, 0};
}
// "route r" at the end of a leg or stage; "and step 114" as resetTo.
constexpr Rule nextRoute(int at, int resetTo = 0) {
  return {RuleKind::NextRoute, at, at, resetTo, 0};
}
constexpr Rule finish(int floor, int at) {
  return {RuleKind::Finish, at, at, floor, 0};
}
constexpr Rule end(int at) {
  return {RuleKind::End, at, at, 0, 0};
}
constexpr Rule mask(int at) {
  return {RuleKind::DoorMask, at, at, 0, 0};
}
constexpr Rule half(int at) {
  return {RuleKind::DoorHalf, at, at, 0, 0};
}
constexpr Rule open(int from, int to) {
  return {RuleKind::DoorOpen, from, to, 0, 0};
}
constexpr Rule shut(int at) {
  return {RuleKind::DoorShut, at, at, 0, 0};
}

constexpr bool isLook(RuleKind kind) {
  return kind == RuleKind::Direction || kind == RuleKind::Stand || kind == RuleKind::Cell ||
         kind == RuleKind::Stop;
}

// The look of a step goes before its other rules. That keeps the table's
// order because no rule covers step 0 (where an ended visit's step is), a
// rule that moves the step elsewhere is its table's last, and on a step no
// look follows a rule that ends a visit.
constexpr RuleTable table(const RuleList& rules) {
  std::size_t n = 0;
  while (n < kMaxRulesPerLeg && rules[n].kind != RuleKind::None) ++n;
  RuleTable t;
  t.rules = {rules, n};
  std::array<bool, kLastStep + 1> ended{};
  for (std::size_t i = 0; i < n; ++i) {
    const Rule& r = rules[i];
    if (r.from < 1 || r.from > r.to || r.to > kLastStep) throw "rule outside the steps";
    if (r.kind == RuleKind::NextRoute && r.a != 0 && i + 1 != n)
      throw "a rule after one that moves the step";
    for (int step = r.from; step <= r.to; ++step) {
      StepRules& at = t.byStep[static_cast<std::size_t>(step)];
      switch (r.kind) {
        case RuleKind::Direction:
          at.look.head(r.a);
          break;
        case RuleKind::Stand:
          at.look.show(0, r.a);
          at.look.head(0);
          break;
        case RuleKind::Cell:
          at.look.show(r.a, r.b);
          break;
        case RuleKind::Stop:
          at.look.head(0);
          break;
        case RuleKind::End:
        case RuleKind::Finish:
          ended[static_cast<std::size_t>(step)] = true;
          [[fallthrough]];
        default:
          at.others |= std::uint32_t{1} << i;
          continue;
      }
      if (ended[static_cast<std::size_t>(step)]) throw "a look after the end of a visit";
    }
  }
  return t;
}

// The door's tables are applied without a look.
constexpr bool hasNoLook(const RuleTable& t) {
  for (const Rule& r : t.rules)
    if (isLook(r.kind)) return false;
  return true;
}

// Leg A, the same for every trip: in through the door, down to the stairs at
// the left edge, up one stair step, and on to floor 2.
constexpr RuleList kLegA = {
    dir(3, 1, 15),    dir(4, 17, 33),    dir(1, 35),  stop(39),
    cell(32, 64, 39), stairStep(40, 40), pose(0, 42), nextRoute(42),
};

// Leg B of trips 1..16: to shelf j, to the floor-2 counter, back to the stairs.
constexpr RuleList kLegB[kTripCount + 1] = {
    {},
    // 1
    {dir(3, 45, 49), dir(2, 51, 58), dir(1, 62, 63), stand(64, 65), reach(64, 69), pose(64, 73),
     pose(96, 74), shift(76), dir(2, 77, 79), stand(64, 82), pay(84), dir(4, 91, 104),
     dir(1, 107, 109), stop(110), pose(0, 112), nextRoute(112)},
    // 2
    {dir(3, 45, 49), dir(2, 51, 54), dir(1, 59, 60), stand(64, 62), reach(64, 66), pose(64, 70),
     pose(96, 71), shift(73), dir(2, 74, 76), stand(64, 82), pay(85), dir(4, 91, 104),
     dir(1, 107, 109), stop(110), pose(0, 112), nextRoute(112)},
    // 3
    {dir(3, 45, 49), dir(2, 51, 53), dir(1, 56), stand(64, 59), reach(64, 64), pose(64, 70),
     pose(96, 71), shift(73), dir(2, 74, 76), stand(64, 85), pay(89), dir(4, 95, 108),
     dir(1, 111, 113), stop(114), pose(0, 116), nextRoute(116)},
    // 4
    {dir(3, 45, 49), dir(2, 51), dir(1, 53), stand(64, 56), reach(64, 61), pose(64, 65),
     pose(96, 71), shift(73), dir(2, 74, 76), stand(64, 88), pay(93), dir(4, 98, 112),
     dir(1, 115, 117), stop(118), pose(0, 120), nextRoute(120, kStepAfterLegB)},
    // 5
    {dir(3, 45, 49), dir(2, 53, 60), stand(0, 65), reach(0, 69), pose(0, 73), pose(64, 74),
     shift(76), dir(1, 77, 79), dir(2, 81, 83), stand(64, 84), pay(86), dir(4, 93, 106),
     dir(1, 109, 111), stop(112), pose(0, 114), nextRoute(114, kStepAfterLegB)},
    // 6
    {dir(3, 45, 49), dir(2, 53, 57), stand(0, 61), reach(0, 65), pose(0, 71), pose(64, 74),
     shift(76), dir(1, 77, 79), dir(2, 81, 87), stand(64, 88), pay(90), dir(4, 97, 110),
     dir(1, 113, 115), stop(116), pose(0, 118), nextRoute(118, kStepAfterLegB)},
    // 7
    {dir(3, 45, 49), dir(2, 53), stand(0, 58), reach(0, 63), pose(0, 67), pose(64, 70), shift(72),
     dir(1, 73, 75), dir(2, 77, 81), stand(64, 87), pay(88), dir(4, 97, 110), dir(1, 113, 115),
     stop(116), pose(0, 118), nextRoute(118, kStepAfterLegB)},
    // 8
    {dir(3, 45, 49), dir(2, 51), dir(3, 54), stand(0, 56), reach(0, 61), pose(0, 65), pose(64, 70),
     shift(72), dir(1, 73, 75), dir(2, 77, 81), stand(64, 89), pay(92), dir(4, 101, 114),
     dir(1, 117, 119), stop(120), pose(0, 122), nextRoute(122, kStepAfterLegB)},
    // 9
    {dir(3, 45, 49), dir(2, 58), stand(64, 69), reach(64, 73), pose(64, 74), pose(96, 78),
     dir(2, 81, 83), dir(1, 88, 93), dir(4, 97, 99), stand(64, 100), pay(108), dir(4, 115, 128),
     dir(1, 131, 133), stop(134), pose(0, 136), nextRoute(136, kStepAfterLegB)},
    // 10
    {dir(3, 45, 49), dir(2, 58), stand(64, 66), reach(64, 69), pose(64, 72), pose(96, 78),
     dir(2, 81, 83), dir(1, 92, 97), dir(4, 101, 103), stand(64, 104), pay(112), dir(4, 119, 132),
     dir(1, 135, 137), stop(138), pose(0, 140), nextRoute(140, kStepAfterLegB)},
    // 11
    {dir(3, 45, 49), dir(2, 58), stand(64, 63), reach(64, 64), pose(64, 71), pose(96, 78),
     dir(2, 81, 83), dir(1, 95, 101), dir(4, 104, 106), stand(64, 107), pay(116), dir(4, 123, 136),
     dir(1, 139, 141), stop(142), pose(0, 144), nextRoute(144, kStepAfterLegB)},
    // 12
    {dir(3, 45, 49), dir(2, 58), stand(64, 59), reach(64, 60), pose(64, 67), pose(96, 74),
     dir(2, 77, 79), dir(1, 95, 101), dir(4, 104, 106), stand(64, 107), pay(116), dir(4, 123, 136),
     dir(1, 139, 141), stop(142), pose(0, 144), nextRoute(144, kStepAfterLegB)},
    // 13
    {dir(3, 45, 49), dir(2, 61, 69), dir(3, 74), stand(0, 78), reach(0, 81), pose(0, 84),
     pose(64, 87), dir(1, 91, 94), dir(2, 96, 98), dir(1, 101, 107), dir(4, 112, 113),
     stand(64, 115), pay(116), dir(4, 123, 138), dir(1, 139, 141), stop(142), pose(0, 145),
     nextRoute(145, kStepAfterLegB)},
    // 14
    {dir(3, 45, 49), dir(2, 61), dir(3, 70), stand(0, 74), reach(0, 79), pose(0, 82), pose(64, 88),
     dir(1, 95, 98), dir(2, 101, 107), dir(1, 111, 117), dir(4, 121, 123), stand(64, 124), pay(126),
     dir(4, 133, 148), dir(1, 150, 151), stop(152), pose(0, 154), nextRoute(154, kStepAfterLegB)},
    // 15
    {dir(3, 45, 49), dir(2, 62), dir(3, 69), stand(0, 72), reach(0, 78), pose(0, 86), pose(64, 92),
     dir(1, 95, 98), dir(2, 101, 107), dir(1, 112, 118), dir(4, 122, 124), stand(64, 125), pay(126),
     dir(4, 133, 147), dir(1, 149, 151), stop(152), pose(0, 154), nextRoute(154, kStepAfterLegB)},
    // 16
    {dir(3, 45, 49), dir(2, 62), dir(3, 65), stand(0, 68), reach(0, 72), pose(0, 86), pose(64, 92),
     dir(1, 95, 98), dir(2, 101, 107), dir(1, 116, 122), dir(4, 126, 128), stand(64, 129), pay(130),
     dir(4, 137, 151), dir(1, 153, 155), stop(156), pose(0, 158), nextRoute(158, kStepAfterLegB)},
};

// Leg C, the same for every trip: along floor 1 to the door and out.
constexpr RuleList kLegC = {
    dir(3, 116, 119), dir(2, 121, 136), dir(1, 139, 143), end(170),
    half(136),        open(140, 150),   half(151),        shut(154),
};

constexpr RuleList kEntryDoor = {mask(2), half(2), open(5, 14), half(15), shut(18)};

// The cleaners' tables, one line per row of their walks.
// clang-format off

// Slot 7: in, sweep floor 1 slowly down-left, up to the counter for the fee, out.
constexpr RuleList kFloor1Cleaner = {
    dir(3, 1, 15),
    dir(4, 17, 22),
    cell(0, 32, 23), dir(4, 23), stepSize(kCleanerSweepStep, 23, 23),
    reach(64, 26), reach(0, 29), reach(64, 33), reach(0, 37), reach(64, 41), reach(0, 45),
    reach(64, 49), reach(0, 53), reach(64, 57),
    dir(2, 61, 69), stepSize(kCleanerWalkStep, 61, 69), clearDirt(1, 61, 69),
    dir(1, 76),
    stand(96, 77), fee(1, 77),
    dir(1, 93, 109),
    finish(1, 110),
    mask(2), half(2), open(5, 14), half(15), shut(18),
    half(83), open(87, 97), half(98), shut(101),
};

// Slot 8, stage 1: in, down to the stairs and up them.
constexpr RuleList kFloor2CleanerStage1 = {
    dir(3, 1, 15),
    dir(4, 17, 33),
    dir(1, 35),
    stop(39), cell(32, 64, 39),
    stairStep(40, 42),
    nextRoute(44), moveDown(8, 44),
};
// Stage 2: sweep floor 2 slowly up-right, then back to the stairs.
constexpr RuleList kFloor2CleanerStage2 = {
    dir(3, 45, 50),
    dir(2, 53),
    cell(0, 32, 53), dir(2, 53), stepSize(kCleanerSweepStep, 53, 53),
    reach(96, 56), reach(32, 59), reach(96, 63), reach(32, 67), reach(96, 71), reach(32, 75),
    reach(96, 79), reach(32, 83), reach(96, 87),
    dir(4, 89, 99), stepSize(kCleanerWalkStep, 89, 99), clearDirt(2, 89, 99),
    dir(1, 101, 102),
    nextRoute(104),
};
// Stage 3: back on floor 1, to the counter for the fee, out.
constexpr RuleList kFloor2CleanerStage3 = {
    dir(3, 106, 109),
    dir(2, 111, 128),
    dir(1, 130, 133),
    stand(96, 134), fee(2, 134),
    dir(1, 145, 153),
    finish(2, 170),
};
constexpr RuleList kFloor2CleanerDoor = {
    mask(2), half(2), open(5, 14), half(15), shut(18),
    half(134), open(138, 149), half(150), shut(153),
};

// clang-format on

constexpr auto kLegBTables = [] {
  std::array<RuleTable, kTripCount + 1> tables{};
  for (int j = 1; j <= kTripCount; ++j) tables[j] = table(kLegB[j]);
  return tables;
}();
constexpr RuleTable kLegATable = table(kLegA);
constexpr RuleTable kLegCTable = table(kLegC);
constexpr RuleTable kEntryDoorTable = table(kEntryDoor);
static_assert(hasNoLook(kEntryDoorTable));
constexpr RuleTable kCleanerStages[3][4] = {
    {},
    {{}, table(kFloor1Cleaner)},
    {{}, table(kFloor2CleanerStage1), table(kFloor2CleanerStage2), table(kFloor2CleanerStage3)},
};
constexpr RuleTable kFloor2CleanerDoorTable = table(kFloor2CleanerDoor);
static_assert(hasNoLook(kFloor2CleanerDoorTable));

// Slot 9 climbs with its own step and reaches shelf 16 one shelf earlier;
// slot 13 leaves trip 3 like the longer trips.
constexpr Floor2Slot kFloor2Slots[] = {
    {9, true, 15, 0},   {10, false, 16, 0}, {11, false, 16, 0},
    {12, false, 16, 0}, {13, false, 16, 3},
};

}  // namespace

const Floor2Slot& floor2Slot(int k) {
  return kFloor2Slots[k - 9];
}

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

const RuleTable& legARules() {
  return kLegATable;
}
const RuleTable& legBRules(int trip) {
  return kLegBTables[trip];
}
const RuleTable& legCRules() {
  return kLegCTable;
}
const RuleTable& entryDoorRules() {
  return kEntryDoorTable;
}

const RuleTable& cleanerStageRules(int k, int stage) {
  return kCleanerStages[k - 6][stage];
}
int cleanerStageCount(int k) {
  return k == 7 ? 1 : 3;
}
const RuleTable& floor2CleanerDoorRules() {
  return kFloor2CleanerDoorTable;
}

}  // namespace hibari::floor2

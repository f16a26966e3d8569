/*
 * Tests for the shelf and cleaning commands. addShelf asks a priced question and, on Yes, buys one
 * shelf on the current floor up to a per-floor cap. orderCleaning asks and, on Yes, sends that
 * floor's cleaner slot. Each test sets GameState s from the GameTest fixture and scripts the
 * headless platform's answers. It then runs the command through g and compares what was shown and
 * the resulting state.
 */
#include "commands/shelves.h"

#include "core/commands/shown.h"
#include "support/fixture.h"

namespace hibari::testing {
namespace {

class ShelfCommandTest : public GameTest {};

// One row: the floor, its shelf count before, the Yes/No answer to script, the messages expected
// and the shelf count after.
struct AddShelfCase {
  const char* name;
  int floor;
  int shelvesBefore;
  bool answer;
  std::vector<Shown> expected;
  int shelvesAfter;
};

TEST_F(ShelfCommandTest, AddShelfLimitsQuestionAndEffects) {
  const Shown question = ask("本棚を追加します。１棚１０万円です。", "本棚追加");
  const Shown full = note("これ以上本棚を追加できません");
  // The rows pin the caps: floor 1 stops at 24 shelves and floor 2 at 26. At a cap only the notice
  // is shown, so the scripted answer is never read.
  const AddShelfCase cases[] = {
      {"floor 1 from 23", 1, 23, true, {question}, 24},
      {"floor 1 full at 24", 1, 24, true, {full}, 24},
      {"floor 2 from 25", 2, 25, true, {question}, 26},
      {"floor 2 full at 26", 2, 26, true, {full}, 26},
      {"floor 2 holds 25 where floor 1 would stop", 2, 24, true, {question}, 25},
      {"refused", 1, 3, false, {question}, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh state per row, so funds, profits and fame from the previous row do not leak into
    // this row's expectations.
    s = GameState{};
    s.funds = 1000000;
    s.currentFloor = c.floor;
    s.floors[c.floor].shelfCount = c.shelvesBefore;
    platform.clear();
    platform.answers = {c.answer};

    addShelf(g);

    EXPECT_EQ(shown(platform), c.expected);
    EXPECT_EQ(s.floors[c.floor].shelfCount, c.shelvesAfter);
    // Only a rise in the count is a purchase: 23 to 24 is true and 24 to 24 is false. A purchase
    // costs 100000, so funds go from 1000000 to 900000 and both profits go to -100000.
    const bool bought = c.shelvesAfter > c.shelvesBefore;
    EXPECT_EQ(s.funds, bought ? 900000 : 1000000);
    EXPECT_EQ(s.monthProfit, bought ? -100000 : 0);
    EXPECT_EQ(s.yearProfit, bought ? -100000 : 0);
    EXPECT_EQ(s.floors[c.floor].monthShelves, bought ? 100000 : 0);
    // 3 - floor is the other floor (1 gives 2, 2 gives 1), whose month shelf spending must stay 0.
    EXPECT_EQ(s.floors[3 - c.floor].monthShelves, 0);
    EXPECT_EQ(s.fame, bought ? 1 : 0);
    EXPECT_EQ(s.popularity, bought ? 1 : 0);
    EXPECT_EQ(s.shelfBought.get() == 1, bought);
  }
}

// No answer is scripted here and the shelf is still bought, and 50000 funds go to -50000 with no
// refusal.
TEST_F(ShelfCommandTest, AddShelfDoesNotCheckFunds) {
  s.funds = 50000;
  addShelf(g);
  EXPECT_EQ(s.funds, -50000);
  EXPECT_EQ(s.floors[1].shelfCount, 1);
}

// Floor 1's cleaner is slot 7 and floor 2's is slot 8. The order only places the cleaner at
// (56,-30) on route 1 with its mask 16 pixels right of the frame. Dirt, funds and the month's
// cleaning cost are changed later by the cleaner's own script.
TEST_F(ShelfCommandTest, CleaningStartsTheFloorsCleanerWithoutPaying) {
  for (int floor : {1, 2}) {
    SCOPED_TRACE(floor);
    const int slot = floor == 1 ? 7 : 8;
    s.currentFloor = floor;
    s.floors[floor].dirt = 4;
    const Money funds = s.funds;
    platform.clear();

    orderCleaning(g);

    EXPECT_EQ(shown(platform), (std::vector{ask("掃除させます、５万円かかります。", "掃除")}));
    const Customer& c = s.customers[slot];
    EXPECT_EQ(c.active, 1);
    EXPECT_EQ(c.x, 56);
    EXPECT_EQ(c.y, -30);
    EXPECT_EQ(c.frameX, 0);
    EXPECT_EQ(c.frameY, 0);
    EXPECT_EQ(c.maskX, 16);
    EXPECT_EQ(c.maskY, 0);
    EXPECT_EQ(c.route, 1);
    EXPECT_EQ(s.funds, funds);  // the walk pays, not the order
    EXPECT_EQ(s.floors[floor].monthCleaning, 0);
    EXPECT_EQ(s.floors[floor].dirt, 4);
  }
}

// A cleaner slot that is active and on route 2 gets the busy notice instead of the question, and
// its route is left as it was.
TEST_F(ShelfCommandTest, CleaningRefusedWhileTheCleanerIsAtWorkAndOnNo) {
  s.customers[7].active = 1;
  s.customers[7].route = 2;
  orderCleaning(g);
  EXPECT_EQ(shown(platform), (std::vector{note("掃除しています")}));
  EXPECT_EQ(s.customers[7].route, 2);

  // The other floor's cleaner is independent; a No leaves it idle.
  s.currentFloor = 2;
  // On floor 2 with a No answer, the same question is shown but slot 8 is not made active.
  platform.clear();
  platform.answers = {false};
  orderCleaning(g);
  EXPECT_EQ(shown(platform), (std::vector{ask("掃除させます、５万円かかります。", "掃除")}));
  EXPECT_EQ(s.customers[8].active, 0);
}

}  // namespace
}  // namespace hibari::testing

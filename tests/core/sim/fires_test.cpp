/*
 * Tests fireStep: outbreaks chosen by a scripted draw, burning one stage per 40 ticks, the
 * burn-out that empties the floor's shelves, and the insurance payout. The FireTest helper scripts
 * the next random number and runs one fireStep, so each call is one tick. The shared platform
 * records every message text, so the order of the outbreak, burn-out and insurance messages can be
 * compared.
 */
#include "sim/fires.h"

#include <gtest/gtest.h>

#include "sim/main_tick.h"
#include "support/fixture.h"

namespace hibari {
namespace {

class FireTest : public testing::GameTest {
 protected:
  // Numbers for the fire draw Int(30000 × r).
  static constexpr double kDraw0 = 0.0;
  // Int(30000 × r) gives 0 for kDraw0, Int(1.5) = 1 for kDraw1, and 15000 for kDrawNone, which
  // starts no fire on either floor.
  static constexpr double kDraw1 = 1.5 / 30000;
  static constexpr double kDrawNone = 0.5;

  void fire(double r) {
    g.rng.script(r);
    fireStep(g);
  }
};

// Floor 1 breaks out on draw 0 and floor 2 on draw 1, floor 2 only when rented or owned; both
// floors need shelves.
TEST_F(FireTest, OutbreakNeedsTheDrawShelvesAndACalmFloor) {
  const struct {
    const char* name;
    int floor;
    double r;
    int shelves, rented, owned, onFire, fireStage;
    bool breaksOut;
  } cases[] = {
      {"floor 1 on draw 0", 1, kDraw0, 3, 0, 0, 0, 0, true},
      {"floor 1 not on draw 1", 1, kDraw1, 3, 0, 0, 0, 0, false},
      {"floor 1 without shelves", 1, kDraw0, 0, 0, 0, 0, 0, false},
      {"floor 2 on draw 1, rented", 2, kDraw1, 3, 1, 0, 0, 0, true},
      {"floor 2 on draw 1, owned", 2, kDraw1, 3, 0, 1, 0, 0, true},
      {"floor 2 neither rented nor owned", 2, kDraw1, 3, 0, 0, 0, 0, false},
      {"floor 2 not on draw 0", 2, kDraw0, 3, 1, 0, 0, 0, false},
      {"floor 2 without shelves", 2, kDraw1, 0, 1, 0, 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from fresh start-up values and an empty event list, so no earlier outbreak
    // carries into it.
    assignStartUpValues(s);
    platform.clear();
    FloorState& fl = s.floors[c.floor];
    fl.shelfCount = c.shelves;
    fl.rented = c.rented;
    fl.owned = c.owned;
    // Starting on the other floor shows that an outbreak switches the view to the burning floor.
    s.currentFloor = c.floor == 1 ? 2 : 1;
    fire(c.r);
    EXPECT_EQ(fl.onFire, c.breaksOut ? 1 : 0);
    if (c.breaksOut) {
      // The stage starts at 25 minus the shelves on floor 1 and 27 minus the shelves on floor 2: 3
      // shelves give 22 and 24.
      EXPECT_EQ(fl.fireStage, (c.floor == 1 ? 25 : 27) - c.shelves);
      EXPECT_EQ(fl.dirt, 5);
      EXPECT_EQ(fl.tooDirty, 1);
      EXPECT_EQ(s.currentFloor, c.floor);
      EXPECT_EQ(platform.texts(),
                std::vector<std::string>{c.floor == 1 ? "１階が火事です" : "２階が火事です"});
      EXPECT_EQ(platform.events.back().message.title, std::string(kAppTitle));
    } else {
      EXPECT_TRUE(platform.texts().empty());
    }
  }
}

TEST_F(FireTest, BurningFloorDoesNotBreakOutAgain) {
  s.floors[1].shelfCount = 3;
  s.floors[1].onFire = 1;
  s.floors[1].fireStage = 23;
  fire(kDraw0);
  EXPECT_EQ(s.floors[1].fireStage, 23);
  EXPECT_TRUE(platform.texts().empty());
}

// With 2 shelves the stage starts at 23 and must reach 25, one step per 40 ticks, so the fire ends
// on tick 80. Here fame goes from 10 to 12 and popularity from 10 to 6.
TEST_F(FireTest, BurnsOneStagePerFortyTicksAndBurnsOutWithoutInsurance) {
  s.floors[1].shelfCount = 2;
  s.fame = 10;
  s.popularity = 10;
  s.floors[1].fireFeatureShown = 1;
  const Money funds = s.funds;
  fire(kDraw0);  // outbreak tick counts as the first burning tick
  EXPECT_EQ(s.floors[1].fireStage, 23);
  EXPECT_EQ(s.floors[1].fireTicks, 1);
  for (int i = 1; i < 40; ++i) fire(kDrawNone);
  EXPECT_EQ(s.floors[1].fireStage, 24);
  EXPECT_EQ(s.floors[1].fireTicks, 0);
  for (int i = 0; i < 39; ++i) fire(kDrawNone);
  EXPECT_EQ(s.floors[1].onFire, 1);
  EXPECT_EQ(s.floors[1].shelfCount, 2);  // shelves stay until the fire ends
  fire(kDrawNone);                       // 80 ticks for two shelves
  EXPECT_EQ(s.floors[1].onFire, 0);
  EXPECT_EQ(s.floors[1].fireStage, 0);
  EXPECT_EQ(s.floors[1].fireTicks, 0);
  EXPECT_EQ(s.floors[1].shelfCount, 0);
  EXPECT_EQ(s.fame, 12);
  EXPECT_EQ(s.popularity, 6);
  EXPECT_EQ(s.floors[1].fireFeatureShown, 0);
  EXPECT_EQ(s.funds, funds);
  EXPECT_EQ(platform.texts(), (std::vector<std::string>{"１階が火事です", "火事は消えました"}));
}

// 26 shelves on floor 2 start at stage 1 of 27, so the fire burns 26 × 40 = 1040 ticks before the
// 500000 payout, which also enters this month's other income and profit.
TEST_F(FireTest, InsurancePaysAfterTheBurnOutMessage) {
  s.floors[2].rented = 1;
  s.floors[2].shelfCount = 26;
  s.floors[2].fireFeatureShown = 1;
  s.floors[1].fireFeatureShown = 1;
  s.fireInsured = 1;
  const Money funds = s.funds;
  fire(kDraw1);
  EXPECT_EQ(s.floors[2].fireStage, 1);
  for (int i = 1; i < 26 * 40; ++i) fire(kDrawNone);
  EXPECT_EQ(s.floors[2].onFire, 0);
  EXPECT_EQ(s.floors[2].shelfCount, 0);
  EXPECT_EQ(s.funds, funds + 500000);
  EXPECT_EQ(s.monthOtherIncome, 500000);
  EXPECT_EQ(s.monthProfit, 500000);
  // A floor-2 fire clears its own record's flag, not the one the trigger reads.
  EXPECT_EQ(s.floors[2].fireFeatureShown, 0);
  EXPECT_EQ(s.floors[1].fireFeatureShown, 1);
  EXPECT_EQ(platform.texts(), (std::vector<std::string>{"２階が火事です", "火事は消えました",
                                                        "保険に入っていたので５０万円入りました"}));
}

// Floor 1 breaks out on the first call and floor 2 on the second, so floor 1 reaches its 40th tick
// one call before floor 2 does; the view follows the later outbreak.
TEST_F(FireTest, TwoFloorsBurnIndependently) {
  s.floors[1].shelfCount = 1;
  s.floors[2].owned = 1;
  s.floors[2].shelfCount = 1;
  fire(kDraw0);
  fire(kDraw1);
  EXPECT_EQ(s.currentFloor, 2);
  for (int i = 0; i < 38; ++i) fire(kDrawNone);
  EXPECT_EQ(s.floors[1].onFire, 0);  // 40 ticks for one shelf
  EXPECT_EQ(s.floors[2].onFire, 1);
  fire(kDrawNone);
  EXPECT_EQ(s.floors[2].onFire, 0);
  EXPECT_EQ(platform.texts(), (std::vector<std::string>{"１階が火事です", "２階が火事です",
                                                        "火事は消えました", "火事は消えました"}));
}

// The first scripted number gives spawn draw 1 under a range of 20, and the second keeps the fire
// draw from starting an outbreak. Only the burning floor can then hold the customer back, and each
// floor is tried alone.
TEST_F(FireTest, NoCustomerEntersWhileEitherFloorBurns) {
  s.fame = 90;
  s.floors[1].shelfCount = 12;
  for (int f = 1; f <= 2; ++f) {
    s.floors[f].onFire = 1;
    s.randomDraw = 1;
    // spawn draw 1 would bring slot 1
    g.rng.script({1.5 / 20, kDrawNone});
    mainTick(g);
    EXPECT_EQ(s.customers[1].active, 0);
    s.floors[f].onFire = 0;
  }
}

}  // namespace
}  // namespace hibari

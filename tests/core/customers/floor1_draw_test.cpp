/*
 * Tests the set-up step of floor-1 customer slots 1 to 6. On a fresh active slot, runFloor1Script
 * draws a shelf from the floor's shelf count and maps it to a route. For slots 1 and 4 it also
 * draws a seller visit that overrides that route, and then it draws the person. Random values are
 * queued with g.rng.script in the order they are used: shelf, then seller for slots 1 and 4 only,
 * then person. A queued (d + 0.5) / range falls in the middle of draw d's band.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "customers/scripts.h"
#include "customers/slots.h"
#include "support/fixture.h"

namespace hibari {
namespace {

class Floor1DrawTest : public testing::GameTest {
 protected:
  // Runs slot k's set-up with the given draws and returns the route chosen.
  int setUp(int k, int shelves, double shelfR, double sellerR = 0.9) {
    Customer& c = s.customers[k];
    freeCustomer(s, k);
    c.active = 1;
    s.floors[1].shelfCount = shelves;
    g.rng.script(shelfR);
    if (k == 1 || k == 4) g.rng.script(sellerR);
    g.rng.script(0.0);  // person 1
    runFloor1Script(g, k);
    return c.route;
  }
};

// For example, routes(3, 16, {1}) is 3, 4, …, 16 and then 1: 15 entries.
std::vector<int> routes(int from, int to, std::vector<int> tail = {}) {
  std::vector<int> out;
  for (int r = from; r <= to; ++r) out.push_back(r);
  out.insert(out.end(), tail.begin(), tail.end());
  return out;
}

struct DrawCase {
  std::vector<int> slots;
  int shelves;
  std::vector<int> routeByDraw;  // index: the shelf draw 0 .. shelfRange - 1
};

TEST_F(Floor1DrawTest, EachShelfDrawGivesItsRoute) {
  // The range is the row's length. Slots 1 and 2 stop at 16 and slots 3 to 6 at 19 (21 shelves
  // still give 19). Draw d gives route d + 3 while that route is allowed, else route 1. With 19
  // shelves, slot 3's draw 16 is route 19 and draws 17 and 18 are route 1.
  const DrawCase cases[] = {
      {{1, 2, 3, 4, 5, 6}, 1, {1}},
      {{1, 2, 3, 4, 5, 6}, 2, {3, 1}},
      // Slot 1 uses draws 0-13, slot 2 draws 0-12; both consider 16 shelves at most.
      {{1}, 15, routes(3, 16, {1})},
      {{1}, 16, routes(3, 16, {1, 1})},
      {{1}, 19, routes(3, 16, {1, 1})},
      {{1}, 21, routes(3, 16, {1, 1})},
      {{2}, 15, routes(3, 15, {1, 1})},
      {{2}, 16, routes(3, 15, {1, 1, 1})},
      {{2}, 21, routes(3, 15, {1, 1, 1})},
      // Draw 14 needs 17 shelves, draw 18 needs 21.
      {{3, 4, 5, 6}, 15, routes(3, 16, {1})},
      {{3, 4, 5, 6}, 16, routes(3, 16, {1, 1})},
      {{3, 4, 5, 6}, 19, routes(3, 19, {1, 1})},
      {{3, 4, 5, 6}, 21, routes(3, 21)},
  };
  for (const DrawCase& c : cases)
    for (int k : c.slots) {
      const int range = static_cast<int>(c.routeByDraw.size());
      for (int d = 0; d < range; ++d) {
        SCOPED_TRACE("slot " + std::to_string(k) + ", " + std::to_string(c.shelves) +
                     " shelves, draw " + std::to_string(d));
        // For example, draw 5 of 16 is queued as 5.5 / 16.
        EXPECT_EQ(setUp(k, c.shelves, (d + 0.5) / range), c.routeByDraw[d]);
        EXPECT_EQ(s.customers[k].shelfRange, range);
      }
    }
}

// With no shelves the range is 0, and the route still comes out as 1.
TEST_F(Floor1DrawTest, NoShelvesLeftAtSetUpGivesRoute1) {
  EXPECT_EQ(setUp(1, 0, 0.7), 1);
  EXPECT_EQ(s.customers[1].shelfRange, 0);
}

TEST_F(Floor1DrawTest, SellerVisitsOfSlots1And4OverrideTheShelfDraw) {
  struct Case {
    int slot;
    double sellerR;
    int route;
  };
  // Slot 1 sells on Int(6r) = 0, slot 4 on Int(4r) = 0; shelf draw 5 is route 8.
  const Case cases[] = {{1, 0.0, 17}, {1, 0.1666, 17}, {1, 0.17, 8}, {1, 0.9, 8},
                        {4, 0.0, 23}, {4, 0.2499, 23}, {4, 0.25, 8}, {4, 0.9, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE("slot " + std::to_string(c.slot) + " r " + std::to_string(c.sellerR));
    // 24 shelves give slot 1 a range of 16 and slot 4 a range of 19. Slot 1 with 0.1666 gives
    // Int(0.9996) = 0, a sale on route 17, while 0.17 gives 1, so draw 5's route 8 stands.
    EXPECT_EQ(setUp(c.slot, 24, 5.5 / (c.slot == 1 ? 16 : 19), c.sellerR), c.route);
  }
}

TEST_F(Floor1DrawTest, OnlySlots1And4DrawASeller) {
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE(k);
    // Three zeros queued: slots 1 and 4 use all three (shelf, seller, person), and the others use
    // two and leave one. Draw 0 without a seller is route 3.
    g.rng.script({0.0, 0.0, 0.0});
    s.floors[1].shelfCount = 24;
    freeCustomer(s, k);
    s.customers[k].active = 1;
    runFloor1Script(g, k);
    const bool sells = k == 1 || k == 4;
    EXPECT_EQ(g.rng.scriptedLeft(), sells ? 0u : 1u);
    EXPECT_EQ(s.customers[k].route, sells ? (k == 1 ? 17 : 23) : 3);
    g.rng.seed(1);  // drops what is left
  }
}

TEST_F(Floor1DrawTest, SetUpDrawsThePersonAfterTheRoute) {
  setUp(3, 5, 2.5 / 5);  // shelf draw 2, then person draw Int(6 × 0) = 0
  const Customer& c = s.customers[3];
  EXPECT_EQ(c.route, 5);
  EXPECT_EQ(c.draw, 0);  // the person draw replaced the shelf draw
  // Person draw 0 made it regular 1 of slot 3, now on its first visit, started and at step 1.
  EXPECT_EQ(c.regularIndex, 1);
  EXPECT_EQ(s.regulars[3][1].visits, 1);
  EXPECT_EQ(c.started, 1);
  EXPECT_EQ(c.scriptStep, 1);
}

}  // namespace
}  // namespace hibari

/*
 * Tests the customer information window (Form16). customerHit tests a click against one entry of
 * kCustomerHitTests. storeViewMouseDown opens the window modally for each person under the click
 * in turn. customerWindowLoad fills CustomerWindowContent and stops the main tick, and
 * customerWindowEvict or customerWindowClose ends the window. The headless platform's modalDrivers
 * act as the player inside the window.
 */
#include <gtest/gtest.h>

#include <vector>

#include "customers/customer_info.h"
#include "customers/slots.h"
#include "support/fixture.h"

namespace hibari {
namespace {

using testing::GameTest;

class CustomerWindow : public GameTest {
 protected:
  // Puts a person in slot k at (x,y) on a route without running any script.
  void place(int k, int x, int y, int route = 1) {
    Customer& c = s.customers[k];
    c.active = 1;
    c.x = x;
    c.y = y;
    c.route = route;
  }
};

// With the sprite at (100,50), only x 101 to 115 and y 51 to 81 hit. The edges 100, 116, 50 and 82
// miss.
TEST_F(CustomerWindow, ClicksHitOnlyStrictlyInsideTheSprite) {
  place(1, 100, 50);
  struct Case {
    int x;
    int y;
    bool hit;
  };
  const Case cases[] = {
      {100, 60, false}, {101, 60, true}, {115, 60, true}, {116, 60, false},
      {105, 50, false}, {105, 51, true}, {105, 81, true}, {105, 82, false},
      {101, 51, true},  {115, 81, true}, {99, 49, false}, {116, 82, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(customerHit(s, kCustomerHitTests[0], c.x, c.y), c.hit) << c.x << ", " << c.y;
}

// Whether a person can be clicked depends on slot and route against the floor shown. Slot 8 is on
// floor 2 only on route 2 and on no floor on route 0. Slot 7 counts as floor 1 even on route 0,
// and slot 13 on route 49 is on neither floor.
TEST_F(CustomerWindow, EachTestLooksAtTheFloorItsPersonIsOn) {
  struct Case {
    int slot;
    int route;
    bool onFloor1;
    bool onFloor2;
  };
  const Case cases[] = {
      {1, 3, true, false},    {6, 21, true, false},  {7, 1, true, false},   {7, 0, true, false},
      {8, 1, true, false},    {8, 2, false, true},   {8, 3, true, false},   {8, 0, false, false},
      {9, 1, true, false},    {9, 2, false, true},   {9, 3, true, false},   {10, 4, true, false},
      {11, 47, false, true},  {12, 48, true, false}, {13, 23, false, true}, {13, 0, false, false},
      {13, 49, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "slot " << c.slot << " route " << c.route);
    place(c.slot, 100, 50, c.route);
    for (int floor = 1; floor <= 2; ++floor) {
      s.currentFloor = floor;
      bool hit = false;
      for (const CustomerHitTest& t : kCustomerHitTests)
        if (t.slot == c.slot && customerHit(s, t, 105, 60)) hit = true;
      EXPECT_EQ(hit, floor == 1 ? c.onFloor1 : c.onFloor2) << "floor " << floor;
    }
    freeCustomer(s, c.slot);
  }
}

// One click under seven overlapping people opens the window once for each of them, in the order 1,
// 4, 2, 5, 8, 9, 13 rather than slot order. Each eviction costs 1 fame and 3 popularity: fame 5 -
// 7 = -2 and popularity 0 - 21 = -21.
TEST_F(CustomerWindow, OverlappingPeopleComeUpOneAfterAnotherAndEvictionDoesNotStopTheRest) {
  for (int k : {13, 9, 8, 5, 2, 4, 1}) place(k, 100, 50, 1);
  place(11, 100, 50, 2);  // upstairs: not on the floor shown
  s.fame = 5;
  s.popularity = 0;
  std::vector<int> shown;
  platform.modalDrivers[Window::Form16] = [&] {
    shown.push_back(s.selectedCustomer);
    EXPECT_FALSE(g.ui.mainTickOn) << "the tick waits while the window is open";
    customerWindowEvict(g);
  };
  storeViewMouseDown(g, 110, 70);
  EXPECT_EQ(shown, (std::vector<int>{1, 4, 2, 5, 8, 9, 13}));
  EXPECT_EQ(s.fame, -2) << "no bound until the information window's refresh";
  EXPECT_EQ(s.popularity, -21);
  EXPECT_TRUE(g.ui.mainTickOn);
  for (int k : {1, 4, 2, 5, 8, 9, 13}) {
    EXPECT_EQ(s.customers[k].active, 0);
    EXPECT_EQ(s.customers[k].x, 56);
    EXPECT_EQ(s.customers[k].y, -32);
  }
  EXPECT_EQ(s.customers[9].route, 1) << "a customer's route is left for the next visit";
  EXPECT_EQ(s.customers[11].active, 1);

  // Closing instead leaves everybody where they are.
  shown.clear();
  // A second click on two new people who are closed rather than evicted: both stay active and fame
  // stays at -2.
  place(3, 100, 50);
  place(6, 100, 50);
  platform.modalDrivers[Window::Form16] = [&] {
    shown.push_back(s.selectedCustomer);
    customerWindowClose(g);
  };
  storeViewMouseDown(g, 110, 70);
  EXPECT_EQ(shown, (std::vector<int>{3, 6}));
  EXPECT_EQ(s.customers[3].active, 1);
  EXPECT_EQ(s.fame, -2);
  EXPECT_TRUE(g.ui.mainTickOn);
}

// At the start no slot lies under (8,16). A freed slot sits at (56,-32), above the view, so even
// (60,1) misses it. Placing slot 3 at (0,0) makes (8,16) a hit.
TEST_F(CustomerWindow, ASlotThatNeverHadAVisitorIsNotInTheCorner) {
  int windows = 0;
  platform.modalDrivers[Window::Form16] = [&] { ++windows; };
  storeViewMouseDown(g, 8, 16);
  EXPECT_EQ(windows, 0);
  // Once a person has walked in and left, the slot waits above the view.
  place(3, 10, 10);
  freeCustomer(s, 3);
  storeViewMouseDown(g, 60, 1);
  EXPECT_EQ(windows, 0);
  place(3, 0, 0);
  storeViewMouseDown(g, 8, 16);
  EXPECT_EQ(windows, 1);
}

TEST_F(CustomerWindow, ShowsThePersonTheVisitsAndSatisfaction) {
  struct Case {
    int slot;
    int shelves;
    int visits;
    const char* satisfied;
    int picture;
  };
  // Each row gives the floor-1 shelf count and the visit count stored in
  // regulars[slot][regularIndex]. It then gives the satisfaction text and picture number expected,
  // such as picture 7 for slot 8.
  const Case cases[] = {
      {1, 10, 1, "してない", 1},   {1, 11, 3, "している", 1}, {8, 11, 2, "している", 7},
      {12, 11, 7, "している", 12}, {7, 0, 1, "してない", 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "slot " << c.slot);
    Customer& p = s.customers[c.slot];
    p.name = "山田 花子";
    p.age = 39;
    p.wantedGenre = "科学の本";
    p.regularIndex = 2;
    s.regulars[c.slot][2].visits = c.visits;
    s.floors[1].shelfCount = c.shelves;
    s.selectedCustomer = c.slot;
    // Turned on first so that load stopping the tick and close restarting it both show.
    g.ui.mainTickOn = true;

    const CustomerWindowContent w = customerWindowLoad(g);
    EXPECT_FALSE(g.ui.mainTickOn);
    EXPECT_EQ(w.NAMEh, "山田 花子");
    EXPECT_EQ(w.TOSHI, "39");
    EXPECT_EQ(w.HON, "科学の本");
    EXPECT_EQ(w.KAISUU, std::to_string(c.visits));
    EXPECT_EQ(w.MANZOKU, c.satisfied);
    EXPECT_EQ(w.NINGEN, c.picture);
    customerWindowClose(g);
    EXPECT_TRUE(g.ui.mainTickOn);
  }
}

// Floor 2 with one shelf and randomDraw 8 spawns slot 10. After a single script run the window
// already has a name and shows visit count 1.
TEST_F(CustomerWindow, ANameDrawnOnTheFirstTickShowsItsFirstVisit) {
  s.floors[2].shelfCount = 1;
  s.floors[2].partTimer = 1;
  s.randomDraw = 8;  // slot 10
  spawnCustomers(g);
  runCustomerScripts(g);
  s.selectedCustomer = 10;
  const CustomerWindowContent w = customerWindowLoad(g);
  EXPECT_FALSE(w.NAMEh.empty());
  EXPECT_EQ(w.KAISUU, "1");
  customerWindowClose(g);
}

// Selection 0 loads an empty name with the negative satisfaction text. Evicting it changes no fame
// and leaves the tick running.
TEST_F(CustomerWindow, DamagedSelectionShowsNobodyAndEvictsNobody) {
  s.selectedCustomer = 0;
  s.fame = 4;
  const CustomerWindowContent w = customerWindowLoad(g);
  EXPECT_EQ(w.NAMEh, "");
  EXPECT_EQ(w.MANZOKU, "してない");
  customerWindowEvict(g);
  EXPECT_EQ(s.fame, 4);
  EXPECT_TRUE(g.ui.mainTickOn);
}

// Once the game is over, closing the window does not restart the main tick.
TEST_F(CustomerWindow, ClosingAfterTheGameEndedLeavesTheTickStopped) {
  place(1, 100, 50);
  s.selectedCustomer = 1;
  customerWindowLoad(g);
  g.ui.gameOver = true;
  customerWindowClose(g);
  EXPECT_FALSE(g.ui.mainTickOn);
}

TEST(CustomerWindowPosition, CentresOnTheFrame) {
  const TwipsPoint p = customerWindowPosition(300, 150, 12000, 9000);
  EXPECT_DOUBLE_EQ(p.left, 4920);
  EXPECT_DOUBLE_EQ(p.top, 3712.5);
}

}  // namespace
}  // namespace hibari

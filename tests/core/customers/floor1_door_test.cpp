#include <gtest/gtest.h>

#include "customers/scripts.h"
#include "customers/slots.h"
#include "support/fixture.h"

namespace hibari {
namespace {

class Floor1DoorTest : public testing::GameTest {
 protected:
  // Slot k spawns on route 1 (twelve shelves, the last shelf draw).
  void spawnOnRoute1(int k) {
    s.floors[1].shelfCount = 12;
    g.rng.script(11.5 / 12);
    if (k == 1 || k == 4) g.rng.script(0.9);
    g.rng.script(0.5);
    s.randomDraw = k;
    spawnCustomers(g);
  }
};

constexpr DoorPicture C = DoorPicture::Closed;
constexpr DoorPicture H = DoorPicture::HalfOpen;
constexpr DoorPicture O = DoorPicture::Open;

TEST_F(Floor1DoorTest, OneCustomerOpensTheDoorComingInAndGoingOut) {
  s.doorMaskShown = false;
  spawnOnRoute1(1);
  // Door after each step of route 1: entry 2 half, 5-14 open, 15 half, 18 shut;
  // exit 38 half, 42-50 open, 51 half, 54 shut.
  struct Expect {
    int from, to;
    DoorPicture door;
  };
  const Expect expected[] = {{1, 1, C},   {2, 4, H},   {5, 14, O},  {15, 17, H}, {18, 37, C},
                             {38, 41, H}, {42, 50, O}, {51, 53, H}, {54, 62, C}};
  for (const Expect& e : expected)
    for (int step = e.from; step <= e.to; ++step) {
      runFloor1Script(g, 1);
      EXPECT_EQ(s.doorPicture, e.door) << "step " << step;
      if (step == 2) {
        EXPECT_TRUE(s.doorMaskShown);
      }
    }
  EXPECT_EQ(s.customers[1].active, 0);
}

TEST_F(Floor1DoorTest, DoorStaysOpenWhileEitherOfTwoOpenWindowsRuns) {
  spawnOnRoute1(1);
  for (int tick = 1; tick <= 5; ++tick) runFloor1Script(g, 1);
  spawnOnRoute1(2);  // five steps behind slot 1
  // Slot 1 reaches its half (15) and shut (18) steps while slot 2 is on its
  // open steps 10 and 13; the door shows open until slot 2's step 15.
  for (int step2 = 1; step2 <= 18; ++step2) {
    runFloor1Script(g, 1);
    if (step2 == 13) {
      EXPECT_EQ(s.doorPicture, O) << "slot 1's shut step left it open";
    }
    runFloor1Script(g, 2);
    if (step2 < 5) continue;  // slot 1's window and slot 2's entry overlap here
    const DoorPicture want = step2 < 15 ? O : step2 < 18 ? H : C;
    EXPECT_EQ(s.doorPicture, want) << "slot 2 step " << step2;
  }
  EXPECT_EQ(s.doorPicture, C);
}

}  // namespace
}  // namespace hibari

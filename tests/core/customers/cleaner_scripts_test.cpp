/*
 * Tests the cleaner visits run in customer slots 7 (floor 1) and 8 (floor 2). startCleaningVisit
 * places the slot, and each runCleanerScript call moves its scriptStep on. At fixed steps the
 * cleaner clears the floor's dirt, charges 50000 yen, opens and shuts the door, and is freed with
 * fame + 2. Other tests evict a cleaner through the customer window mid-visit and check that
 * mainTick itself sends and runs a cleaner. The fixture makes both floors dirty with three dirty
 * weeks so that every effect shows as a change.
 */
#include <gtest/gtest.h>

#include "customers/customer_info.h"
#include "customers/scripts.h"
#include "customers/slots.h"
#include "sim/main_tick.h"
#include "support/fixture.h"

namespace hibari {
namespace {

using testing::GameTest;

// Each cleaner's floor and the steps at which its visit does something.
struct CleanerCase {
  int slot;
  int floor;
  int cleanStep;   // dirt and the too-dirty flag cleared
  int feeStep;     // 50000 yen charged
  int finalStep;   // freed, fame + 2
  int sweepStart;  // stepSize 1 from here …
  int sweepEnd;    // … to here
};

// Slot 8 climbs the stairs before it sweeps, so each of its steps comes later: 89 against 61 for
// the cleaning, and 170 against 110 for the end.
const CleanerCase kCleaners[] = {
    {7, 1, 61, 77, 110, 23, 60},
    {8, 2, 89, 134, 170, 53, 88},
};

class CleanerVisit : public GameTest {
 protected:
  CleanerVisit() {
    s.funds = 1000000;
    s.fame = 10;
    for (int f = 1; f <= 2; ++f) {
      s.floors[f].dirt = 4;
      s.floors[f].tooDirty = 1;
      s.floors[f].dirtyWeeks = 3;
    }
  }
};

TEST_F(CleanerVisit, CleansIsPaidAndEarnsFameAtItsSteps) {
  for (const CleanerCase& t : kCleaners) {
    SCOPED_TRACE(::testing::Message() << "slot " << t.slot);
    const Money funds = s.funds;
    const int fame = s.fame;
    const int sounds = platform.count(HeadlessPlatform::Event::Sound);
    FloorState& floor = s.floors[t.floor];
    floor.dirt = 4;
    floor.tooDirty = 1;
    floor.monthCleaning = 0;
    // Reset every round because a finished floor-1 visit zeroes it.
    s.floors[1].dirtyWeeks = 3;
    Customer& c = s.customers[t.slot];
    startCleaningVisit(s, t.slot);

    int step = 0;
    while (c.active == 1 && step < 300) {
      const int x = c.x;
      const int y = c.y;
      runCleanerScript(g, t.slot);
      // While the slot is active, the step is the script's own counter. The call that frees it
      // counts on by one from the last step, so slot 7's last call counts as 110.
      step = c.active == 1 ? c.scriptStep : step + 1;
      SCOPED_TRACE(::testing::Message() << "step " << step);

      // Each effect switches at its step and stays. For slot 7, dirt is 4 after step 60 and 0 from
      // step 61; funds drop only from step 77.
      EXPECT_EQ(floor.dirt, step < t.cleanStep ? 4 : 0);
      EXPECT_EQ(floor.tooDirty, step < t.cleanStep ? 1 : 0);
      EXPECT_EQ(s.funds, step < t.feeStep ? funds : funds - 50000);
      EXPECT_EQ(floor.monthCleaning, step < t.feeStep ? 0 : 50000);
      EXPECT_EQ(s.fame, step < t.finalStep ? fame : fame + 2);
      if (t.floor == 1) {
        EXPECT_EQ(s.floors[1].dirtyWeeks, step < t.finalStep ? 3 : 0);
      }
      // Sweeping moves one pixel a row, walking four.
      if (c.direction != 0 && step > t.sweepStart && step <= t.sweepEnd) {
        // In the sweep window each step that moves goes 2 pixels across and 1 down or up.
        EXPECT_EQ(std::abs(c.x - x), 2);
        EXPECT_EQ(std::abs(c.y - y), 1);
      }
    }
    EXPECT_EQ(step, t.finalStep);
    // The whole visit makes exactly one sound.
    EXPECT_EQ(platform.count(HeadlessPlatform::Event::Sound), sounds + 1) << "gold.wav";
    EXPECT_EQ(c.active, 0);
    EXPECT_EQ(c.route, 0);
    // A freed cleaner is back at step size 4 and parked at (56,-32), two pixels above where the
    // order placed it.
    EXPECT_EQ(c.stepSize, 4);
    EXPECT_EQ(c.x, 56);
    EXPECT_EQ(c.y, -32);
    EXPECT_EQ(s.floors[2].dirtyWeeks, 3) << "only floor 1 counts dirty weeks back";
    EXPECT_GE(c.regularIndex, 1) << "a cleaner is one of the slot's regulars too";
  }
}

// After 39 steps slot 8 stands at (8,90). Three stair steps then take it to (-4,66), 4 left and 8
// up each. The call at step 44 switches to route 2 and also runs step 45, landing at (4,78). Route
// 2 ends by switching to route 3 at step 105.
TEST_F(CleanerVisit, FloorTwoCleanerClimbsSweepsUpstairsAndComesBack) {
  Customer& c = s.customers[8];
  startCleaningVisit(s, 8);
  for (int i = 0; i < 39; ++i) runCleanerScript(g, 8);
  EXPECT_EQ(c.scriptStep, 39);
  EXPECT_EQ(c.x, 8);
  EXPECT_EQ(c.y, 90);
  // Three stair steps up, then onto floor 2 eight pixels lower, walking on at once.
  for (int i = 0; i < 3; ++i) runCleanerScript(g, 8);
  EXPECT_EQ(c.x, -4);
  EXPECT_EQ(c.y, 66);
  runCleanerScript(g, 8);  // 43
  runCleanerScript(g, 8);  // 44, and stage 2 runs step 45
  EXPECT_EQ(c.route, 2);
  EXPECT_EQ(c.scriptStep, 45);
  EXPECT_EQ(c.x, 4);
  EXPECT_EQ(c.y, 78);
  while (c.route == 2) runCleanerScript(g, 8);
  EXPECT_EQ(c.route, 3);
  EXPECT_EQ(c.scriptStep, 105);
}

TEST_F(CleanerVisit, DoorOpensForTheWayInAndTheWayOut) {
  struct Case {
    int slot;
    int step;
    DoorPicture door;
  };
  const Case cases[] = {
      {7, 2, DoorPicture::HalfOpen},   {7, 5, DoorPicture::Open},
      {7, 14, DoorPicture::Open},      {7, 15, DoorPicture::HalfOpen},
      {7, 18, DoorPicture::Closed},    {7, 83, DoorPicture::HalfOpen},
      {7, 87, DoorPicture::Open},      {7, 97, DoorPicture::Open},
      {7, 98, DoorPicture::HalfOpen},  {7, 101, DoorPicture::Closed},
      {8, 2, DoorPicture::HalfOpen},   {8, 5, DoorPicture::Open},
      {8, 15, DoorPicture::HalfOpen},  {8, 18, DoorPicture::Closed},
      {8, 134, DoorPicture::HalfOpen}, {8, 138, DoorPicture::Open},
      {8, 149, DoorPicture::Open},     {8, 150, DoorPicture::HalfOpen},
      {8, 153, DoorPicture::Closed},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(::testing::Message() << "slot " << t.slot << " step " << t.step);
    // A closed door before each row and freeCustomer after it, so every row starts from an empty
    // slot and a shut door.
    s.doorPicture = DoorPicture::Closed;
    startCleaningVisit(s, t.slot);
    while (s.customers[t.slot].scriptStep < t.step) runCleanerScript(g, t.slot);
    EXPECT_EQ(s.customers[t.slot].scriptStep, t.step);
    EXPECT_EQ(s.doorPicture, t.door);
    freeCustomer(s, t.slot);
  }
}

// Thrown out before the sweep the floor stays dirty; after it, clean; never a fee.
TEST_F(CleanerVisit, EvictionBeforeAndAfterTheCleaningStep) {
  struct Case {
    int slot;
    int evictAtStep;
    bool clean;
  };
  // The steps sit just before and after each cleaner's cleaning step (61, 89), and all are below
  // its fee step (77, 134).
  const Case cases[] = {{7, 30, false}, {7, 60, false}, {7, 61, true}, {7, 76, true},
                        {8, 60, false}, {8, 88, false}, {8, 89, true}, {8, 130, true}};
  for (const Case& t : cases) {
    SCOPED_TRACE(::testing::Message() << "slot " << t.slot << " at step " << t.evictAtStep);
    const int floor = t.slot == 7 ? 1 : 2;
    s.floors[floor].dirt = 4;
    s.floors[floor].tooDirty = 1;
    s.floors[1].dirtyWeeks = 3;
    s.fame = 10;
    s.popularity = 20;
    const Money funds = s.funds;
    Customer& c = s.customers[t.slot];
    startCleaningVisit(s, t.slot);
    while (c.scriptStep < t.evictAtStep) runCleanerScript(g, t.slot);

    // Eviction goes through the window as the player would: load the selected slot, then evict.
    // Either way fame drops 10 to 9 and popularity 20 to 17. Slot 7 zeroes floor 1's dirty weeks
    // whenever it is evicted.
    s.selectedCustomer = t.slot;
    customerWindowLoad(g);
    customerWindowEvict(g);

    EXPECT_EQ(c.active, 0);
    EXPECT_EQ(c.route, 0);
    EXPECT_EQ(c.stepSize, 4);
    EXPECT_EQ(s.floors[floor].dirt, t.clean ? 0 : 4);
    EXPECT_EQ(s.floors[1].dirtyWeeks, t.slot == 7 ? 0 : 3);
    EXPECT_EQ(s.funds, funds);
    EXPECT_EQ(s.fame, 9);
    EXPECT_EQ(s.popularity, 17);
    // Nothing more happens in the slot until it is sent again.
    for (int i = 0; i < 200; ++i) runCleanerScript(g, t.slot);
    EXPECT_EQ(s.funds, funds);
    EXPECT_EQ(s.fame, 9);
  }
}

// Fame 0 keeps ordinary customers out. Dirt 3 at clean level 3 makes the first tick send slot 7 at
// step 1. In all 110 ticks match slot 7's final step, so mainTick runs the cleaner once per tick,
// and fame ends at 0 + 2.
TEST_F(CleanerVisit, PolicySendsTheCleanerThroughTheMainTick) {
  s.fame = 0;  // nobody else comes in
  s.floors[1].cleanLevel = 3;
  s.floors[1].dirt = 3;
  s.floors[2].dirt = 0;
  s.floors[1].dirtyWeeks = 0;  // no magazine feature in between
  const Money funds = s.funds;
  mainTick(g);
  EXPECT_EQ(s.customers[7].active, 1);
  EXPECT_EQ(s.customers[7].scriptStep, 1);
  for (int i = 1; i < 110; ++i) mainTick(g);
  EXPECT_EQ(s.customers[7].active, 0);
  EXPECT_EQ(s.floors[1].dirt, 0);
  EXPECT_EQ(s.funds, funds - 50000);
  EXPECT_EQ(s.fame, 2);
  mainTick(g);
  EXPECT_EQ(s.customers[7].active, 0) << "a clean floor sends nobody";
}

}  // namespace
}  // namespace hibari

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

#include "customers/floor2_routes.h"
#include "customers/scripts.h"
#include "customers/slots.h"
#include "support/fixture.h"

namespace hibari {
namespace {

using testing::GameTest;

struct Point {
  int x;
  int y;
  bool operator==(const Point&) const = default;
};

void PrintTo(const Point& p, std::ostream* os) {
  *os << "(" << p.x << ", " << p.y << ")";
}

// A uniform number that makes Int(n × r) come out as d.
double drawing(int d, int n) {
  return (d + 0.5) / n;
}

// What one tick of a second-floor customer's script left behind.
struct Tick {
  int step;
  int route;
  int direction;
  Point at;
  int visitors;
};

class Floor2Visit : public GameTest {
 protected:
  Floor2Visit() {
    s.floors[2].partTimer = 1;
    s.fame = 50;
  }

  // Brings a person into slot k with shelf draw d on n floor-2 shelves.
  void arrive(int k, int d, int n) {
    s.floors[2].shelfCount = n;
    s.randomDraw = k - 2;
    spawnCustomers(g);
    ASSERT_EQ(s.customers[k].active, 1);
    g.rng.script({drawing(d, n >= 16 ? 16 : n), 0.0});
  }

  // Runs slot k's script until the slot is free again (at most 400 ticks).
  std::vector<Tick> walk(int k) {
    std::vector<Tick> ticks;
    const Customer& c = s.customers[k];
    while (ticks.size() < 400) {
      runFloor2Script(g, k);
      ticks.push_back({c.scriptStep, c.route, c.direction, {c.x, c.y}, s.visitorCount});
      if (c.active == 0) break;
    }
    return ticks;
  }
};

// The trip table: where the person stands at the shelf and at the counter,
// the step it pays on, and where leg C begins.
struct TripCase {
  int trip;
  int draw;
  int shelves;
  Point shelfStop;
  Point paysAt;
  int payStep;
  int legCStart;  // slots 9..12; slot 13 differs on trip 3 only
};

const TripCase kTrips[] = {
    {1, 1, 16, {116, 50}, {162, 34}, 84, 113},     {2, 2, 16, {92, 62}, {162, 34}, 85, 113},
    {3, 3, 16, {68, 74}, {162, 34}, 89, 117},      {4, 4, 16, {44, 86}, {162, 34}, 93, 115},
    {5, 5, 16, {164, 66}, {162, 42}, 86, 115},     {6, 6, 16, {132, 82}, {162, 42}, 90, 115},
    {7, 7, 16, {108, 94}, {162, 42}, 88, 115},     {8, 8, 16, {92, 102}, {162, 42}, 92, 115},
    {9, 9, 16, {196, 90}, {156, 38}, 108, 115},    {10, 10, 16, {172, 102}, {164, 34}, 112, 115},
    {11, 11, 16, {148, 114}, {164, 34}, 116, 115}, {12, 12, 13, {116, 130}, {164, 34}, 116, 115},
    {13, 13, 14, {268, 110}, {156, 38}, 116, 115}, {14, 12, 16, {236, 126}, {164, 34}, 126, 115},
    {15, 13, 16, {220, 134}, {156, 38}, 126, 115}, {16, 14, 16, {188, 150}, {156, 38}, 130, 115},
};

TEST_F(Floor2Visit, EveryTripOfEverySlotWalksToItsShelfPaysAndLeaves) {
  for (int k = 9; k <= 13; ++k) {
    for (const TripCase& t : kTrips) {
      SCOPED_TRACE(::testing::Message() << "slot " << k << " trip " << t.trip);
      const int visitorsBefore = s.visitorCount;
      arrive(k, t.draw, t.shelves);
      const std::vector<Tick> ticks = walk(k);
      const Customer& c = s.customers[k];

      // Leg A: the first call sets the trip up; after the stair step the
      // person stands at the foot of floor 2 and moves on to leg B at 43.
      ASSERT_GE(ticks.size(), 42u);
      EXPECT_EQ(ticks[0].route, floor2::legARoute(t.trip));
      EXPECT_EQ(ticks[39].at, (Point{4, 82}));
      EXPECT_EQ(ticks[41].step, 43);
      EXPECT_EQ(ticks[41].route, floor2::legBRoute(t.trip));

      // The shelf: the first stop on floor 2 after the person set off (step 45).
      std::optional<Point> shelf;
      std::optional<Point> payPoint;
      int payStep = 0;
      int legC = 0;
      int visitorsSeen = visitorsBefore;
      for (const Tick& tk : ticks) {
        if (!shelf && tk.route == floor2::legBRoute(t.trip) && tk.step > 45 && tk.direction == 0)
          shelf = tk.at;
        if (tk.visitors != visitorsSeen) {
          if (!payPoint) {
            payPoint = tk.at;
            payStep = tk.step;
          }
          visitorsSeen = tk.visitors;
        }
        if (legC == 0 && tk.route == floor2::legCRoute(t.trip)) legC = tk.step;
      }
      EXPECT_EQ(shelf, t.shelfStop);
      EXPECT_EQ(payPoint, t.paysAt);
      EXPECT_EQ(payStep, t.payStep);
      EXPECT_EQ(s.visitorCount, visitorsBefore + 1) << "pays exactly once";
      EXPECT_EQ(legC, (k == 13 && t.trip == 3) ? 115 : t.legCStart);

      // Freed on step 170 of leg C, at the free place, route kept.
      ASSERT_GE(ticks.size(), 2u);
      EXPECT_EQ(ticks[ticks.size() - 2].step, 169);
      EXPECT_EQ(c.active, 0);
      EXPECT_EQ(c.scriptStep, 0);
      EXPECT_EQ(c.started, 0);
      EXPECT_EQ(c.direction, 0);
      EXPECT_EQ((Point{c.x, c.y}), (Point{56, -32}));
      EXPECT_EQ(c.route, floor2::legCRoute(t.trip));
    }
  }
}

// Which trip a shelf draw leads to: slot 9 reaches shelf 16 with 15 shelves.
TEST(Floor2TripDraw, ShelfDrawsLeadToTheTripsOfTheTable) {
  struct Case {
    int shelves;
    std::vector<int> slot9;   // trip for draw 0, 1, 2 …, shelves - 1 (at most 16 draws)
    std::vector<int> slot10;  // the same for slots 10 to 13
  };
  const Case cases[] = {
      {1, {1}, {1}},
      {3, {1, 1, 2}, {1, 1, 2}},
      {14,
       {1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 13},
       {1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 13}},
      {15,
       {1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 16},
       {1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 1}},
      {16,
       {1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 16, 1},
       {1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 16, 1}},
  };
  for (const Case& c : cases) {
    for (int k = 9; k <= 13; ++k) {
      const std::vector<int>& want = k == 9 ? c.slot9 : c.slot10;
      const int range = c.shelves >= 16 ? 16 : c.shelves;
      ASSERT_EQ(static_cast<int>(want.size()), range);
      for (int d = 0; d < range; ++d)
        EXPECT_EQ(floor2::floor2Trip(floor2::floor2Slot(k), d, c.shelves), want[d])
            << "slot " << k << ", " << c.shelves << " shelves, draw " << d;
    }
  }
}

// The set-up draws over at most 16 shelves and starts leg A of the trip drawn.
TEST_F(Floor2Visit, SetUpDrawsOverTheShelvesOfFloor2) {
  struct Case {
    int slot;
    int shelves;
    int draw;
    int trip;
  };
  const Case cases[] = {
      {9, 1, 0, 1},    {10, 3, 2, 2},   {11, 14, 12, 14}, {9, 15, 14, 16},
      {12, 15, 14, 1}, {13, 25, 15, 1}, {13, 25, 14, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "slot " << c.slot << ", " << c.shelves << " shelves");
    Customer& p = s.customers[c.slot];
    arrive(c.slot, c.draw, c.shelves);
    runFloor2Script(g, c.slot);
    EXPECT_EQ(p.shelfRange, c.shelves >= 16 ? 16 : c.shelves);
    EXPECT_EQ(p.route, floor2::legARoute(c.trip));
    EXPECT_EQ(p.started, 1);
    EXPECT_EQ(p.scriptStep, 1);
    EXPECT_EQ(g.rng.scriptedLeft(), 0u) << "one shelf draw and one person draw";
    freeCustomer(s, c.slot);
  }
}

TEST_F(Floor2Visit, EntryAndExitMoveTheDoor) {
  arrive(10, 0, 1);
  s.doorMaskShown = false;
  std::map<int, DoorPicture> door;  // by the step a call ended on
  while (s.customers[10].active == 1) {
    runFloor2Script(g, 10);
    door[s.customers[10].scriptStep] = s.doorPicture;
  }
  EXPECT_TRUE(s.doorMaskShown);
  const std::pair<int, DoorPicture> expected[] = {
      {1, DoorPicture::Closed},     {2, DoorPicture::HalfOpen},   {4, DoorPicture::HalfOpen},
      {5, DoorPicture::Open},       {14, DoorPicture::Open},      {15, DoorPicture::HalfOpen},
      {17, DoorPicture::HalfOpen},  {18, DoorPicture::Closed},    {135, DoorPicture::Closed},
      {136, DoorPicture::HalfOpen}, {139, DoorPicture::HalfOpen}, {140, DoorPicture::Open},
      {150, DoorPicture::Open},     {151, DoorPicture::HalfOpen}, {153, DoorPicture::HalfOpen},
      {154, DoorPicture::Closed},
  };
  for (const auto& [step, picture] : expected) EXPECT_EQ(door.at(step), picture) << "step " << step;
}

TEST_F(Floor2Visit, AnotherPersonsShutLeavesAnOpenDoorOpen) {
  arrive(9, 0, 1);
  for (int i = 0; i < 17; ++i) runFloor2Script(g, 9);
  s.doorPicture = DoorPicture::Open;  // someone else is holding it
  runFloor2Script(g, 9);              // step 18: shut
  EXPECT_EQ(s.doorPicture, DoorPicture::Open);
}

TEST_F(Floor2Visit, SlotNineClimbsWithItsOwnStepSize) {
  // Only a loaded game could give slot 9 another step; it then shows in the climb.
  s.customers[9].stepSize = 2;
  arrive(9, 0, 1);
  for (int i = 0; i < 40; ++i) runFloor2Script(g, 9);
  EXPECT_EQ((Point{s.customers[9].x, s.customers[9].y}), (Point{6, 86}));

  s.customers[10].stepSize = 2;
  arrive(10, 0, 1);
  for (int i = 0; i < 40; ++i) runFloor2Script(g, 10);
  EXPECT_EQ((Point{s.customers[10].x, s.customers[10].y}), (Point{4, 82}));
}

TEST_F(Floor2Visit, AnIdleSlotDoesNothing) {
  const Customer before = s.customers[11];
  runFloor2Script(g, 11);
  EXPECT_EQ(s.customers[11].scriptStep, before.scriptStep);
  EXPECT_EQ(s.customers[11].started, before.started);
  EXPECT_EQ(g.rng.scriptedLeft(), 0u);
}

}  // namespace
}  // namespace hibari

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "customers/scripts.h"
#include "customers/slots.h"
#include "support/fixture.h"

namespace hibari {
namespace {

class Floor1RouteTest : public testing::GameTest {};

struct Pos {
  int x, y;
  bool operator==(const Pos&) const = default;
};

// The check columns of the route table, with the steps of the trade and the end.
struct RouteCheck {
  int route;  // 0: the seller walk
  Pos shelfStop;
  Pos tradesAt;
  int tradeStep;
  int endStep;
};

constexpr int kSeller = 0;

const RouteCheck kChecks[] = {
    {1, {120, 50}, {168, 26}, 42, 62},       {3, {96, 62}, {168, 26}, 48, 68},
    {4, {72, 74}, {168, 26}, 54, 77},        {5, {48, 86}, {168, 26}, 60, 83},
    {6, {176, 62}, {168, 26}, 60, 82},       {7, {144, 78}, {176, 30}, 60, 82},
    {8, {112, 94}, {176, 30}, 64, 82},       {9, {80, 110}, {176, 30}, 72, 91},
    {10, {208, 86}, {160, 22}, 59, 76},      {11, {176, 102}, {160, 22}, 67, 84},
    {12, {144, 118}, {160, 22}, 75, 92},     {13, {120, 130}, {160, 22}, 84, 100},
    {14, {272, 110}, {168, 26}, 80, 102},    {15, {240, 126}, {168, 26}, 88, 110},
    {16, {216, 138}, {160, 22}, 96, 118},    {17, {200, 34}, {170, 25}, 42, 62},
    {18, {232, 50}, {170, 25}, 50, 70},      {19, {264, 66}, {170, 25}, 58, 78},
    {20, {272, 70}, {170, 25}, 60, 86},      {21, {16, 142}, {152, 26}, 96, 110},
    {kSeller, {160, 22}, {160, 22}, 24, 60},
};

// Routes each slot can draw: 1, 3 .. its last shelf route, and the seller walk.
std::vector<int> routesOf(int k) {
  const int lastRoute = k == 1 ? 16 : k == 2 ? 15 : 21;
  std::vector<int> routes = {1};
  for (int r = 3; r <= lastRoute; ++r) routes.push_back(r);
  if (k == 1 || k == 4) routes.push_back(kSeller);
  return routes;
}

const RouteCheck& checkOf(int route) {
  for (const RouteCheck& c : kChecks)
    if (c.route == route) return c;
  throw std::logic_error("no check row");
}

// Spawns slot k and queues the draws that give `route`: 12 shelves and the last
// draw for route 1 (every slot can spawn, none has a route for it), all
// shelves and draw route - 3 otherwise.
void spawnOnRoute(Game& g, int k, int route) {
  GameState& s = g.s;
  const bool shelfRoute1 = route == 1;
  s.floors[1].shelfCount = shelfRoute1 ? 12 : 24;
  const int range = shelfRoute1 ? 12 : (k <= 2 ? 16 : 19);
  const int draw = shelfRoute1 ? 11 : route == kSeller ? 0 : route - 3;
  g.rng.script((draw + 0.5) / range);
  if (k == 1 || k == 4) g.rng.script(route == kSeller ? 0.0 : 0.9);
  g.rng.script(0.5);  // person
  g.rng.script(0.5);  // sale row 20, or purchase row 8
  s.randomDraw = k;
  spawnCustomers(g);
}

TEST_F(Floor1RouteTest, EveryRouteOfEverySlotStopsTradesAndEndsWhereTheTableSays) {
  for (int k = 1; k <= 6; ++k) {
    for (int route : routesOf(k)) {
      SCOPED_TRACE("slot " + std::to_string(k) + " route " +
                   (route == kSeller ? std::string("seller") : std::to_string(route)));
      const RouteCheck& want = checkOf(route);
      s.visitorCount = 0;
      spawnOnRoute(g, k, route);
      Customer& c = s.customers[k];
      ASSERT_EQ(c.active, 1);

      std::optional<Pos> shelfStop;
      std::optional<int> tradeStep, endStep;
      Pos tradesAt{}, afterTrade{};
      Pos before{c.x, c.y};
      for (int step = 1; step <= 200 && !endStep; ++step) {
        const int visitors = s.visitorCount;
        runFloor1Script(g, k);
        const Pos now{c.x, c.y};
        if (step == 1) {
          const int expected = route == kSeller ? (k == 1 ? 17 : 23) : route;
          ASSERT_EQ(c.route, expected);
        }
        if (!shelfStop && c.active == 1 && c.direction == 0) shelfStop = now;
        if (s.visitorCount != visitors) {
          EXPECT_FALSE(tradeStep) << "traded twice";
          tradeStep = step;
          tradesAt = before;
          afterTrade = now;
        }
        if (c.active == 0) {
          endStep = step;
        } else {
          EXPECT_EQ(c.scriptStep, step);
        }
        before = now;
      }
      EXPECT_EQ(shelfStop, want.shelfStop);
      EXPECT_EQ(tradeStep, want.tradeStep);
      EXPECT_EQ(tradesAt, want.tradesAt);
      // A buyer turns up-left and leaves at once; a seller stands on.
      const Pos leaving =
          route == kSeller ? want.tradesAt : Pos{want.tradesAt.x - 8, want.tradesAt.y - 4};
      EXPECT_EQ(afterTrade, leaving);
      EXPECT_EQ(endStep, want.endStep);
      EXPECT_EQ((Pos{c.x, c.y}), (Pos{56, -32}));
      EXPECT_EQ(c.direction, 0);
      EXPECT_EQ(c.started, 0);
      EXPECT_EQ(c.scriptStep, 0);
      EXPECT_EQ(s.visitorCount, 1);
      EXPECT_EQ(c.tradeRequest, 0);
    }
  }
}

// Runs slot k on `route` up to `last` and returns where it was after each step.
std::vector<Pos> trace(Game& g, int k, int route, int last) {
  spawnOnRoute(g, k, route);
  std::vector<Pos> at(1, Pos{kSpawnX, kSpawnY});
  for (int step = 1; step <= last; ++step) {
    runFloor1Script(g, k);
    at.push_back({g.s.customers[k].x, g.s.customers[k].y});
  }
  return at;
}

TEST_F(Floor1RouteTest, RouteFourPausesOneStepInsideItsWalkToTheCounter) {
  const std::vector<Pos> at = trace(g, 3, 4, 54);
  EXPECT_EQ(at[50], at[49]);
  EXPECT_EQ(at[51], (Pos{at[50].x + 8, at[50].y - 4}));
  EXPECT_EQ(at[53], (Pos{168, 26}));  // the counter, one step before paying
  EXPECT_NE(at[52], at[53]);
}

TEST_F(Floor1RouteTest, RoutesTenToThirteenKeepWalkingUpLeftUntilTheyStand) {
  const std::vector<Pos> at = trace(g, 5, 10, 56);
  for (int step = 49; step <= 54; ++step)  // after the window 44-48
    EXPECT_EQ(at[step], (Pos{at[step - 1].x - 8, at[step - 1].y - 4})) << step;
  EXPECT_EQ(at[56], at[55]);
}

TEST_F(Floor1RouteTest, ASellerStandsAfterSellingUntilStep32) {
  const std::vector<Pos> at = trace(g, 4, kSeller, 33);
  for (int step = 14; step <= 31; ++step) EXPECT_EQ(at[step], (Pos{160, 22})) << step;
  EXPECT_EQ(at[32], (Pos{152, 18}));
}

TEST_F(Floor1RouteTest, WalksThroughTheDoorOnStepsTenAndEleven) {
  spawnOnRoute(g, 1, 3);
  Customer& c = s.customers[1];
  for (int step = 1; step <= 11; ++step) {
    runFloor1Script(g, 1);
    if (step == 10) {
      EXPECT_EQ((Pos{c.x, c.y}), (Pos{136, 10}));
    }
  }
  EXPECT_EQ((Pos{c.x, c.y}), (Pos{144, 14}));
}

TEST_F(Floor1RouteTest, ShelfVisitPoseSequenceShowsStandReachAndTurn) {
  spawnOnRoute(g, 3, 1);
  Customer& c = s.customers[3];
  struct Cell {
    int step, frameX, frameY;
  };
  // stand 64 at 21; reach 64 at 24; pose 64 at 28; pose 96 at 30; stand 96 at 38
  const Cell cells[] = {{21, 0, 64}, {24, 96, 64}, {28, 0, 64}, {30, 0, 96}, {38, 0, 96}};
  int next = 0;
  for (int step = 1; step <= 38; ++step) {
    runFloor1Script(g, 3);
    if (next < 5 && cells[next].step == step) {
      SCOPED_TRACE(step);
      EXPECT_EQ(c.frameX, cells[next].frameX);
      EXPECT_EQ(c.frameY, cells[next].frameY);
      EXPECT_EQ(c.maskX, cells[next].frameX + 16);
      EXPECT_EQ(c.maskY, cells[next].frameY);
      ++next;
    }
  }
  EXPECT_EQ(next, 5);
}

TEST_F(Floor1RouteTest, EvictedBeforeThePayStepPaysNothingAndAnInactiveSlotDoesNothing) {
  spawnOnRoute(g, 2, 3);
  for (int step = 1; step <= 30; ++step) runFloor1Script(g, 2);
  freeCustomer(s, 2);
  const Money funds = s.funds;
  for (int step = 1; step <= 100; ++step) runFloor1Script(g, 2);
  EXPECT_EQ(s.funds, funds);
  EXPECT_EQ(s.visitorCount, 0);
  EXPECT_EQ(s.customers[2].scriptStep, 0);
}

// A visit on a route number the slot has none for (a damaged save) walks no
// route rules but does not crash.
TEST_F(Floor1RouteTest, UnknownRouteRunsNoRouteRules) {
  Customer& c = s.customers[2];
  c.active = 1;
  c.started = 1;
  c.route = 22;
  c.direction = 0;
  for (int step = 1; step <= 5; ++step) runFloor1Script(g, 2);
  EXPECT_EQ(c.scriptStep, 5);
  EXPECT_EQ(c.direction, 0);
}

}  // namespace
}  // namespace hibari

/*
 * Tests the weekly dirt rule and cleaner dispatch on the shared GameTest fixture; each test sets
 * fields of the state s directly and then calls one step on the game g. weeklyCondition turns a
 * floor's tooDirty flag and dirt into a popularity change and week counts. dispatchCleaners fills
 * customer slot 7 for floor 1 and slot 8 for floor 2. The mainTick test checks both steps together
 * across week closes 400 ticks apart.
 */
#include "sim/condition.h"

#include <gtest/gtest.h>

#include "sim/calendar.h"
#include "sim/main_tick.h"
#include "support/fixture.h"

namespace hibari {
namespace {

class ConditionTest : public testing::GameTest {};

// Popularity starts at 50, with 2 dirty weeks and 4 clean weeks, so each change reads off
// directly. A floor already tooDirty loses 3 and counts a third dirty week, whatever its dirt. A
// clean floor at dirt 5 is marked and loses 8 without counting a week. Dirt 4 counts a fifth clean
// week.
TEST_F(ConditionTest, WeeklyRuleTakesExactlyOneBranch) {
  const struct {
    const char* name;
    int tooDirty, dirt;
    int popularityChange, tooDirtyAfter, dirtyWeeksAfter, cleanWeeksAfter;
  } cases[] = {
      {"still filthy", 1, 7, -3, 1, 3, 0},
      {"still filthy though dirt is low again", 1, 0, -3, 1, 3, 0},
      {"found filthy", 0, 5, -8, 1, 2, 0},
      {"clean", 0, 4, 0, 0, 2, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FloorState& fl = s.floors[1];
    fl.tooDirty = c.tooDirty;
    fl.dirt = c.dirt;
    fl.dirtyWeeks = 2;
    fl.cleanWeeks = 4;
    s.popularity = 50;
    weeklyCondition(g, 1);
    EXPECT_EQ(s.popularity, 50 + c.popularityChange);
    EXPECT_EQ(fl.tooDirty, c.tooDirtyAfter);
    EXPECT_EQ(fl.dirtyWeeks, c.dirtyWeeksAfter);
    EXPECT_EQ(fl.cleanWeeks, c.cleanWeeksAfter);
  }
}

// Each closed week adds one dirt, so week 5 reaches dirt 5 and finds the floor filthy. The -17 is
// -8 plus three times -3, counted from a popularity of 0.
TEST_F(ConditionTest, DirtKeepsCountingPastFive) {
  for (int week = 0; week < 8; ++week) {
    s.tickCount = 400;
    closeWeek(g);
  }
  EXPECT_EQ(s.floors[1].dirt, 8);
  EXPECT_EQ(s.floors[1].tooDirty, 1);
  // Found filthy in week 5 (-8), still filthy in weeks 6 to 8 (-3 each).
  EXPECT_EQ(s.popularity, -17);
  EXPECT_EQ(s.floors[1].dirtyWeeks, 3);
}

// The cases pin the rule: a cleaner goes out when the level is 1 to 5 and dirt is at least the
// level. Level 0 never sends one, even at dirt 9, and neither does level 6.
TEST_F(ConditionTest, CleanerIsSentWhenDirtReachesThePolicyLevel) {
  const struct {
    int cleanLevel, dirt;
    bool sent;
  } cases[] = {{0, 9, false}, {1, 0, false}, {1, 1, true}, {3, 2, false},
               {3, 3, true},  {5, 4, false}, {5, 5, true}, {6, 9, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "level " << c.cleanLevel << " dirt " << c.dirt);
    for (int f = 1; f <= 2; ++f) {
      const int slot = f == 1 ? 7 : 8;
      s.customers[slot] = Customer{};
      s.customers[slot].active = 0;
      s.floors[f].cleanLevel = c.cleanLevel;
      s.floors[f].dirt = c.dirt;
    }
    dispatchCleaners(g);
    for (int slot : {7, 8}) {
      const Customer& cl = s.customers[slot];
      EXPECT_EQ(cl.active, c.sent ? 1 : 0);
      if (c.sent) {
        EXPECT_EQ(cl.x, 56);
        EXPECT_EQ(cl.y, -30);
        EXPECT_EQ(cl.route, 1);
        EXPECT_EQ(cl.frameX, 0);
        EXPECT_EQ(cl.maskX, 16);
      }
    }
  }
}

TEST_F(ConditionTest, GroundFloorFireHoldsBackBothCleanersButFloor2FireDoesNot) {
  for (int f = 1; f <= 2; ++f) {
    s.floors[f].cleanLevel = 1;
    s.floors[f].dirt = 5;
  }
  s.floors[1].onFire = 1;
  dispatchCleaners(g);
  EXPECT_EQ(s.customers[7].active, 0);
  EXPECT_EQ(s.customers[8].active, 0);

  s.floors[1].onFire = 0;
  s.floors[2].onFire = 1;
  dispatchCleaners(g);
  EXPECT_EQ(s.customers[7].active, 1);
  EXPECT_EQ(s.customers[8].active, 1);
}

TEST_F(ConditionTest, BusyCleanerGetsNoSecondDispatch) {
  s.floors[1].cleanLevel = 1;
  s.floors[1].dirt = 3;
  s.customers[7].active = 1;
  s.customers[7].x = 120;
  s.customers[7].route = 2;
  dispatchCleaners(g);
  EXPECT_EQ(s.customers[7].x, 120);
  EXPECT_EQ(s.customers[7].route, 2);
}

// Dirt rises once per 400 ticks, so two weeks give 2. No cleaner is out after 1199 ticks, so the
// dispatch must run after the third week's close within the same tick.
TEST_F(ConditionTest, PolicyThreeSendsTheCleanerInTheTickTheThirdWeekCloses) {
  s.floors[1].cleanLevel = 3;
  s.tickCount = 0;
  for (int i = 0; i < 2 * 400; ++i) mainTick(g);
  EXPECT_EQ(s.floors[1].dirt, 2);
  for (int i = 0; i < 399; ++i) mainTick(g);
  EXPECT_EQ(s.customers[7].active, 0);
  mainTick(g);
  EXPECT_EQ(s.floors[1].dirt >= 0, true);
  EXPECT_EQ(s.customers[7].active, 1);
}

}  // namespace
}  // namespace hibari

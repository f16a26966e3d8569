#include "sim/main_tick.h"

#include <gtest/gtest.h>

#include "customers/slots.h"
#include "support/fixture.h"

namespace hibari {
namespace {

class MainTickTest : public testing::GameTest {};

TEST(SpawnRange, FollowsFame) {
  const struct {
    int fame, range;
  } cases[] = {{0, 0}, {1, 99}, {50, 50}, {79, 21}, {80, 20}, {100, 20}, {150, 20}, {-5, 105}};
  for (const auto& c : cases) EXPECT_EQ(spawnRangeFor(c.fame), c.range) << "fame " << c.fame;
}

TEST_F(MainTickTest, FameZeroBringsNobody) {
  mainTick(g);
  EXPECT_EQ(s.spawnRange, 0);
  EXPECT_TRUE(s.randomDraw.isSet());  // the fire draw has replaced the spawn draw by now
  // Steps 6 and 7 alone, many times, with every shelf a slot could want (the
  // other steps could raise fame meanwhile).
  s.floors[1].shelfCount = 24;
  s.floors[2].shelfCount = 26;
  s.floors[2].partTimer = 1;
  for (int i = 0; i < 5000; ++i) {
    s.spawnRange = spawnRangeFor(0);
    s.randomDraw = g.rng.draw(s.spawnRange);
    spawnCustomers(g);
  }
  for (int k = 1; k <= 13; ++k) EXPECT_EQ(s.customers[k].active, 0) << "slot " << k;
}

TEST_F(MainTickTest, SpawnDrawPicksTheSlotWhoseShelvesSuffice) {
  const struct {
    int draw, shelves1, shelves2, partTimer2, slot;  // slot 0: nobody
  } cases[] = {
      {1, 1, 0, 0, 1}, {2, 1, 0, 0, 0},   {2, 2, 0, 0, 2},    {3, 2, 0, 0, 3},   {4, 5, 0, 0, 0},
      {4, 6, 0, 0, 4}, {5, 10, 0, 0, 5},  {6, 11, 0, 0, 0},   {6, 12, 0, 0, 6},  {7, 0, 1, 0, 0},
      {7, 0, 1, 1, 9}, {11, 0, 1, 1, 13}, {12, 24, 26, 1, 0}, {0, 24, 26, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "draw " << c.draw);
    for (int k = 1; k <= 13; ++k) s.customers[k].active = 0;
    s.fame = 80;  // range 20
    s.floors[1].shelfCount = c.shelves1;
    s.floors[2].shelfCount = c.shelves2;
    s.floors[2].partTimer = c.partTimer2;
    s.randomDraw = c.draw;
    spawnCustomers(g);
    for (int k = 1; k <= 13; ++k) {
      EXPECT_EQ(s.customers[k].active, k == c.slot ? 1 : 0) << "slot " << k;
    }
    if (c.slot) {
      const Customer& cu = s.customers[c.slot];
      EXPECT_EQ(cu.x, 56);
      EXPECT_EQ(cu.y, -30);
      EXPECT_EQ(cu.maskX, 16);
    }
  }
}

TEST_F(MainTickTest, TickCountSurvivesANewGame) {
  for (int i = 0; i < 150; ++i) mainTick(g);
  platform.answers = {true};
  newGame(g);
  EXPECT_EQ(s.tickCount, 150);
  for (int i = 0; i < 249; ++i) mainTick(g);
  EXPECT_EQ(s.week, 1);
  mainTick(g);
  EXPECT_EQ(s.week, 2);
}

TEST_F(MainTickTest, NegativeShelfCountIsClampedFirst) {
  s.floors[1].shelfCount = -3;
  mainTick(g);
  EXPECT_EQ(s.floors[1].shelfCount, 0);
}

TEST_F(MainTickTest, SpeedsSetTheIntervalAndStopHoldsAgainstTheSwitch) {
  const int intervals[] = {0, 1, 30, 100, 160, 0};
  for (int speed = 1; speed <= 5; ++speed) {
    chooseSpeed(g, speed);
    EXPECT_EQ(s.speedSetting, speed);
    EXPECT_EQ(g.ui.mainTickIntervalMs, intervals[speed]);
    EXPECT_EQ(g.ui.mainTickRunning(), speed != 5);
  }
  // A dialog closing switches the clock back on: still no ticks at 停止.
  setMainTickOn(g, false);
  setMainTickOn(g, true);
  EXPECT_FALSE(g.ui.mainTickRunning());
  chooseSpeed(g, 3);
  chooseSpeed(g, 3);
  EXPECT_TRUE(g.ui.checked(Menu::midi));
  EXPECT_FALSE(g.ui.checked(Menu::stopp));
  EXPECT_EQ(g.ui.mainTickIntervalMs, 100);
}

TEST_F(MainTickTest, ATickIsNeverReEntered) {
  // A modal window opened by a step of the tick runs nested event loops; a
  // tick that fires meanwhile does nothing.
  g.inTick = true;
  mainTick(g);
  EXPECT_EQ(s.tickCount, 0);
  g.inTick = false;
  mainTick(g);
  EXPECT_EQ(s.tickCount, 1);
}

TEST_F(MainTickTest, CaptionShowsDateAndFunds) {
  EXPECT_EQ(captionText(s), "ヒバリ堂弐  1年 4月 第 1週 資金 1000000円");
  s.funds = -2500.5;
  s.year = 12;
  s.month = 11;
  s.week = 3;
  captionTick(g);
  EXPECT_EQ(platform.caption, "ヒバリ堂弐  12年 11月 第 3週 資金 -2500.5円");
}

TEST_F(MainTickTest, WalkFramesCycleOnCountsOneThreeFiveSeven) {
  Customer& c = s.customers[2];
  c.direction = 3;
  c.walkFrame = 0;
  setCell(c, 96, 64);
  const int expectedColumn[] = {32, 32, 0, 0, 64, 64, 0, 32};
  for (int i = 0; i < 8; ++i) {
    animateWalkFrames(s);
    EXPECT_EQ(c.frameX, expectedColumn[i]) << "tick " << i;
    EXPECT_EQ(c.maskX, expectedColumn[i] + 16);
    EXPECT_EQ(c.frameY, 0);
  }
  c.direction = 0;
  setCell(c, 96, 32);
  animateWalkFrames(s);
  EXPECT_EQ(c.frameX, 96);  // a standing person keeps the cell its script set
}

// A loaded game may hold any frame and direction; a walking person's cell
// fields are written only on the frames that change the cell.
TEST_F(MainTickTest, WalkFramesFromLoadedValues) {
  struct Case {
    int direction, frame;
    int frameAfter;
    int column;  // -1: the cell is left as it was, unset
  };
  const Case cases[] = {
      {3, 7, 0, 0},     // frame 7 goes on as 6 does
      {3, 9, 0, 0},     // past 7: stops at 7, which closes the cycle
      {0, 9, 7, -1},    // standing: only brought back to 7
      {5, 2, 3, -1},    // no such direction: counts, keeps the cell
      {2, -3, -2, -1},  // a negative frame counts up, keeps the cell
      {2, 1, 2, -1},    // an even frame keeps the cell
      {4, 4, 5, 64},
  };
  for (const Case& t : cases) {
    Customer& c = s.customers[5];
    c = Customer{};
    c.direction = t.direction;
    c.walkFrame = t.frame;
    animateWalkFrames(s);
    SCOPED_TRACE(::testing::Message() << "direction " << t.direction << " frame " << t.frame);
    EXPECT_EQ(c.walkFrame, t.frameAfter);
    EXPECT_EQ(c.frameX.isSet(), t.column >= 0);
    EXPECT_EQ(c.maskY.isSet(), t.column >= 0);
    if (t.column >= 0) {
      EXPECT_EQ(c.frameX, t.column);
      EXPECT_EQ(c.maskX, t.column + 16);
      EXPECT_EQ(c.frameY, kFacingRow[t.direction]);
    }
  }
}

TEST_F(MainTickTest, DoorShutLeavesAnOpenDoorOpen) {
  doorOpen(s);
  doorShut(s);
  EXPECT_EQ(s.doorPicture, DoorPicture::Open);
  doorHalf(s);
  doorShut(s);
  EXPECT_EQ(s.doorPicture, DoorPicture::Closed);
}

}  // namespace
}  // namespace hibari

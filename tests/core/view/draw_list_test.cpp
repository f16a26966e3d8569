/*
 * Checks the draw list that storeViewDraws builds from a game state: which pictures appear, with
 * which source rows, masks and places, and in what order. The fixture starts from the start-up
 * values, and every helper calls draws() again, so each query sees the state as the test has
 * changed it by then. Tests alter floors, customers, fires and trial flags between queries and
 * compare list indices, counts and fields.
 */
#include "view/draw_list.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "state/startup.h"

namespace hibari {
namespace {

class DrawListTest : public ::testing::Test {
 protected:
  DrawListTest() { assignStartUpValues(s); }

  // Passes the same vector each time, so a reference kept from an earlier call points at that same
  // vector.
  const std::vector<Draw>& draws() {
    storeViewDraws(s, out);
    return out;
  }
  // Index of the first draw at (x, y) from picture p, or -1.
  int indexOf(Pic p, int x, int y) {
    const auto& d = draws();
    // The lowest index wins, so when a picture is drawn twice at one spot the earlier draw is
    // found.
    for (size_t i = 0; i < d.size(); ++i)
      if (d[i].image == p && d[i].x == x && d[i].y == y) return static_cast<int>(i);
    return -1;
  }
  int countOf(Pic p) {
    const auto& d = draws();
    return static_cast<int>(
        std::count_if(d.begin(), d.end(), [p](const Draw& x) { return x.image == p; }));
  }
  // Sets only these four fields; every other customer field keeps its start-up value.
  void placePerson(int k, int route, int x, int y) {
    s.customers[k].active = 1;
    s.customers[k].route = route;
    s.customers[k].x = x;
    s.customers[k].y = y;
  }

  GameState s;
  std::vector<Draw> out;
};

TEST_F(DrawListTest, EmptyFloorOneShowsThePlainWallEdgeAndOneShelfSwitchesIt) {
  const auto& d = draws();
  ASSERT_FALSE(d.empty());
  EXPECT_EQ(d[0].image, Pic::Picture2);
  EXPECT_EQ(d[0].mask, Pic::None);
  EXPECT_EQ(d[0].imageY, 0);
  EXPECT_EQ(d[1].image, Pic::DOOR1);
  EXPECT_EQ(d[1].mask, Pic::DOORm);
  EXPECT_EQ(d.back().image, Pic::HEI1c);
  EXPECT_EQ(d.back().x, 124);
  // With no shelves the wall's source row is 0; one dirty shelf moves it to row 218 and moves the
  // last draw from HEI1c at x 124 to HEI2 at (119, 4).
  s.floors[1].shelfCount = 1;
  s.floors[1].tooDirty = 1;
  EXPECT_EQ(draws().front().imageY, 218);
  EXPECT_EQ(draws().back().image, Pic::HEI2);
  EXPECT_EQ(draws().back().x, 119);
  EXPECT_EQ(draws().back().y, 4);
}

TEST_F(DrawListTest, ShelvesTwentyFiveAndTwentySixOnlyOnFloorTwo) {
  // Floor 1 draws only 24 of the 26 shelves, while floor 2 draws all 26; the extra HONDANAg draw
  // in both counts is the counter.
  s.floors[1].shelfCount = 26;                // more than floor 1 can hold
  EXPECT_EQ(countOf(Pic::HONDANAg), 24 + 1);  // plus the counter
  s.currentFloor = 2;
  s.floors[2].shelfCount = 26;
  EXPECT_EQ(countOf(Pic::HONDANAg), 26 + 1);
  EXPECT_GE(indexOf(Pic::HONDANAg, 164, 166), 0);
  EXPECT_GE(indexOf(Pic::HONDANAg, 138, 179), 0);
  EXPECT_EQ(draws()[0].imageY, 435);
}

TEST_F(DrawListTest, LayersPutPeopleBehindOrInFrontOfTheMiddleShelves) {
  s.floors[1].shelfCount = 24;
  placePerson(4, 23, 160, 22);
  placePerson(3, 23, 150, 20);
  const int shelf5 = indexOf(Pic::HONDANAg, 170, 65);
  const int shelf21 = indexOf(Pic::HONDANAg, 1, 144);
  const int slot4 = indexOf(personSheet(4), 160, 22);
  const int slot3 = indexOf(personSheet(3), 150, 20);
  // A later index is composed later, so slot 4 lands over shelf 5 but under shelf 21, and slot 3
  // stays under shelf 5.
  EXPECT_GT(slot4, shelf5);
  EXPECT_LT(slot4, shelf21);
  EXPECT_LT(slot3, shelf5);
  placePerson(2, 19, 10, 10);  // slot 2 never walks route 19: not drawn
  EXPECT_EQ(indexOf(personSheet(2), 10, 10), -1);
}

TEST_F(DrawListTest, CleanersAndSecondFloorPeopleShowOnTheirFloor) {
  const struct {
    int slot, route, floor;
    bool shown;
  } cases[] = {
      {8, 1, 1, true},  {8, 3, 1, true},   {8, 2, 1, false},   {8, 2, 2, true},  {8, 0, 1, false},
      {8, 0, 2, false}, {9, 4, 1, true},   {9, 5, 1, false},   {9, 5, 2, true},  {9, 38, 2, true},
      {9, 26, 2, true}, {13, 48, 1, true}, {13, 49, 1, false}, {13, 2, 2, true}, {13, 3, 2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "slot " << c.slot << " route " << c.route);
    // Resetting before every case keeps customers placed by earlier cases from showing up in this
    // one.
    assignStartUpValues(s);
    s.currentFloor = c.floor;
    placePerson(c.slot, c.route, 100, 50);
    EXPECT_EQ(indexOf(personSheet(c.slot), 100, 50) >= 0, c.shown);
  }
  // Slot 7 is drawn on floor 1 whenever it is active, whatever its route.
  assignStartUpValues(s);
  placePerson(7, 0, 100, 50);
  EXPECT_GE(indexOf(personSheet(7), 100, 50), 0);
  EXPECT_EQ(personSheet(8), personSheet(7));
}

TEST_F(DrawListTest, FlamesFollowStageShelvesAndFlicker) {
  s.floors[1].shelfCount = 24;
  s.floors[1].onFire = 1;
  s.floors[1].fireStage = 1;
  // With fireTicks 5, entry 25 shows source row 70, the B frame.
  s.floors[1].fireTicks = 5;  // odd entries show frame B, even entries frame A
  const int entry25 = indexOf(Pic::Picture3, 60, 130);
  ASSERT_GE(entry25, 0);
  EXPECT_EQ(draws()[entry25].imageY, 70);
  EXPECT_EQ(indexOf(Pic::Picture3, 25, 110), -1);  // entry 24 needs stage 2

  s.floors[1].shelfCount = 10;
  s.floors[1].fireStage = 15;
  EXPECT_EQ(indexOf(Pic::Picture3, 125, 44), -1);
  s.floors[1].fireStage = 16;
  EXPECT_GE(indexOf(Pic::Picture3, 125, 44), 0);

  // At t = 10 an even entry shows both frames, B on top.
  s.floors[1].fireTicks = 10;
  const auto& d = draws();
  std::vector<int> ys;
  for (const Draw& x : d)
    if (x.image == Pic::Picture3 && x.x == 125 && x.y == 44) ys.push_back(x.imageY);
  // The two draws share one spot, row 0 first and row 70 after it, so the B frame lies over the A
  // frame.
  EXPECT_EQ(ys, (std::vector<int>{0, 70}));

  // Entry 1 shows nothing at t = 0, 1 and 25.
  s.floors[1].shelfCount = 1;
  s.floors[1].fireStage = 24;
  // Entry 1 stays dark at ticks 0, 1 and 25 and shows at tick 2.
  for (int t : {0, 1, 25}) {
    s.floors[1].fireTicks = t;
    EXPECT_EQ(indexOf(Pic::Picture3, 70, -6), -1) << t;
  }
  s.floors[1].fireTicks = 2;
  EXPECT_GE(indexOf(Pic::Picture3, 70, -6), 0);
  // A fire on the floor not shown draws nothing.
  s.currentFloor = 2;
  EXPECT_EQ(indexOf(Pic::Picture3, 70, -6), -1);
}

TEST_F(DrawListTest, BankruptcyBannerGoesOverTheCourtroom) {
  s.onTrial = 1;
  s.bankrupt = 1;
  s.bankruptBannerX = 0;
  s.bankruptBannerY = 30;
  const auto& d = draws();
  ASSERT_GE(d.size(), 2u);
  // The banner is the very last draw, right after the row-876 draw, and its y comes straight from
  // bankruptBannerY.
  EXPECT_EQ(d[d.size() - 2].imageY, 876);
  EXPECT_EQ(d.back().image, Pic::HASAN);
  EXPECT_EQ(d.back().maskY, 150);
  EXPECT_EQ(d.back().y, 30);
}

}  // namespace
}  // namespace hibari

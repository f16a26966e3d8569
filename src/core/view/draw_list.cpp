/*
 * Turns the game state into the ordered list of picture copies that makes up the store view.
 * storeViewDraws clears the caller's vector and has a Builder append one floor's draws from back
 * to front: the background, the door, shelves in groups, customers slotted between those groups by
 * their route, and then the flames. It adds the courtroom and the bankruptcy banner last. Later
 * draws cover earlier ones, so moving any call changes which picture hides which.
 */
#include "view/draw_list.h"

#include <algorithm>

namespace hibari {

namespace {

// Size of a shelf cell on HONDANAg: the image is at row 0 and its mask directly below it at row
// 48.
constexpr int kShelfW = 37, kShelfH = 48;

// x and y are the shelf's place in the view; style is the x of its cell on HONDANAg. Entry 0 is
// unused, so shelf N is kShelves[N].
struct ShelfPlace {
  int x, y, style;
};
// Shelf N (1-based) at the same place and in the same style on both floors.
constexpr ShelfPlace kShelves[27] = {
    {0, 0, 0},      {100, 30, 0},   {74, 43, 0},    {48, 56, 0},    {22, 69, 0},    {170, 65, 38},
    {144, 78, 38},  {118, 91, 38},  {92, 104, 38},  {180, 70, 0},   {154, 83, 0},   {128, 96, 0},
    {102, 109, 0},  {268, 114, 76}, {242, 127, 76}, {216, 140, 76}, {190, 153, 76}, {207, 14, 114},
    {233, 27, 114}, {259, 40, 114}, {285, 53, 114}, {1, 144, 152},  {27, 157, 152}, {53, 170, 152},
    {79, 183, 152}, {164, 166, 76}, {138, 179, 76},
};

// A flame shows once the floor has at least minShelves shelves and its fireStage has reached that
// floor's minStage. Entry 1 on floor 1 needs 1 shelf and stage 24; entries 26 and 27 have
// minStage1 0, so they appear on floor 2 only.
struct FlameEntry {
  int x, y, minShelves, minStage1, minStage2;  // minStage 0: never on that floor
};
constexpr FlameEntry kFlames[28] = {
    {0, 0, 0, 0, 0},       {70, -6, 1, 24, 26},   {44, 4, 2, 24, 26},    {18, 20, 3, 23, 25},
    {-8, 25, 4, 22, 24},   {145, 30, 5, 21, 23},  {115, 35, 6, 20, 22},  {85, 40, 7, 19, 21},
    {57, 60, 8, 18, 20},   {155, 40, 9, 17, 19},  {125, 44, 10, 16, 18}, {95, 50, 11, 15, 17},
    {70, 68, 12, 14, 16},  {57, 60, 13, 13, 15},  {225, 60, 14, 12, 14}, {195, 72, 15, 11, 13},
    {168, 85, 16, 10, 12}, {150, 100, 17, 9, 11}, {175, -15, 18, 8, 10}, {205, -1, 19, 7, 9},
    {230, 15, 20, 6, 8},   {250, 15, 21, 5, 7},   {-30, 90, 22, 4, 6},   {0, 100, 23, 3, 5},
    {25, 110, 24, 2, 4},   {60, 130, 24, 1, 3},   {140, 110, 25, 0, 2},  {110, 120, 26, 0, 1},
};

// Inclusive at both ends.
bool inRange(int v, int lo, int hi) {
  return v >= lo && v <= hi;
}

// Floor-1 customers' route sets: behind shelves 5-16 (layer A) or in front (B).
bool inLayerA(int slot, int route) {
  // Routes 1-9 and 14-16 are behind shelves 5-16 for every slot; routes 17 and above depend on the
  // slot.
  if (inRange(route, 1, 9) || inRange(route, 14, 16)) return true;
  switch (slot) {
    case 3:
      return inRange(route, 21, 23);
    case 4:
      return route == 21 || route == 22;
    case 6:
      return route == 17;
    default:
      return false;
  }
}

// Routes 10-13 are in front for every slot.
bool inLayerB(int slot, int route) {
  if (inRange(route, 10, 13)) return true;
  switch (slot) {
    case 1:
    case 2:
      return route == 17;
    case 3:
      return inRange(route, 17, 20);
    case 4:
      return inRange(route, 17, 20) || route == 23;
    default:
      return false;
  }
}

// Holds the state and the output vector by reference, so it must not outlive either.
class Builder {
 public:
  Builder(const GameState& s, std::vector<Draw>& out) : s_(s), out_(out) {}

  void copy(Pic pic, int sx, int sy, int x, int y, int w, int h) {
    out_.push_back({pic, sx, sy, Pic::None, 0, 0, x, y, w, h});
  }
  void masked(Pic image, int ix, int iy, Pic mask, int mx, int my, int x, int y, int w, int h) {
    out_.push_back({image, ix, iy, mask, mx, my, x, y, w, h});
  }

  // Shelf n is drawn only while shelfCount >= n. A floor with 10 shelves draws 1-4 and 5-10 and
  // skips groups 17-20 and 21-24 entirely.
  void shelves(int floor, int first, int last) {
    const int count = s_.floors[floor].shelfCount;
    for (int n = first; n <= last; ++n) {
      if (count < n) continue;
      const ShelfPlace& p = kShelves[n];
      masked(Pic::HONDANAg, p.style, 0, Pic::HONDANAg, p.style, kShelfH, p.x, p.y, kShelfW,
             kShelfH);
    }
  }

  // A 16×32 cell taken from the slot's sheet, with the image and mask cells at the positions
  // stored in the customer.
  void person(int k) {
    const Customer& c = s_.customers[k];
    masked(personSheet(k), c.frameX, c.frameY, personSheet(k), c.maskX, c.maskY, c.x, c.y, 16, 32);
  }

  void flames(int floor) {
    const FloorState& fl = s_.floors[floor];
    if (fl.onFire != 1) return;
    const int t = fl.fireTicks;
    // Entry 1 shows frame A for ticks 2-24 and frame B for 26-49. The other entries switch frames
    // every 10 ticks, with even and odd entries in opposite phase so neighbouring flames differ.
    for (int e = 1; e <= 27; ++e) {
      const FlameEntry& f = kFlames[e];
      const int minStage = floor == 1 ? f.minStage1 : f.minStage2;
      if (minStage == 0 || fl.shelfCount < f.minShelves || fl.fireStage < minStage) continue;
      bool frameA, frameB;
      if (e == 1) {
        frameA = t > 1 && t < 25;
        frameB = t > 25 && t < 50;
      } else {
        const bool evenA = inRange(t, 0, 10) || inRange(t, 20, 30) || inRange(t, 40, 50);
        const bool evenB = inRange(t, 10, 20) || inRange(t, 30, 40);
        const bool even = e % 2 == 0;
        frameA = even ? evenA : evenB;
        frameB = even ? evenB : evenA;
      }
      if (frameA) masked(Pic::Picture3, 0, 0, Pic::Picture3, 62, 0, f.x, f.y, 61, 69);
      if (frameB) masked(Pic::Picture3, 0, 70, Pic::Picture3, 62, 70, f.x, f.y, 61, 69);
    }
  }

  void floor1() {
    const GameState& s = s_;
    // The dirty version of floor 1's background starts at row 218 of Picture2.
    copy(Pic::Picture2, 0, s.floors[1].tooDirty == 1 ? 218 : 0, 0, 0, kViewWidth, kViewHeight);
    const Pic door = s.doorPicture == DoorPicture::Open       ? Pic::DOOR3
                     : s.doorPicture == DoorPicture::HalfOpen ? Pic::DOOR2
                                                              : Pic::DOOR1;
    // When doorMaskShown is false, the door picture serves as its own mask.
    masked(door, 0, 0, s.doorMaskShown ? Pic::DOORm : door, 0, 0, 132, 14, 28, 43);
    masked(Pic::HONDANAg, 152, 96, Pic::HONDANAg, 190, 96, 170, 10, 37, 45);
    shelves(1, 1, 4);
    masked(Pic::Picture3, 127, 0, Pic::Picture3, 171, 0, -8, 94, 43, 41);
    // Slot 8 appears on floor 1 on routes 1 or 3, and on floor 2 on route 2.
    if (s.customers[8].route == 1 || s.customers[8].route == 3) person(8);
    shelves(1, 17, 20);
    for (int k = 1; k <= 6; ++k)
      if (inLayerA(k, s.customers[k].route)) person(k);
    if (s.customers[7].active == 1) person(7);
    for (int k = 9; k <= 13; ++k) {
      const int r = s.customers[k].route;
      // Routes that leave remainder 2 by 3, such as 26, belong to floor 2 (see floor2LayerOf). All
      // others from 1 to 48 show here.
      if (inRange(r, 1, 48) && r % 3 != 2) person(k);
    }
    shelves(1, 5, 16);
    for (int k = 1; k <= 6; ++k)
      if (inLayerB(k, s.customers[k].route)) person(k);
    shelves(1, 21, 24);
    flames(1);
    // With no shelves the floor shows HEI1c; otherwise it shows HEI2 at a slightly different
    // place.
    if (s.floors[1].shelfCount == 0)
      masked(Pic::HEI1c, 0, 0, Pic::HEI1m, 0, 0, 124, 0, 57, 32);
    else
      masked(Pic::HEI2, 0, 0, Pic::HEI2m, 0, 0, 119, 4, 51, 41);
  }

  // Draws slots 9-13 whose route is one of those listed, in slot order.
  void floor2LayerOf(std::initializer_list<int> routes) {
    for (int k = 9; k <= 13; ++k)
      if (std::find(routes.begin(), routes.end(), s_.customers[k].route.get()) != routes.end())
        person(k);
  }

  void floor2() {
    const GameState& s = s_;
    // Floor 2's background starts at row 435 of Picture2, or at row 653 when too dirty.
    copy(Pic::Picture2, 0, s.floors[2].tooDirty == 1 ? 653 : 435, 0, 0, kViewWidth, kViewHeight);
    if (s.floors[2].partTimer == 0)
      masked(Pic::HONDANAg, 0, 96, Pic::HONDANAg, 38, 96, 140, 24, 37, 45);
    else
      masked(Pic::HONDANAg, 76, 96, Pic::HONDANAg, 114, 96, 140, 24, 37, 45);
    shelves(2, 1, 4);
    masked(Pic::Picture3, 127, 42, Pic::Picture3, 171, 42, -8, 94, 43, 41);
    if (s.customers[8].route == 2) person(8);
    floor2LayerOf({2, 5, 8, 11, 14, 17, 20, 23});
    shelves(2, 17, 20);
    shelves(2, 5, 12);
    floor2LayerOf({38, 41, 44, 47});
    shelves(2, 13, 16);
    floor2LayerOf({26, 29, 32, 35});
    shelves(2, 25, 26);
    shelves(2, 21, 24);
    flames(2);
  }

 private:
  const GameState& s_;
  std::vector<Draw>& out_;
};

}  // namespace

// Row 876 of Picture2, filling the whole view.
Draw courtroomDraw() {
  return {Pic::Picture2, 0, 876, Pic::None, 0, 0, 0, 0, kViewWidth, kViewHeight};
}

Draw suspendedBannerDraw() {
  return {Pic::HASAN, 0, 308, Pic::HASAN, 0, 450, 0, 50, 318, 142};
}

// Any currentFloor other than 2 shows floor 1. The banner comes after the courtroom, so it stays
// visible above it.
void storeViewDraws(const GameState& s, std::vector<Draw>& out) {
  out.clear();
  Builder b(s, out);
  if (s.currentFloor == 2)
    b.floor2();
  else
    b.floor1();
  if (s.onTrial == 1) out.push_back(courtroomDraw());
  if (s.bankrupt == 1)
    out.push_back(
        {Pic::HASAN, 0, 0, Pic::HASAN, 0, 150, s.bankruptBannerX, s.bankruptBannerY, 318, 150});
}

}  // namespace hibari

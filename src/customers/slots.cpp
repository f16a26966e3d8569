/*
 * Brings customers into their slots and moves them. A spawn places a customer at the door when the
 * shared random draw matches that slot's rule. Each tick's scripts then set directions, and
 * stepCustomer and animateWalkFrames turn those directions into movement and walking cells.
 * freeCustomer or vacateSlot ends the visit. The door helpers set the door picture the scripts'
 * door rules call for.
 */
#include "customers/slots.h"

#include "customers/floor2_routes.h"
#include "customers/scripts.h"

namespace hibari {

namespace {

struct SpawnRule {
  int slot;
  int draw;
  int floor;
  int minShelves;
  bool needsFloor2PartTimer;
};

// Every rule has its own value of randomDraw, so one call spawns at most one customer. A draw of
// 4, for example, fills slot 4 only with six or more shelves on floor 1 and the slot free; floor-2
// slots also need a floor-2 part-timer.
constexpr SpawnRule kSpawnRules[] = {
    {1, 1, 1, 1, false},  {2, 2, 1, 2, false},  {3, 3, 1, 2, false},  {4, 4, 1, 6, false},
    {5, 5, 1, 10, false}, {6, 6, 1, 12, false}, {9, 7, 2, 1, true},   {10, 8, 2, 1, true},
    {11, 9, 2, 1, true},  {12, 10, 2, 1, true}, {13, 11, 2, 1, true},
};

void placeAtDoor(Customer& c) {
  c.active = 1;
  c.x = kSpawnX;
  c.y = kSpawnY;
  setCell(c, 0, 0);
}

}  // namespace

void setCell(Customer& c, int column, int row) {
  c.frameX = column;
  c.frameY = row;
  // The mask cell sits 16 columns right of the picture cell on the same row, so column 32 masks
  // from column 48.
  c.maskX = column + 16;
  c.maskY = row;
}

void spawnCustomers(Game& g) {
  GameState& s = g.s;
  // A fire on either floor stops all arrivals.
  if (s.floors[1].onFire != 0 || s.floors[2].onFire != 0) return;
  for (const SpawnRule& r : kSpawnRules) {
    Customer& c = s.customers[r.slot];
    if (s.randomDraw == r.draw && s.floors[r.floor].shelfCount >= r.minShelves &&
        (!r.needsFloor2PartTimer || s.floors[2].partTimer != 0) && c.active == 0)
      placeAtDoor(c);
  }
}

void startCleaningVisit(GameState& s, int slot) {
  Customer& c = s.customers[slot];
  placeAtDoor(c);
  // A cleaning visit skips the spawn rules and always starts on route 1.
  c.route = 1;
}

void animateWalkFrames(GameState& s) {
  for (int k = 1; k <= kSlotCount; ++k) {
    Customer& c = s.customers[k];
    // walkFrame advances once per call while the customer walks, and the cell changes on frames 1,
    // 3, 5 and 7, to columns 32, 0, 64 and 0. Frame 7 resets the count to 0, so the cycle is seven
    // calls long.
    if (c.direction != 0) c.walkFrame += 1;
    // A loaded game may hold frame 7, which the cycle never keeps: step 8 ends
    // the cycle as 7 does.
    if (c.walkFrame > 7) c.walkFrame = 7;
    const int d = c.direction;
    if (d < 1 || d > 4) continue;  // a standing person keeps the cell its script set
    switch (c.walkFrame) {
      case 1:
        setCell(c, 32, kFacingRow[d]);
        break;
      case 3:
        setCell(c, 0, kFacingRow[d]);
        break;
      case 5:
        setCell(c, 64, kFacingRow[d]);
        break;
      case 7:
        setCell(c, 0, kFacingRow[d]);
        c.walkFrame = 0;
        break;
      default:
        break;
    }
  }
}

void runCustomerScripts(Game& g) {
  // Floor-1 slots run in the order 1, 4, 2, 3, 5, 6, so door state set by slot 4 is already in
  // place when slots 2 and 3 act in the same call.
  static constexpr int kOrder[] = {1, 4, 2, 3, 5, 6};
  for (int k : kOrder) runFloor1Script(g, k);
  runCleanerScript(g, 7);
  runCleanerScript(g, 8);
  for (int k = 9; k <= kSlotCount; ++k) runFloor2Script(g, k);
}

void stepCustomer(GameState& s, int k, int step) {
  Customer& c = s.customers[k];
  // Positions stop at the whole-number bound: a person of a loaded game that
  // never reaches the end of its walk must not run past what a save may hold.
  const long long across = 2LL * step;
  switch (c.direction) {
    case 1:
      countUp(c.x, -across);
      countUp(c.y, -step);
      break;
    case 2:
      countUp(c.x, across);
      countUp(c.y, -step);
      break;
    case 3:
      countUp(c.x, across);
      countUp(c.y, step);
      break;
    case 4:
      countUp(c.x, -across);
      countUp(c.y, step);
      break;
    default:
      break;
  }
}

// Clearing started makes the slot's next visit draw its route and person again, and scriptStep 0
// restarts its rules at step 1.
void freeCustomer(GameState& s, int k) {
  Customer& c = s.customers[k];
  c.active = 0;
  c.direction = 0;
  c.walkFrame = 0;
  s.customers[k].scriptStep = 0;
  c.started = 0;
  c.x = kFreeX;
  c.y = kFreeY;
}

void vacateSlot(GameState& s, int k) {
  freeCustomer(s, k);
  // Only the two cleaner slots also go back to route 0 and the cleaner's walk step.
  if (k == cleanerSlot(1) || k == cleanerSlot(2)) {
    s.customers[k].route = 0;
    s.customers[k].stepSize = floor2::kCleanerWalkStep;
  }
}

void doorHalf(GameState& s) {
  s.doorPicture = DoorPicture::HalfOpen;
}
void doorOpen(GameState& s) {
  s.doorPicture = DoorPicture::Open;
}
void doorShut(GameState& s) {
  // Any picture other than Open becomes Closed; an open door stays open.
  if (s.doorPicture != DoorPicture::Open) s.doorPicture = DoorPicture::Closed;
}
void doorMask(GameState& s) {
  s.doorMaskShown = true;
}

}  // namespace hibari

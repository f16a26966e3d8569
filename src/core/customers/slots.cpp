#include "customers/slots.h"

#include <iterator>

#include "customers/scripts.h"

namespace hibari {

namespace {

struct SpawnRule {
  int slot;
  int floor;
  int minShelves;
  bool needsFloor2PartTimer;
};

// The rule of spawn draw 1..11: each draw may bring one slot's person.
constexpr SpawnRule kSpawnRuleOfDraw[] = {
    {},
    {1, 1, 1, false},
    {2, 1, 2, false},
    {3, 1, 2, false},
    {4, 1, 6, false},
    {5, 1, 10, false},
    {6, 1, 12, false},
    {9, 2, 1, true},
    {10, 2, 1, true},
    {11, 2, 1, true},
    {12, 2, 1, true},
    {13, 2, 1, true},
};
constexpr int kLastSpawnDraw = static_cast<int>(std::size(kSpawnRuleOfDraw)) - 1;

void placeAtDoor(Customer& c) {
  c.active = 1;
  c.x = kSpawnX;
  c.y = kSpawnY;
  setCell(c, 0, 0);
}

}  // namespace

void spawnCustomers(Game& g) {
  GameState& s = g.s;
  if (s.floors[1].onFire != 0 || s.floors[2].onFire != 0) return;
  const int draw = s.randomDraw;
  if (draw < 1 || draw > kLastSpawnDraw) return;
  const SpawnRule& r = kSpawnRuleOfDraw[draw];
  Customer& c = s.customers[r.slot];
  if (s.floors[r.floor].shelfCount >= r.minShelves &&
      (!r.needsFloor2PartTimer || s.floors[2].partTimer != 0) && c.active == 0)
    placeAtDoor(c);
}

void startCleaningVisit(GameState& s, int slot) {
  Customer& c = s.customers[slot];
  placeAtDoor(c);
  c.route = 1;
}

namespace {

// Frames 1, 3, 5 and 7 change the cell (stride, stand, stride, stand); the
// even frames keep it. Frame 7 closes the cycle.
constexpr int kColumnAtFrame[8] = {-1, 32, -1, 0, -1, 64, -1, 0};

void animateAnyFrame(Customer& c) {
  if (c.direction != 0) c.walkFrame += 1;
  // A loaded game may hold frame 7, which the cycle never keeps: step 8 ends
  // the cycle as 7 does.
  if (c.walkFrame > 7) c.walkFrame = 7;
  const int d = c.direction;
  if (d < 1 || d > 4) return;  // a standing person keeps the cell its script set
  const int frame = c.walkFrame;
  if (frame < 0 || kColumnAtFrame[frame] < 0) return;
  setCell(c, kColumnAtFrame[frame], kFacingRow[d]);
  if (frame == 7) c.walkFrame = 0;
}

// A walking person's next frame, by the frame it shows now: what the frame
// becomes and the cell column it turns to (-1: the cell stays). Frame 7 goes
// on as 6 does.
struct FrameStep {
  int next;
  int column;
};
constexpr FrameStep kWalkingFrom[8] = {{1, 32}, {2, -1}, {3, 0}, {4, -1},
                                       {5, 64}, {6, -1}, {0, 0}, {0, 0}};

}  // namespace

void animateWalkFrames(GameState& s) {
  for (int k = 1; k <= kSlotCount; ++k) {
    Customer& c = s.customers[k];
    const int d = c.direction;
    const int frame = c.walkFrame;
    if (d == 0 && frame >= 0 && frame <= 7) continue;  // standing: nothing changes
    if (d < 1 || d > 4 || frame < 0 || frame > 7) {
      animateAnyFrame(c);  // a loaded game's odd values
      continue;
    }
    // Whether this frame changes the cell alternates from tick to tick, so
    // the cell is written without a branch (measured: a branch costs 13% in
    // BM_MainTickAllSlotsWalking and 7% in BM_MainTickFloor1Walking).
    const FrameStep step = kWalkingFrom[frame];
    const bool turns = step.column >= 0;
    c.walkFrame = step.next;
    c.frameX.assignIf(turns, step.column);
    c.frameY.assignIf(turns, kFacingRow[d]);
    c.maskX.assignIf(turns, step.column + 16);
    c.maskY.assignIf(turns, kFacingRow[d]);
  }
}

void runCustomerScripts(Game& g) {
  static constexpr int kOrder[] = {1, 4, 2, 3, 5, 6};
  for (int k : kOrder) runFloor1Script(g, k);
  runCleanerScript(g, 7);
  runCleanerScript(g, 8);
  for (int k = 9; k <= kSlotCount; ++k) runFloor2Script(g, k);
}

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
  if (k == cleanerSlot(1) || k == cleanerSlot(2)) {
    s.customers[k].route = 0;
    s.customers[k].stepSize = kCleanerWalkStep;
  }
}

void doorHalf(GameState& s) {
  s.doorPicture = DoorPicture::HalfOpen;
}
void doorOpen(GameState& s) {
  s.doorPicture = DoorPicture::Open;
}
void doorShut(GameState& s) {
  if (s.doorPicture != DoorPicture::Open) s.doorPicture = DoorPicture::Closed;
}
void doorMask(GameState& s) {
  s.doorMaskShown = true;
}

}  // namespace hibari

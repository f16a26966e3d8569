// Scripts of the cleaners (slots 7 and 8) and the second-floor customers
// (slots 9..13). The walks themselves are the tables of floor2_routes.

#include "customers/floor2_routes.h"
#include "customers/regulars.h"
#include "customers/scripts.h"
#include "customers/slots.h"
#include "customers/trade.h"

namespace hibari {

namespace {

using namespace floor2;

struct ScriptCall {
  Game& g;
  int k;
  bool ownStairStep;  // a stair step takes the slot's stepSize, else walkStep
};

// One block of a script: runs when the slot's route is `route` at the moment
// it is tested, and begins by counting the step.
void runBlock(const ScriptCall& call, int route, const walks::Table& table) {
  Customer& c = call.g.s.customers[call.k];
  if (c.route != route) return;
  countUp(c.scriptStep);
  walks::applyStep(call.g, call.k, table.at(c.scriptStep), call.ownStairStep);
}

// The door's rules of the current step; its tables hold no look.
void applyDoor(const ScriptCall& call, const walks::Table& door) {
  const walks::StepRules& at = door.at(call.g.s.customers[call.k].scriptStep);
  if (at.count != 0) walks::applyOthers(call.g, call.k, at, call.ownStairStep);
}

void setUpFloor2Visit(Game& g, int k, const Floor2Slot& slot) {
  Customer& c = g.s.customers[k];
  c.started = 1;
  const int shelves = g.s.floors[2].shelfCount;
  c.shelfRange = shelves >= kTripCount ? kTripCount : shelves;
  const int d = g.rng.draw(c.shelfRange);
  c.draw = d;
  c.route = legARoute(floor2Trip(slot, d, shelves));
  drawRegular(g, k);
}

}  // namespace

void runFloor2Script(Game& g, int k) {
  Customer& c = g.s.customers[k];
  if (c.active != 1) return;
  const Floor2Slot& slot = floor2Slot(k);
  if (c.started == 0) setUpFloor2Visit(g, k, slot);

  const ScriptCall call{g, k, slot.stairFromOwnStepSize};
  // The blocks are tested in the order A1, B1, A2, B2 … A16, B16, C, and a
  // leg only ever hands over to a later block (A to B of its trip, B to C),
  // which then runs in the same call, one step further. So only the blocks
  // of the current trip can run.
  if (c.route >= 1 && c.route <= legCRoute(kTripCount)) {
    const int trip = (c.route + 2) / 3;
    runBlock(call, legARoute(trip), legARules());
    if (c.route == legBRoute(trip)) {
      countUp(c.scriptStep);
      walks::applyStep(g, k, legBRules(trip).at(c.scriptStep), call.ownStairStep);
      if (trip == slot.extraStepResetTrip && c.route == legCRoute(trip))
        c.scriptStep = kStepAfterLegB;
    }
    if (c.route == legCRoute(trip)) runBlock(call, c.route, legCRules());
  }

  applyDoor(call, entryDoorRules());

  if (c.tradeRequest == 1) {
    sellBook(g, k);
    c.tradeRequest = 0;  // a request lives for this one call
  }
  stepCustomer(g.s, k, g.s.walkStep);
}

void runCleanerScript(Game& g, int k) {
  Customer& c = g.s.customers[k];
  if (c.active != 1) return;
  if (c.started == 0) {
    drawRegular(g, k);
    c.started = 1;
  }
  const ScriptCall call{g, k, true};
  // Stages in order: one that hands over lets the next run in the same call.
  for (int stage = 1; stage <= cleanerStageCount(k); ++stage)
    runBlock(call, stage, cleanerStageRules(k, stage));
  if (k == 8) applyDoor(call, floor2CleanerDoorRules());
  stepCustomer(g.s, k, c.stepSize);
}

}  // namespace hibari

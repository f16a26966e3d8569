// Scripts of the cleaners (slots 7 and 8) and the second-floor customers
// (slots 9..13). The walks themselves are the tables of floor2_routes.

#include <bit>
#include <cstdint>

#include "customers/floor2_routes.h"
#include "customers/regulars.h"
#include "customers/scripts.h"
#include "customers/slots.h"
#include "customers/trade.h"
#include "sim/condition.h"  // up a layer: the cleaning fee the cleaner charges

namespace hibari {

namespace {

using namespace floor2;

struct ScriptCall {
  Game& g;
  int k;
  bool stairFromOwnStepSize;  // a stair step takes the slot's stepSize, else walkStep
};

void applyRule(const ScriptCall& call, const Rule& r) {
  GameState& s = call.g.s;
  Customer& c = s.customers[call.k];
  switch (r.kind) {
    case RuleKind::None:
    case RuleKind::Direction:
    case RuleKind::Stand:
    case RuleKind::Cell:
    case RuleKind::Stop:
      break;  // part of the step's look
    case RuleKind::Shift:
      countUp(c.x, 6);
      countUp(c.y, 4);
      break;
    case RuleKind::StairStep: {
      const int size = call.stairFromOwnStepSize ? c.stepSize.get() : s.walkStep;
      countUp(c.x, -static_cast<long long>(size));
      countUp(c.y, -2LL * size);
      break;
    }
    case RuleKind::MoveDown:
      countUp(c.y, r.a);
      break;
    case RuleKind::StepSize:
      c.stepSize = r.a;
      break;
    case RuleKind::Pay:
      c.tradeRequest = 1;
      break;
    case RuleKind::ClearDirt:
      s.floors[r.a].dirt = 0;
      s.floors[r.a].tooDirty = 0;
      break;
    case RuleKind::CleaningFee:
      spend(s, kCleaningFee);
      s.floors[r.a].monthCleaning += kCleaningFee;
      playGold(call.g);
      break;
    case RuleKind::NextRoute:
      c.route += 1;
      if (r.a != 0) c.scriptStep = r.a;
      break;
    case RuleKind::Finish:
      freeCustomer(s, call.k);
      c.route = 0;
      c.stepSize = kCleanerWalkStep;
      countUp(s.fame, 2);
      if (r.a == 1) s.floors[1].dirtyWeeks = 0;
      break;
    case RuleKind::End:
      freeCustomer(s, call.k);
      break;
    case RuleKind::DoorMask:
      doorMask(s);
      break;
    case RuleKind::DoorHalf:
      doorHalf(s);
      break;
    case RuleKind::DoorOpen:
      doorOpen(s);
      break;
    case RuleKind::DoorShut:
      doorShut(s);
      break;
  }
}

// Applies, in table order, the rules of `pending` (bit i for rule i), the
// rules besides the look that cover the slot's current step. The step is read
// afresh after each rule: a visit that ends frees the slot and resets it to 0,
// and nothing further of the table applies then.
[[gnu::noinline]] void applyPending(const ScriptCall& call, const RuleTable& table,
                                    std::uint32_t pending) {
  const int& step = call.g.s.customers[call.k].scriptStep;
  while (pending != 0) {
    const int i = std::countr_zero(pending);
    const int before = step;
    applyRule(call, table.rules[static_cast<std::size_t>(i)]);
    const std::uint32_t later = ~((std::uint32_t{2} << i) - 1);
    pending = (step == before ? pending : table.at(step).others) & later;
  }
}

// Every rule that covers the slot's current step. Most steps of a walk have
// only a look, and then nothing else is called.
inline void applyRules(const ScriptCall& call, const RuleTable& table) {
  Customer& c = call.g.s.customers[call.k];
  const StepRules& at = table.at(c.scriptStep);
  applyLook(c, at.look);
  if (at.others != 0) applyPending(call, table, at.others);
}

// The door's rules of the current step; its tables hold no look.
inline void applyDoorRules(const ScriptCall& call, const RuleTable& door) {
  const std::uint32_t others = door.at(call.g.s.customers[call.k].scriptStep).others;
  if (others != 0) applyPending(call, door, others);
}

// One block of a script: runs when the slot's route is `route` at the moment
// it is tested, and begins by counting the step.
void runBlock(const ScriptCall& call, int route, const RuleTable& rules) {
  Customer& c = call.g.s.customers[call.k];
  if (c.route != route) return;
  countUp(c.scriptStep);
  applyRules(call, rules);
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
      applyRules(call, legBRules(trip));
      if (trip == slot.extraStepResetTrip && c.route == legCRoute(trip))
        c.scriptStep = kStepAfterLegB;
    }
    if (c.route == legCRoute(trip)) runBlock(call, c.route, legCRules());
  }

  applyDoorRules(call, entryDoorRules());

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
  if (k == 8) applyDoorRules(call, floor2CleanerDoorRules());
  stepCustomer(g.s, k, c.stepSize);
}

}  // namespace hibari

/*
 * Runs one call of a floor-1 customer's script. On a visit's first call it draws a route from the
 * floor-1 shelf count and the slot's traits, may swap it for the seller walk, and draws the
 * regular. Every call then advances the step counter and applies the route's rules for that step,
 * then the entry door rules. It then settles any trade request and moves the customer one walk
 * step in its direction.
 */
#include <algorithm>

#include "customers/floor1_routes.h"
#include "customers/regulars.h"
#include "customers/scripts.h"
#include "customers/slots.h"
#include "customers/trade.h"

namespace hibari {

namespace {

using floor1::Act;
using floor1::Rule;

// The route and the person of a visit, drawn on its first call.
void setUpVisit(Game& g, int k) {
  GameState& s = g.s;
  Customer& c = s.customers[k];
  const floor1::SlotTraits& t = floor1::slotTraits(k);
  const int shelves = s.floors[1].shelfCount;
  c.started = 1;
  // The route draw covers the floor-1 shelves but no more than the slot's shelfCap; for example, 8
  // shelves with a cap of 6 draw over 6.
  c.shelfRange = std::min(shelves, t.shelfCap);
  c.draw = g.rng.draw(c.shelfRange);
  c.route = floor1::shelfDrawRoute(k, c.draw, shelves);
  // With odds 0 there is no seller draw at all, so the slot never sells and takes nothing from the
  // random source.
  if (t.sellerOdds != 0) {
    c.sellerDraw = g.rng.draw(t.sellerOdds);
    if (c.sellerDraw == 0) c.route = t.sellerRoute;
  }
  drawRegular(g, k);
}

void applyRules(GameState& s, int k, const floor1::IndexedRoute& route,
                const floor1::StepRules& at) {
  Customer& c = s.customers[k];
  // Rules run in table order, so a later rule on the same step overrides an earlier direction or
  // cell.
  for (int i = 0; i < at.count; ++i) {
    const Rule& r = route.route.rules[at.index[i]];
    switch (r.act) {
      case Act::Walk:
        c.direction = r.value;
        break;
      case Act::Stand:
        // Stand sets direction 0, which stepCustomer does not move, so the customer stops; Reach
        // and Pose keep the direction.
        setCell(c, 0, r.value);
        c.direction = 0;
        break;
      case Act::Reach:
        setCell(c, 96, r.value);
        break;
      case Act::Pose:
        setCell(c, 0, r.value);
        break;
      case Act::Nudge:
        countUp(c.x, -6);
        countUp(c.y, 3);
        break;
      case Act::Pay:
        c.tradeRequest = 1;
        break;
      case Act::Sell:
        c.tradeRequest = 2;
        break;
      case Act::End:
        freeCustomer(s, k);
        break;
      case Act::DoorMask:
        doorMask(s);
        break;
      case Act::DoorHalf:
        doorHalf(s);
        break;
      case Act::DoorOpen:
        doorOpen(s);
        break;
      case Act::DoorShut:
        doorShut(s);
        break;
      case Act::None:
        break;
    }
  }
}

// Most steps have no rule, of the route or of the door: look before calling.
void applyStep(GameState& s, int k, const floor1::IndexedRoute* route, int step) {
  if (route == nullptr) return;
  const floor1::StepRules* at = route->rulesAt(step);
  if (at != nullptr && at->count != 0) applyRules(s, k, *route, *at);
}

}  // namespace

void runFloor1Script(Game& g, int k) {
  GameState& s = g.s;
  Customer& c = s.customers[k];
  if (c.active != 1) return;
  if (c.started == 0) setUpVisit(g, k);

  countUp(c.scriptStep);
  const int step = c.scriptStep;
  // The route is found before any rule of the step applies.
  const floor1::IndexedRoute* route = floor1::findRoute(k, c.route);
  // Route rules act before the door rules of the same step; a route number findRoute does not know
  // gives null, and then only the door rules run.
  applyStep(s, k, route, step);
  applyStep(s, k, &floor1::entryDoorRules(), step);
  // Request 2 is cleared once buyBooks returns; request 1 stays as sellBook leaves it.
  if (c.tradeRequest == 1) {
    sellBook(g, k);
  } else if (c.tradeRequest == 2) {
    buyBooks(g, k);
    c.tradeRequest = 0;
  }
  // Movement comes after the step's rules so it uses the direction they set, at the shared
  // walkStep.
  stepCustomer(s, k, s.walkStep);
}

}  // namespace hibari

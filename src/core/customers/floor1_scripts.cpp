#include <algorithm>

#include "customers/floor1_routes.h"
#include "customers/regulars.h"
#include "customers/scripts.h"
#include "customers/slots.h"
#include "customers/trade.h"

namespace hibari {

namespace {

using floor1::Act;

// The route and the person of a visit, drawn on its first call.
void setUpVisit(Game& g, int k) {
  GameState& s = g.s;
  Customer& c = s.customers[k];
  const floor1::SlotTraits& t = floor1::slotTraits(k);
  const int shelves = s.floors[1].shelfCount;
  c.started = 1;
  c.shelfRange = std::min(shelves, t.shelfCap);
  c.draw = g.rng.draw(c.shelfRange);
  c.route = floor1::shelfDrawRoute(k, c.draw, shelves);
  if (t.sellerOdds != 0) {
    c.sellerDraw = g.rng.draw(t.sellerOdds);
    if (c.sellerDraw == 0) c.route = t.sellerRoute;
  }
  drawRegular(g, k);
}

[[gnu::noinline]] void applyRules(GameState& s, int k, const floor1::StepRules& at) {
  Customer& c = s.customers[k];
  for (int i = 0; i < at.count; ++i) {
    const floor1::StepRule& r = at.rules[static_cast<std::size_t>(i)];
    switch (r.act) {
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
      case Act::Walk:
      case Act::Stand:
      case Act::Reach:
      case Act::Pose:
        break;  // part of the step's look
    }
  }
}

// A trade the step asked for: the sale, or the purchase (whose request ends here).
[[gnu::noinline]] void trade(Game& g, int k) {
  Customer& c = g.s.customers[k];
  if (c.tradeRequest == 1) {
    sellBook(g, k);
  } else if (c.tradeRequest == 2) {
    buyBooks(g, k);
    c.tradeRequest = 0;
  }
}

}  // namespace

void runFloor1Script(Game& g, int k) {
  GameState& s = g.s;
  Customer& c = s.customers[k];
  if (c.active != 1) return;
  if (c.started == 0) setUpVisit(g, k);

  countUp(c.scriptStep);
  // The route is found before any rule of the step applies.
  const floor1::StepRules& at = floor1::walkOf(k, c.route).at(c.scriptStep);
  applyLook(c, at.look);
  if (at.count != 0) applyRules(s, k, at);
  if (c.tradeRequest != 0) trade(g, k);
  stepCustomer(s, k, s.walkStep);
}

}  // namespace hibari

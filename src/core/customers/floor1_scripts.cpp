#include <algorithm>

#include "customers/floor1_routes.h"
#include "customers/regulars.h"
#include "customers/scripts.h"
#include "customers/slots.h"
#include "customers/trade.h"

namespace hibari {

namespace {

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

// A trade the step asked for: the sale, or the purchase (whose request ends here).
void trade(Game& g, int k) {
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
  walks::applyStep(g, k, floor1::walkOf(k, c.route).at(c.scriptStep),
                   /*ownStairStep=*/false);
  if (c.tradeRequest != 0) trade(g, k);
  stepCustomer(s, k, s.walkStep);
}

}  // namespace hibari

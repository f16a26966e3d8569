#include "customers/customer_info.h"

#include "customers/floor2_routes.h"
#include "customers/slots.h"
#include "platform/texts.h"
#include "state/format.h"

namespace hibari {

namespace {

constexpr int kSpriteWidth = 16;
constexpr int kSpriteHeight = 32;
// More shelves than this on floor 1 and every customer is satisfied.
constexpr int kSatisfyingShelves = 10;

bool onShownFloor(const GameState& s, const CustomerHitTest& t) {
  if (s.currentFloor != t.floor) return false;
  const int route = s.customers[t.slot].route;
  if (t.slot <= 7) return t.floor == 1;
  if (t.slot == 8) return t.floor == 1 ? (route == 1 || route == 3) : route == 2;
  return t.floor == 1 ? floor2::isFloor1Route(route) : floor2::isFloor2Route(route);
}

bool validSlot(int k) {
  return k >= 1 && k <= kSlotCount;
}

std::string textOf(const Opt<int>& v) {
  return v.isSet() ? formatNumber(v.get()) : std::string();
}

}  // namespace

bool customerHit(const GameState& s, const CustomerHitTest& t, int x, int y) {
  const Customer& c = s.customers[t.slot];
  // A slot nobody has walked in yet has no place: its unset position would
  // read as the view's top-left corner and show a window for nobody there.
  if (!c.x.isSet() || !c.y.isSet()) return false;
  return onShownFloor(s, t) && c.x < x && x < c.x + kSpriteWidth && c.y < y &&
         y < c.y + kSpriteHeight;
}

void storeViewMouseDown(Game& g, int x, int y) {
  for (const CustomerHitTest& t : kCustomerHitTests) {
    if (!customerHit(g.s, t, x, y)) continue;
    g.s.selectedCustomer = t.slot;
    openCustomerWindow(g);
  }
}

TwipsPoint customerWindowPosition(double frameLeft, double frameTop, double frameWidth,
                                  double frameHeight) {
  return {(frameWidth - kCustomerWindowWidth) / 2 + frameLeft,
          (frameHeight - kCustomerWindowHeight) / 2 + frameTop};
}

void openCustomerWindow(Game& g) {
  customerWindowLoad(g);
  runModal(g, Window::Form16);
  customerWindowUnload(g);
}

CustomerWindowContent customerWindowLoad(Game& g) {
  setMainTickOn(g, false);
  g.ui.customerWindowLoaded = true;
  return customerWindowContent(g.s);
}

CustomerWindowContent customerWindowContent(const GameState& s) {
  CustomerWindowContent w;
  w.MANZOKU = HIBARI_TR_NOOP("hibari", "してない");
  const int k = s.selectedCustomer;
  // Only a damaged save can name no slot; the window then shows nobody.
  if (!validSlot(k)) return w;
  const Customer& c = s.customers[k];
  w.NAMEh = c.name.get();
  w.TOSHI = textOf(c.age);
  w.HON = c.wantedGenre.get();
  w.NINGEN = k == 8 ? 7 : k;
  const int p = s.customers[k].regularIndex;
  // Every person in the shop has been drawn on the first tick of the visit;
  // a slot whose person is unknown shows no visits.
  w.KAISUU = formatNumber(p >= 1 && p <= kRegularsPerSlot ? s.regulars[k][p].visits : 0);
  if (s.floors[1].shelfCount > kSatisfyingShelves) w.MANZOKU = HIBARI_TR_NOOP("hibari", "している");
  return w;
}

void customerWindowUnload(Game& g) {
  if (!g.ui.customerWindowLoaded) return;
  g.ui.customerWindowLoaded = false;
  resumeMainTick(g, Window::Form16);
}

void customerWindowClose(Game& g) {
  customerWindowUnload(g);
}

void customerWindowEvict(Game& g) {
  GameState& s = g.s;
  const int k = s.selectedCustomer;
  if (validSlot(k)) {
    // A cleaner thrown out stops working; the fee, charged near the end of
    // the visit, is not paid.
    vacateSlot(s, k);
    if (k == 7) s.floors[1].dirtyWeeks = 0;
    countUp(s.fame, -1);
    countUp(s.popularity, -3);
  }
  customerWindowUnload(g);
}

}  // namespace hibari

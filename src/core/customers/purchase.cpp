/*
 * Handles the purchase-price dialog and the part-timer's purchase. Load points g.ui.purchase at a
 * dialog that lives on openPurchaseDialog's stack, and Unload clears that pointer, so it is valid
 * only while the modal window runs. The price buttons and the repeat tick share GameState's
 * priceButtonHeld and priceButtonTicks. A press sets the held button, each tick counts and moves
 * the offer, and a release zeroes both fields. Both ways of buying charge the amount and add it to
 * the month's book purchases.
 */
#include "customers/purchase.h"

#include <algorithm>
#include <cmath>

#include "state/format.h"

namespace hibari {

namespace {

constexpr int kRaise = 1;
constexpr int kLower = 2;

void releaseButtons(Game& g) {
  g.s.priceButtonHeld = 0;
  g.s.priceButtonTicks = 0;
}

}  // namespace

// The step grows with the length of the hold. Ticks 1..49 move the offer by 10, ticks 50..99 by
// 110, and tick 100 onward by 1110.
Money purchaseRepeatStep(int ticks) {
  Money amount = 10;
  if (ticks >= 50) amount += 100;
  if (ticks >= 100) amount += 1000;
  return amount;
}

std::string PurchaseDialog::mine() const {
  return formatNumber(offer);
}

void openPurchaseDialog(Game& g) {
  PurchaseDialog d;
  purchaseLoad(g, d);
  runModal(g, Window::Form4);
  purchaseUnload(g);
}

void purchaseLoad(Game& g, PurchaseDialog& d) {
  setMainTickOn(g, false);
  g.ui.purchase = &d;
  const GameState& s = g.s;
  d.teika = formatNumber(s.offerListPrice);
  d.offer = s.offerMarketPrice;
  // OTHER shows the other shops' price, which is also the starting offer, so it is formatted the
  // same way as MINE.
  d.other = d.mine();
  d.bun = s.offerDescription;
  d.closed = false;
}

void purchaseUnload(Game& g) {
  g.ui.purchase = nullptr;
  g.platform.timersChanged();  // the repeat timer goes with the dialog
  resumeMainTick(g, Window::Form4);
}

void purchaseRaiseDown(Game& g) {
  g.s.priceButtonHeld = kRaise;
}
void purchaseRaiseUp(Game& g) {
  releaseButtons(g);
}

// With the offer at 0 or below, held stays 0, so the repeat tick ignores the press.
void purchaseLowerDown(Game& g, const PurchaseDialog& d) {
  g.s.priceButtonHeld = d.offer <= 0 ? 0 : kLower;
}
void purchaseLowerUp(Game& g) {
  releaseButtons(g);
}

void purchaseRepeatTick(Game& g, PurchaseDialog& d) {
  GameState& s = g.s;
  const int held = s.priceButtonHeld;
  if (held != kRaise && held != kLower) return;
  countUp(s.priceButtonTicks);
  const Money step = purchaseRepeatStep(s.priceButtonTicks);
  // Lowering clamps at 0. For example, an offer of 50 with a step of 110 becomes 0.
  d.offer = held == kRaise ? d.offer + step : std::max<Money>(0, d.offer - step);
}

void purchaseDecide(Game& g, PurchaseDialog& d) {
  GameState& s = g.s;
  spend(s, d.offer);
  s.monthBookPurchases += d.offer;
  playGold(g);
  d.closed = true;
}

void purchaseDecline(Game& g, PurchaseDialog& d) {
  countUp(g.s.popularity, -2);
  d.closed = true;
}

void partTimerBuys(Game& g) {
  GameState& s = g.s;
  // Every offer times every policy is whole yen, but 1.1 and 0.7 are not exact
  // in binary: 25000 × 1.1 comes out a hair above 27500. Round it off so the
  // accounts stay in whole yen.
  const Money amount = std::round(s.offerMarketPrice * s.floors[1].buyPriceFactor);
  spend(s, amount);
  s.monthBookPurchases += amount;
  playGold(g);
}

}  // namespace hibari

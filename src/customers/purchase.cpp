#include "customers/purchase.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "state/format.h"

namespace hibari {

namespace {

constexpr int kRaise = 1;
constexpr int kLower = 2;

// Distance a held button moves the offer on the repeat tick that brings the
// tick count to `ticks`.
Money repeatAmount(int ticks) {
  Money amount = 10;
  if (ticks >= 50) amount += 100;
  if (ticks >= 100) amount += 1000;
  return amount;
}

void releaseButtons(Game& g) {
  g.s.priceButtonHeld = 0;
  g.s.priceButtonTicks = 0;
}

// Holds one button and lets it repeat while the next step stays on our side
// of the target; returns false when not even one step fits.
bool holdTowards(Game& g, PurchaseDialog& d, Money target) {
  const bool raise = target > d.offer;
  if (raise)
    purchaseRaiseDown(g);
  else
    purchaseLowerDown(g, d);
  if (g.s.priceButtonHeld == 0) return false;
  bool moved = false;
  for (;;) {
    const Money step = repeatAmount(g.s.priceButtonTicks + 1);
    const Money next = raise ? d.offer + step : std::max<Money>(0, d.offer - step);
    if (raise ? next > target : next < target) break;
    purchaseRepeatTick(g, d);
    moved = true;
    if (d.offer == target) break;
  }
  if (raise)
    purchaseRaiseUp(g);
  else
    purchaseLowerUp(g);
  return moved;
}

}  // namespace

std::string PurchaseDialog::mine() const {
  return formatNumber(offer);
}

void purchaseLoad(Game& g, PurchaseDialog& d) {
  setMainTickOn(g, false);
  g.ui.purchase = &d;
  const GameState& s = g.s;
  d.teika = formatNumber(s.offerListPrice);
  d.offer = s.offerMarketPrice;
  d.other = d.mine();
  d.bun = s.offerDescription;
  d.closed = false;
}

void purchaseUnload(Game& g) {
  g.ui.purchase = nullptr;
  resumeMainTick(g);
}

void purchaseRaiseDown(Game& g) {
  g.s.priceButtonHeld = kRaise;
}
void purchaseRaiseUp(Game& g) {
  releaseButtons(g);
}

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
  const Money step = repeatAmount(s.priceButtonTicks);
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

std::optional<PurchaseChoice> parsePurchaseChoice(std::string_view text) {
  if (text == "market") return PurchaseChoice{PurchaseChoice::Market, 0};
  if (text == "decline") return PurchaseChoice{PurchaseChoice::Decline, 0};
  long long yen = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, yen);
  if (text.empty() || ec != std::errc{} || ptr != end || yen < 0 || yen > kMaxScriptedPrice)
    return std::nullopt;
  return PurchaseChoice{PurchaseChoice::Price, static_cast<Money>(yen)};
}

Money playPurchaseDialog(Game& g, const PurchaseChoice& choice) {
  PurchaseDialog d;
  purchaseLoad(g, d);
  Money paid = 0;
  if (choice.kind == PurchaseChoice::Decline) {
    purchaseDecline(g, d);
  } else {
    if (choice.kind == PurchaseChoice::Price)
      while (d.offer != choice.price && holdTowards(g, d, choice.price)) {
      }
    paid = d.offer;
    purchaseDecide(g, d);
  }
  purchaseUnload(g);
  return paid;
}

std::function<void()> purchaseDriver(Game& g, PurchaseChoice choice) {
  return [&g, choice] { playPurchaseDialog(g, choice); };
}

}  // namespace hibari

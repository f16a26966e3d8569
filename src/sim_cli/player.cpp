/*
 * Drives the purchase dialog as a scripted player, always through dispatch so the game handles
 * each press as a real click or hold. parsePurchaseChoice turns text into a choice.
 * playPurchaseDialog reads the live dialog through g.ui.purchase, so every dispatched event
 * changes the offer it checks. It holds △ or ▼ and fires the PurchaseRepeat timer until the offer
 * reaches the target or the next step would pass it, then clicks 決定 or 買い取らない.
 */
#include "sim_cli/player.h"

#include <algorithm>
#include <charconv>

#include "door/input.h"
#include "door/readout.h"

namespace hibari {

namespace {

void press(Game& g, const char* button, ControlEvent e) {
  dispatch(g, Input::control(Window::Form4, button, e));
}

// Holds one button and lets it repeat while the next step stays on our side
// of the target; returns false when not even one step fits.
bool holdTowards(Game& g, const PurchaseDialog& d, Money target) {
  const bool raise = target > d.offer;
  const char* button = raise ? "Command5" : "Command4";  // △ or ▼
  press(g, button, ControlEvent::Press);
  if (g.s.priceButtonHeld == 0) return false;  // ▼ at 0 does not hold
  bool moved = false;
  for (;;) {
    // The step for the coming repeat is worked out before firing, so a step that would overshoot
    // ends the hold and leaves the offer short of the target.
    const Money step = purchaseRepeatStep(g.s.priceButtonTicks + 1);
    const Money next = raise ? d.offer + step : std::max<Money>(0, d.offer - step);
    if (raise ? next > target : next < target) break;
    dispatch(g, Input::fired(TimerId::PurchaseRepeat));
    moved = true;
    if (d.offer == target) break;
  }
  press(g, button, ControlEvent::Release);
  return moved;
}

}  // namespace

std::optional<PurchaseChoice> parsePurchaseChoice(std::string_view text) {
  if (text == "market") return PurchaseChoice{PurchaseChoice::Market, 0};
  if (text == "decline") return PurchaseChoice{PurchaseChoice::Decline, 0};
  long long yen = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, yen);
  // A trailing "12x" leaves ptr short of end and is refused, as are negatives and values above the
  // cap.
  if (text.empty() || ec != std::errc{} || ptr != end || yen < 0 || yen > kMaxScriptedPrice)
    return std::nullopt;
  return PurchaseChoice{PurchaseChoice::Price, static_cast<Money>(yen)};
}

Money playPurchaseDialog(Game& g, const PurchaseChoice& choice) {
  const PurchaseDialog* d = g.ui.purchase;
  if (!d) return 0;
  if (choice.kind == PurchaseChoice::Decline) {
    press(g, "Command2", ControlEvent::Click);  // 買い取らない
    return 0;
  }
  // Each hold goes as far as one press allows; new holds follow until the offer matches or a hold
  // cannot move.
  if (choice.kind == PurchaseChoice::Price)
    while (d->offer != choice.price && holdTowards(g, *d, choice.price)) {
    }
  const Money paid = d->offer;
  press(g, "Command1", ControlEvent::Click);  // 決定
  return paid;
}

std::function<void()> purchaseDriver(Game& g, PurchaseChoice choice) {
  return [&g, choice] { playPurchaseDialog(g, choice); };
}

}  // namespace hibari

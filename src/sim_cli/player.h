#pragma once

// The runner's scripted player in the purchase dialog: it presses the
// dialog's buttons and lets their repeat timer run, through the dispatcher,
// as a player's mouse would.

#include <functional>
#include <optional>
#include <string_view>

#include "door/input.h"

namespace hibari {

// A scripted player's answer to the dialog.
struct PurchaseChoice {
  enum Kind { Market, Decline, Price } kind = Market;
  Money price = 0;  // for Price
};
// The buttons take about a million repeat ticks to reach this; more would
// keep a scripted player pressing for minutes.
inline constexpr long long kMaxScriptedPrice = 1000000000;
// "market", "decline" or a whole number of yen 0..kMaxScriptedPrice; anything
// else is no choice.
std::optional<PurchaseChoice> parsePurchaseChoice(std::string_view text);
// Plays the open dialog: the buttons, then 決定 or 買い取らない. A price the
// buttons cannot hit exactly (they move in tens) ends at the nearest offer
// they reach without passing it. Returns what was paid.
Money playPurchaseDialog(Game& g, const PurchaseChoice& choice);
// A modal driver for HeadlessPlatform that answers every seller the same way.
std::function<void()> purchaseDriver(Game& g, PurchaseChoice choice);

}  // namespace hibari

#pragma once

// The purchase-price dialog (Form4) and the part-timer's purchase.
//
// How to drive the dialog. buyBooks opens it with runModal(g, Window::Form4)
// when floor 1 has no part-timer; whoever plays the player's part (the Qt
// window, or a driver in HeadlessPlatform::modalDrivers[Window::Form4]) owns a
// PurchaseDialog and calls, in this order:
//   purchaseLoad            when the dialog opens (pauses the main tick)
//   purchaseRaiseDown/Up, purchaseLowerDown/Up   as the △ / ▼ buttons go down and up
//   purchaseRepeatTick      on every tick of the dialog's 1 ms timer
//   purchaseDecide or purchaseDecline           決定 / 買い取らない; both set `closed`
//   purchaseUnload          when the dialog has closed (the main tick runs again,
//                           unless the game ended meanwhile)
// A scripted player does all of it in one call:
//   platform.modalDrivers[Window::Form4] = purchaseDriver(g, *parsePurchaseChoice("market"));
// with "market" (buy at the other shops' price), "decline", or a whole number
// N of yen (buy at N, reached with the buttons as a player would).

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "state/game.h"

namespace hibari {

// What the dialog's labels show, and the shop's offer (the label MINE).
struct PurchaseDialog {
  std::string teika;  // TEIKA: the list price
  std::string other;  // OTHER: the other shops' price
  std::string bun;    // BUN: the description of the books
  Money offer = 0;    // MINE, always a whole number of yen
  bool closed = false;

  std::string mine() const;
};

void purchaseLoad(Game& g, PurchaseDialog& d);
void purchaseUnload(Game& g);

// △ by mouse or key (any key while △ has the focus).
void purchaseRaiseDown(Game& g);
void purchaseRaiseUp(Game& g);
// ▼ by mouse only; a press is ignored while the offer is 0 or less.
void purchaseLowerDown(Game& g, const PurchaseDialog& d);
void purchaseLowerUp(Game& g);

// One tick of the dialog's timer: moves the offer while a button is held,
// faster the longer it is held, never below 0.
void purchaseRepeatTick(Game& g, PurchaseDialog& d);

// 決定: pays the offer. 買い取らない: costs 2 popularity, no money moves.
void purchaseDecide(Game& g, PurchaseDialog& d);
void purchaseDecline(Game& g, PurchaseDialog& d);

// Floor 1's part-timer buys at once at the other shops' price times its policy.
void partTimerBuys(Game& g);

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
// Plays one whole dialog: Load, the buttons, 決定 or 買い取らない, Unload.
// A price the buttons cannot hit exactly (they move in tens) ends at the
// nearest offer they reach without passing it. Returns what was paid.
Money playPurchaseDialog(Game& g, const PurchaseChoice& choice);
// A modal driver for HeadlessPlatform that answers every seller the same way.
std::function<void()> purchaseDriver(Game& g, PurchaseChoice choice);

}  // namespace hibari

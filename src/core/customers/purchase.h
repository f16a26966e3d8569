#pragma once

// The purchase-price dialog (Form4) and the part-timer's purchase.
//
// buyBooks opens the dialog with openPurchaseDialog when floor 1 has no
// part-timer: its Load, the modal window, its Unload. While it is open the
// window's controls enter through the dispatcher:
//   purchaseRaiseDown/Up, purchaseLowerDown/Up   as the △ / ▼ buttons go down and up
//   purchaseRepeatTick      on every tick of the dialog's repeat timer
//   purchaseDecide or purchaseDecline           決定 / 買い取らない; both set `closed`
// The runner's scripted player (sim_cli/player.h) plays it the same way.

#include <string>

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

// Load, the modal window, Unload (the main tick runs again, unless the game
// ended meanwhile).
void openPurchaseDialog(Game& g);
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
// How far the repeat tick that brings a hold's tick count to `ticks` moves the offer.
Money purchaseRepeatStep(int ticks);

// 決定: pays the offer. 買い取らない: costs 2 popularity, no money moves.
void purchaseDecide(Game& g, PurchaseDialog& d);
void purchaseDecline(Game& g, PurchaseDialog& d);

// Floor 1's part-timer buys at once at the other shops' price times its policy.
void partTimerBuys(Game& g);

}  // namespace hibari

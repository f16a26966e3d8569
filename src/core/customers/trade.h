#pragma once

#include <string_view>

#include "state/game.h"

namespace hibari {

// The sale routine: slot k's customer pays for a book at the counter.
void sellBook(Game& g, int k);
// The purchase routine: slot k's customer offers books; the part-timer pays
// at once or the purchase-price dialog opens (the tick waits for it).
void buyBooks(Game& g, int k);

// Rows of the two trade tables, for the dialog and the tests.
inline constexpr int kSaleRows = 41;
inline constexpr int kOfferRows = 16;

// What a paying customer pays for sale row i (0..40) in the shop as it is now.
Money salePrice(const GameState& s, int row);

struct Offer {
  Money listPrice;
  Money marketPrice;  // what the other shops pay
  std::string_view description;
};
// What a seller offers for purchase row i (0..15) with the given funds.
Offer sellerOffer(int row, Money funds);

}  // namespace hibari

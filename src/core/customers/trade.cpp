/*
 * Turns counter requests into money. salePrice prices a sold book from a fixed row table: when a
 * row's boost condition holds, its boosted price replaces the base price outright; otherwise the
 * price may be scaled by the floor-1 shelf count or the visitor count. sellerOffer chooses a row's
 * plain or rich offer by the shop's funds. sellBook draws one sale row, books the income and
 * clears the customers' pay requests. buyBooks draws an offer, copies it into the game state for
 * the purchase dialog or the part-timer, and counts the seller as a visitor.
 */
#include "customers/trade.h"

#include <array>

#include "customers/purchase.h"
#include "platform/texts.h"

namespace hibari {

namespace {

enum class Boost { None, ShelvesFeature, CleanFeature, ManyShelves };
enum class Scale { Fixed, Floor1Shelves, Visitors };

// The price paid is `boosted` whenever `when` holds, else `price` scaled as `scale` says; rows
// with Boost::None never take the boosted value, so theirs is 0.
struct SaleRow {
  Money price;
  Scale scale;  // Floor1Shelves and Visitors multiply price by the count
  Money boosted;
  Boost when;
};

constexpr std::array<SaleRow, kSaleRows> kSaleTable = {{
    {800, Scale::Fixed, 1600, Boost::ShelvesFeature},
    {200, Scale::Fixed, 2000, Boost::ShelvesFeature},
    {350, Scale::Fixed, 1350, Boost::ShelvesFeature},
    {320, Scale::Fixed, 1320, Boost::ShelvesFeature},
    {150, Scale::Fixed, 1150, Boost::ShelvesFeature},
    {480, Scale::Fixed, 1480, Boost::ShelvesFeature},
    {420, Scale::Fixed, 2600, Boost::CleanFeature},
    {640, Scale::Fixed, 2500, Boost::CleanFeature},
    {200, Scale::Fixed, 1650, Boost::CleanFeature},
    {320, Scale::Fixed, 2720, Boost::CleanFeature},
    {600, Scale::Fixed, 2150, Boost::CleanFeature},
    {580, Scale::Fixed, 3480, Boost::CleanFeature},
    {260, Scale::Fixed, 14600, Boost::ManyShelves},
    {350, Scale::Fixed, 15500, Boost::ManyShelves},
    {450, Scale::Fixed, 16650, Boost::ManyShelves},
    {550, Scale::Fixed, 15720, Boost::ManyShelves},
    {1250, Scale::Fixed, 14150, Boost::ManyShelves},
    {640, Scale::Fixed, 14480, Boost::ManyShelves},
    {2000, Scale::Fixed, 0, Boost::None},
    {3020, Scale::Fixed, 0, Boost::None},
    {6000, Scale::Fixed, 0, Boost::None},
    {2000, Scale::Fixed, 0, Boost::None},
    {3500, Scale::Fixed, 0, Boost::None},
    {320, Scale::Fixed, 0, Boost::None},
    {650, Scale::Fixed, 0, Boost::None},
    {1480, Scale::Fixed, 0, Boost::None},
    {2200, Scale::Fixed, 0, Boost::None},
    {1640, Scale::Fixed, 0, Boost::None},
    {1800, Scale::Fixed, 0, Boost::None},
    {3200, Scale::Fixed, 0, Boost::None},
    {2000, Scale::Floor1Shelves, 0, Boost::None},
    {2000, Scale::Fixed, 0, Boost::None},
    {13500, Scale::Fixed, 0, Boost::None},
    {13200, Scale::Fixed, 0, Boost::None},
    {16500, Scale::Fixed, 0, Boost::None},
    {11480, Scale::Fixed, 0, Boost::None},
    {12200, Scale::Fixed, 0, Boost::None},
    {11640, Scale::Fixed, 0, Boost::None},
    {11800, Scale::Fixed, 0, Boost::None},
    {3000, Scale::Floor1Shelves, 0, Boost::None},
    {1000, Scale::Visitors, 0, Boost::None},
}};

// For the first row, funds of 1000000 bring the plain offer and 1000001 the rich one; rows with
// richAbove 0 leave `rich` empty and never use it.
struct OfferRow {
  Offer plain;
  Money richAbove;  // funds strictly above this bring the rich offer; 0: never
  Offer rich;
};

constexpr std::array<OfferRow, kOfferRows> kOfferTable = {{
    {{1000, 200, HIBARI_TR_NOOP("hibari", "漫画３冊、特に人気はない。")},
     1000000,
     {10000, 5000, HIBARI_TR_NOOP("hibari", "漫画３０冊、特に人気はない。")}},
    {{3200, 1500, HIBARI_TR_NOOP("hibari", "人気漫画全８巻、子どもに人気がある。")},
     1000000,
     {35000, 15000, HIBARI_TR_NOOP("hibari", "人気漫画全９８巻、子どもに人気がある。")}},
    {{10000, 3000, HIBARI_TR_NOOP("hibari", "大人気漫画全２７巻、かなりの人気がある。")},
     1000000,
     {40000, 10000, HIBARI_TR_NOOP("hibari", "百科辞典全１０冊、誰も買わない。")}},
    {{4000, 1000, HIBARI_TR_NOOP("hibari", "人気のない漫画１０冊、買う人はあまりいない。")},
     1000000,
     {40000, 25000, HIBARI_TR_NOOP("hibari", "人気漫画など１００冊。")}},
    {{5300, 2000, HIBARI_TR_NOOP("hibari", "ゲーム雑誌１年分、子どもがよく買う。")},
     1000000,
     {30300, 12000, HIBARI_TR_NOOP("hibari", "ゲーム雑誌３年分、子どもがよく買う。")}},
    {{900, 200, HIBARI_TR_NOOP("hibari", "漫画３冊、特に人気はない。")},
     4000000,
     {12000, 8000, HIBARI_TR_NOOP("hibari", "ゲーム雑誌２年分、子どもがよく買う。")}},
    {{5200, 1500, HIBARI_TR_NOOP("hibari", "小説２０冊、ほとんど買う人はいない。")},
     4000000,
     {5200, 2000, HIBARI_TR_NOOP("hibari", "小説２０冊、ほとんど買う人はいない。")}},
    {{250, 800, HIBARI_TR_NOOP("hibari", "今は売っていない貴重なコミックス。")},
     2000000,
     {10, 45000, HIBARI_TR_NOOP("hibari", "戦前に発売された貴重な本。")}},
    {{4500, 3000, HIBARI_TR_NOOP("hibari", "アニメ化もした人気漫画１３巻まで。")}, 0, {}},
    {{5500, 6000, HIBARI_TR_NOOP("hibari", "１０年以上昔に発売されて今でも人気がある漫画。")},
     0,
     {}},
    {{4000, 2500, HIBARI_TR_NOOP("hibari", "今ヒットしている漫画７冊。")}, 0, {}},
    {{5400, 1000, HIBARI_TR_NOOP("hibari", "辞典３冊、誰も買わない。")}, 0, {}},
    {{8600, 4000, HIBARI_TR_NOOP("hibari", "人気少年雑誌１年分、よく売れる。")}, 0, {}},
    {{1000, 600, HIBARI_TR_NOOP("hibari", "小説２冊、一昔に売れていた。")}, 0, {}},
    {{400, 50, HIBARI_TR_NOOP("hibari", "漫画１冊、汚れているので買う人は少ない。")}, 0, {}},
    {{960, 600, HIBARI_TR_NOOP("hibari", "人気雑誌２冊、結構買う人がいる。")}, 0, {}},
}};

// ManyShelves holds with more than 14 shelves on floor 1 or more than 20 on floor 2, so 15 shelves
// on floor 1 are enough on their own.
bool boosted(const GameState& s, Boost when) {
  switch (when) {
    case Boost::ShelvesFeature:
      return s.featureShelvesShown == 1;
    case Boost::CleanFeature:
      return s.featureCleanShown == 1;
    case Boost::ManyShelves:
      return s.floors[1].shelfCount > 14 || s.floors[2].shelfCount > 20;
    case Boost::None:
      break;
  }
  return false;
}

}  // namespace

Money salePrice(const GameState& s, int row) {
  const SaleRow& r = kSaleTable.at(row);
  // The boost is checked before the scaling, so a boosted row pays its flat boosted price: row 0
  // pays 1600 once the shelves feature has been shown, 800 before.
  if (boosted(s, r.when)) return r.boosted;
  switch (r.scale) {
    // Row 30, for example, pays 2000 per floor-1 shelf: 5 shelves give 10000, and no shelves give
    // 0.
    case Scale::Floor1Shelves:
      return r.price * s.floors[1].shelfCount;
    case Scale::Visitors:
      return r.price * s.visitorCount;
    case Scale::Fixed:
      break;
  }
  return r.price;
}

Offer sellerOffer(int row, Money funds) {
  const OfferRow& r = kOfferTable.at(row);
  // A rich offer needs both a nonzero threshold and funds strictly above it.
  return r.richAbove > 0 && funds > r.richAbove ? r.rich : r.plain;
}

void sellBook(Game& g, int /*k: the routine serves every raised request*/) {
  GameState& s = g.s;
  // One row is drawn and its price earned once per call, however many requests the loops below
  // clear.
  const Money amount = salePrice(s, g.rng.draw(kSaleRows));
  earn(s, amount);
  s.monthBookSales += amount;
  playGold(g);

  // Slots 7 and 8, the cleaners' slots, are never looked at. Each served customer counts as one
  // visitor and its request goes back to 0, so a later call finds nothing left to clear.
  for (int k = 1; k <= 6; ++k) {
    Customer& c = s.customers[k];
    if (c.tradeRequest != 1) continue;
    countUp(s.visitorCount);
    c.direction = 1;  // turn towards the door
    c.tradeRequest = 0;
  }
  // A floor-2 customer's own route walks it away from the counter.
  for (int k = 9; k <= kSlotCount; ++k) {
    Customer& c = s.customers[k];
    if (c.tradeRequest != 1) continue;
    countUp(s.visitorCount);
    c.tradeRequest = 0;
  }
}

void buyBooks(Game& g, int /*k*/) {
  GameState& s = g.s;
  // The drawn row is kept in the state beside the offer's prices, so the dialog and the part-timer
  // both work from the same offer.
  s.sellerOfferIndex = g.rng.draw(kOfferRows);
  const Offer offer = sellerOffer(s.sellerOfferIndex, s.funds);
  s.offerListPrice = offer.listPrice;
  s.offerMarketPrice = offer.marketPrice;
  // The description is copied out of the table's string_view into the state's own string.
  s.offerDescription = std::string(offer.description);

  // With no part-timer on floor 1, the player decides through the dialog; otherwise partTimerBuys
  // handles the offer at once.
  if (s.floors[1].partTimer == 0)
    openPurchaseDialog(g);
  else
    partTimerBuys(g);

  countUp(s.visitorCount);  // declined or not, the seller came
}

}  // namespace hibari

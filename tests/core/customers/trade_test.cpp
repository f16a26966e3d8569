/*
 * Tests the trade routines at the counter. sellBook turns a uniform draw into a sale row and pays
 * its price into funds and every profit total. Some rows pay a replacement price once a feature
 * has been shown or a floor has enough shelves. buyBooks draws a seller's offer row whose prices
 * depend on the shop's funds. With a floor-1 part-timer the offer is bought at once at market
 * price times that floor's buyPriceFactor; otherwise the Form4 dialog opens. The fixture's sellRow
 * and buyRow script the draw as the midpoint of the wanted row's share.
 */
#include "customers/trade.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "support/fixture.h"

namespace hibari {
namespace {

class TradeTest : public testing::GameTest {
 protected:
  // Slot k raises a pay request and the sale routine draws sale row `row`.
  Money sellRow(int row, int k = 1) {
    const Money before = s.funds;
    // The value (row + 0.5) / kSaleRows truncates to exactly `row` when scaled by kSaleRows.
    g.rng.script((row + 0.5) / kSaleRows);
    // The sale works from raised requests, so the slot's request is raised first; the funds change
    // is returned as the price.
    s.customers[k].tradeRequest = 1;
    sellBook(g, k);
    return s.funds - before;
  }
  // A seller offers purchase row `row`.
  void buyRow(int row) {
    g.rng.script((row + 0.5) / kOfferRows);
    buyBooks(g, 1);
  }
  // Unlike a count of all sounds, this counts only Sound events whose value is Sound::Gold.
  int goldSounds() const {
    int n = 0;
    for (const auto& e : platform.events)
      if (e.kind == HeadlessPlatform::Event::Sound && e.value == static_cast<int>(Sound::Gold)) ++n;
    return n;
  }
};

struct SaleCase {
  const char* name;
  int row;
  // The lambda changes the state just before the sale, so each case sets only the condition it
  // tests.
  std::function<void(GameState&)> shop;
  Money price;
};

TEST_F(TradeTest, SaleTableRowsAndTheirReplacements) {
  const auto none = [](GameState&) {};
  const auto shelvesFeature = [](GameState& st) { st.featureShelvesShown = 1; };
  const auto cleanFeature = [](GameState& st) { st.featureCleanShown = 1; };
  const auto floor1Shelves = [](int n) {
    return [n](GameState& st) { st.floors[1].shelfCount = n; };
  };
  const auto floor2Shelves = [](int n) {
    return [n](GameState& st) { st.floors[2].shelfCount = n; };
  };
  const auto everything = [](GameState& st) {
    st.featureShelvesShown = st.featureCleanShown = 1;
    st.floors[1].shelfCount = 24;
  };
  const SaleCase cases[] = {
      {"row 0 plain", 0, none, 800},
      {"row 0 after the shelves feature", 0, shelvesFeature, 1600},
      {"row 0 ignores the clean feature", 0, cleanFeature, 800},
      {"row 1 after the shelves feature", 1, shelvesFeature, 2000},
      {"row 5 plain", 5, none, 480},
      {"row 5 after the shelves feature", 5, shelvesFeature, 1480},
      {"row 6 plain", 6, none, 420},
      {"row 6 after the clean feature", 6, cleanFeature, 2600},
      {"row 6 ignores the shelves feature", 6, shelvesFeature, 420},
      {"row 11 after the clean feature", 11, cleanFeature, 3480},
      {"row 12 with 14 shelves on floor 1", 12, floor1Shelves(14), 260},
      {"row 12 with 15 shelves on floor 1", 12, floor1Shelves(15), 14600},
      {"row 12 with 20 shelves on floor 2", 12, floor2Shelves(20), 260},
      {"row 12 with 21 shelves on floor 2", 12, floor2Shelves(21), 14600},
      {"row 16 with 15 shelves on floor 1", 16, floor1Shelves(15), 14150},
      {"row 17 plain", 17, none, 640},
      {"row 17 with 21 shelves on floor 2", 17, floor2Shelves(21), 14480},
      {"row 18 never replaced", 18, everything, 2000},
      {"row 20", 20, none, 6000},
      {"row 30 without shelves", 30, floor1Shelves(0), 0},
      {"row 30 with 7 shelves", 30, floor1Shelves(7), 14000},
      {"row 34", 34, none, 16500},
      {"row 39 with 5 shelves", 39, floor1Shelves(5), 15000},
      {"row 40 with 5000 visitors", 40, [](GameState& st) { st.visitorCount = 5000; }, 5000000},
  };
  for (const SaleCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The state is not rebuilt between cases, so features, shelves, visitors and all money totals
    // are zeroed. This makes the returned change and each total equal the row's price.
    s.featureShelvesShown = s.featureCleanShown = 0;
    s.floors[1].shelfCount = s.floors[2].shelfCount = 0;
    s.visitorCount = 0;
    s.funds = s.weekProfit = s.monthProfit = s.yearProfit = s.monthBookSales = 0;
    c.shop(s);
    EXPECT_EQ(sellRow(c.row), c.price);
    EXPECT_EQ(s.weekProfit, c.price);
    EXPECT_EQ(s.monthProfit, c.price);
    EXPECT_EQ(s.yearProfit, c.price);
    EXPECT_EQ(s.monthBookSales, c.price);
  }
}

TEST_F(TradeTest, SaleCountsEachRaisedRequestOnceAndTurnsOnlyFloor1Customers) {
  s.customers[3].direction = 2;
  s.customers[10].direction = 4;
  // Slot 7's raised request is neither cleared nor counted, so the sale does not look at that
  // slot.
  s.customers[7].tradeRequest = 1;  // the cleaners are not looked at
  s.customers[10].tradeRequest = 1;
  sellRow(20, 3);
  EXPECT_EQ(s.visitorCount, 2);
  // Only the floor-1 slot is turned to direction 1; slot 10's direction 4 is kept although its
  // request is cleared and counted.
  EXPECT_EQ(s.customers[3].direction, 1);
  EXPECT_EQ(s.customers[3].tradeRequest, 0);
  EXPECT_EQ(s.customers[10].direction, 4);
  EXPECT_EQ(s.customers[10].tradeRequest, 0);
  EXPECT_EQ(s.customers[7].tradeRequest, 1);
  // Row 40 pays for the visitors counted before this customer.
  EXPECT_EQ(sellRow(40, 1), 2000);
  EXPECT_EQ(s.visitorCount, 3);
}

TEST_F(TradeTest, GoldSoundsOnlyWhileSoundIsOn) {
  sellRow(20);
  EXPECT_EQ(goldSounds(), 1);
  // Once sound is switched off, a second sale adds no gold sound.
  chooseSound(g, false);
  sellRow(20);
  EXPECT_EQ(goldSounds(), 1);
}

struct OfferCase {
  int row;
  Money funds;
  Money list, market;
  const char* description;
};

TEST_F(TradeTest, OfferRowsAreReplacedStrictlyAboveTheirThreshold) {
  // Rows 0, 2 and 4 are replaced strictly above 1000000 funds, rows 5 and 6 above 4000000 and row
  // 7 above 2000000. Rows 8 and 14 stay the same even at 1e10, and row 15 stays the same at 0.
  const OfferCase cases[] = {
      {0, 1000000, 1000, 200, "漫画３冊、特に人気はない。"},
      {0, 1000001, 10000, 5000, "漫画３０冊、特に人気はない。"},
      {2, 1000001, 40000, 10000, "百科辞典全１０冊、誰も買わない。"},
      {4, 1000000, 5300, 2000, "ゲーム雑誌１年分、子どもがよく買う。"},
      {4, 1000001, 30300, 12000, "ゲーム雑誌３年分、子どもがよく買う。"},
      {5, 4000000, 900, 200, "漫画３冊、特に人気はない。"},
      {5, 4000001, 12000, 8000, "ゲーム雑誌２年分、子どもがよく買う。"},
      {6, 4000000, 5200, 1500, "小説２０冊、ほとんど買う人はいない。"},
      {6, 4000001, 5200, 2000, "小説２０冊、ほとんど買う人はいない。"},
      {7, 2000000, 250, 800, "今は売っていない貴重なコミックス。"},
      {7, 2000001, 10, 45000, "戦前に発売された貴重な本。"},
      {8, 1e10, 4500, 3000, "アニメ化もした人気漫画１３巻まで。"},
      {14, 1e10, 400, 50, "漫画１冊、汚れているので買う人は少ない。"},
      {15, 0, 960, 600, "人気雑誌２冊、結構買う人がいる。"},
  };
  for (const OfferCase& c : cases) {
    SCOPED_TRACE("row " + std::to_string(c.row) + " funds " + std::to_string(c.funds));
    s.funds = c.funds;
    buyRow(c.row);  // no part-timer, no driver: the dialog closes untouched
    // The drawn row is kept in sellerOfferIndex as well as turned into list price, market price
    // and description.
    EXPECT_EQ(s.sellerOfferIndex, c.row);
    EXPECT_EQ(s.offerListPrice, c.list);
    EXPECT_EQ(s.offerMarketPrice, c.market);
    EXPECT_EQ(s.offerDescription.get(), c.description);
    EXPECT_EQ(s.funds, c.funds);
  }
}

TEST_F(TradeTest, WithoutAFloor1PartTimerTheDialogOpensEvenIfFloor2HasOne) {
  s.floors[2].partTimer = 3;
  s.floors[2].buyPriceFactor = 0.7;
  buyRow(8);
  // The one Modal event is the Form4 dialog, and funds stay at the new-game amount because no
  // driver answered it. The visitor is still counted.
  EXPECT_EQ(platform.count(HeadlessPlatform::Event::Modal), 1);
  const auto modal =
      std::find_if(platform.events.begin(), platform.events.end(),
                   [](const auto& e) { return e.kind == HeadlessPlatform::Event::Modal; });
  ASSERT_NE(modal, platform.events.end());
  EXPECT_EQ(modal->value, static_cast<int>(Window::Form4));
  EXPECT_EQ(s.funds, kNewGameFunds);
  EXPECT_EQ(s.visitorCount, 1);
}

struct PartTimerCase {
  double factor;
  int row;
  Money funds;
  Money paid;
};

TEST_F(TradeTest, PartTimerBuysAtOnceAtTheOtherShopsPriceTimesItsPolicy) {
  const PartTimerCase cases[] = {
      {0.7, 14, 1000000, 35}, {1.1, 7, 3000000, 49500}, {1.3, 8, 1000000, 3900},
      {1, 9, 1000000, 6000},  {0.9, 3, 1000001, 22500},
  };
  s.floors[1].partTimer = 2;
  for (const PartTimerCase& c : cases) {
    SCOPED_TRACE(c.factor);
    s.floors[1].buyPriceFactor = c.factor;
    s.funds = c.funds;
    s.weekProfit = s.monthProfit = s.yearProfit = s.monthBookPurchases = 0;
    s.popularity = 10;
    const int visitors = s.visitorCount;
    const int sounds = goldSounds();
    buyRow(c.row);
    EXPECT_EQ(s.funds, c.funds - c.paid);
    EXPECT_EQ(s.weekProfit, -c.paid);
    EXPECT_EQ(s.monthProfit, -c.paid);
    EXPECT_EQ(s.yearProfit, -c.paid);
    EXPECT_EQ(s.monthBookPurchases, c.paid);
    EXPECT_EQ(s.popularity, 10);
    EXPECT_EQ(s.visitorCount, visitors + 1);
    EXPECT_EQ(goldSounds(), sounds + 1);
  }
  EXPECT_EQ(platform.count(HeadlessPlatform::Event::Modal), 0);
}

// Every offer times every policy is meant to be whole yen; the binary product
// is not always (25000 × 1.1), so the price paid must be rounded to it.
TEST_F(TradeTest, EveryPartTimerPriceIsWholeYen) {
  s.floors[1].partTimer = 1;
  for (double factor : {1.0, 1.1, 1.3, 0.9, 0.7})
    for (Money funds : {0.0, 1e10})
      for (int row = 0; row < kOfferRows; ++row) {
        s.floors[1].buyPriceFactor = factor;
        s.funds = funds;
        buyRow(row);
        const Money paid = funds - s.funds;
        // sellerOffer(row, funds) gives the same offer the draw picked, and the paid amount must
        // equal its rounded product with the factor.
        EXPECT_EQ(paid, std::round(sellerOffer(row, funds).marketPrice * factor))
            << "row " << row << " factor " << factor;
        EXPECT_EQ(paid, std::round(paid));
      }
}

}  // namespace
}  // namespace hibari

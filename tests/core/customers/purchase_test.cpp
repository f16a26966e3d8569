/*
 * Exercises the seller's purchase dialog and its part in buyBooks. The fixture puts an offer with
 * list price 10000 and market price 3000 into the state and keeps one PurchaseDialog d.
 * purchaseLoad must run first: it stops the main tick and copies the offer into the dialog's text
 * fields. Held price buttons then move d.offer through purchaseRepeatTick, and purchaseDecide or
 * purchaseDecline settle funds or popularity. purchaseUnload turns the tick back on. The scripted
 * player's choice is parsed from text and played through the Form4 modal driver.
 */
#include "customers/purchase.h"

#include <gtest/gtest.h>

#include <vector>

#include "customers/trade.h"
#include "sim_cli/player.h"
#include "support/fixture.h"

namespace hibari {
namespace {

class PurchaseTest : public testing::GameTest {
 protected:
  PurchaseTest() {
    s.offerListPrice = 10000;
    s.offerMarketPrice = 3000;
    s.offerDescription = std::string("大人気漫画全２７巻、かなりの人気がある。");
  }
  // Holds a button for `ticks` repeat ticks and returns the change on each tick.
  std::vector<Money> hold(bool raise, int ticks) {
    // In the held-raise case the press alone leaves the offer unchanged, because the 120 recorded
    // changes account for the whole move from 3000 to 32300.
    raise ? purchaseRaiseDown(g) : purchaseLowerDown(g, d);
    std::vector<Money> steps;
    for (int i = 0; i < ticks; ++i) {
      const Money before = d.offer;
      // Each entry is the offer after one repeat tick minus the offer before it, so the vector
      // holds one change per tick, including zero changes.
      purchaseRepeatTick(g, d);
      steps.push_back(d.offer - before);
    }
    // Release clears s.priceButtonHeld and s.priceButtonTicks, so the next hold starts again at
    // the slowest step.
    raise ? purchaseRaiseUp(g) : purchaseLowerUp(g);
    return steps;
  }
  // Counts every Sound event the headless platform recorded, whatever sound it was.
  int goldSounds() const {
    int n = 0;
    for (const auto& e : platform.events)
      if (e.kind == HeadlessPlatform::Event::Sound) ++n;
    return n;
  }

  PurchaseDialog d;
};

TEST_F(PurchaseTest, LoadPausesTheTickAndShowsTheOfferUnloadResumes) {
  purchaseLoad(g, d);
  EXPECT_FALSE(g.ui.mainTickOn);
  EXPECT_EQ(d.teika, "10000");
  EXPECT_EQ(d.other, "3000");
  EXPECT_EQ(d.mine(), "3000");
  EXPECT_EQ(d.bun, "大人気漫画全２７巻、かなりの人気がある。");
  EXPECT_FALSE(d.closed);
  purchaseUnload(g);
  EXPECT_TRUE(g.ui.mainTickOn);
}

// The store view's frames go on behind the dialog; a purchase that empties the
// funds ends the game before the dialog has unloaded.
TEST_F(PurchaseTest, UnloadAfterTheGameEndedLeavesTheTickOff) {
  purchaseLoad(g, d);
  purchaseDecide(g, d);
  g.ui.gameOver = true;
  purchaseUnload(g);
  EXPECT_FALSE(g.ui.mainTickOn);
}

// Ticks 1 to 49 add 10, ticks 50 to 99 add 110, and ticks from 100 on add 1110; over 120 ticks
// that gives 3000 + 490 + 5500 + 23310 = 32300.
TEST_F(PurchaseTest, HeldRaiseRepeatsBy10Then110Then1110) {
  purchaseLoad(g, d);
  const std::vector<Money> steps = hold(true, 120);
  for (int t = 1; t <= 120; ++t)
    EXPECT_EQ(steps[t - 1], t < 50 ? 10 : t < 100 ? 110 : 1110) << "tick " << t;
  EXPECT_EQ(d.offer, 3000 + 49 * 10 + 50 * 110 + 21 * 1110);
  EXPECT_EQ(d.mine(), "32300");
  EXPECT_EQ(d.other, "3000");
  // Letting go starts the count again.
  EXPECT_EQ(s.priceButtonHeld, 0);
  EXPECT_EQ(s.priceButtonTicks, 0);
  EXPECT_EQ(hold(true, 1), std::vector<Money>{10});
}

TEST_F(PurchaseTest, HeldLowerStopsAtZero) {
  s.offerMarketPrice = 200;
  purchaseLoad(g, d);
  // Starting at market 200, twenty steps of -10 reach 0, and ticks 21 to 25 then change nothing.
  std::vector<Money> steps = hold(false, 25);
  for (int t = 1; t <= 20; ++t) EXPECT_EQ(steps[t - 1], -10) << "tick " << t;
  for (int t = 21; t <= 25; ++t) EXPECT_EQ(steps[t - 1], 0) << "tick " << t;
  EXPECT_EQ(d.offer, 0);

  // The faster steps stop at zero as well: 5000 - 49 × 10 = 4510 = 41 × 110.
  d.offer = 5000;
  steps = hold(false, 120);
  // Index 48 is tick 49, the last slow step, which leaves 4510; indices 49 to 89 are the 41 steps
  // of -110, and from index 90 on nothing changes.
  EXPECT_EQ(steps[48], -10);
  EXPECT_EQ(steps[49], -110);
  EXPECT_EQ(steps[89], -110);
  EXPECT_EQ(steps[90], 0);
  EXPECT_EQ(steps[119], 0);
  EXPECT_EQ(d.offer, 0);
}

// At an offer of 0 a lower press is not taken at all: no button counts as held, so a repeat tick
// neither moves the offer nor advances the tick count.
TEST_F(PurchaseTest, LowerIsIgnoredAtZeroAndNothingRepeatsWithoutAButton) {
  s.offerMarketPrice = 0;
  purchaseLoad(g, d);
  purchaseLowerDown(g, d);
  EXPECT_EQ(s.priceButtonHeld, 0);
  purchaseRepeatTick(g, d);
  EXPECT_EQ(d.offer, 0);
  EXPECT_EQ(s.priceButtonTicks, 0);
}

TEST_F(PurchaseTest, DecidePaysTheOfferDeclineCostsPopularity) {
  purchaseLoad(g, d);
  // Two raise ticks bring the offer to 3020, which decide takes from funds and from each profit
  // total and adds to monthBookPurchases.
  hold(true, 2);
  purchaseDecide(g, d);
  EXPECT_TRUE(d.closed);
  EXPECT_EQ(s.funds, kNewGameFunds - 3020);
  EXPECT_EQ(s.weekProfit, -3020);
  EXPECT_EQ(s.monthProfit, -3020);
  EXPECT_EQ(s.yearProfit, -3020);
  EXPECT_EQ(s.monthBookPurchases, 3020);
  EXPECT_EQ(goldSounds(), 1);

  PurchaseDialog other;
  s.popularity = 5;
  purchaseLoad(g, other);
  // Declining costs 2 popularity (5 to 3), leaves funds alone and plays no sound.
  purchaseDecline(g, other);
  EXPECT_TRUE(other.closed);
  EXPECT_EQ(s.popularity, 3);
  EXPECT_EQ(s.funds, kNewGameFunds - 3020);
  EXPECT_EQ(goldSounds(), 1);
}

TEST_F(PurchaseTest, ParsesTheScriptedPlayersChoice) {
  struct Case {
    const char* text;
    bool valid;
    PurchaseChoice::Kind kind;
    Money price;
  };
  // Only the exact lowercase words and plain decimal digits from 0 to 1000000000 are accepted; a
  // sign, letters, the empty text, a capital or a leading space all give no value.
  const Case cases[] = {
      {"market", true, PurchaseChoice::Market, 0},
      {"decline", true, PurchaseChoice::Decline, 0},
      {"0", true, PurchaseChoice::Price, 0},
      {"1500", true, PurchaseChoice::Price, 1500},
      {"1000000000", true, PurchaseChoice::Price, 1e9},
      {"1000000001", false, {}, 0},
      {"-5", false, {}, 0},
      {"12a", false, {}, 0},
      {"", false, {}, 0},
      {"Market", false, {}, 0},
      {" 10", false, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto choice = parsePurchaseChoice(c.text);
    ASSERT_EQ(choice.has_value(), c.valid);
    if (!choice) continue;
    EXPECT_EQ(choice->kind, c.kind);
    EXPECT_EQ(choice->price, c.price);
  }
}

// A seller at the counter with the dialog played by a scripted player: the
// visitor counts whatever the answer, and the tick runs again afterwards.
TEST_F(PurchaseTest, ASellerIsServedByTheScriptedPlayer) {
  struct Case {
    const char* choice;
    Money paid;
    int popularityLoss;
  };
  // Row 8 has a market price of 3000. A typed 2995 or 3005 ends with 3000 paid, while 40 and
  // 123450 are paid as typed.
  const Case cases[] = {
      {"market", 3000, 0}, {"decline", 0, 2}, {"123450", 123450, 0}, {"0", 0, 0},
      {"2995", 3000, 0},   {"3005", 3000, 0}, {"40", 40, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    platform.modalDrivers[Window::Form4] = purchaseDriver(g, *parsePurchaseChoice(c.choice));
    // Funds and popularity are reset on each case because the fixture lives through the whole
    // loop.
    s.funds = 1000000;
    s.popularity = 10;
    const int visitors = s.visitorCount;
    // The midpoint of row 8's share of [0, 1) keeps the truncated row away from its boundary.
    g.rng.script(8.5 / kOfferRows);  // row 8: the other shops pay 3000
    buyBooks(g, 1);
    EXPECT_EQ(s.funds, 1000000 - c.paid);
    EXPECT_EQ(s.popularity, 10 - c.popularityLoss);
    EXPECT_EQ(s.visitorCount, visitors + 1);
    EXPECT_TRUE(g.ui.mainTickOn);
    EXPECT_EQ(s.priceButtonHeld, 0);
  }
}

}  // namespace
}  // namespace hibari

/*
 * Checks the advertising command. openAdvertising opens the Form11 choice dialog as a modal, and
 * the lambdas in platform.modalDrivers act for the player inside it. form11Decide opens a medium's
 * purchase dialog (Form12 posters, Form15 newspaper, Form17 magazine, Form18 television), where
 * form12Decide, buyAdvertisement or cancelAdvertisement finish it. The tests check that the main
 * tick is paused while the dialog is up and restored afterwards, the messages shown, and the
 * changes to funds, month totals, fame and popularity. They also check the poster design draw and
 * the poster price texts.
 */
#include "commands/advertising.h"

#include "core/commands/shown.h"
#include "support/fixture.h"

namespace hibari::testing {
namespace {

// Adds nothing to GameTest, whose s, g and platform the tests use directly.
class AdvertisingCommandTest : public GameTest {};

// One row per purchase; fame and popularity hold the increases expected over the starting value of
// 10, and dialog is the window whose driver performs the purchase.
struct MediumCase {
  const char* name;
  Medium medium;
  // Poster levels 1 to 5 give 500 up to 50000 posters; other media leave it 0.
  int posterLevel;  // for posters
  Window dialog;
  Money price;
  int fame, popularity;
  std::vector<Shown> expected;
};

TEST_F(AdvertisingCommandTest, EachPurchaseFromTheChoiceDialog) {
  const MediumCase cases[] = {
      {"500 posters",
       Medium::Posters,
       1,
       Window::Form12,
       100000,
       1,
       1,
       {ask("５００枚作ります。１０００００円です", ""), note("ポスターを貼りました")}},
      {"1000 posters",
       Medium::Posters,
       2,
       Window::Form12,
       200000,
       2,
       2,
       {ask("１０００枚作ります。２０００００円です", ""), note("ポスターを貼りました")}},
      {"5000 posters",
       Medium::Posters,
       3,
       Window::Form12,
       1000000,
       3,
       3,
       {ask("５０００枚作ります。１００００００円です", ""), note("ポスターを貼りました")}},
      {"10000 posters",
       Medium::Posters,
       4,
       Window::Form12,
       2000000,
       4,
       4,
       {ask("１００００枚作ります。２００００００円です", ""), note("ポスターを貼りました")}},
      {"50000 posters",
       Medium::Posters,
       5,
       Window::Form12,
       10000000,
       5,
       5,
       {ask("５００００枚作ります。１０００００００円です", ""), note("ポスターを貼りました")}},
      {"magazine", Medium::Magazine, 0, Window::Form17, 200000, 2, 1, {note("雑誌に載せました")}},
      {"newspaper", Medium::Newspaper, 0, Window::Form15, 350000, 2, 2, {note("広告に載せました")}},
      {"television",
       Medium::Television,
       0,
       Window::Form18,
       2000000,
       4,
       2,
       {note("ＣＭを作りました")}},
  };
  // Each case resets funds, month totals, fame and popularity and clears the platform record, so
  // the checks see only this purchase.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    s.funds = 5000000;
    s.monthProfit = 0;
    s.monthAdvertising = 0;
    s.fame = 10;
    s.popularity = 10;
    platform.clear();
    bool tickOffInDialog = false;
    bool choiceStillOpen = false;
    // Runs as the choice dialog; it records whether the tick was paused, picks the medium (whose
    // purchase dialog runs inside form11Decide) and checks that the choice dialog is still open
    // before closing it.
    platform.modalDrivers[Window::Form11] = [&] {
      tickOffInDialog = !g.ui.mainTickOn;
      form11Decide(g, c.medium);
      choiceStillOpen = g.ui.open(Window::Form11);
      form11Close(g);
    };
    // The purchase dialog driver: posters go through form12Decide with their level, other media
    // are bought at once, and either way the dialog must have closed itself.
    platform.modalDrivers[c.dialog] = [&] {
      if (c.medium == Medium::Posters)
        form12Decide(g, c.posterLevel);
      else
        buyAdvertisement(g, c.medium);
      EXPECT_FALSE(g.ui.open(c.dialog));
    };

    openAdvertising(g);

    EXPECT_TRUE(tickOffInDialog);
    EXPECT_TRUE(choiceStillOpen);
    EXPECT_TRUE(g.ui.mainTickOn);
    EXPECT_EQ(shown(platform), c.expected);
    EXPECT_EQ(s.funds, 5000000 - c.price);  // 50000 posters leave -5000000
    // Month profit falls by the price while month advertising rises by it, e.g. -350000 and
    // +350000 for the newspaper.
    EXPECT_EQ(s.monthProfit, -c.price);
    EXPECT_EQ(s.monthAdvertising, c.price);
    EXPECT_EQ(s.fame, 10 + c.fame);
    EXPECT_EQ(s.popularity, 10 + c.popularity);
  }
}

// The fixture's starting funds of 1000000 and fame of 0 must survive every path that buys nothing.
TEST_F(AdvertisingCommandTest, NothingBoughtWithoutSelectionOnNoOrOnCancel) {
  platform.modalDrivers[Window::Form11] = [&] {
    form11Decide(g, Medium::None);  // nothing selected: nothing opens
    for (Medium m : {Medium::Posters, Medium::Magazine, Medium::Newspaper, Medium::Television})
      form11Decide(g, m);
    form11Close(g);
  };
  // Level 0 is refused without a question; level 3 asks, is answered No, returns false and leaves
  // the dialog open for the cancel.
  platform.modalDrivers[Window::Form12] = [&] {
    EXPECT_FALSE(form12Decide(g, 0));
    platform.answers = {false};
    EXPECT_FALSE(form12Decide(g, 3));
    EXPECT_TRUE(g.ui.open(Window::Form12));
    cancelAdvertisement(g, Medium::Posters);
  };
  for (auto [w, m] : {std::pair{Window::Form15, Medium::Newspaper},
                      {Window::Form17, Medium::Magazine},
                      {Window::Form18, Medium::Television}})
    platform.modalDrivers[w] = [&, m] { cancelAdvertisement(g, m); };

  openAdvertising(g);

  // Five modals: the choice dialog plus one for each of the four media; Medium::None opened none.
  EXPECT_EQ(platform.count(HeadlessPlatform::Event::Modal), 5);
  EXPECT_EQ(shown(platform), (std::vector{ask("５０００枚作ります。１００００００円です", "")}));
  EXPECT_EQ(s.funds, 1000000);
  EXPECT_EQ(s.monthAdvertising, 0);
  EXPECT_EQ(s.fame, 0);
}

// Two newspapers and a magazine: 350000 + 350000 + 200000 = 900000, fame 2 + 2 + 2 = 6, popularity
// 2 + 2 + 1 = 5, from the fixture's 0.
TEST_F(AdvertisingCommandTest, PurchasesAddUpInTheMonth) {
  platform.modalDrivers[Window::Form11] = [&] {
    form11Decide(g, Medium::Newspaper);
    form11Decide(g, Medium::Newspaper);
    form11Decide(g, Medium::Magazine);
    form11Close(g);
  };
  platform.modalDrivers[Window::Form15] = [&] { buyAdvertisement(g, Medium::Newspaper); };
  platform.modalDrivers[Window::Form17] = [&] { buyAdvertisement(g, Medium::Magazine); };
  openAdvertising(g);
  EXPECT_EQ(s.monthAdvertising, 900000);
  EXPECT_EQ(s.fame, 6);
  EXPECT_EQ(s.popularity, 5);
}

TEST_F(AdvertisingCommandTest, PosterDialogDrawsItsDesignAndShowsPrices) {
  // Choosing posters draws the design from the scripted random value: 0.1 gives design 2, while
  // 0.25 and 0.9 give design 1.
  for (auto [r, design] : {std::pair{0.1, 2}, {0.25, 1}, {0.9, 1}}) {
    g.rng.script(r);
    form11Decide(g, Medium::Posters);
    EXPECT_EQ(g.ui.posterDesign, design) << r;
  }
  // Level 0 has no price text; levels 1 to 5 match the prices in the purchase table.
  const char* prices[] = {"", "100000", "200000", "1000000", "2000000", "10000000"};
  for (int level = 0; level <= 5; ++level) EXPECT_EQ(posterPriceText(level), prices[level]);
}

// Speed choice 5 stops the tick, and closing the advertising dialog must not start it again.
TEST_F(AdvertisingCommandTest, SpeedStopStaysStoppedAfterTheDialog) {
  chooseSpeed(g, 5);
  openAdvertising(g);
  EXPECT_FALSE(g.ui.mainTickRunning());
}

}  // namespace
}  // namespace hibari::testing

/*
 * Checks the title-screen state that startUp assigns, what newGame does with and without asking
 * first, the exit question, and the spend and earn helpers. The tests drive a Game built on a
 * HeadlessPlatform, which records each message shown and answers each question from its answers
 * list in order, so a test sets the replies before the call that asks. The widest test encodes a
 * restarted game and a freshly started one with encodeSave and compares them item by item, so any
 * field that newGame leaves stale shows up with its line and item number.
 */
#include "state/startup.h"

#include <gtest/gtest.h>

#include "core/state/save_test_support.h"
#include "platform/headless_platform.h"
#include "sim/main_tick.h"
#include "support/fixture.h"

namespace hibari {
namespace {

using testing::GameTest;

// These are the exact values a started game holds before any new game: the two floors get
// different buy factors, and tickCount and monthBookNet stay unset instead of being zeroed.
TEST(StartUp, AssignsTheTitleScreenState) {
  HeadlessPlatform p;
  Game g(p);
  startUp(g);
  EXPECT_EQ(g.s.funds, kNoGameFunds);
  EXPECT_EQ(g.s.year, 1);
  EXPECT_EQ(g.s.month, 4);
  EXPECT_EQ(g.s.week, 1);
  EXPECT_EQ(g.s.speedSetting, 3);
  EXPECT_EQ(g.s.walkStep, 4);
  EXPECT_EQ(g.s.floors[1].buyPriceFactor, 1);
  EXPECT_EQ(g.s.floors[2].buyPriceFactor, 0);
  EXPECT_EQ(g.s.bankruptBannerY, -150);
  EXPECT_FALSE(g.s.tickCount.isSet());
  EXPECT_FALSE(g.s.monthBookNet.isSet());
  EXPECT_EQ(g.s.spare8_8, 0);
  EXPECT_EQ(g.s.spare8_9, 0);
  EXPECT_TRUE(g.s.spare8_9.isSet());
  // Spare items marked as mirrors of whole-game counters start at 0, the others unset.
  EXPECT_TRUE(g.s.floors[2].spare[5].isSet());
  // Spare items that are not marked stay unset on both floors, so they save as empty items.
  EXPECT_FALSE(g.s.floors[2].spare[1].isSet());
  EXPECT_FALSE(g.s.floors[1].spare[17].isSet());
  EXPECT_TRUE(g.s.tailSpare[89][1].isSet());

  // Only the title-screen menus can be used; the game menus stay disabled until newGame enables
  // them.
  for (Menu m : {Menu::MENU, Menu::ZYOU, Menu::WINDOW, Menu::SETUP111, Menu::SAVE})
    EXPECT_FALSE(g.ui.enabled(m));
  for (Menu m : {Menu::NEW, Menu::LOAD, Menu::ENDg, Menu::HELPb}) EXPECT_TRUE(g.ui.enabled(m));
  // One item of each settings group starts checked, and a restart checks these same three again.
  for (Menu m : {Menu::ARI, Menu::NOH, Menu::midi}) EXPECT_TRUE(g.ui.checked(m));
  EXPECT_TRUE(g.ui.backgroundShown);
  EXPECT_FALSE(g.ui.mainTickRunning());
  EXPECT_FALSE(g.ui.captionTimerOn);
}

// After startUp, funds hold kNoGameFunds, which means no game is under way, so newGame starts one
// without a question.
TEST(StartUp, FirstNewGameAsksNothing) {
  HeadlessPlatform p;
  Game g(p);
  startUp(g);
  newGame(g);
  EXPECT_EQ(p.count(HeadlessPlatform::Event::Question), 0);
  EXPECT_EQ(g.s.funds, kNewGameFunds);
  EXPECT_FALSE(g.ui.backgroundShown);
  for (Window w : {Window::Form1, Window::Form2, Window::Form8}) EXPECT_TRUE(g.ui.open(w));
  for (Menu m : {Menu::MENU, Menu::ZYOU, Menu::WINDOW, Menu::SETUP111, Menu::SAVE})
    EXPECT_TRUE(g.ui.enabled(m));
  EXPECT_TRUE(g.ui.captionTimerOn);
  EXPECT_TRUE(g.ui.mainTickRunning());
  // 100 ms is the interval for the default speed setting 3, the same value the restart test
  // expects after speed goes back to 3.
  EXPECT_EQ(g.ui.mainTickIntervalMs, 100);
  // Creating the store view placed slot 1 and the banner.
  EXPECT_EQ(g.s.customers[1].x, 72);
  EXPECT_EQ(g.s.customers[1].y, -32);
  EXPECT_EQ(g.s.bankruptBannerX, 0);
}

class NewGameTest : public GameTest {};

// Funds other than the no-game value make newGame ask first; a false answer must leave the state,
// the chosen wallpaper and the chosen speed as they were.
TEST_F(NewGameTest, AnsweringNoChangesNothing) {
  s.funds = 5;
  s.fame = 40;
  chooseWallpaper(g, true);
  chooseSpeed(g, 5);
  platform.answers = {false};
  const GameState before = s;
  newGame(g);
  // Exactly one message is shown, the restart question, and it has no title and no icon.
  ASSERT_EQ(platform.texts(), std::vector<std::string>{"ゲームをはじめからしまか"});
  const auto& q = platform.events.back().message;
  EXPECT_EQ(q.title, "");
  EXPECT_EQ(q.icon, Icon::None);
  EXPECT_EQ(s.funds, before.funds);
  EXPECT_EQ(s.fame, 40);
  EXPECT_TRUE(g.ui.backgroundShown);
  // Speed 5, chosen above, is still checked after the refusal.
  EXPECT_TRUE(g.ui.checked(Menu::stopp));
}

// tickCount, featureNewShopShown and magazineFeature survive a restart, while floor, regular and
// slot fields go back to zero, and the speed, sound and wallpaper choices return to their
// defaults.
TEST_F(NewGameTest, YesRestartsWithDefaultsAndKeepsTheKeptFields) {
  s.funds = 123;
  s.tickCount = 250;
  s.featureNewShopShown = 1;
  s.magazineFeature = 5;
  s.floors[1].shelfCount = 9;
  s.floors[2].partTimer = 3;
  s.regulars[4][2].visits = 7;
  s.customers[3].regularIndex = 2;
  chooseSpeed(g, 5);
  chooseSound(g, false);
  chooseWallpaper(g, true);
  platform.answers = {true};
  newGame(g);
  EXPECT_EQ(s.funds, kNewGameFunds);
  EXPECT_EQ(s.tickCount, 250);
  EXPECT_EQ(s.featureNewShopShown, 1);
  EXPECT_EQ(s.magazineFeature, 5);
  EXPECT_EQ(s.floors[1].shelfCount, 0);
  EXPECT_EQ(s.floors[2].partTimer, 0);
  EXPECT_EQ(s.regulars[4][2].visits, 0);
  EXPECT_EQ(s.customers[3].regularIndex, 0);
  EXPECT_EQ(s.speedSetting, 3);
  EXPECT_EQ(g.ui.mainTickIntervalMs, 100);
  EXPECT_TRUE(g.ui.mainTickRunning());
  // Exactly one item of each settings group is checked.
  for (auto group :
       {std::vector<Menu>{Menu::ARI, Menu::NASI}, std::vector<Menu>{Menu::HYO, Menu::NOH},
        std::vector<Menu>{Menu::KOUSOKU, Menu::fast, Menu::midi, Menu::osoii, Menu::stopp}}) {
    int checked = 0;
    for (Menu m : group) checked += g.ui.checked(m);
    EXPECT_EQ(checked, 1);
  }
  // The defaults are the same three items startUp checks.
  EXPECT_TRUE(g.ui.checked(Menu::ARI));
  EXPECT_TRUE(g.ui.checked(Menu::NOH));
  EXPECT_TRUE(g.ui.checked(Menu::midi));
  EXPECT_FALSE(g.ui.backgroundShown);
}

// Every field of a game given a value no new game has, different for each: the
// new game must leave the record as a freshly started game has it, but for the
// fields a new game keeps and the people in the shop, which leave as eviction
// makes them (their own test above).
TEST_F(NewGameTest, EveryFieldItAssignsIsAsInAFreshGame) {
  // Values count up from 1001, one per field, so no field can match its fresh default or another
  // field by chance.
  int next = 1000;
  auto own = [&next] { return ++next; };
  s.funds = own(), s.weekProfit = own(), s.monthProfit = own(), s.yearProfit = own();
  for (int i = 1; i <= 12; ++i) s.profitHistory[i] = own();
  s.year = own(), s.month = own(), s.week = own(), s.tickCount = own();
  s.fame = own(), s.popularity = own(), s.visitorCount = own(), s.spawnRange = own();
  s.randomDraw = own(), s.walkStep = own(), s.fireInsured = own();
  s.monthBookSales = own(), s.monthBookPurchases = own(), s.monthBookNet = own();
  s.monthAdvertising = own(), s.monthOtherExpense = own(), s.monthOtherIncome = own();
  s.milestoneStage = own(), s.milestonePanelTicks = own(), s.magazineFeature = own();
  s.featureShelvesShown = own(), s.featureCleanShown = own(), s.featureVarietyShown = own();
  s.featureVisitorsShown = own(), s.featureDirtyShown = own(), s.featureNewShopShown = own();
  s.featureWindowTicks = own(), s.bankrupt = own(), s.bankruptBannerX = own();
  s.bankruptBannerY = own(), s.bankruptBannerFrame = own(), s.onTrial = own();
  s.arsonExposed = own(), s.speedSetting = own(), s.currentFloor = 2;
  s.selectedCustomer = own(), s.priceButtonHeld = own(), s.priceButtonTicks = own();
  s.offerMarketPrice = own(), s.graphScale = own(), s.sellerOfferIndex = own();
  s.offerListPrice = own(), s.offerDescription = "全集", s.shelfBought = own();
  s.spare4_3 = own(), s.spare4_4 = own(), s.spare15_4 = own(), s.spare8_8 = own();
  s.spare8_9 = own();
  for (auto& line : s.tailSpare)
    for (auto& item : line) item = own();
  for (int f = 1; f <= 2; ++f) {
    FloorState& fl = s.floors[f];
    fl.shelfCount = own(), fl.dirt = own(), fl.tooDirty = own(), fl.cleanWeeks = own();
    fl.dirtyWeeks = own(), fl.onFire = own(), fl.fireStage = own(), fl.fireTicks = own();
    fl.fireFeatureShown = own(), fl.rented = own(), fl.owned = own(), fl.rentWaived = own();
    fl.cleanLevel = own(), fl.shelfBuyThreshold = own(), fl.buyPriceFactor = own();
    fl.partTimer = own(), fl.partTimerWage = own(), fl.monthCleaning = own();
    fl.monthRent = own(), fl.monthShelves = own();
    for (auto& item : fl.spare) item = own();
  }
  for (int k = 1; k <= kSlotCount; ++k) {
    s.customers[k].scriptStep = own();
    s.customers[k].regularIndex = own();
    for (auto& person : s.regulars[k]) person.visits = own();
  }
  // The door picture and mask are set opposite to what a new game leaves, which the end of the
  // test checks.
  s.doorPicture = DoorPicture::Open;
  s.doorMaskShown = false;
  chooseSpeed(g, 5);
  chooseSound(g, false);
  chooseWallpaper(g, true);
  const GameState before = s;
  platform.answers = {true};
  newGame(g);

  // A second game runs startUp and then newGame with no question asked, since its funds are the
  // no-game value; its state is the reference.
  HeadlessPlatform p2;
  Game fresh(p2);
  startUp(fresh);
  newGame(fresh);
  GameState expected = fresh.s;
  // Kept by a new game.
  for (auto field : {&GameState::tickCount, &GameState::spawnRange, &GameState::randomDraw,
                     &GameState::magazineFeature, &GameState::bankruptBannerX,
                     &GameState::selectedCustomer, &GameState::sellerOfferIndex})
    expected.*field = before.*field;
  // Each list holds members of a single type, because auto can only deduce a braced list of member
  // pointers when they all share one type.
  for (auto field : {&GameState::monthBookNet, &GameState::offerMarketPrice, &GameState::graphScale,
                     &GameState::offerListPrice})
    expected.*field = before.*field;
  for (auto field :
       {&GameState::shelfBought, &GameState::spare4_3, &GameState::spare4_4, &GameState::spare15_4})
    expected.*field = before.*field;
  expected.featureNewShopShown = before.featureNewShopShown;
  expected.offerDescription = before.offerDescription;
  // Only these spare items keep their values across a restart; every other spare item must match
  // the fresh game.
  for (int item : {17, 18}) expected.floors[1].spare[item] = before.floors[1].spare[item];
  for (int item : {1, 2, 3, 4, 6, 12, 17, 18, 27})
    expected.floors[2].spare[item] = before.floors[2].spare[item];
  // The people leave as eviction makes them; only their step and person start anew.
  for (int k = 1; k <= kSlotCount; ++k) {
    // Starting from the restarted game's own customer keeps the position and route that eviction
    // left, and only the two fields a fresh game sets are taken from it.
    Customer c = s.customers[k];
    c.scriptStep = expected.customers[k].scriptStep;
    c.regularIndex = expected.customers[k].regularIndex;
    expected.customers[k] = c;
  }

  // Comparing through the save encoding covers every saved field and reports each mismatch by line
  // and item; each side is encoded with its own game's save flags.
  const auto got = testing::fileLines(encodeSave(s, currentSaveFlags(g)).value());
  const auto want = testing::fileLines(encodeSave(expected, currentSaveFlags(fresh)).value());
  ASSERT_EQ(got.size(), want.size());
  for (size_t n = 0; n < got.size(); ++n) {
    const auto gotItems = testing::lineItems(got[n]);
    const auto wantItems = testing::lineItems(want[n]);
    ASSERT_EQ(gotItems.size(), wantItems.size()) << "line " << n + 1;
    for (size_t i = 0; i < gotItems.size(); ++i)
      EXPECT_EQ(gotItems[i], wantItems[i]) << "line " << n + 1 << ", item " << i + 1;
  }
  // Every regular's visits are also checked on the game itself, not only through the encoding.
  for (int k = 1; k <= kSlotCount; ++k)
    for (int p = 1; p <= kRegularsPerSlot; ++p)
      EXPECT_EQ(s.regulars[k][p].visits, 0) << k << "," << p;  // slot 9's second too
  EXPECT_EQ(s.doorPicture, DoorPicture::Closed);
  EXPECT_TRUE(s.doorMaskShown);
  // The menus, the clock switch, the clock interval and the background must match the fresh game
  // as well.
  EXPECT_EQ(g.ui.menuChecked, fresh.ui.menuChecked);
  EXPECT_EQ(g.ui.menuEnabled, fresh.ui.menuEnabled);
  EXPECT_EQ(g.ui.mainTickOn, fresh.ui.mainTickOn);
  EXPECT_EQ(g.ui.mainTickIntervalMs, fresh.ui.mainTickIntervalMs);
  EXPECT_EQ(g.ui.backgroundShown, fresh.ui.backgroundShown);
}

// Nobody of the last game is left mid-visit: every slot is emptied as eviction
// empties it, so no one walks on, pays into or charges the new shop.
TEST_F(NewGameTest, EveryPersonOfTheLastGameLeaves) {
  // A stepSize of 0 leaves the slot's step size untouched; slots 7 and 8 get 1, so their reset to
  // 4 can be seen.
  struct Case {
    int slot;
    int route;
    int stepSize;  // 0: the slot has none
  };
  const Case cases[] = {{1, 5, 0}, {4, 23, 0}, {6, 21, 0}, {7, 1, 1},
                        {8, 2, 1}, {9, 14, 0}, {13, 47, 0}};
  for (const Case& c : cases) {
    Customer& p = s.customers[c.slot];
    p.active = 1;
    p.started = 1;
    p.direction = 3;
    p.walkFrame = 5;
    p.x = 200;
    p.y = 120;
    p.route = c.route;
    p.scriptStep = 90;
    p.regularIndex = 4;
    if (c.stepSize != 0) p.stepSize = c.stepSize;
  }
  s.selectedCustomer = 7;
  platform.answers = {true};
  newGame(g);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    const Customer& p = s.customers[c.slot];
    EXPECT_EQ(p.active, 0);
    EXPECT_EQ(p.started, 0);
    EXPECT_EQ(p.direction, 0);
    EXPECT_EQ(p.walkFrame, 0);
    EXPECT_EQ(p.scriptStep, 0);
    EXPECT_EQ(p.regularIndex, 0);
    // Every listed slot, whatever its route, ends at the same waiting position.
    EXPECT_EQ(p.x, 56);
    EXPECT_EQ(p.y, -32);
    // Routes of customers are kept, as eviction keeps them; cleaners stop.
    EXPECT_EQ(p.route, c.slot == 7 || c.slot == 8 ? 0 : c.route);
    // The step size of slots 7 and 8 goes back to 4 whatever it was before.
    if (c.slot == 7 || c.slot == 8) {
      EXPECT_EQ(p.stepSize, 4);
    }
  }
  // Nobody pays, charges or walks in the new game until someone comes in.
  for (int i = 0; i < 200; ++i) mainTick(g);
  // Any payment by or to a leftover person during 200 ticks would move funds away from
  // kNewGameFunds.
  EXPECT_EQ(s.funds, kNewGameFunds);
}

// A slot that never had a visit keeps its unset fields, so a new game saved
// at once still writes them as empty items.
TEST_F(NewGameTest, UnusedSlotsStayUnset) {
  platform.answers = {true};
  newGame(g);
  // Slot 1 is skipped because showing the store view places it.
  for (int k = 2; k <= kSlotCount; ++k) {
    SCOPED_TRACE(k);
    EXPECT_FALSE(s.customers[k].active.isSet());
    EXPECT_FALSE(s.customers[k].x.isSet());
  }
  EXPECT_EQ(s.customers[1].x, 72);  // placed by the store view's first showing
}

// Closing the store view and showing it again from the window menu: the clock
// keeps the checked speed and its switch, and nobody is moved.
TEST_F(NewGameTest, ReopenedStoreViewKeepsSpeedSwitchAndPeople) {
  struct Case {
    int speed;
    int intervalMs;
    bool tickOn;
  };
  // Speed 5 gives interval 0 and checks the stop item; speed 4 gives 160 ms; speed 3 with the
  // switch off tests that the switch itself survives reopening.
  for (const Case c :
       {Case{5, 0, true}, Case{1, 1, true}, Case{4, 160, true}, Case{3, 100, false}}) {
    SCOPED_TRACE(c.speed);
    chooseSpeed(g, c.speed);
    setMainTickOn(g, c.tickOn);
    s.customers[1].x = 140;
    s.customers[1].y = 60;
    closeWindow(g, Window::Form1);
    platform.clear();
    showWindow(g, Window::Form1);
    EXPECT_TRUE(g.ui.open(Window::Form1));
    EXPECT_EQ(g.ui.mainTickIntervalMs, c.intervalMs);
    EXPECT_EQ(g.ui.mainTickOn, c.tickOn);
    EXPECT_TRUE(g.ui.checked(Menu::stopp) == (c.speed == 5));
    // The clock runs only with its switch on and a speed other than 5: for Case{5, 0, true} that
    // is true and false, so it does not run.
    EXPECT_EQ(g.ui.mainTickRunning(), c.tickOn && c.speed != 5);
    EXPECT_EQ(s.customers[1].x, 140);
    EXPECT_EQ(s.customers[1].y, 60);
  }
}

// Funds equal to kNoGameFunds count as no game even when fame is set, so nothing is asked and fame
// goes back to 0.
TEST_F(NewGameTest, FundsOfExactly800000CountAsNoGame) {
  s.funds = kNoGameFunds;
  s.fame = 30;
  newGame(g);
  EXPECT_EQ(platform.count(HeadlessPlatform::Event::Question), 0);
  EXPECT_EQ(s.funds, kNewGameFunds);
  EXPECT_EQ(s.fame, 0);
}

TEST_F(NewGameTest, ExitAsksAndEndsOnlyOnYes) {
  // The first exit question is answered no, so nothing ends, and the second is answered yes.
  platform.answers = {false, true};
  requestExit(g);
  EXPECT_FALSE(platform.exited);
  const auto& q = platform.events.back().message;
  EXPECT_EQ(q.text, "ゲームを終了します");
  EXPECT_EQ(q.title, "終了");
  requestExit(g);
  EXPECT_TRUE(platform.exited);
}

// spend subtracts the amount from funds and from all three profit totals, and earn adds to them
// with fractions allowed: -150 + 0.5 = -149.5.
TEST(Money, SpendAndEarnMoveAllFourTotals) {
  GameState s;
  s.funds = 100;
  spend(s, 250);
  EXPECT_EQ(s.funds, -150);
  EXPECT_EQ(s.weekProfit, -250);
  EXPECT_EQ(s.monthProfit, -250);
  EXPECT_EQ(s.yearProfit, -250);
  earn(s, 0.5);
  EXPECT_EQ(s.funds, -149.5);
  EXPECT_EQ(s.yearProfit, -249.5);
}

}  // namespace
}  // namespace hibari

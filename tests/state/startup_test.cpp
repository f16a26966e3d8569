#include "state/startup.h"

#include <gtest/gtest.h>

#include "platform/headless_platform.h"
#include "sim/main_tick.h"
#include "support/fixture.h"

namespace hibari {
namespace {

using testing::GameTest;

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
  EXPECT_FALSE(g.s.floors[2].spare[1].isSet());
  EXPECT_FALSE(g.s.floors[1].spare[17].isSet());
  EXPECT_TRUE(g.s.tailSpare[89][1].isSet());

  for (Menu m : {Menu::MENU, Menu::ZYOU, Menu::WINDOW, Menu::SETUP111, Menu::SAVE})
    EXPECT_FALSE(g.ui.enabled(m));
  for (Menu m : {Menu::NEW, Menu::LOAD, Menu::ENDg, Menu::HELPb}) EXPECT_TRUE(g.ui.enabled(m));
  for (Menu m : {Menu::ARI, Menu::NOH, Menu::midi}) EXPECT_TRUE(g.ui.checked(m));
  EXPECT_TRUE(g.ui.backgroundShown);
  EXPECT_FALSE(g.ui.mainTickRunning());
  EXPECT_FALSE(g.ui.captionTimerOn);
}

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
  EXPECT_EQ(g.ui.mainTickIntervalMs, 100);
  // Creating the store view placed slot 1 and the banner.
  EXPECT_EQ(g.s.customers[1].x, 72);
  EXPECT_EQ(g.s.customers[1].y, -32);
  EXPECT_EQ(g.s.bankruptBannerX, 0);
}

class NewGameTest : public GameTest {};

TEST_F(NewGameTest, AnsweringNoChangesNothing) {
  s.funds = 5;
  s.fame = 40;
  chooseWallpaper(g, true);
  chooseSpeed(g, 5);
  platform.answers = {false};
  const GameState before = s;
  newGame(g);
  ASSERT_EQ(platform.texts(), std::vector<std::string>{"ゲームをはじめからしまか"});
  const auto& q = platform.events.back().message;
  EXPECT_EQ(q.title, "");
  EXPECT_EQ(q.icon, Icon::None);
  EXPECT_EQ(s.funds, before.funds);
  EXPECT_EQ(s.fame, 40);
  EXPECT_TRUE(g.ui.backgroundShown);
  EXPECT_TRUE(g.ui.checked(Menu::stopp));
}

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
  EXPECT_TRUE(g.ui.checked(Menu::ARI));
  EXPECT_TRUE(g.ui.checked(Menu::NOH));
  EXPECT_TRUE(g.ui.checked(Menu::midi));
  EXPECT_FALSE(g.ui.backgroundShown);
}

// Nobody of the last game is left mid-visit: every slot is emptied as eviction
// empties it, so no one walks on, pays into or charges the new shop.
TEST_F(NewGameTest, EveryPersonOfTheLastGameLeaves) {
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
    EXPECT_EQ(p.x, 56);
    EXPECT_EQ(p.y, -32);
    // Routes of customers are kept, as eviction keeps them; cleaners stop.
    EXPECT_EQ(p.route, c.slot == 7 || c.slot == 8 ? 0 : c.route);
    if (c.slot == 7 || c.slot == 8) {
      EXPECT_EQ(p.stepSize, 4);
    }
  }
  // Nobody pays, charges or walks in the new game until someone comes in.
  for (int i = 0; i < 200; ++i) mainTick(g);
  EXPECT_EQ(s.funds, kNewGameFunds);
}

// A slot that never had a visit keeps its unset fields, so a new game saved
// at once still writes them as empty items.
TEST_F(NewGameTest, UnusedSlotsStayUnset) {
  platform.answers = {true};
  newGame(g);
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
    EXPECT_EQ(g.ui.mainTickRunning(), c.tickOn && c.speed != 5);
    EXPECT_EQ(s.customers[1].x, 140);
    EXPECT_EQ(s.customers[1].y, 60);
  }
}

TEST_F(NewGameTest, FundsOfExactly800000CountAsNoGame) {
  s.funds = kNoGameFunds;
  s.fame = 30;
  newGame(g);
  EXPECT_EQ(platform.count(HeadlessPlatform::Event::Question), 0);
  EXPECT_EQ(s.funds, kNewGameFunds);
  EXPECT_EQ(s.fame, 0);
}

TEST_F(NewGameTest, ExitAsksAndEndsOnlyOnYes) {
  platform.answers = {false, true};
  requestExit(g);
  EXPECT_FALSE(platform.exited);
  const auto& q = platform.events.back().message;
  EXPECT_EQ(q.text, "ゲームを終了します");
  EXPECT_EQ(q.title, "終了");
  requestExit(g);
  EXPECT_TRUE(platform.exited);
}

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

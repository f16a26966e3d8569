#include "view/frame_routine.h"

#include "commands/shelves.h"
#include "customers/purchase.h"
#include "reports/magazine.h"
#include "support/fixture.h"
#include "view/milestone.h"

namespace hibari::testing {
namespace {

class FrameRoutineRulesTest : public GameTest {
 protected:
  FrameRoutineRulesTest() { s.featureNewShopShown = 1; }
  int closes(Window w) const {
    int n = 0;
    for (const auto& e : platform.events)
      if (e.kind == HeadlessPlatform::Event::Close && e.value == static_cast<int>(w)) ++n;
    return n;
  }
};

TEST_F(FrameRoutineRulesTest, NothingWhileFundsArePositive) {
  s.funds = 1;
  frameRoutine(g);
  EXPECT_EQ(s.bankrupt, 0);
  EXPECT_TRUE(platform.events.empty());
}

TEST_F(FrameRoutineRulesTest, BankruptcyBannerDropsBouncesAndRests) {
  s.funds = 0;
  std::vector<int> ys;
  for (int frame = 1; frame <= 40; ++frame) {
    frameRoutine(g);
    ys.push_back(s.bankruptBannerY);
  }
  EXPECT_EQ(s.bankrupt, 1);
  EXPECT_EQ(s.bankruptBannerFrame, 40);
  EXPECT_EQ(ys[0], -138);
  EXPECT_EQ(ys[14], 30);   // frame 15
  EXPECT_EQ(ys[15], 30);   // frame 16: no move
  EXPECT_EQ(ys[22], -54);  // frame 23
  EXPECT_EQ(ys[23], -54);  // frame 24: no move
  EXPECT_EQ(ys[30], 30);   // frame 31
  EXPECT_EQ(ys[39], 30);
}

TEST_F(FrameRoutineRulesTest, BankruptcyEndsTheGame) {
  addShelf(g);  // a shelf bought with too little money
  s.funds = -1;
  for (Window w : {Window::Form7, Window::Form14, Window::Form17}) showWindow(g, w);
  platform.clear();

  frameRoutine(g);

  EXPECT_TRUE(g.ui.gameOver);
  EXPECT_FALSE(g.ui.mainTickOn);
  for (Menu m :
       {Menu::MENU, Menu::ZYOU, Menu::WINDOW, Menu::SETUP111, Menu::SAVE, Menu::NEW, Menu::LOAD})
    EXPECT_FALSE(g.ui.enabled(m));
  EXPECT_TRUE(g.ui.enabled(Menu::ENDg));
  EXPECT_TRUE(g.ui.enabled(Menu::HELPb));
  for (Window w : {Window::Form2, Window::Form7, Window::Form8, Window::Form14, Window::Form17})
    EXPECT_FALSE(g.ui.open(w));
  EXPECT_TRUE(g.ui.open(Window::Form1));
  EXPECT_EQ(closes(Window::Form8), 1);

  // Later frames close only the second group, should one be open again.
  showWindow(g, Window::Form14);
  showWindow(g, Window::Form8);
  frameRoutine(g);
  EXPECT_FALSE(g.ui.open(Window::Form14));
  EXPECT_TRUE(g.ui.open(Window::Form8));
  EXPECT_EQ(closes(Window::Form8), 1);
}

TEST_F(FrameRoutineRulesTest, AWindowClosedByBankruptcyCannotRestartTheTick) {
  // A feature window is on screen when funds run out: the frame routine keeps
  // running behind it and closes it, and its closing must not revive the tick.
  platform.modalDrivers[Window::Form9] = [&] {
    s.funds = 0;
    frameRoutine(g);
    EXPECT_FALSE(g.ui.open(Window::Form9));
  };
  showMagazineFeature(g, 1);
  EXPECT_TRUE(g.ui.gameOver);
  EXPECT_FALSE(g.ui.mainTickOn);
  EXPECT_FALSE(form9TimerOn(g));
}

TEST_F(FrameRoutineRulesTest, NewShopFeatureOnTheFirstFrameOnly) {
  s.featureNewShopShown = 0;
  std::vector<int> features;
  platform.modalDrivers[Window::Form9] = [&] {
    features.push_back(s.magazineFeature);
    form9CloseButton(g);
  };
  frameRoutine(g);
  frameRoutine(g);
  EXPECT_EQ(features, std::vector{10});
  EXPECT_EQ(s.featureNewShopShown, 1);
  EXPECT_EQ(s.fame, 5);
  EXPECT_EQ(s.popularity, 2);
}

// The new shop's feature never opens over a window or a panel that holds the
// tick: it waits, its flag still 0, for the first frame after.
TEST_F(FrameRoutineRulesTest, TheNewShopsFeatureWaitsForWhatHoldsTheTick) {
  s.featureNewShopShown = 0;
  std::vector<int> features;
  platform.modalDrivers[Window::Form9] = [&] {
    features.push_back(s.magazineFeature);
    form9CloseButton(g);
  };
  platform.modalDrivers[Window::Form4] = [&] { frameRoutine(g); };
  openPurchaseDialog(g);
  EXPECT_EQ(features, std::vector<int>{});
  EXPECT_EQ(s.featureNewShopShown, 0);

  showMilestonePanel(g, 1);
  frameRoutine(g);
  EXPECT_EQ(features, std::vector<int>{});
  while (milestoneTimerOn(g)) milestoneTimer(g);
  frameRoutine(g);
  EXPECT_EQ(features, std::vector{kNewShopFeature});
  EXPECT_TRUE(g.ui.mainTickOn);
}

TEST_F(FrameRoutineRulesTest, StoppedFrameTimerOrClosedViewDoesNothing) {
  s.funds = -5;
  g.ui.frameTimerOn = false;
  frameRoutine(g);
  EXPECT_EQ(s.bankrupt, 0);
  g.ui.frameTimerOn = true;
  closeWindow(g, Window::Form1);
  frameRoutine(g);
  EXPECT_EQ(s.bankrupt, 0);
}

}  // namespace
}  // namespace hibari::testing

// The modal windows on Qt: what they show and what their buttons do, played
// through the same runModal the rules call.

#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include "commands/commands.h"
#include "customers/customer_info.h"
#include "customers/purchase.h"
#include "gui/window_support.h"
#include "reports/magazine.h"

namespace hibari::testing {
namespace {

using DialogTest = WindowTest;

// Returns false rather than failing when no radio button of that name exists, because the null
// result of child is checked first.
bool checked(QWidget* w, const char* name) {
  auto* o = child<QRadioButton>(w, name);
  return o && o->isChecked();
}

// MINE starts at the market price (1200 here), and the main tick is off only while the dialog is
// up. Holding Command5 sets priceButtonHeld and counts priceButtonTicks. Releasing clears both,
// which leaves a multiple of ten above 1200, and the 10 ms wait shows it no longer climbs. Buying
// with Command1 takes exactly that amount from funds and adds it to monthBookPurchases.
TEST_F(DialogTest, PurchaseDialogShowsTheOfferAndBuysAtThePriceTheButtonsReached) {
  s.offerListPrice = 3000;
  s.offerMarketPrice = 1200;
  s.offerDescription = "少年漫画の単行本が５冊";
  const Money funds = s.funds;
  std::string mine;
  ModalScript script;
  script.onDialog("Form4", [&](QWidget* d) {
    EXPECT_EQ(d->windowTitle().toStdString(), "買い取る値段");
    EXPECT_FALSE(d->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(textOf(d, "TEIKA"), "3000");
    EXPECT_EQ(textOf(d, "OTHER"), "1200");
    EXPECT_EQ(textOf(d, "MINE"), "1200");
    EXPECT_EQ(textOf(d, "BUN"), "少年漫画の単行本が５冊");
    EXPECT_FALSE(g.ui.mainTickOn);
    // Escape does not close it; only its two buttons do.
    QTest::keyClick(d, Qt::Key_Escape);
    EXPECT_TRUE(d->isVisible());
    // Hold △ for a while: the offer climbs in tens and stops when released.
    auto* raise = child<QWidget>(d, "Command5");
    QTest::mousePress(raise, Qt::LeftButton);
    EXPECT_EQ(s.priceButtonHeld, 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return s.priceButtonTicks >= 3; }));
    QTest::mouseRelease(raise, Qt::LeftButton);
    EXPECT_EQ(s.priceButtonHeld, 0);
    EXPECT_EQ(s.priceButtonTicks, 0);
    mine = textOf(d, "MINE");
    EXPECT_GT(std::stoi(mine), 1200);
    EXPECT_EQ(std::stoi(mine) % 10, 0);
    QTest::qWait(10);
    EXPECT_EQ(textOf(d, "MINE"), mine);
    click(d, "Command1");
  });
  openPurchaseDialog(g);
  EXPECT_EQ(s.funds, funds - std::stoi(mine));
  EXPECT_EQ(s.monthBookPurchases, std::stoi(mine));
  EXPECT_TRUE(g.ui.mainTickOn);
}

TEST_F(DialogTest, PurchaseDialogLowerButtonStopsAtZeroAndDeclineCostsPopularity) {
  s.offerMarketPrice = 30;
  s.popularity = 10;
  const Money funds = s.funds;
  ModalScript script;
  script.onDialog("Form4", [&](QWidget* d) {
    auto* lower = child<QWidget>(d, "Command4");
    // With a market price of 30, five ticks of lowering are more than the three steps of ten to 0,
    // so this also shows the price stops at 0 instead of going negative.
    QTest::mousePress(lower, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return s.priceButtonTicks >= 5; }));
    QTest::mouseRelease(lower, Qt::LeftButton);
    EXPECT_EQ(textOf(d, "MINE"), "0");
    QTest::mousePress(lower, Qt::LeftButton);  // at 0 the press is ignored
    EXPECT_EQ(s.priceButtonHeld, 0);
    QTest::mouseRelease(lower, Qt::LeftButton);
    click(d, "Command2");
  });
  openPurchaseDialog(g);
  // Declining with Command2 costs popularity 10 → 8 and leaves funds unchanged.
  EXPECT_EQ(s.popularity, 8);
  EXPECT_EQ(s.funds, funds);
}

// A key held on the focused raise button counts as holding it. The release is only counted once no
// auto-repeat press follows, hence the wait of up to 1000 ms.
TEST_F(DialogTest, PurchaseRaiseButtonHoldsWhileAKeyIsDownAndLetsGoWithTheFocus) {
  s.offerMarketPrice = 500;
  ModalScript script;
  script.onDialog("Form4", [&](QWidget* d) {
    auto* raise = child<QWidget>(d, "Command5");
    raise->setFocus();
    QTest::keyPress(raise, Qt::Key_A);
    EXPECT_EQ(s.priceButtonHeld, 1);
    QTest::keyRelease(raise, Qt::Key_A);
    // The release counts once no repeat's press follows it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return s.priceButtonHeld == 0; }, 1000));
    // Tab only moves the focus; a key held as the focus leaves cannot stay held.
    QTest::keyPress(raise, Qt::Key_Tab);
    EXPECT_EQ(s.priceButtonHeld, 0);
    raise->setFocus();
    // A key pressed and then left behind by a focus change must not leave the price climbing, so
    // both the held flag and the tick count are back to 0.
    QTest::keyPress(raise, Qt::Key_B);
    child<QWidget>(d, "Command1")->setFocus();
    EXPECT_EQ(s.priceButtonHeld, 0);
    EXPECT_EQ(s.priceButtonTicks, 0);
    click(d, "Command2");
  });
  openPurchaseDialog(g);
}

// Customer 3 is active and selected, so it is the one the dialog shows. Its regularIndex 2 points
// at regulars[3][2], whose 7 visits appear as KAISUU.
class CustomerDialogTest : public WindowTest {
 protected:
  CustomerDialogTest() {
    Customer& c = s.customers[3];
    c.active = 1;
    c.x = 100;
    c.y = 80;
    c.name = "山田";
    c.age = 34;
    c.wantedGenre = "推理小説";
    c.regularIndex = 2;
    s.regulars[3][2].visits = 7;
    s.floors[1].shelfCount = 11;
    s.selectedCustomer = 3;
    s.fame = 20;
    s.popularity = 20;
  }
};

// Command2 evicts: the customer goes inactive with y set to -32, fame drops 20 → 19 and popularity
// 20 → 17. The main tick is off while the dialog is open and back on afterwards.
TEST_F(CustomerDialogTest, ShowsThePersonAndEvictsOnTheButton) {
  ModalScript script;
  script.onDialog("Form16", [&](QWidget* d) {
    EXPECT_EQ(d->windowTitle().toStdString(), "人");
    EXPECT_EQ(textOf(d, "NAMEh"), "山田");
    EXPECT_EQ(textOf(d, "TOSHI"), "34");
    EXPECT_EQ(textOf(d, "HON"), "推理小説");
    EXPECT_EQ(textOf(d, "KAISUU"), "7");
    EXPECT_EQ(textOf(d, "MANZOKU"), "している");
    EXPECT_FALSE(g.ui.mainTickOn);
    click(d, "Command2");
  });
  openCustomerWindow(g);
  EXPECT_EQ(s.customers[3].active, 0);
  EXPECT_EQ(s.customers[3].y, -32);
  EXPECT_EQ(s.fame, 19);
  EXPECT_EQ(s.popularity, 17);
  EXPECT_TRUE(g.ui.mainTickOn);
}

// Closing through the window's close box leaves the customer active and fame unchanged, but it
// still turns the main tick back on.
TEST_F(CustomerDialogTest, TheCloseBoxRunsTheTickAgainAndChangesNothing) {
  ModalScript script;
  script.onDialog("Form16", [](QWidget* d) { d->close(); });
  openCustomerWindow(g);
  EXPECT_EQ(s.customers[3].active, 1);
  EXPECT_EQ(s.fame, 20);
  EXPECT_TRUE(g.ui.mainTickOn);
}

// Command1 with no applicant chosen leaves Form5 open. The third message (index 2) must be the
// chosen offer's confirmation text. The offer's wage is charged and its popularity bonus added.
TEST_F(DialogTest, HiringChoosesAnApplicantThenTheSettingsOfTheFloor) {
  const Money funds = s.funds;
  s.popularity = 10;
  ModalScript script;
  script
      .onMessage(true)  // アルバイトを募集します。
      .onMessage()      // ３人来ました。
      .onDialog("Form5",
                [&](QWidget* d) {
                  const HireOffer& second = hireOffer(g.ui.hireOfferSet, 2);
                  EXPECT_EQ(child<QRadioButton>(d, "Option2")->text().toStdString(), second.text);
                  click(d, "Command1");  // nothing chosen: nothing happens
                  EXPECT_TRUE(d->isVisible());
                  click(d, "Option2");
                  click(d, "Command1");
                })
      .onMessage(true)  // the confirmation
      .onDialog("Form6", [&](QWidget* d) {
        // Form6 opens with Option1, Option11 and Option16 checked. Choosing Option3 and Option7
        // gives floor 1 a buyPriceFactor of 1.3, a cleanLevel of 2 and a shelfBuyThreshold of 0.
        EXPECT_EQ(textOf(d, "KAISUU"), "1");
        EXPECT_TRUE(checked(d, "Option1"));
        EXPECT_TRUE(checked(d, "Option11"));
        EXPECT_TRUE(checked(d, "Option16"));
        click(d, "Option3");
        click(d, "Option7");
        click(d, "Command1");
      });
  hirePartTimer(g);
  const HireOffer& hired = hireOffer(g.ui.hireOfferSet, 2);
  EXPECT_EQ(script.messages.at(2), hired.confirmation);
  EXPECT_EQ(s.floors[1].partTimer, hired.kind);
  EXPECT_EQ(s.funds, funds - hired.wage);
  EXPECT_EQ(s.popularity, 10 + hired.popularityBonus);
  EXPECT_EQ(s.floors[1].buyPriceFactor, 1.3);
  EXPECT_EQ(s.floors[1].cleanLevel, 2);
  EXPECT_EQ(s.floors[1].shelfBuyThreshold, 0);
  EXPECT_FALSE(g.ui.open(Window::Form5));
  EXPECT_TRUE(g.ui.mainTickOn);
}

// Form11 comes back after each purchase until Command1 closes it. Form15 charges a fixed 350000,
// while Form12 shows no amount until Option3 sets 200000 and its question is answered yes. Funds
// end at 5000000 − 550000 = 4450000, monthAdvertising holds the same 550000, and fame and
// popularity each rise 0 → 4.
TEST_F(DialogTest, AdvertisingBuysOneMediumAfterAnotherUntilClosed) {
  s.funds = 5000000;
  s.fame = 0;
  s.popularity = 0;
  ModalScript script;
  script
      .onDialog("Form11",
                [&](QWidget* d) {
                  EXPECT_EQ(d->windowTitle().toStdString(), "宣伝");
                  click(d, "Option2");
                  click(d, "Command2");
                })
      .onDialog("Form15",
                [&](QWidget* d) {
                  EXPECT_EQ(textOf(d, "Label1"), "金額              ３５００００円");
                  click(d, "Command2");
                })
      .onMessage()  // 広告に載せました
      .onDialog("Form11",
                [&](QWidget* d) {
                  click(d, "Option4");
                  click(d, "Command2");
                })
      .onDialog("Form12",
                [&](QWidget* d) {
                  EXPECT_EQ(textOf(d, "KINGAKU"), "");
                  click(d, "Option3");
                  EXPECT_EQ(textOf(d, "KINGAKU"), "200000");
                  click(d, "Command1");
                })
      .onMessage(true)  // the number of sheets and the price
      .onMessage()      // ポスターを貼りました
      .onDialog("Form11", [&](QWidget* d) {
        EXPECT_FALSE(g.ui.mainTickOn);
        click(d, "Command1");
      });
  openAdvertising(g);
  EXPECT_EQ(script.messages,
            (std::vector<std::string>{"広告に載せました", "１０００枚作ります。２０００００円です",
                                      "ポスターを貼りました"}));
  EXPECT_EQ(s.funds, 5000000 - 350000 - 200000);
  EXPECT_EQ(s.monthAdvertising, 550000);
  EXPECT_EQ(s.fame, 4);
  EXPECT_EQ(s.popularity, 4);
  EXPECT_TRUE(g.ui.mainTickOn);
}

// The button that declines is Command2 in Form17 and Form12 but Command1 in Form18, so each tuple
// names its own.
TEST_F(DialogTest, MediaDialogsCloseWithoutBuyingOnTheirOtherButton) {
  const Money funds = s.funds;
  for (auto [option, dialog, no] :
       {std::tuple{"Option1", "Form17", "Command2"}, std::tuple{"Option3", "Form18", "Command1"},
        std::tuple{"Option4", "Form12", "Command2"}}) {
    SCOPED_TRACE(dialog);
    ModalScript script;
    script
        .onDialog("Form11",
                  [&, option = option](QWidget* d) {
                    click(d, option);
                    click(d, "Command2");
                  })
        .onDialog(dialog, [no = no](QWidget* d) { click(d, no); })
        .onDialog("Form11", [](QWidget* d) { click(d, "Command1"); });
    openAdvertising(g);
  }
  // None of the three media charged anything, across all three rounds.
  EXPECT_EQ(s.funds, funds);
  EXPECT_EQ(s.monthAdvertising, 0);
}

// Command2 on Form9 opens the reader Form10, which has no close box and closes on any key. Closing
// Form9 with Command1 then sets featureShelvesShown and pays fame 10 → 15 and popularity 10 → 12.
TEST_F(DialogTest, MagazineFeatureShowsItsPageAndArticleAndPaysOnClosing) {
  s.fame = 10;
  s.popularity = 10;
  ModalScript script;
  script
      .onDialog("Form9",
                [&](QWidget* d) {
                  EXPECT_EQ(textOf(d, "BUN"), featureHeadline(1));
                  click(d, "Command2");
                })
      .onDialog("Form10",
                [&](QWidget* d) {
                  EXPECT_EQ(textOf(d, "Label1"), featureArticle(1));
                  EXPECT_FALSE(d->windowFlags() & Qt::WindowCloseButtonHint);
                  QTest::keyClick(d, Qt::Key_A);  // any key closes the reader
                })
      .onDialog("Form9", [&](QWidget* d) { click(d, "Command1"); });
  showMagazineFeature(g, 1);
  EXPECT_EQ(s.featureShelvesShown, 1);
  EXPECT_EQ(s.fame, 15);
  EXPECT_EQ(s.popularity, 12);
  EXPECT_TRUE(g.ui.mainTickOn);
}

// The handler does nothing, so the dialog closes only because featureWindowTicks, started two
// short of kFeatureWindowCloseTicks, runs out. That resets the counter to 0 and still pays fame 10
// → 13 for feature 2.
TEST_F(DialogTest, MagazineFeatureClosesByItselfWhenItsCountRunsOut) {
  s.fame = 10;
  s.featureWindowTicks = kFeatureWindowCloseTicks - 2;
  ModalScript script;
  script.onDialog("Form9", [](QWidget*) {});
  showMagazineFeature(g, 2);
  EXPECT_EQ(s.featureWindowTicks, 0);
  EXPECT_EQ(s.fame, 13);
}

TEST_F(DialogTest, OpinionsShowTheSentenceAndCloseWhenTheGameClosesThem) {
  // Nine shelves on floor 1 and one on floor 2 are the counts that produce the expected sentence.
  s.floors[1].shelfCount = 9;
  s.floors[2].shelfCount = 1;
  ModalScript script;
  script.onDialog("Form3", [&](QWidget* d) {
    EXPECT_EQ(textOf(d, "IKEN"), "けっこう本棚があっていい。");
    // The game-over sequence closes open windows from the store view's timer.
    closeWindow(g, Window::Form3);
  });
  // askOpinions returns once closeWindow has closed the modal from inside its handler, leaving
  // Form3 closed and the tick running.
  askOpinions(g);
  EXPECT_FALSE(g.ui.open(Window::Form3));
  EXPECT_TRUE(g.ui.mainTickOn);
}

}  // namespace
}  // namespace hibari::testing

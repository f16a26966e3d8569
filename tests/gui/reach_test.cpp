// What a player reaches for without reading any help: the wheel and the page
// keys in the how-to-play window, Return for a dialog's default button, and a
// close box a window manager draws on a window that asked for none.

#include <QKeyEvent>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include "base/language.h"
#include "customers/purchase.h"
#include "dialogs/wrapped_label.h"
#include "door/input.h"
#include "gui/window_support.h"
#include "reports/magazine.h"
#include "windows/menu_commands.h"

namespace hibari::testing {
namespace {

using ReachTest = WindowTest;

QWidget* openHowToPlay(Game& g) {
  runMenuCommand(g, "ASOBU");
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "Form19" && w->isVisible()) return w;
  return nullptr;
}

void turnWheel(QWidget* over, int notches) {
  const QPointF at(over->width() / 2.0, over->height() / 2.0);
  QWheelEvent e(at, over->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(over, &e);
}

// The wheel over the text scrolls it, as do the page keys, the arrows, Home
// and End, in either language.
TEST_F(ReachTest, HowToPlayScrollsWithTheWheelOverItsTextAndWithTheKeys) {
  for (Language language : {Language::Japanese, Language::English}) {
    setLanguage(language);
    QWidget* help = openHowToPlay(g);
    ASSERT_NE(help, nullptr);
    auto* bar = help->findChild<QScrollBar*>("VScroll1");
    ASSERT_NE(bar, nullptr);
    const auto texts = help->findChildren<WrappedLabel*>();
    ASSERT_FALSE(texts.empty());
    WrappedLabel* text = texts.front();

    turnWheel(text, 1);
    EXPECT_GT(bar->value(), 0) << "wheel down over the text";
    const int down = bar->value();
    turnWheel(help, 1);
    EXPECT_GT(bar->value(), down) << "wheel down over the window";
    turnWheel(text, -1);
    turnWheel(text, -1);
    EXPECT_EQ(bar->value(), 0) << "wheel up";

    const struct {
      Qt::Key key;
      int value;
    } keys[] = {
        {Qt::Key_PageDown, 50}, {Qt::Key_Down, 75}, {Qt::Key_Up, 50},
        {Qt::Key_PageUp, 0},    {Qt::Key_End, 800}, {Qt::Key_Home, 0},
    };
    for (const auto& k : keys) {
      QTest::keyClick(help, k.key);
      EXPECT_EQ(bar->value(), k.value) << QKeySequence(k.key).toString().toStdString();
    }
    help->close();
  }
  setLanguage(Language::Japanese);
}

// The article reader asks for no close box; where a window manager draws one
// anyway, it closes the reader as a click on the text does.
TEST_F(ReachTest, TheArticleReadersCloseBoxClosesItAsAClickDoes) {
  s.magazineFeature = 2;
  ControlCounter counter(g, Window::Form10, "Label1");
  ModalScript script;
  script.onDialog("Form10", [&](QWidget* d) {
    EXPECT_FALSE(d->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(d->windowFlags() & Qt::WindowSystemMenuHint);
    d->close();  // what the window manager's close box asks for
  });
  runModal(g, Window::Form10);
  EXPECT_TRUE(script.finished());
  EXPECT_FALSE(g.ui.open(Window::Form10));
  EXPECT_EQ(counter.clicks, 1);
}

// Return presses 決定 wherever the focus is, but on a button that takes Return
// itself: 買い取らない presses itself, and △ holds (any key does).
TEST_F(ReachTest, ReturnInThePurchaseDialogPressesBuyWhereverTheFocusIs) {
  enum class Outcome { Bought, Declined, Held };
  const struct {
    const char* focus;  // nullptr: the dialog itself
    Outcome outcome;
  } cases[] = {
      {"Command1", Outcome::Bought}, {"Command4", Outcome::Bought},   {nullptr, Outcome::Bought},
      {"BUN", Outcome::Bought},      {"Command2", Outcome::Declined}, {"Command5", Outcome::Held},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.focus ? c.focus : "the dialog");
    s.offerListPrice = 3000;
    s.offerMarketPrice = 500;
    s.offerDescription = "文庫本が３冊";
    s.popularity = 50;
    const Money funds = s.funds;
    const int popularity = s.popularity;
    ModalScript script;
    script.onDialog("Form4", [&](QWidget* d) {
      QWidget* target = c.focus ? child<QWidget>(d, c.focus) : d;
      target->setFocus();
      QTest::keyPress(target, Qt::Key_Return);
      if (c.outcome != Outcome::Held) return;
      EXPECT_EQ(s.priceButtonHeld, 1);
      EXPECT_TRUE(d->isVisible());
      QTest::keyRelease(target, Qt::Key_Return);
      click(d, "Command2");
    });
    openPurchaseDialog(g);
    EXPECT_TRUE(script.finished());
    switch (c.outcome) {
      case Outcome::Bought:
        EXPECT_EQ(s.funds, funds - 500);
        EXPECT_EQ(s.popularity, popularity);
        break;
      case Outcome::Declined:
      case Outcome::Held:
        EXPECT_EQ(s.funds, funds);
        EXPECT_EQ(s.popularity, popularity - 2);
        break;
    }
  }
}

// The other dialogs with a 決定 take Return the same way: from a chosen option
// it presses 決定; on the other button, that button.
TEST_F(ReachTest, ReturnPressesDecideInEveryDialogThatHasOne) {
  s.floors[1].partTimer = 1;  // the settings are for a part-timer there is
  const struct {
    Window window;
    const char* name;
    const char* option;
    const char* decide;
    const char* other;  // nullptr: none that reaches the rules (やめる only closes)
  } dialogs[] = {
      {Window::Form5, "Form5", "Option1", "Command1", nullptr},
      {Window::Form6, "Form6", "Option1", "Command1", nullptr},
      {Window::Form11, "Form11", "Option1", "Command2", "Command1"},
      {Window::Form12, "Form12", "Option2", "Command1", "Command2"},
  };
  for (const auto& d : dialogs) {
    for (bool onOther : {false, true}) {
      if (onOther && !d.other) continue;
      SCOPED_TRACE(std::string(d.name) + (onOther ? ", focus on the other button" : ""));
      ControlCounter pressed(g, d.window, onOther ? d.other : d.decide);
      ModalScript script;
      script.onDialog(d.name, [&](QWidget* w) {
        QWidget* target = child<QWidget>(w, onOther ? d.other : d.option);
        if (!target) return;
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Return);
        // A dialog still open is closed.
        QTimer::singleShot(0, w, [w] { w->close(); });
      });
      // Whatever it asks is declined.
      script.always("", [](QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w))
          box->button(QMessageBox::No) ? box->button(QMessageBox::No)->click()
                                       : box->button(QMessageBox::Ok)->click();
      });
      runModal(g, d.window);
      EXPECT_TRUE(script.finished());
      EXPECT_EQ(pressed.clicks, 1);
    }
  }
}

}  // namespace
}  // namespace hibari::testing

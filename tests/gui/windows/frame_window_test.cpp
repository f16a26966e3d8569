/*
 * Checks the frame window's menus against the game. A fresh GameApp after startUp shows a fixed
 * table of captions and enabled states. With the WindowTest fixture's frame, clock and game, the
 * speed items set the main tick's interval, stop keeps the tick off, a message box holds the clock
 * while it waits, and menu items change the game state.
 */
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include "gui/window_support.h"
#include "sim/main_tick.h"
#include "state/startup.h"
#include "windows/menu_commands.h"

namespace hibari {
namespace {

using testing::WindowTest;

// Returns null when no action has that object name.
QAction* item(FrameWindow& frame, const char* name) {
  return frame.findChild<QAction*>(QString::fromUtf8(name));
}

TEST(FrameWindowStart, TitleScreenOffersOnlyStartLoadExitAndHelp) {
  testing::application();
  GameApp app;
  FrameWindow& frame = app.frame;
  startUp(app.game);
  EXPECT_EQ(frame.objectName(), "MDIForm1");
  EXPECT_EQ(frame.windowTitle().toStdString(), "The ヒバリ堂 弐");
  const struct {
    const char* name;
    const char* caption;
    bool enabled;
  } items[] = {
      {"NEW", "はじめから(&N)", true},     {"SAVE", "記録(&S)", false},
      {"LOAD", "読み込み(&L)", true},      {"ENDg", "終了(&E)", true},
      {"MENU", "行動(&K)", false},         {"ZYOU", "情報(&Z)", false},
      {"WINDOW", "ウインドウ(&W)", false}, {"SETUP111", "設定(&S)", false},
      {"HELPb", "ヘルプ(&H)", true},       {"TUIKA", "本棚の追加(&H)", true},
      {"stopp", "停止(&S)", true},         {"version", "バージョン(&V)", true},
  };
  // ASSERT ends the test at the first missing action, so the two checks after it never read
  // through a null pointer.
  for (const auto& i : items) {
    QAction* a = item(frame, i.name);
    ASSERT_NE(a, nullptr) << i.name;
    EXPECT_EQ(a->text().toStdString(), i.caption);
    EXPECT_EQ(a->isEnabled(), i.enabled) << i.name;
  }
  // Of these option items, ARI, NOH and midi start checked and NASI does not.
  EXPECT_TRUE(item(frame, "ARI")->isChecked());
  EXPECT_TRUE(item(frame, "NOH")->isChecked());
  EXPECT_TRUE(item(frame, "midi")->isChecked());
  EXPECT_FALSE(item(frame, "NASI")->isChecked());
}

class FrameWindowTest : public WindowTest {};

TEST_F(FrameWindowTest, NewGameEnablesTheGameMenusAndTheCaptionFollowsTheGame) {
  for (const char* name : {"MENU", "ZYOU", "WINDOW", "SETUP111", "SAVE"})
    EXPECT_TRUE(item(frame, name)->isEnabled()) << name;
  // Once the fixture's game is under way both timers are armed, and the main tick's interval is
  // 100 at the starting speed.
  EXPECT_TRUE(clock.armed(TimerId::Caption));
  EXPECT_TRUE(clock.armed(TimerId::MainTick));
  EXPECT_EQ(clock.interval(TimerId::MainTick), 100);
  // Drives one caption tick by hand rather than waiting for the timer, so the title shows the
  // first week and the starting funds.
  captionTick(g);
  EXPECT_EQ(frame.windowTitle().toStdString(), "ヒバリ堂弐  1年 4月 第 1週 資金 1000000円");
}

TEST_F(FrameWindowTest, SpeedMenuSetsTheTimerAndStopHoldsIt) {
  item(frame, "fast")->trigger();
  EXPECT_EQ(clock.interval(TimerId::MainTick), 30);
  EXPECT_TRUE(item(frame, "fast")->isChecked());
  EXPECT_FALSE(item(frame, "midi")->isChecked());
  item(frame, "stopp")->trigger();
  EXPECT_FALSE(clock.armed(TimerId::MainTick));
  // Stop disarms the main tick, and the later request to turn it on still leaves it disarmed.
  setMainTickOn(g, true);  // a dialog closing
  EXPECT_FALSE(clock.armed(TimerId::MainTick));
}

TEST_F(FrameWindowTest, TheClockHoldsWhileAMessageBoxWaits) {
  testing::ModalScript script;
  bool tickingDuringTheQuestion = true;
  script.on([](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; },
            [&](QWidget* w) {
              // Reads the timer while the question is still open, before answering No.
              tickingDuringTheQuestion = clock.armed(TimerId::MainTick);
              static_cast<QMessageBox*>(w)->button(QMessageBox::No)->click();
            });
  item(frame, "TUIKA")->trigger();
  EXPECT_FALSE(tickingDuringTheQuestion);
  // Once the box has closed, the main tick is armed again.
  EXPECT_TRUE(clock.armed(TimerId::MainTick));
}

TEST_F(FrameWindowTest, MenuCommandsReachTheGame) {
  testing::ModalScript script;
  script.onMessage(true);
  item(frame, "TUIKA")->trigger();
  // With the message answered by onMessage(true), the command leaves floor 1 with one shelf.
  EXPECT_EQ(s.floors[1].shelfCount, 1);
  // A command name that matches no item returns false.
  EXPECT_FALSE(runMenuCommand(g, "nothing"));
}

}  // namespace
}  // namespace hibari

// Faults of the game as played that the window fuzzer and review found, each
// played again through the one wiring.

#include <sys/resource.h>

#include <QAbstractButton>
#include <QAction>
#include <QElapsedTimer>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <optional>

#include "app/recording.h"
#include "core/state/save_test_support.h"
#include "door/input.h"
#include "gui/window_support.h"
#include "platform/files.h"
#include "reports/magazine.h"
#include "state/save_file.h"
#include "view/milestone.h"

namespace hibari::testing {
namespace {

// Answers every message box with はい (OK for a notice) as it comes, and
// counts them.
class YesToEverything {
 public:
  YesToEverything() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      QAbstractButton* b = box->button(QMessageBox::Yes);
      if (!b) b = box->button(QMessageBox::Ok);
      if (!b) return;
      ++answered;
      names.push_back(box->objectName().toStdString());
      b->click();
    });
    timer_.start(5);
  }
  int answered = 0;
  std::vector<std::string> names;

 private:
  QTimer timer_;
};

QWidget* paletteButton(FrameWindow& frame, const char* name) {
  auto* palette = frame.findChild<QMdiSubWindow*>("Form8");
  return palette ? palette->findChild<QWidget*>(name) : nullptr;
}

class WindowFaults : public WindowTest {
 protected:
  // A palette command that spends the shop into bankruptcy waits in its notice
  // while the store view's frame timer ends the game and closes every window,
  // the palette among them: the palette's handler, still running, must not
  // return into a freed window (the sanitizers would stop the test).
  void bankruptByPalette(const char* picture, Money funds, bool fire) {
    YesToEverything player;
    s.funds = funds;
    if (fire) {
      s.floors[1].onFire = 1;
      s.floors[1].fireStage = 1;
    }
    QWidget* button = paletteButton(frame, picture);
    ASSERT_NE(button, nullptr);
    QPointer<QWidget> alive(button);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return g.ui.gameOver; }, 5000)) << s.funds;
    // The closed windows go once the command has returned.
    EXPECT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }, 2000));
    EXPECT_FALSE(g.ui.open(Window::Form8));
    EXPECT_GE(player.answered, 2);
  }
};

TEST_F(WindowFaults, TheFireBrigadeThatBankruptsTheShopOutlivesThePalettesClosing) {
  bankruptByPalette("Image31", 1000000, true);
}

TEST_F(WindowFaults, FireInsuranceThatBankruptsTheShopOutlivesThePalettesClosing) {
  bankruptByPalette("Image34", 5000, false);
}

// The panels are the store view's own timers: closing the view during one
// stops the game's time without freezing it for good, and the view reopened
// from the ウインドウ menu runs again at the checked speed.
TEST_F(WindowFaults, AStoreViewClosedDuringAPanelStaysClosedAndComesBackRunning) {
  ASSERT_EQ(loadGame(g, HIBARI_SOURCE_DIR "/tests/scenarios/milestone-1000-pauses/start.hr2"),
            LoadResult::Loaded);
  s.featureNewShopShown = 1;
  ModalScript script;  // the player turns sellers away and closes the features
  script.always("Form4", [](QWidget* d) { click(d, "Command2"); });
  script.always("Form9", [](QWidget* d) { click(d, "Command1"); });
  chooseSpeed(g, 2);
  ASSERT_TRUE(QTest::qWaitFor([&] { return milestoneTimerOn(g, 1); }, 20000));
  auto* view = frame.findChild<QMdiSubWindow*>("Form1");
  ASSERT_NE(view, nullptr);
  view->close();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !g.ui.open(Window::Form1); }, 2000));
  const int stoppedAt = s.tickCount;
  QTest::qWait(1000);
  EXPECT_FALSE(g.ui.open(Window::Form1)) << "the view came back by itself";
  EXPECT_EQ(s.tickCount, stoppedAt) << "time ran with the view closed";
  EXPECT_FALSE(milestoneTimerOn(g));
  EXPECT_TRUE(g.ui.storeViewPresenting);

  frame.findChild<QAction*>("main")->trigger();
  ASSERT_TRUE(g.ui.open(Window::Form1));
  EXPECT_EQ(g.ui.mainTickIntervalMs, kSpeedIntervalsMs[2]);
  EXPECT_TRUE(QTest::qWaitFor([&] { return s.tickCount > stoppedAt + 10; }, 5000));
}

// A save with the new shop's feature pending, 1000 visitors and nine clean
// weeks: the feature opens at the first frame and the 1000 panel at the
// information window's first refresh, in either order. Whenever the feature
// closes (at once, while the panel slides, a while after it has gone, or by
// its own timer), no tick runs and no other window opens while it or the panel
// is there; then the other two features come one after the other and the shop
// runs again.
using WindowFaultsOnVirtualTime = VirtualTimeWindowTest;

TEST_F(WindowFaultsOnVirtualTime, NothingRunsOrOpensOverAFeatureOrAPanel) {
  enum class Close { AtOnce, WhileThePanelSlides, AfterThePanel, ByItsTimer };
  std::optional<std::string> save =
      readSaveFileBytes(HIBARI_SOURCE_DIR "/tests/scenarios/milestone-1000-pauses/start.hr2");
  ASSERT_TRUE(save);
  *save = withItem(*save, 2, 5, "1000");  // visitorCount
  *save = withItem(*save, 2, 14, "9");    // floors[1].cleanWeeks
  *save = withItem(*save, 4, 5, "2");     // はやい
  *save = withItem(*save, 8, 10, "0");    // featureNewShopShown
  for (Close close :
       {Close::AtOnce, Close::WhileThePanelSlides, Close::AfterThePanel, Close::ByItsTimer}) {
    SCOPED_TRACE(static_cast<int>(close));
    std::string bytes = *save;
    if (close == Close::ByItsTimer) bytes = withItem(bytes, 15, 6, "1490");  // ~1 s left
    std::vector<std::string> faults;
    std::vector<int> shown;
    QElapsedTimer sincePanel;
    int tickUnderHold = -1;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      std::vector<std::string> modal;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isModal()) modal.push_back(w->objectName().toStdString());
      auto fault = [&](const std::string& what) {
        if (faults.empty() || faults.back() != what) faults.push_back(what);
      };
      if (modal.size() > 1) fault("two windows: " + modal[0] + ", " + modal[1]);
      const bool feature = std::count(modal.begin(), modal.end(), "Form9") > 0;
      const bool panel = milestoneTimerOn(g);
      if (feature || panel) {
        if (tickUnderHold < 0) tickUnderHold = s.tickCount;
        if (s.tickCount != tickUnderHold)
          fault(std::string("a tick ran under the ") + (panel ? "panel" : "feature"));
      } else {
        tickUnderHold = -1;
      }
      if (s.milestoneStage == 1 && !panel && !sincePanel.isValid()) sincePanel.start();
    });
    watch.start(2);
    ModalScript script;
    script.always("Form4", [](QWidget* d) { click(d, "Command2"); });
    script.always("Form9", [&](QWidget* d) {
      if (s.magazineFeature == kNewShopFeature) {
        if (close == Close::ByItsTimer) return;
        if (close == Close::WhileThePanelSlides && !milestoneTimerOn(g)) return;
        if (close == Close::AfterThePanel && !(sincePanel.isValid() && sincePanel.elapsed() > 800))
          return;
      }
      if (shown.empty() || shown.back() != s.magazineFeature) shown.push_back(s.magazineFeature);
      click(d, "Command1");
    });
    dispatch(g, Input::load(bytes));
    ASSERT_EQ(s.visitorCount, 1000);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return s.featureVisitorsShown == 1 && s.featureCleanShown == 1; }, 30000))
        << shown.size() << " features, milestone " << s.milestoneStage;
    const int after = s.tickCount;
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.tickCount >= after + 20; }, 10000))
        << "the shop did not run again";
    EXPECT_EQ(s.featureNewShopShown, 1);
    EXPECT_EQ(s.milestoneStage, 1);
    ASSERT_FALSE(shown.empty());
    if (close != Close::ByItsTimer) {
      EXPECT_EQ(shown.front(), kNewShopFeature);
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
    watch.stop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !QApplication::activeModalWidget(); }, 5000));
  }
}

// A new game shows a shut door, whoever stood in the doorway.
TEST_F(WindowFaults, ANewGameShowsAShutDoor) {
  s.doorPicture = DoorPicture::Open;
  s.doorMaskShown = false;
  YesToEverything player;
  frame.findChild<QAction*>("NEW")->trigger();
  EXPECT_GE(player.answered, 1);
  EXPECT_EQ(s.doorPicture, DoorPicture::Closed);
  EXPECT_TRUE(s.doorMaskShown);
}

// Recording that cannot write (a full disk) stops with one notice of the
// game's own; the game goes on.
TEST_F(WindowFaults, AFailedJournalWriteIsToldOnceAndTheGameGoesOn) {
  QTemporaryDir dir;
  ASSERT_TRUE(startRecording(game, dir.filePath("game.journal"), nullptr));
  ignoreFileSizeSignal();
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit tiny = old;
  tiny.rlim_cur = 600;  // bytes: the journal outgrows it within seconds
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
  YesToEverything player;
  chooseSpeed(g, 1);
  const bool told = QTest::qWaitFor(
      [&] {
        return std::find(player.names.begin(), player.names.end(), "hibari-recording-stopped") !=
               player.names.end();
      },
      20000);
  setrlimit(RLIMIT_FSIZE, &old);
  ASSERT_TRUE(told);
  const int ticks = s.tickCount;
  QTest::qWait(1500);
  EXPECT_GT(s.tickCount, ticks) << "the game goes on";
  EXPECT_EQ(std::count(player.names.begin(), player.names.end(), "hibari-recording-stopped"), 1);
  stopRecording(game);
}

}  // namespace
}  // namespace hibari::testing

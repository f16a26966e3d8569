// A game played in the real window — its clock at 超高速, clicks, menu
// commands and dialogs answered as a player answers them — is recorded, and
// the runner replays the journal to the same state at every checkpoint.

#include <sys/wait.h>

#include <QAction>
#include <QEventLoop>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/recording.h"
#include "core/state/save_test_support.h"
#include "gui/window_support.h"
#include "platform/headless_platform.h"
#include "state/startup.h"
#include "support/busy_shop.h"
#include "windows/store_view_widget.h"

namespace hibari::testing {
namespace {

std::string readAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The script polls every few milliseconds, faster than some answers close
// their window: a window is answered on its first poll and, should the answer
// not have closed it, again half a second later.
int takeTurn(QWidget* w) {
  const int polls = w->property("polls").toInt();
  w->setProperty("polls", polls + 1);
  if (polls % 100 != 0) return -1;
  return polls / 100;
}

// The game's ticks since the start of the busy shop's first week.
std::int64_t ticksPlayed(const GameState& s) {
  return ((static_cast<std::int64_t>(s.year) - 1) * 12 + (s.month + 8) % 12) * 1600 +
         (s.week - 1) * 400 + s.tickCount;
}

TEST(ReplayWindowTest, AGamePlayedInTheWindowReplaysInTheRunnerToEveryCheckpoint) {
  application();
  ScratchDir dir;
  const auto journal = dir / "game.journal";
  const auto shop = dir / "shop.hr2";
  const auto mid = dir / "mid.hr2";
  writeBytes(shop, busyShopSave({.visitors = 985, .newShopFeatureShown = true}));

  int purchases = 0;
  int features = 0;
  int advertised = 0;
  std::filesystem::path fileToChoose;
  long long playedMs = 0;
  {
    GameApp app;
    QString why;
    ASSERT_TRUE(startRecording(app, QString::fromStdString(journal.string()), &why))
        << why.toStdString();

    ModalScript script;
    // Questions and notices: yes, OK. File dialogs: the file the test names.
    auto answer = [&](QWidget* w) {
      if (takeTurn(w) < 0) return;
      if (auto* files = qobject_cast<QFileDialog*>(w)) {
        // The whole path typed into the name field, as a player may.
        if (auto* name = files->findChild<QLineEdit*>("fileNameEdit"))
          name->setText(QString::fromStdString(fileToChoose.string()));
        static_cast<QDialog*>(files)->accept();
        return;
      }
      if (auto* box = qobject_cast<QMessageBox*>(w)) {
        QAbstractButton* b = box->button(QMessageBox::Ok);
        if (!b) b = box->button(QMessageBox::Yes);
        b->click();
      }
    };
    script.always("", answer);
    script.always("QFileDialog", answer);
    // A seller: △ held a moment, then 決定.
    script.always("Form4", [&](QWidget* w) {
      if (takeTurn(w) < 0) return;
      ++purchases;
      auto* raise = child<QPushButton>(w, "Command5");
      QTest::mousePress(raise, Qt::LeftButton);
      QPointer<QWidget> dialog(w);
      QTimer::singleShot(40, [dialog, raise] {
        if (!dialog) return;
        QTest::mouseRelease(raise, Qt::LeftButton);
        click(dialog, "Command1");
      });
    });
    // A magazine feature: 読む, then 閉じる. Any click closes the article.
    script.always("Form9", [&](QWidget* w) {
      const int turn = takeTurn(w);
      if (turn < 0) return;
      if (turn == 0) ++features;
      click(w, turn == 0 ? "Command2" : "Command1");
    });
    script.always("Form10", [](QWidget* w) {
      if (takeTurn(w) >= 0) QTest::mouseClick(w, Qt::LeftButton);
    });
    // Advertising: the magazine, はい; then 閉じる if the window stays.
    script.always("Form11", [&](QWidget* w) {
      const int turn = takeTurn(w);
      if (turn < 0) return;
      if (turn == 0) {
        child<QRadioButton>(w, "Option1")->setChecked(true);
        ++advertised;
        click(w, "Command2");
      } else {
        click(w, "Command1");
      }
    });
    for (const char* media : {"Form17", "Form15", "Form18", "Form3", "Form16"})
      script.always(media, [](QWidget* w) {
        if (takeTurn(w) >= 0) click(w, "Command1");
      });

    // What the player does, at these moments of play; each waits until no
    // modal window is open, as a player's menu click would.
    struct Move {
      int atMs;
      std::function<void()> act;
    };
    auto item = [&app](const char* name) {
      return [&app, name] { app.frame.findChild<QAction*>(QString::fromUtf8(name))->trigger(); };
    };
    const Move moves[] = {
        {300, item("KOUSOKU")},
        {600, item("TUIKA")},
        {900,
         [&app] {
           if (auto* view = app.frame.findChild<StoreViewWidget*>())
             QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(150, 120));
         }},
        {1300, item("SENDEN")},
        {1700,
         [&app] {
           if (auto* info = app.frame.findChild<QMdiSubWindow*>("Form2")) info->close();
         }},
        {1900, item("information")},
        {2100,
         [&app] {
           if (auto* label = app.frame.findChild<QLabel*>("Label15"))
             QTest::mouseClick(label, Qt::LeftButton);
         }},
        {2300, item("URIAGEg")},
        {2500, item("GURAFU")},
        {2700,
         [&app] {
           if (auto* up = app.frame.findChild<QPushButton*>("Command1")) up->click();
         }},
        {3000,
         [&] {
           fileToChoose = mid;
           app.frame.action(Menu::SAVE)->trigger();
         }},
        {3600,
         [&] {
           fileToChoose = mid;
           app.frame.action(Menu::LOAD)->trigger();
         }},
    };

    app.start(shop.string());
    QElapsedTimer played;
    played.start();
    std::size_t next = 0;
    // Until every move is made and some game months have passed, within a
    // bound on the wall clock.
    constexpr int kMaxPlayMs = 25000;
    while (played.elapsed() < kMaxPlayMs &&
           (next < std::size(moves) || ticksPlayed(app.game.s) < 4800)) {
      // An event loop of its own: QTest::qWait sleeps between its passes,
      // which would hold the 1 ms clock back.
      QEventLoop loop;
      QTimer::singleShot(20, &loop, &QEventLoop::quit);
      loop.exec();
      if (next < std::size(moves) && played.elapsed() >= moves[next].atMs &&
          !QApplication::activeModalWidget())
        moves[next++].act();
    }
    EXPECT_EQ(next, std::size(moves));
    playedMs = played.elapsed();
    // The journal ends outside every window, as a quitting game's does.
    ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 5000));
    stopRecording(app);
  }
  EXPECT_GE(purchases, 1);
  EXPECT_GE(features, 1);
  EXPECT_EQ(advertised, 1);

  const std::string text = readAll(journal);
  for (const char* part :
       {" load ", " end Form4", " panel1", " end Form9", " end Form10",
        " ctl Form11 Command2 click 2", " ctl Form2 - close", " save 0 1", " yes", " exit"})
    EXPECT_NE(text.find(part), std::string::npos) << part;

  const auto out = dir / "replay.out";
  const auto err = dir / "replay.err";
  const std::string cmd = std::string("'") + HIBARI_SIM_BINARY + "' --replay '" + journal.string() +
                          "' --report >'" + out.string() + "' 2>'" + err.string() + "'";
  const int raw = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(raw));
  EXPECT_EQ(WEXITSTATUS(raw), 0) << readAll(err);
  const std::string report = readAll(out);
  const auto ticksAt = report.find("replayedTicks: ");
  ASSERT_NE(ticksAt, std::string::npos) << report;
  // Game months at 超高速 (a month is 1600 ticks), however slowly this build
  // ticks.
  const long long ticks = std::stoll(report.substr(ticksAt + 15));
  EXPECT_GE(ticks, 3200) << report;
  std::printf("played and replayed %lld main ticks in %lld ms\n", ticks, playedMs);
}

}  // namespace
}  // namespace hibari::testing

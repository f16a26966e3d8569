// Recovery in the real game: the game program killed at random moments (in a
// tick, in a seller's purchase dialog, during the milestone panel) comes back
// as its journal replays, stopped, and plays on; the question comes before a
// file named on the command line; the clean ends leave no journal; two games
// at once keep their own; a journal that does not replay is moved aside.

#include "app/recovery.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include "app/recording.h"
#include "core/door/recorded_game.h"
#include "core/state/save_test_support.h"
#include "door/replay.h"
#include "gui/window_support.h"
#include "state/save_file.h"
#include "state/startup.h"
#include "windows/frame_window.h"

namespace hibari {
namespace {

namespace fs = std::filesystem;
using testing::ModalScript;
using testing::ScratchDir;

// The game program itself, offscreen, with its own state folder.
class GameProcess {
 public:
  GameProcess(const fs::path& stateHome, const QStringList& args) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_STATE_HOME"), QString::fromStdString(stateHome.string()));
    env.remove(QStringLiteral("QT_SCALE_FACTOR"));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral(HIBARI_GAME_BINARY), args);
    EXPECT_TRUE(process.waitForStarted(10000));
  }
  ~GameProcess() {
    if (process.state() != QProcess::NotRunning) {
      process.kill();
      process.waitForFinished(10000);
    }
  }
  void kill() {
    process.kill();  // SIGKILL
    EXPECT_TRUE(process.waitForFinished(10000));
  }
  QProcess process;
};

std::vector<fs::path> journalsIn(const fs::path& folder) {
  std::vector<fs::path> out;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec))
    if (e.path().extension() == ".journal") out.push_back(e.path());
  return out;
}

bool waitFor(const std::function<bool()>& done, int ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

struct SimReport {
  int status = -1;
  std::string out;
};

SimReport replayWithRunner(const fs::path& journal) {
  QProcess sim;
  sim.start(QStringLiteral(HIBARI_SIM_BINARY),
            {QStringLiteral("--replay"), QString::fromStdString(journal.string()),
             QStringLiteral("--report")});
  EXPECT_TRUE(sim.waitForFinished(60000));
  return {sim.exitCode(), sim.readAllStandardOutput().toStdString()};
}

std::string hex(std::uint64_t v) {
  char t[17];
  std::snprintf(t, sizeof t, "%016llx", static_cast<unsigned long long>(v));
  return t;
}

class RecoveryWindowTest : public ::testing::Test {
 protected:
  RecoveryWindowTest() {
    testing::application();
    testing::writeText(dir / "busy.hr2", testing::busyShopSave(960));
    testing::writeText(dir / "calm.hr2", calmShopSave());
  }
  static std::string calmShopSave() { return testing::busyShopSave(testing::calmShop()); }
  fs::path folder() const { return dir / "hibari2"; }
  ScratchDir dir;
};

// The game is killed at moments spread over its first seconds: ticking (a
// calm shop), in the sellers' purchase dialog (which waits for a player who
// never comes), during the 1000th visitor's panel and feature. Each time the journal
// replays (the runner agrees, every checkpoint matched), the next start
// restores exactly that game, stopped, and it plays on.
TEST_F(RecoveryWindowTest, TheGameKilledAtRandomMomentsComesBackAsItWas) {
  std::mt19937 pick(20261213);
  int insideWindow = 0;
  for (int round = 0; round < 6; ++round) {
    const int delayMs = std::uniform_int_distribution<int>(100, 2500)(pick);
    SCOPED_TRACE("killed " + std::to_string(delayMs) + " ms after its journal began");
    {
      // Every other game is the calm shop, whose kills come inside ticks.
      const fs::path file = dir / (round % 2 ? "busy.hr2" : "calm.hr2");
      GameProcess game(dir.path(), {QString::fromStdString(file.string())});
      ASSERT_TRUE(waitFor([&] { return !journalsIn(folder()).empty(); }, 20000));
      std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
      game.kill();
    }
    const auto orphans = findOrphanJournals(folder());
    ASSERT_EQ(orphans.size(), 1u);
    const fs::path journal = orphans[0];

    std::string why;
    const auto restored = restoreJournal(journal, &why);
    ASSERT_TRUE(restored) << why;
    const SimReport sim = replayWithRunner(journal);
    EXPECT_EQ(sim.status, 0) << sim.out;
    if (restored->outcome.insideWindow)
      ++insideWindow;
    else
      EXPECT_NE(sim.out.find("stateHash: " + hex(restored->hash)), std::string::npos) << sim.out;

    GameApp app;
    ModalScript script;
    script.onDialog("hibari-restore-question", [](QWidget* w) {
      static_cast<QMessageBox*>(w)->button(QMessageBox::Yes)->click();
    });
    // Once it plays on, sellers are turned away and features closed.
    script.always("Form4", [](QWidget* w) { testing::click(w, "Command2"); });
    script.always("Form9", [](QWidget* w) { testing::click(w, "Command1"); });
    script.always("Form10", [](QWidget* w) { w->close(); });
    script.always("", [](QWidget* w) {
      if (auto* box = qobject_cast<QMessageBox*>(w))
        box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click()
                                     : box->button(QMessageBox::Yes)->click();
    });
    startGame(app, {}, folder());
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(saveStateHash(app.game), restored->hash);
    EXPECT_TRUE(app.game.ui.checked(Menu::stopp));
    EXPECT_FALSE(app.game.ui.mainTickRunning());
    EXPECT_FALSE(fs::exists(journal));
    RecoveryJournal* now = recoveryJournalOf(app);
    ASSERT_NE(now, nullptr);
    EXPECT_TRUE(fs::exists(now->path()));
    // It plays on.
    const int tickCount = app.game.s.tickCount.get();
    dispatch(app.game, Input::command("KOUSOKU"));
    EXPECT_TRUE(waitFor([&] { return app.game.s.tickCount.get() != tickCount; }, 10000));
    now->remove();  // this round's game ends here
  }
  std::printf("%d of 6 kills came inside a window\n", insideWindow);
  EXPECT_LT(insideWindow, 6);
}

// What the player sees of the game: every menu item's enabled and checked
// state, by its name, and the windows open beside the store view.
struct Look {
  std::map<std::string, std::pair<bool, bool>> menus;
  std::set<std::string> windows;
};

Look lookOf(FrameWindow& frame) {
  Look look;
  for (QAction* a : frame.menuBar()->findChildren<QAction*>())
    if (!a->objectName().isEmpty())
      look.menus[a->objectName().toStdString()] = {a->isEnabled(), a->isChecked()};
  for (QWidget* w : frame.findChildren<QMdiSubWindow*>())
    if (w->isVisible()) look.windows.insert(w->objectName().toStdString());
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && !w->isModal() && w->objectName().startsWith(QLatin1String("Form")))
      look.windows.insert(w->objectName().toStdString());
  return look;
}

// The rules' mirror of the menus says what the player sees.
void expectMirrorOfMenus(GameApp& app) {
  for (int m = 0; m < static_cast<int>(Menu::Count); ++m) {
    QAction* a = app.frame.action(static_cast<Menu>(m));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(app.game.ui.enabled(static_cast<Menu>(m)), a->isEnabled())
        << a->objectName().toStdString();
    EXPECT_EQ(app.game.ui.checked(static_cast<Menu>(m)), a->isChecked())
        << a->objectName().toStdString();
  }
}

std::string describe(const Look& look) {
  std::string t;
  for (const auto& [name, state] : look.menus)
    t += name + (state.first ? "" : " disabled") + (state.second ? " checked" : "") + "\n";
  for (const std::string& w : look.windows) t += "window " + w + "\n";
  return t;
}

// The player picks a speed as a player does: Alt+S opens 設定, S its スピード,
// and the item's own letter picks it.
void pickSpeedByKeys(FrameWindow& frame, Qt::Key item) {
  // The frame comes up again after the restore question; a window is made
  // active once it is on screen.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
  frame.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
  QTest::keyClick(&frame, Qt::Key_S, Qt::AltModifier);
  ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
  QWidget* settings = QApplication::activePopupWidget();
  QTest::keyClick(settings, Qt::Key_S);
  ASSERT_TRUE(QTest::qWaitFor([&] {
    return QApplication::activePopupWidget() && QApplication::activePopupWidget() != settings;
  }));
  QTest::keyClick(QApplication::activePopupWidget(), item);
}

// A notice that comes as the shop runs (a fire breaks out now and then, more
// often on a slow machine, where the same seconds play more weeks) is read.
void readNotice(QWidget* w) {
  auto* box = qobject_cast<QMessageBox*>(w);
  ASSERT_NE(box, nullptr) << "an unnamed window that is not a notice";
  ASSERT_NE(box->button(QMessageBox::Ok), nullptr) << box->text().toStdString();
  box->button(QMessageBox::Ok)->click();
}

// A game killed in each of several situations comes back exactly as playable:
// every menu item enabled and checked as before (but the speed, which shows
// 停止 until the player picks one), every window open again, and 超高速 picked
// by the keys runs the clock. The kill is a copy of the journal at that moment,
// which is all a killed program leaves.
TEST_F(RecoveryWindowTest, ARestoredGameIsAsPlayableAsBeforeTheKill) {
  enum class Situation { Plain, ReportsOpen, ViewClosed, FeatureOpen, SellerWaiting };
  const struct {
    Situation situation;
    const char* name;
  } cases[] = {
      {Situation::Plain, "nothing open"},
      {Situation::ReportsOpen, "the reports and how-to-play open, sound off, wallpaper on"},
      {Situation::ViewClosed, "the store view closed"},
      {Situation::FeatureOpen, "a magazine feature open"},
      {Situation::SellerWaiting, "the purchase dialog open"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path killedFolder = dir / (std::string("killed-") + c.name) / "hibari2";
    fs::create_directories(killedFolder);
    GameState base;
    assignStartUpValues(base);
    auto d = decodeSave(calmShopSave(), base);
    ASSERT_TRUE(d);
    if (c.situation == Situation::FeatureOpen) d->state.featureNewShopShown = 0;
    if (c.situation == Situation::SellerWaiting) d->state.floors[1].partTimer = 0;
    const fs::path file = dir / "situation.hr2";
    testing::writeText(file, encodeSave(d->state, d->flags).value());

    Look before;
    {
      GameApp played;
      bool killedNow = false;
      auto kill = [&] {
        before = lookOf(played.frame);
        expectMirrorOfMenus(played);
        const fs::path journal = recoveryJournalOf(played)->path();
        fs::copy_file(journal, killedFolder / journal.filename());
        killedNow = true;
      };
      ModalScript script;
      if (c.situation == Situation::FeatureOpen)
        script.onDialog("Form9", [&](QWidget* w) {
          kill();
          testing::click(w, "Command1");
        });
      if (c.situation == Situation::SellerWaiting)
        script.onDialog("Form4", [&](QWidget* w) {
          kill();
          testing::click(w, "Command2");
        });
      script.always("Form4", [](QWidget* w) { testing::click(w, "Command2"); });
      script.always("Form9", [](QWidget* w) { testing::click(w, "Command1"); });
      script.always("Form10", [](QWidget* w) { w->close(); });
      script.always("", readNotice);
      startGame(played, file.string(), folder());
      ASSERT_TRUE(waitFor([&] { return played.game.s.tickCount.get() > 0; }, 10000));
      if (c.situation == Situation::ReportsOpen) {
        for (const char* item : {"URIAGEg", "GURAFU", "ASOBU", "NASI", "HYO"})
          played.frame.findChild<QAction*>(QString::fromUtf8(item))->trigger();
      }
      if (c.situation != Situation::FeatureOpen && c.situation != Situation::SellerWaiting) {
        const int tick = played.game.s.tickCount.get();  // some play first
        ASSERT_TRUE(waitFor([&] { return played.game.s.tickCount.get() != tick; }, 30000));
        if (c.situation == Situation::ViewClosed) {
          played.frame.findChild<QMdiSubWindow*>(QStringLiteral("Form1"))->close();
          // Its deletion, which tells the game, comes from the event loop.
          ASSERT_TRUE(QTest::qWaitFor([&] { return !played.game.ui.open(Window::Form1); }, 5000));
        }
        kill();
      }
      ASSERT_TRUE(waitFor([&] { return killedNow; }, 30000));
      EXPECT_TRUE(script.finished());
      dispatch(played.game, Input::command("stopp"));
      recoveryJournalOf(played)->remove();
    }
    ASSERT_TRUE(before.menus.contains("KOUSOKU")) << describe(before);
    EXPECT_TRUE(before.menus["KOUSOKU"].second);  // the save's speed

    GameApp restored;
    ModalScript script;
    script.onDialog("hibari-restore-question", [](QWidget* w) {
      static_cast<QMessageBox*>(w)->button(QMessageBox::Yes)->click();
    });
    script.always("Form4", [](QWidget* w) { testing::click(w, "Command2"); });
    script.always("Form9", [](QWidget* w) { testing::click(w, "Command1"); });
    script.always("Form10", [](QWidget* w) { w->close(); });
    script.always("", readNotice);
    startGame(restored, {}, killedFolder);
    EXPECT_TRUE(script.finished());
    Look stopped = before;
    for (const char* speed : {"KOUSOKU", "fast", "midi", "osoii"})
      stopped.menus[speed].second = false;
    stopped.menus["stopp"].second = true;
    const Look now = lookOf(restored.frame);
    EXPECT_EQ(describe(now), describe(stopped));
    expectMirrorOfMenus(restored);

    // The caption's date (year, month, week) moves once the player picks 超高速.
    auto date = [&] { return restored.frame.windowTitle().section(QStringLiteral(" 資金"), 0, 0); };
    const QString restoredDate = date();
    EXPECT_TRUE(restoredDate.contains(QStringLiteral("週"))) << restoredDate.toStdString();
    pickSpeedByKeys(restored.frame, Qt::Key_K);
    EXPECT_TRUE(restored.game.ui.checked(Menu::KOUSOKU));
    EXPECT_TRUE(waitFor([&] { return date() != restoredDate; }, 30000))
        << restoredDate.toStdString();
    // A speed chosen brings the store view back, as it does in a game never killed.
    before.windows.insert("Form1");
    EXPECT_EQ(describe(lookOf(restored.frame)), describe(before));
    dispatch(restored.game, Input::command("stopp"));
    recoveryJournalOf(restored)->remove();
  }
}

// With a file on the command line the question comes first: はい restores the
// interrupted game and leaves the file unopened; いいえ gives the game up and
// opens the file.
TEST_F(RecoveryWindowTest, TheQuestionComesBeforeTheFileNamedOnTheCommandLine) {
  for (bool yes : {true, false}) {
    SCOPED_TRACE(yes ? "はい" : "いいえ");
    std::uint64_t interruptedHash = 0;
    {
      std::string error;
      auto journal = RecoveryJournal::open(folder(), &error);
      ASSERT_TRUE(journal) << error;
      HeadlessPlatform p;
      Game g(p);
      p.onEvent = [&](const HeadlessPlatform::Event& e) { tellObservers(g, e); };
      startUp(g);
      g.observers.add(journal.get());
      dispatch(g, Input::load(testing::busyShopSave(500)));
      for (int t = 0; t < 1000; ++t) dispatch(g, Input::fired(TimerId::MainTick));  // a checkpoint
      interruptedHash = saveStateHash(g);
      g.observers.remove(journal.get());
    }  // the program is gone; its journal stays

    GameApp app;
    ModalScript script;
    QString asked;
    script.onDialog("hibari-restore-question", [&](QWidget* w) {
      auto* box = static_cast<QMessageBox*>(w);
      asked = box->text();
      EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Yes));
      box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    script.always("Form4", [](QWidget* w) { testing::click(w, "Command2"); });
    script.always("Form9", [](QWidget* w) { testing::click(w, "Command1"); });
    script.always("Form10", [](QWidget* w) { w->close(); });
    startGame(app, (dir / "busy.hr2").string(), folder());
    EXPECT_TRUE(script.finished());
    EXPECT_TRUE(asked.contains(QStringLiteral("指定されたファイルは開かず")))
        << asked.toStdString();
    EXPECT_TRUE(asked.contains(QStringLiteral("資金"))) << asked.toStdString();
    if (yes) {
      EXPECT_EQ(saveStateHash(app.game), interruptedHash);
    }
    const int before = app.game.s.visitorCount;
    // The file opens, if it is to, once the frame is up.
    EXPECT_TRUE(waitFor([&] { return yes || app.game.s.visitorCount >= 960; }, 5000));
    if (yes) {
      EXPECT_LT(before, 900);  // the interrupted shop, not the file's
    }
    // Only the running game's journal is left.
    ASSERT_NE(recoveryJournalOf(app), nullptr);
    const auto left = journalsIn(folder());
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0], recoveryJournalOf(app)->path());
    recoveryJournalOf(app)->remove();
  }
}

// 終了 and the frame's close box, each answered はい, end the program cleanly:
// its journal goes. A save does not remove it.
TEST_F(RecoveryWindowTest, TheCleanEndsLeaveNoJournal) {
  for (bool closeBox : {false, true}) {
    SCOPED_TRACE(closeBox ? "close box" : "終了");
    GameApp app;
    startGame(app, (dir / "busy.hr2").string(), folder());
    ASSERT_TRUE(waitFor([&] { return app.game.ui.storeViewCreated; }, 5000));
    RecoveryJournal* journal = recoveryJournalOf(app);
    ASSERT_NE(journal, nullptr);
    ASSERT_TRUE(waitFor([&] { return fs::exists(journal->path()); }, 5000));
    const fs::path path = journal->path();
    dispatch(app.game, Input::save(dir / (closeBox ? "a.hr2" : "b.hr2")));
    EXPECT_TRUE(fs::exists(path));
    ModalScript script;
    script.onMessage(true);  // 終了しますか: はい
    QTimer::singleShot(50, &app.frame, [&] {
      if (closeBox)
        app.frame.close();
      else
        dispatch(app.game, Input::command("ENDg"));
    });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(journalsIn(folder()).empty());
  }
}

// A game that goes without a clean end (its GameApp deleted, as a kill leaves
// it) takes its services with it but not their files: the recovery journal
// stays, unlocked for the next program, and restores the game as it stood;
// the recorded journal ends where it stood, without its exit line.
TEST_F(RecoveryWindowTest, AGameThatGoesWithoutACleanEndLeavesItsJournals) {
  const fs::path recorded = dir / "played.journal";
  fs::path left;
  std::uint64_t hash = 0;
  {
    GameApp app;
    ASSERT_TRUE(startRecording(app, QString::fromStdString(recorded.string()), nullptr));
    startGame(app, (dir / "calm.hr2").string(), folder());
    ASSERT_TRUE(waitFor([&] { return app.game.s.tickCount.get() > 2; }, 10000));
    dispatch(app.game, Input::command("stopp"));
    ASSERT_NE(recoveryJournalOf(app), nullptr);
    left = recoveryJournalOf(app)->path();
    hash = saveStateHash(app.game);
  }
  EXPECT_EQ(findOrphanJournals(folder()), std::vector<fs::path>{left});
  std::string why;
  const auto restored = restoreJournal(left, &why);
  ASSERT_TRUE(restored) << why;
  EXPECT_EQ(restored->hash, hash);
  const std::string text = testing::readText(recorded);
  EXPECT_TRUE(text.starts_with("hibari2-journal 1\nseed ")) << text;
  EXPECT_EQ(text.find(" exit"), std::string::npos) << text;
  fs::remove(left);
}

// Two games at once: two programs, two journals, each locked by its own; once
// both are killed, both are there to restore.
TEST_F(RecoveryWindowTest, TwoGamesAtOnceKeepSeparateJournals) {
  GameProcess one(dir.path(), {QString::fromStdString((dir / "busy.hr2").string())});
  GameProcess two(dir.path(), {QString::fromStdString((dir / "busy.hr2").string())});
  ASSERT_TRUE(waitFor([&] { return journalsIn(folder()).size() == 2; }, 20000));
  EXPECT_TRUE(findOrphanJournals(folder()).empty());
  one.kill();
  EXPECT_EQ(findOrphanJournals(folder()).size(), 1u);
  two.kill();
  const auto orphans = findOrphanJournals(folder());
  ASSERT_EQ(orphans.size(), 2u);
  for (const auto& o : orphans) EXPECT_TRUE(restoreJournal(o, nullptr));
}

// Journals that do not replay are not offered: they are moved aside, and
// one notice says how many and where, however many there are.
TEST_F(RecoveryWindowTest, JournalsThatDoNotReplayAreMovedAsideWithOneNotice) {
  fs::create_directories(folder());
  std::vector<fs::path> bad;
  for (int i = 0; i < 30; ++i) {
    bad.push_back(folder() / ("game-" + std::to_string(i) + "-1-1.journal"));
    testing::writeText(bad.back(), "hibari2-journal 3\nseed 1\n0 snap bm90IGEgc25hcHNob3Q=\n");
  }
  GameApp app;
  ModalScript script;
  QString told;
  script.onDialog("hibari-recovery-notice", [&](QWidget* w) {
    told = static_cast<QMessageBox*>(w)->text();
    static_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click();
  });
  startGame(app, {}, folder());
  EXPECT_TRUE(script.finished());
  for (const fs::path& p : bad) {
    EXPECT_FALSE(fs::exists(p));
    EXPECT_TRUE(fs::exists(p.string() + ".bad"));
  }
  EXPECT_TRUE(told.contains(QStringLiteral("30件"))) << told.toStdString();
  EXPECT_TRUE(told.contains(QString::fromStdString(folder().string()))) << told.toStdString();
  EXPECT_FALSE(app.game.ui.storeViewCreated);  // the title screen
  recoveryJournalOf(app)->remove();
}

// A state folder the game cannot use (a file in its place, another user's)
// turns crash protection off, and the player is told once in the window.
TEST_F(RecoveryWindowTest, AFolderThatCannotBeUsedIsToldInTheWindow) {
  testing::writeText(folder(), "not a folder");
  GameApp app;
  ModalScript script;
  QString told;
  script.onDialog("hibari-recovery-notice", [&](QWidget* w) {
    told = static_cast<QMessageBox*>(w)->text();
    static_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click();
  });
  startGame(app, (dir / "calm.hr2").string(), folder());
  EXPECT_TRUE(script.finished());
  EXPECT_TRUE(told.contains(QStringLiteral("記録をせずに始めます"))) << told.toStdString();
  EXPECT_EQ(recoveryJournalOf(app), nullptr);
  // The game itself goes on.
  EXPECT_TRUE(waitFor([&] { return app.game.ui.storeViewCreated; }, 5000));
}

// Many interrupted games and few file handles: each journal is held only
// while it is offered, so a good one is never taken for a bad one, and the
// game comes up with the newest restored.
TEST_F(RecoveryWindowTest, ManyJournalsUnderALowFileLimitAreLookedAtOneAtATime) {
  {
    std::string error;
    auto journal = RecoveryJournal::open(folder(), &error);
    ASSERT_TRUE(journal) << error;
    HeadlessPlatform p;
    Game g(p);
    startUp(g);
    g.observers.add(journal.get());
    dispatch(g, Input::load(calmShopSave()));
    for (int t = 0; t < 20; ++t) dispatch(g, Input::fired(TimerId::MainTick));
    g.observers.remove(journal.get());
    const std::string text = testing::readText(journal->path());
    for (int i = 0; i < 1100; ++i)
      testing::writeText(folder() / ("game-" + std::to_string(1000 + i) + "-1-1.journal"), text);
  }
  // Room for what the program holds now and a few more, far fewer than the journals.
  const int lowest = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  ASSERT_GE(lowest, 0);
  ::close(lowest);
  rlimit was{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &was), 0);
  rlimit low = was;
  low.rlim_cur = static_cast<rlim_t>(lowest + 40);
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
  int asked = 0;
  {
    GameApp app;
    ModalScript script;
    script.onDialog("hibari-restore-question", [&](QWidget* w) {
      ++asked;
      static_cast<QMessageBox*>(w)->button(QMessageBox::Yes)->click();
    });
    startGame(app, {}, folder());
    ::setrlimit(RLIMIT_NOFILE, &was);
    EXPECT_TRUE(script.finished());
    EXPECT_TRUE(app.game.ui.storeViewCreated);
    ASSERT_NE(recoveryJournalOf(app), nullptr);
    recoveryJournalOf(app)->remove();
  }
  ::setrlimit(RLIMIT_NOFILE, &was);
  EXPECT_EQ(asked, 1);
  int left = 0, aside = 0;
  for (const auto& e : fs::directory_iterator(folder())) {
    left += e.path().extension() == ".journal";
    aside += e.path().extension() == ".bad";
  }
  EXPECT_EQ(aside, 0);
  // The restored one is gone; the rest (the copies and the journal they were
  // copied from) wait.
  EXPECT_EQ(left, 1100);
}

}  // namespace
}  // namespace hibari

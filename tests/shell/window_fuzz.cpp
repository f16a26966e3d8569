// hibari2-window-fuzz: a reckless player for the real window. It builds the
// game as main does (GameApp, offscreen), records it, and for a given time
// clicks whatever a player could: menu items, palette pictures, the store
// view's people and floor, the information window, buttons and options of
// every dialog, △/▼ held by mouse and key, close boxes, message boxes and
// file dialogs answered at random (cancel, a fresh file, a saved game, a
// truncated or edited file, a folder). Each game ends by itself or when the
// time is up; its journal must then replay to the same state, checkpoint by
// checkpoint. Under the test build's sanitizers a fault aborts the run.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "door/replay.h"
#include "platform/headless_platform.h"
#include "shell/game_app.h"
#include "shell/recording.h"
#include "state/game.h"
#include "state/save_file.h"
#include "state/startup.h"

namespace hibari {
namespace {

using Clock = std::chrono::steady_clock;

struct Options {
  std::uint64_t seed = 0;
  bool seeded = false;
  double seconds = 60;
  long long actions = 0;  // 0: as many as the time allows
  std::string out = ".";
};

// Saved games that reach the rare paths quickly.
struct Start {
  const char* name;
  void (*shape)(GameState&);
};

void busy(GameState& s) {
  s.fame = 70;
  s.popularity = 60;
  s.floors[1].shelfCount = 12;
  s.funds = 3000000;
}

const Start kStarts[] = {
    {"busy", busy},
    {"visitor-999", [](GameState& s) { busy(s), s.visitorCount = 999; }},
    {"visitor-4999",
     [](GameState& s) { busy(s), s.visitorCount = 4999, s.milestoneStage = 1; }},
    {"visitor-9999",
     [](GameState& s) { busy(s), s.visitorCount = 9999, s.milestoneStage = 2; }},
    {"fire-floor1-funds-1000000",
     [](GameState& s) {
       busy(s);
       s.funds = 1000000;
       s.floors[1].onFire = 1;
       s.floors[1].fireStage = 1;
     }},
    {"fire-floor2",
     [](GameState& s) {
       busy(s);
       s.floors[2].rented = 1;
       s.floors[2].shelfCount = 5;
       s.floors[2].onFire = 1;
       s.floors[2].fireStage = 1;
     }},
    {"funds-5000", [](GameState& s) { busy(s), s.funds = 5000; }},
    {"funds-100000", [](GameState& s) { busy(s), s.funds = 100000; }},
    {"floor2-rented",
     [](GameState& s) {
       busy(s);
       s.floors[2].rented = 1;
       s.floors[2].shelfCount = 8;
       s.currentFloor = 2;
     }},
    {"part-timer",
     [](GameState& s) {
       busy(s);
       s.floors[1].partTimer = 5;
       s.floors[1].partTimerWage = 160000;
       s.floors[1].cleanLevel = 6;
       s.floors[1].buyPriceFactor = 1;
     }},
    {"features-pending",
     [](GameState& s) {
       busy(s);
       s.featureNewShopShown = 0;
       s.floors[1].shelfCount = 24;
       s.floors[1].cleanWeeks = 9;
       s.visitorCount = 999;
     }},
};

std::string startSave(const Start& start, std::uint64_t seed) {
  HeadlessPlatform p;
  Game g(p);
  startUp(g);
  g.rng.seed(seed);
  newGame(g);
  g.s.featureNewShopShown = 1;
  start.shape(g.s);
  chooseSpeed(g, 1 + static_cast<int>(seed % 3));
  return encodeSave(g.s, currentSaveFlags(g)).value();
}

void writeFile(const QString& path, const std::string& bytes) {
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

struct Figures {
  long long actions = 0;
  long long games = 0;
  std::int64_t ticks = 0;
  int checkpoints = 0;
};

// One game, from start to its end.
class Player : public QObject {
 public:
  Player(GameApp& app, std::mt19937_64& rng, const QString& files, Clock::time_point until,
         long long actionsLeft)
      : app_(app), rng_(rng), files_(files), until_(until), actionsLeft_(actionsLeft) {
    connect(&timer_, &QTimer::timeout, this, [this] { act(); });
    timer_.start(2);
  }
  long long actions = 0;

 private:
  int pick(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }
  bool chance(int percent) { return pick(100) < percent; }

  void act() {
    if (!stopping_ && (Clock::now() >= until_ || (actionsLeft_ > 0 && actions >= actionsLeft_)))
      stopping_ = true;
    QWidget* modal = QApplication::activeModalWidget();
    if (stopping_) {
      if (modal) {
        if (pending_) return;
        pending_ = true;
        QPointer<QWidget> target(modal);
        QTimer::singleShot(0, this, [this, target] {
          pending_ = false;
          if (target && target->isVisible() && target == QApplication::activeModalWidget())
            closeModal(target);
        });
      } else if (app_.game.applying == 0 && !pending_) {
        timer_.stop();
        QApplication::exit(0);
      }
      return;
    }
    // A player thinks between clicks: the game runs meanwhile.
    if (pending_ || chance(80)) return;
    ++actions;
    // The action runs from the event queue, not from this timer: an action
    // that opens a modal window returns only when it has closed, and Qt does
    // not fire a timer again while its own timeout is still running.
    pending_ = true;
    QPointer<QWidget> target(modal);
    QTimer::singleShot(0, this, [this, target, wasModal = modal != nullptr] {
      pending_ = false;
      if (stopping_) return;
      if (!wasModal)
        onTheFrame();
      else if (target && target->isVisible() && target == QApplication::activeModalWidget())
        inModal(target);
    });
  }

  // Clicks a widget at a point inside it, by whatever button, through Qt's
  // event delivery as a real click. It may open a modal window and return only
  // when that has closed.
  void clickAt(QWidget* w, QPoint at, Qt::MouseButton b = Qt::LeftButton) {
    QPointer<QWidget> alive(w);
    QTest::mousePress(w, b, {}, at);
    if (alive) QTest::mouseRelease(alive, b, {}, at);
  }
  void clickSomewhere(QWidget* w) {
    clickAt(w, QPoint(pick(std::max(1, w->width())), pick(std::max(1, w->height()))),
            chance(85) ? Qt::LeftButton : Qt::RightButton);
  }

  // An item a player can reach: it and every menu on the way to it enabled.
  static bool reachable(QAction* a, int depth = 0) {
    if (!a->isEnabled() || depth > 4) return false;
    for (QObject* o : a->associatedObjects())
      if (auto* m = qobject_cast<QMenu*>(o))
        if (!m->isEnabled() || !reachable(m->menuAction(), depth + 1)) return false;
    return true;
  }

  // Visible, enabled widgets under `root` that a player can click.
  std::vector<QWidget*> clickable(QWidget* root) {
    std::vector<QWidget*> out;
    for (QWidget* w : root->findChildren<QWidget*>()) {
      if (!w->isVisible() || !w->isEnabled() || w->width() <= 0) continue;
      if (qobject_cast<QMdiSubWindow*>(w)) continue;
      if (!w->objectName().isEmpty() || qobject_cast<QAbstractButton*>(w) ||
          qobject_cast<QScrollBar*>(w))
        out.push_back(w);
    }
    return out;
  }

  void onTheFrame() {
    FrameWindow& frame = app_.frame;
    const int what = pick(100);
    if (what < 30) {  // a menu item
      std::vector<QAction*> items;
      for (QAction* a : frame.menuBar()->findChildren<QAction*>())
        if (!a->menu() && !a->objectName().isEmpty() && reachable(a)) items.push_back(a);
      if (!items.empty()) items[pick(static_cast<int>(items.size()))]->trigger();
      return;
    }
    std::vector<QMdiSubWindow*> subs;
    for (QMdiSubWindow* s : frame.findChildren<QMdiSubWindow*>())
      if (s->isVisible()) subs.push_back(s);
    if (what < 36 && !subs.empty()) {  // a close box
      subs[pick(static_cast<int>(subs.size()))]->close();
      return;
    }
    if (what < 40) {  // how-to-play: scroll it or close it
      for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("Form19") && top->isVisible()) {
          if (chance(50))
            top->close();
          else if (auto* bar = top->findChild<QScrollBar*>())
            bar->setValue(pick(bar->maximum() + 1));
          return;
        }
    }
    if (what < 60) {  // a person in the store view
      for (QMdiSubWindow* s : subs)
        if (s->objectName() == QLatin1String("Form1") && s->widget()) {
          const Customer& c = app_.game.s.customers[1 + pick(13)];
          if (c.x.isSet() && c.y.isSet())
            clickAt(s->widget(), QPoint(c.x + 4 + pick(8), c.y + 4 + pick(24)));
          return;
        }
    }
    if (what < 66) {  // a key to whatever has the focus
      static const int keys[] = {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space, Qt::Key_Tab,
                                 Qt::Key_F4,     Qt::Key_Up,     Qt::Key_A};
      QWidget* focus = QApplication::focusWidget();
      if (focus) QTest::keyClick(focus, static_cast<Qt::Key>(keys[pick(7)]));
      return;
    }
    // Anything in a child window: palette pictures and buttons, the store
    // view's floor, the information window's labels, the sheet, the graph.
    std::vector<QWidget*> targets;
    for (QMdiSubWindow* s : subs)
      for (QWidget* w : clickable(s)) targets.push_back(w);
    if (!targets.empty()) clickSomewhere(targets[pick(static_cast<int>(targets.size()))]);
  }

  void answerFileDialog(QFileDialog* d) {
    const int what = pick(6);
    QString file;
    switch (what) {
      case 0:
        d->reject();
        return;
      case 1:
        file = files_ + QStringLiteral("/fresh-%1.hr2").arg(rng_() % 1000);
        break;
      case 2:
        file = files_ + QStringLiteral("/start-%1.hr2").arg(pick(std::size(kStarts)));
        break;
      case 3:
        file = files_ + (chance(50) ? QStringLiteral("/truncated.hr2") : QStringLiteral("/edited.hr2"));
        break;
      case 4:
        file = files_ + QStringLiteral("/folder.hr2");
        break;
      default:
        file = files_ + QStringLiteral("/saved.hr2");
        break;
    }
    d->selectFile(file);
    static_cast<QDialog*>(d)->accept();  // as its Open or Save button does
    // A folder opens instead of being chosen: give up on it.
    if (d->isVisible()) d->reject();
  }

  void inModal(QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      const QList<QAbstractButton*> buttons = box->buttons();
      if (!buttons.isEmpty()) buttons[pick(static_cast<int>(buttons.size()))]->click();
      return;
    }
    if (auto* files = qobject_cast<QFileDialog*>(modal)) {
      answerFileDialog(files);
      return;
    }
    const int what = pick(100);
    if (what < 8) {  // Escape: the close box's way out where there is one
      QTest::keyClick(modal, Qt::Key_Escape);
      return;
    }
    std::vector<QWidget*> targets = clickable(modal);
    if (targets.empty()) return;
    QWidget* w = targets[pick(static_cast<int>(targets.size()))];
    auto* button = qobject_cast<QPushButton*>(w);
    if (button && what < 40) {  // held down for a while, by mouse or key
      hold(button, chance(70));
      return;
    }
    clickSomewhere(w);
  }

  void hold(QPushButton* button, bool mouse) {
    QPointer<QPushButton> b(button);
    const QPoint centre = button->rect().center();
    if (mouse) {
      QTest::mousePress(button, Qt::LeftButton, {}, centre);
    } else {
      button->setFocus();
      QKeyEvent down(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
      QApplication::sendEvent(button, &down);
    }
    const int ms = 16 * (1 + pick(120));
    QTimer::singleShot(ms, this, [b, mouse, centre] {
      if (!b) return;
      if (mouse) {
        QTest::mouseRelease(b, Qt::LeftButton, {}, centre);
      } else {
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QApplication::sendEvent(b, &up);
      }
    });
  }

  // Time is up: close what is open the way a player would.
  void closeModal(QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      QAbstractButton* b = box->button(QMessageBox::No);
      if (!b) b = box->button(QMessageBox::Ok);
      if (b) b->click();
      return;
    }
    if (auto* files = qobject_cast<QFileDialog*>(modal)) {
      files->reject();
      return;
    }
    // A player looking for the way out tries the dialog's buttons (決定 with
    // nothing chosen may leave it open) and Escape, one after another; one
    // that never lets go is hidden, which ends its wait.
    static const char* const kWaysOut[] = {"Command2", "Command1", "Label1"};
    if (++closeTries_ > 200) {
      std::fprintf(stderr, "window-fuzz: %s would not close; hidden\n",
                   modal->objectName().toLocal8Bit().constData());
      modal->hide();
      return;
    }
    const int way = pick(4);
    if (way < 3) {
      if (auto* w = modal->findChild<QWidget*>(QString::fromLatin1(kWaysOut[way]));
          w && w->isVisible() && w->isEnabled()) {
        clickAt(w, w->rect().center());
        return;
      }
    }
    QTest::keyClick(modal, Qt::Key_Escape);
  }

  GameApp& app_;
  std::mt19937_64& rng_;
  QString files_;
  Clock::time_point until_;
  long long actionsLeft_;
  bool stopping_ = false;
  bool pending_ = false;  // an action waits in the event queue
  int closeTries_ = 0;
  QTimer timer_;
};

bool playOneGame(std::mt19937_64& rng, const QString& files, const Options& o, int number,
                 Clock::time_point until, Figures& figures) {
  const QString journal =
      QStringLiteral("%1/window-fuzz-%2-%3.journal").arg(QString::fromStdString(o.out)).arg(o.seed).arg(number);
  std::uint64_t playedHash = 0;
  long long actions = 0;
  {
    GameApp app;
    QString why;
    if (!startRecording(app, journal, &why)) {
      std::fprintf(stderr, "window-fuzz: %s\n", why.toLocal8Bit().constData());
      return false;
    }
    std::string file;
    if (rng() % 3 != 0) file = (files + QStringLiteral("/start-%1.hr2").arg(rng() % std::size(kStarts))).toStdString();
    app.start(file);
    // Each game takes a share of the time left, so a run sees several starts.
    const auto share = std::chrono::duration_cast<Clock::duration>(
        std::chrono::milliseconds(3000 + static_cast<int>(rng() % 12000)));
    Player player(app, rng, files, std::min(until, Clock::now() + share),
                  o.actions > 0 ? o.actions - figures.actions : 0);
    QApplication::exec();
    stopRecording(app);
    playedHash = saveStateHash(app.game);
    actions = player.actions;
  }
  figures.actions += actions;
  ++figures.games;

  std::ifstream in(journal.toStdString(), std::ios::binary);
  Replay replay(in);
  const ReplayOutcome out = replay.run();
  figures.ticks += out.ticks;
  figures.checkpoints += out.checkpoints;
  if (out.status != ReplayOutcome::Status::Matched || !out.complete ||
      saveStateHash(replay.game()) != playedHash) {
    std::fprintf(stderr,
                 "window-fuzz: seed %llu, game %d: the replay of %s does not match (line %d, tick "
                 "%lld: %s)\n",
                 static_cast<unsigned long long>(o.seed), number, journal.toLocal8Bit().constData(),
                 out.line, static_cast<long long>(out.tick), out.message.c_str());
    return false;
  }
  QFile::remove(journal);
  return true;
}

int run(const Options& o) {
  std::mt19937_64 rng(o.seed);
  QTemporaryDir dir;
  const QString files = dir.path();
  for (std::size_t i = 0; i < std::size(kStarts); ++i)
    writeFile(files + QStringLiteral("/start-%1.hr2").arg(i), startSave(kStarts[i], o.seed + i));
  const std::string good = startSave(kStarts[0], o.seed);
  writeFile(files + QStringLiteral("/truncated.hr2"), good.substr(0, good.size() / 2));
  std::string edited = good;
  edited[edited.size() / 3] = edited[edited.size() / 3] == '1' ? '2' : '1';
  writeFile(files + QStringLiteral("/edited.hr2"), edited);
  QDir(files).mkdir(QStringLiteral("folder.hr2"));

  const auto begin = Clock::now();
  const auto until = begin + std::chrono::milliseconds(static_cast<long long>(o.seconds * 1000));
  Figures figures;
  int number = 0;
  bool ok = true;
  while (ok && Clock::now() < until && (o.actions == 0 || figures.actions < o.actions))
    ok = playOneGame(rng, files, o, ++number, until, figures);
  const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
  std::printf(
      "window-fuzz: seed %llu: %lld actions in %.1f s (%.0f a second), %lld games, %lld main "
      "ticks, %d checkpoints matched%s\n",
      static_cast<unsigned long long>(o.seed), figures.actions, seconds,
      figures.actions / std::max(seconds, 0.001), figures.games,
      static_cast<long long>(figures.ticks), figures.checkpoints, ok ? "" : "; FAILED");
  return ok ? 0 : 1;
}

}  // namespace
}  // namespace hibari

int main(int argc, char** argv) {
  hibari::Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
    if (a == "--seed" && v) {
      o.seed = std::stoull(v), o.seeded = true, ++i;
    } else if (a == "--seconds" && v) {
      o.seconds = std::stod(v), ++i;
    } else if (a == "--actions" && v) {
      o.actions = std::stoll(v), ++i;
    } else if (a == "--out" && v) {
      o.out = v, ++i;
    } else {
      std::fprintf(stderr,
                   "usage: window_fuzz [--seed N] [--seconds S] [--actions N] [--out DIR]\n"
                   "Plays the game in an offscreen window as a reckless player for S seconds\n"
                   "(default 60) or N actions; each game's journal must replay to the same\n"
                   "state. A failing game's journal stays in DIR (default .).\n");
      return 2;
    }
  }
  if (!o.seeded) o.seed = std::random_device{}();
  // The offscreen platform's notes on what it cannot do, said at every click.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtDebugMsg && type != QtInfoMsg &&
        !text.startsWith(QLatin1String("This plugin does not support")) &&
        !text.startsWith(QLatin1String("QSoundEffect")))
      std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
  });
  std::printf("window-fuzz: seed %llu\n", static_cast<unsigned long long>(o.seed));
  std::fflush(stdout);
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen"
                                                                   : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  hibari::setUpApplication(app);
  return hibari::run(o);
}

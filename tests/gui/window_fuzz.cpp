// hibari2-window-fuzz: a reckless player for the real window. It builds the
// game as main does (GameApp, offscreen), on the game's clock run in virtual
// time, records it, and clicks whatever a player could: menu items, palette
// pictures, the store view's people and floor, the information window,
// buttons and options of every dialog, △/▼ held by mouse and key, close
// boxes, message boxes and file dialogs answered at random (cancel, a fresh
// file, a saved game, a truncated or edited file, a folder). Between actions
// it lets the game's time run for a span drawn from the seed, from a few
// milliseconds to whole game months, so its games live for years. Now and
// then it drops the game as a kill would and starts it again on the same
// recovery folder, answering the restore question.
//
// Every fourth game that is not a restore, mostly a new one, is played by a
// shopkeeper first: at 超高速, through the same menus, palette pictures and
// dialog controls, it takes out fire insurance, adds shelves while the funds
// keep a reserve, hires a part-timer once it can pay one (question, notice, an
// applicant, 決定, はい, then the settings), looks at those settings now and
// then, cleans a dirty floor, calls the fire brigade when it can afford to,
// lets the part-timer go when a fire has left too few shelves, advertises when
// rich, buys what sellers bring and answers its own questions はい. Played so,
// a new game reaches 1000 visitors in about a year and a half of game time
// (the headless runner, deciding week by week, ten seeds: 1.2 to 1.5 years;
// without the insurance fires ruined two games in five, with half the reserve
// three in five). Once its shop shows the next milestone panel, or after three
// game-years, or at a game over, it plays on as the reckless player. Its game
// is killed and restored too, a little less often.
//
// Everything it does comes from the seed: `--seed N` plays the same actions,
// games and journals on every run. After every action it checks that the game
// is not stuck (the invariants below); each game's journal must replay to the
// same state, checkpoint by checkpoint. A failure keeps the game's journal and
// names the invariant. Under the test build's sanitizers a fault aborts the run.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/game_app.h"
#include "app/recording.h"
#include "app/recovery.h"
#include "door/input.h"
#include "door/recovery.h"
#include "door/replay.h"
#include "platform/headless_platform.h"
#include "state/game.h"
#include "state/save_file.h"
#include "state/startup.h"

namespace hibari {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::int64_t kTicksPerMonth = kTicksPerWeek * 4;
constexpr std::int64_t kTicksPerYear = kTicksPerMonth * 12;

struct Options {
  std::uint64_t seed = 0;
  bool seeded = false;
  double seconds = 60;
  long long actions = 0;  // 0: as many as the time allows
  std::string out = ".";
  bool keep = false;  // keep every game's journal, not only a failing one's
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
    {"visitor-4999", [](GameState& s) { busy(s), s.visitorCount = 4999, s.milestoneStage = 1; }},
    {"visitor-9999", [](GameState& s) { busy(s), s.visitorCount = 9999, s.milestoneStage = 2; }},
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

// Where a game's events are counted: games begun with はじめから, and games
// begun from a prepared save (loaded or named at start), which reach the rare
// paths sooner.
enum Origin { FromNewGame, FromPreparedSave };

// What the run reached, printed at its end.
struct Figures {
  long long actions = 0;
  long long games = 0;
  long long crashes = 0;
  long long restores = 0;    // restore question answered はい
  long long restoresNo = 0;  // answered いいえ
  std::int64_t ticks = 0;    // main ticks played
  int checkpoints = 0;
  std::map<std::string, long long> used;  // menu items, controls, dialogs, windows
  std::map<std::string, long long> events[2];
  std::map<std::string, long long> invariants;  // checks made, by invariant
  std::set<std::string> menuItems;              // every item the menus offer
  // The shopkeeper's games, and how its building ended.
  long long keeperGames = 0;
  long long keeperMilestones = 0;
  long long keeperYearsOut = 0;
  long long keeperGameOvers = 0;
};

// The shopkeeper of a game, kept across the kills and restores of that game.
struct Keeper {
  bool building = false;  // it still builds; once false, the reckless player plays
  int startMonth = -1;    // year * 12 + month when it began, -1 until its game runs
  int startStage = 0;     // the milestone stage then: it builds up to the next panel
  // The part-timer's settings it decides in Form6: an option of each frame.
  int buy = 1, clean = 7, shelf = 14;
};

// How long the shopkeeper builds before it gives up on the next panel.
constexpr int kKeeperMonths = 36;

// Hears every input the game applies and counts the rules' events as the
// record changes: a month or year closed, a milestone panel, a fire, floor 2
// taken, a part-timer hired, a bankruptcy, a guilty verdict.
class EventCounter : public InputObserver {
 public:
  EventCounter(Figures& f, Origin& origin) : f_(f), origin_(origin) {}
  void dispatching(const Game& g, const Input& in) override {
    if (in.kind == Input::Kind::Timer && in.timer == TimerId::MainTick && g.ui.mainTickRunning() &&
        !g.inTick)
      ++f_.ticks;
  }
  // The game changed without an input (a restore): nothing happened in play.
  void resync(const Game& g) {
    was_ = seen(g);
    had_ = true;
  }
  void dispatched(const Game& g, const Input& in, const SaveFacts*) override {
    if (g.applying == 1) lastWasTimer = in.kind == Input::Kind::Timer;
    const bool startsOver =
        in.kind == Input::Kind::Load || (in.kind == Input::Kind::Command && in.name == "NEW");
    if (startsOver && in.kind == Input::Kind::Load) origin_ = FromPreparedSave;
    if (startsOver && in.kind == Input::Kind::Command && g.s.funds == kNewGameFunds &&
        g.s.visitorCount == 0)
      origin_ = FromNewGame;
    Seen now = seen(g);
    if (!startsOver && had_) {
      auto& e = f_.events[origin_];
      if (now.year == was_.year && now.month == was_.month + 1) ++e["month end"];
      if (now.year == was_.year + 1 && now.month == 1) ++e["month end"], ++e["year end"];
      for (int p = 1; p <= 3; ++p)
        if (now.panel[p] && !was_.panel[p]) ++e["milestone panel"];
      for (int fl = 1; fl <= 2; ++fl) {
        if (now.fire[fl] && !was_.fire[fl]) ++e["fire"];
        if (now.partTimer[fl] && !was_.partTimer[fl]) ++e["part-timer hired"];
      }
      if (now.floor2 && !was_.floor2) ++e["floor 2 taken"];
      if (now.bankrupt && !was_.bankrupt) ++e["bankruptcy"];
      if (now.verdict && !was_.verdict) ++e["guilty verdict"];
      if (now.feature && !was_.feature) ++e["magazine feature"];
    }
    was_ = now;
    had_ = true;
  }
  void answered(bool) override {}
  void noticeClosed() override {}
  void modalEnded(Window) override {}
  // The last outermost input was a timer's firing: the journal may still
  // count it into a run, which a kill loses (the game comes back a moment
  // before).
  bool lastWasTimer = false;

 private:
  struct Seen {
    int year = 0, month = 0;
    bool panel[4] = {}, fire[3] = {}, partTimer[3] = {};
    bool floor2 = false, bankrupt = false, verdict = false, feature = false;
  };
  static Seen seen(const Game& g) {
    Seen s;
    s.year = g.s.year;
    s.month = g.s.month;
    for (int p = 1; p <= 3; ++p) s.panel[p] = g.ui.milestoneTimers[p];
    for (int f = 1; f <= 2; ++f) {
      s.fire[f] = g.s.floors[f].onFire != 0;
      s.partTimer[f] = g.s.floors[f].partTimer != 0;
    }
    s.floor2 = g.s.floors[2].rented != 0 || g.s.floors[2].owned != 0;
    s.bankrupt = g.s.bankrupt != 0;
    s.verdict = g.ui.suspendedBannerShown;
    s.feature = g.ui.open(Window::Form9);
    return s;
  }
  Figures& f_;
  Origin& origin_;
  Seen was_;
  bool had_ = false;
};

// How one game ended.
enum class Ending { Quit, Crash, Failed };

// Plays one GameApp: each step is a call posted to the event loop that first
// posts the next step (so a modal window that this step opens finds it in its
// own loop), lets the game's virtual time run for a span, then acts. After
// every action it checks the invariants of a game a player can go on with.
class Player : public QObject {
 public:
  Player(GameApp& app, std::mt19937_64& rng, const QString& files, Figures& figures,
         long long budget, const Options& o, Clock::time_point until, Keeper& keeper)
      : app_(app),
        rng_(rng),
        files_(files),
        f_(figures),
        budget_(budget),
        o_(o),
        until_(until),
        keeper_(keeper) {}

  void begin() { post(); }
  // The game is up (startGame has returned): the player may act on the frame.
  void started() { started_ = true; }
  // The next action is a speed other than 停止 through the menu.
  void chooseSpeedNext() { speedNext_ = true; }

  long long actions = 0;
  Ending ending = Ending::Quit;
  std::string failure;
  bool answeredRestore = false;
  bool restoreYes = false;
  // The game as it was when the player dropped it: whether at a quiet
  // moment (nothing open, no input running), and its hash then.
  bool crashQuiet = false;
  std::uint64_t crashHash = 0;
  std::function<void(const char* where)> crashNow;
  const bool* lastWasTimer = nullptr;

 private:
  // The shopkeeper's command under way, whose questions it answers はい.
  enum class Task {
    None,
    Start,
    Insure,
    Brigade,
    Shelf,
    Clean,
    Hire,
    Settings,
    Dismiss,
    Advertise,
    Window
  };

  int pick(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }
  bool chance(int percent) { return pick(100) < percent; }
  void use(const std::string& what) { ++f_.used[what]; }

  void post() {
    QTimer::singleShot(0, this, [this] { step(); });
  }

  void fail(const std::string& invariant, const std::string& detail) {
    if (ending == Ending::Failed) return;
    ending = Ending::Failed;
    failure = invariant + ": " + detail;
    done_ = true;
    QApplication::exit(1);
  }

  bool timeUp() const {
    return Clock::now() >= until_ || (o_.actions > 0 && f_.actions >= o_.actions);
  }

  void step() {
    if (done_) return;
    post();
    QWidget* modal = QApplication::activeModalWidget();
    // The shopkeeper's building spends none of the game's budget.
    if (!closing_ && (timeUp() || spent_ >= budget_)) closing_ = true;
    // Before the game is up only the restore question waits for the player.
    if (!started_ && !modal) return;
    if (closing_) {
      closeStep(modal);
      return;
    }
    // A held button is let go when its time comes.
    if (release_) {
      const std::int64_t left = releaseAt_ - app_.clock.now();
      if (left > 0) app_.clock.advance(left);
      auto r = std::move(release_);
      release_ = nullptr;
      r();
      return;
    }
    // The player thinks: the game runs meanwhile.
    keeping_ = building();
    app_.clock.advance(keeping_ ? keeperSpan(modal != nullptr) : span(modal != nullptr));
    if (done_) return;
    modal = QApplication::activeModalWidget();
    noteWindows(modal);
    watchDate(modal);
    if (done_) return;
    keeping_ = building();
    ++actions;
    ++f_.actions;
    if (!keeping_) ++spent_;
    if (maybeKill(modal)) return;
    if (modal) {
      keeping_ ? keeperInModal(modal) : inModal(modal);
    } else if (started_) {
      keeping_ ? keeperOnTheFrame() : onTheFrame();
    }
    if (!done_) checkInvariants();
    if (!done_) maybeKill(QApplication::activeModalWidget());
  }

  // A kill: at a moment drawn from the seed, in a tick, inside a dialog,
  // during a panel, just after an action. The recovery journal is left as
  // the disk has it.
  bool maybeKill(QWidget* modal) {
    // The shopkeeper's game is killed less often, so that it gets somewhere.
    if (!started_ || !crashNow || !(keeping_ ? pick(300) == 0 : chance(1))) return false;
    crashQuiet = modal == nullptr && app_.game.applying == 0 && lastWasTimer && !*lastWasTimer;
    crashHash = saveStateHash(app_.game);
    ++f_.crashes;
    ending = Ending::Crash;
    done_ = true;
    crashNow(modal ? "in-a-dialog" : "in-play");
    QApplication::exit(0);
    return true;
  }

  // Milliseconds of virtual time before the next action: mostly a few, now
  // and then whole game months at the speed chosen.
  std::int64_t span(bool inModal) {
    const int what = pick(100);
    if (what < 40) return 1 + pick(40);
    if (inModal) return 40 + pick(300);
    if (what < 60) return 40 + pick(1000);
    if (what < 75) return 1000 + pick(10000);
    // At 超高速 one to four months; at a slower speed, where a week is hundreds
    // of the store view's frames for little game time, mostly a day or two.
    const int interval =
        app_.game.ui.mainTickIntervalMs > 0 ? app_.game.ui.mainTickIntervalMs : 100;
    if (interval == kSpeedIntervalsMs[1]) return (1 + pick(4)) * kTicksPerMonth * interval;
    return (chance(10) ? kTicksPerWeek : kTicksPerWeek / 4) * interval;
  }

  // The date must move within a bounded time once a speed other than 停止 is
  // chosen, while nothing that stops the tick is open.
  void watchDate(QWidget* modal) {
    if (!watching_) return;
    const Game& g = app_.game;
    const auto date = std::tuple(g.s.year, g.s.month, g.s.week);
    if (g.ui.gameOver || date != watchedDate_ || g.ui.checked(Menu::stopp)) {
      watching_ = false;
      return;
    }
    const bool held = modal || !g.ui.open(Window::Form1) || app_.clock.armed(TimerId::Panel1) ||
                      app_.clock.armed(TimerId::Panel2) || app_.clock.armed(TimerId::Panel3) ||
                      app_.clock.armed(TimerId::Feature);
    if (held) {
      watchSince_ = app_.clock.now();
      return;
    }
    ++f_.invariants["speed moves the date"];
    // A week at the slowest speed, and a margin for the tick's switch.
    const std::int64_t bound = (kTicksPerWeek + 50) * kSpeedIntervalsMs[4] + 1000;
    if (app_.clock.now() - watchSince_ > bound)
      fail("speed moves the date",
           "the date stood for " + std::to_string(app_.clock.now() - watchSince_) +
               " ms of play after a speed was chosen (main tick " +
               (app_.clock.armed(TimerId::MainTick) ? "armed" : "not armed") + ")");
  }

  // Counts each window and dialog as it comes into sight.
  void noteWindows(QWidget* modal) {
    std::set<QObject*> now;
    for (QMdiSubWindow* s : app_.frame.findChildren<QMdiSubWindow*>())
      if (s->isVisible()) {
        now.insert(s);
        if (!seenOpen_.count(s)) use("window " + s->objectName().toStdString());
      }
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->isVisible() && top->objectName() == QLatin1String("Form19")) {
        now.insert(top);
        if (!seenOpen_.count(top)) use("window Form19");
      }
    if (modal) {
      now.insert(modal);
      if (!seenOpen_.count(modal)) use("dialog " + dialogName(modal));
    }
    seenOpen_ = std::move(now);
  }

  static std::string dialogName(QWidget* w) {
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
      if (!box->objectName().isEmpty()) return box->objectName().toStdString();
      return box->button(QMessageBox::Yes) ? "question" : "notice";
    }
    if (auto* d = qobject_cast<QFileDialog*>(w))
      return d->acceptMode() == QFileDialog::AcceptSave ? "file dialog (save)"
                                                        : "file dialog (open)";
    return w->objectName().toStdString();
  }

  // An item a player can reach: it and every menu on the way to it enabled.
  static bool reachable(QAction* a, int depth = 0) {
    if (!a->isEnabled() || depth > 4) return false;
    for (QObject* o : a->associatedObjects())
      if (auto* m = qobject_cast<QMenu*>(o))
        if (!m->isEnabled() || !reachable(m->menuAction(), depth + 1)) return false;
    return true;
  }

  QAction* item(const char* name) {
    return app_.frame.menuBar()->findChild<QAction*>(QString::fromLatin1(name));
  }

  // After every action: a game the player can go on with.
  void checkInvariants() {
    const Game& g = app_.game;
    QWidget* modal = QApplication::activeModalWidget();
    if (modal || g.applying != 0) {
      // A dialog waits: it has a way out (a button or its close box).
      if (modal) {
        ++f_.invariants["a dialog has a way out"];
        bool out = false;
        for (QAbstractButton* b : modal->findChildren<QAbstractButton*>())
          out = out || (b->isVisible() && b->isEnabled());
        out = out || (modal->windowFlags() & Qt::WindowCloseButtonHint) ||
              qobject_cast<QFileDialog*>(modal) != nullptr;
        // The article reader closes by a click on its text.
        out = out || modal->objectName() == QLatin1String("Form10");
        if (!out) fail("a dialog has a way out", dialogName(modal) + " offers no way out");
      }
      return;
    }
    auto need = [&](const char* invariant, std::initializer_list<const char*> names) {
      ++f_.invariants[invariant];
      for (const char* n : names) {
        QAction* a = item(n);
        if (!a || !reachable(a)) {
          fail(invariant, std::string("menu item ") + n + " cannot be chosen");
          return;
        }
      }
    };
    if (g.ui.gameOver) {
      // The banner shows, and the player can still quit (and so start again).
      ++f_.invariants["game over shows its banner"];
      if (!g.ui.suspendedBannerShown && g.s.bankruptBannerFrame <= 0)
        fail("game over shows its banner", "neither the bankruptcy banner nor the verdict's");
      need("game over leaves 終了 and help", {"ENDg", "HELPb"});
      return;
    }
    if (!g.ui.storeViewCreated) {
      need("the title offers a game", {"NEW", "LOAD", "ENDg"});
      return;
    }
    need("the menus to go on are enabled", {"NEW", "SAVE", "LOAD", "ENDg", "MENU", "ZYOU", "WINDOW",
                                            "main", "KOUSOKU", "fast", "midi", "osoii", "stopp"});
    if (done_) return;
    ++f_.invariants["every window can be closed"];
    for (QMdiSubWindow* s : app_.frame.findChildren<QMdiSubWindow*>())
      if (s->isVisible() && (!(s->windowFlags() & Qt::WindowCloseButtonHint) || !s->isEnabled())) {
        fail("every window can be closed", s->objectName().toStdString() + " has no close box");
        return;
      }
    // Always after a restore (the game stands), and often when the game runs
    // slower than 超高速, the player picks a speed through the menu; the date
    // must then move. Mostly the fastest: the games live for years.
    if (speedNext_ ||
        (!g.ui.checked(Menu::KOUSOKU) && chance(g.ui.checked(Menu::stopp) ? 40 : 20))) {
      speedNext_ = false;
      chooseSpeed(runningSpeed());
    }
  }

  int runningSpeed() {
    const int w = pick(100);
    return w < 82 ? 1 : w < 91 ? 2 : w < 96 ? 3 : 4;
  }

  // A speed through the menu; where the game needs it (`required`), an item
  // that cannot be chosen fails the run.
  void chooseSpeed(int setting, bool required = true) {
    static const char* const kSpeeds[] = {"", "KOUSOKU", "fast", "midi", "osoii", "stopp"};
    QAction* a = item(kSpeeds[setting]);
    if (!a || !reachable(a)) {
      if (!required) return;
      fail("the menus to go on are enabled",
           std::string("menu item ") + kSpeeds[setting] + " cannot be chosen");
      return;
    }
    use(std::string("menu ") + kSpeeds[setting]);
    a->trigger();
    if (setting != 5 && !watching_) {
      watching_ = true;
      watchSince_ = app_.clock.now();
      watchedDate_ = std::tuple(app_.game.s.year, app_.game.s.month, app_.game.s.week);
    }
  }

  // Clicks a widget at a point inside it, by whatever button, through Qt's
  // event delivery as a real click. It may open a modal window and return only
  // when that has closed.
  void clickAt(QWidget* w, QPoint at, Qt::MouseButton b = Qt::LeftButton) {
    QPointer<QWidget> alive(w);
    QTest::mousePress(w, b, {}, at);
    if (alive) QTest::mouseRelease(alive, b, {}, at);
  }
  // Where a player clicks an option: on its circle or its words. Past the end
  // of a short caption the button's box takes no click (Qt's option buttons
  // answer only there), so the middle of a wide box misses it.
  QPoint onOption(QRadioButton* r) {
    const int words = r->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, r) +
                      r->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, r) +
                      r->fontMetrics().horizontalAdvance(r->text());
    return QPoint(pick(std::clamp(words, 1, std::max(1, r->width()))), r->height() / 2);
  }
  void clickSomewhere(QWidget* w) {
    clickAt(w, QPoint(pick(std::max(1, w->width())), pick(std::max(1, w->height()))),
            chance(85) ? Qt::LeftButton : Qt::RightButton);
  }

  static std::string controlName(QWidget* w) {
    QWidget* owner = w->window();
    for (QWidget* p = w; p; p = p->parentWidget())
      if (qobject_cast<QMdiSubWindow*>(p)) {
        owner = p;
        break;
      }
    const QString name = w->objectName().isEmpty()
                             ? QString::fromLatin1(w->metaObject()->className())
                             : w->objectName();
    return "control " + owner->objectName().toStdString() + "." + name.toStdString();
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

  static bool inMenu(QAction* a, const char* menu) {
    auto* m = qobject_cast<QMenu*>(a->parent());
    return m && m->menuAction()->objectName() == QLatin1String(menu);
  }

  void onTheFrame() {
    FrameWindow& frame = app_.frame;
    if (speedNext_ && app_.game.ui.storeViewCreated) return;  // checkInvariants picks it
    // At the title a player mostly starts a game.
    if (!app_.game.ui.storeViewCreated && chance(60)) {
      if (QAction* a = item("NEW"); a && reachable(a)) {
        use("menu NEW");
        a->trigger();
        return;
      }
    }
    const int what = pick(100);
    if (what < 6 && app_.game.ui.storeViewCreated) {  // a speed, 停止 too
      chooseSpeed(chance(25) ? 5 : runningSpeed(), false);
      return;
    }
    if (what < 34) {  // a menu item
      // Now and then one of 行動's: the shop's own commands, each a few
      // steps deep (hiring is a question, a notice, a choice and a question),
      // are what a player comes back to.
      const bool shopCommand = chance(30);
      std::vector<QAction*> items;
      for (QAction* a : frame.menuBar()->findChildren<QAction*>())
        if (!a->menu() && !a->isSeparator() && !a->objectName().isEmpty() && reachable(a) &&
            (!shopCommand || inMenu(a, "MENU")))
          items.push_back(a);
      if (items.empty()) return;
      QAction* a = items[pick(static_cast<int>(items.size()))];
      // The speeds are chosen above, so the game runs more than it stands.
      if (inMenu(a, "speedd")) return;
      use("menu " + a->objectName().toStdString());
      a->trigger();
      return;
    }
    std::vector<QMdiSubWindow*> subs;
    for (QMdiSubWindow* s : frame.findChildren<QMdiSubWindow*>())
      if (s->isVisible()) subs.push_back(s);
    if (what < 38 && !subs.empty()) {  // a close box
      QMdiSubWindow* s = subs[pick(static_cast<int>(subs.size()))];
      use("close box " + s->objectName().toStdString());
      s->close();
      return;
    }
    if (what < 42) {  // how-to-play: scroll it or close it
      for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("Form19") && top->isVisible()) {
          if (chance(50)) {
            use("close box Form19");
            top->close();
          } else if (auto* bar = top->findChild<QScrollBar*>()) {
            use("control Form19.scroll bar");
            bar->setValue(pick(bar->maximum() + 1));
          }
          return;
        }
    }
    if (what < 62) {  // a person in the store view
      for (QMdiSubWindow* s : subs)
        if (s->objectName() == QLatin1String("Form1") && s->widget()) {
          const Customer& c = app_.game.s.customers[1 + pick(13)];
          if (c.x.isSet() && c.y.isSet()) {
            use("control Form1.a person");
            clickAt(s->widget(), QPoint(c.x + 4 + pick(8), c.y + 4 + pick(24)));
          }
          return;
        }
    }
    if (what < 67) {  // a key to whatever has the focus
      static const int keys[] = {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space, Qt::Key_Tab,
                                 Qt::Key_F4,     Qt::Key_Up,     Qt::Key_A};
      QWidget* focus = QApplication::focusWidget();
      const int key = keys[pick(7)];
      if (focus) {
        use("key on the frame");
        QTest::keyClick(focus, static_cast<Qt::Key>(key));
      }
      return;
    }
    // Anything in a child window: palette pictures and buttons, the store
    // view's floor, the information window's labels, the sheet, the graph.
    std::vector<QWidget*> targets;
    for (QMdiSubWindow* s : subs)
      for (QWidget* w : clickable(s)) targets.push_back(w);
    if (targets.empty()) return;
    QWidget* w = targets[pick(static_cast<int>(targets.size()))];
    use(controlName(w));
    clickSomewhere(w);
  }

  void answerFileDialog(QFileDialog* d) {
    const int what = pick(6);
    QString file;
    switch (what) {
      case 0:
        use("file dialog: cancel");
        d->reject();
        return;
      case 1:
        file = files_ + QStringLiteral("/fresh-%1.hr2").arg(rng_() % 1000);
        break;
      case 2:
        file = files_ + QStringLiteral("/start-%1.hr2").arg(pick(std::size(kStarts)));
        break;
      case 3:
        file = files_ +
               (chance(50) ? QStringLiteral("/truncated.hr2") : QStringLiteral("/edited.hr2"));
        break;
      case 4:
        file = files_ + QStringLiteral("/folder.hr2");
        break;
      default:
        file = files_ + QStringLiteral("/saved.hr2");
        break;
    }
    use("file dialog: " + QFileInfo(file).fileName().section(QLatin1Char('-'), 0, 0).toStdString());
    d->selectFile(file);
    static_cast<QDialog*>(d)->accept();  // as its Open or Save button does
    // A folder opens instead of being chosen: give up on it.
    if (d->isVisible()) d->reject();
  }

  static bool isRestoreQuestion(const QMessageBox* box) {
    return box->objectName() == QLatin1String("hibari-restore-question");
  }

  // A killed game's restore question: はい restores it, いいえ starts at the title.
  void answerRestore(QMessageBox* box, bool yes) {
    answeredRestore = true;
    restoreYes = yes;
    use(yes ? "restore question: はい" : "restore question: いいえ");
    if (QAbstractButton* b = box->button(yes ? QMessageBox::Yes : QMessageBox::No)) b->click();
  }

  void inModal(QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      if (isRestoreQuestion(box)) {
        answerRestore(box, chance(85));
        return;
      }
      const QList<QAbstractButton*> buttons = box->buttons();
      if (buttons.isEmpty()) return;
      QAbstractButton* b = buttons[pick(static_cast<int>(buttons.size()))];
      use("control " + dialogName(box) + "." + b->text().remove(QLatin1Char('&')).toStdString());
      b->click();
      return;
    }
    if (auto* files = qobject_cast<QFileDialog*>(modal)) {
      answerFileDialog(files);
      return;
    }
    const int what = pick(100);
    if (what < 8) {  // Escape: the close box's way out where there is one
      use("key Escape in " + dialogName(modal));
      QTest::keyClick(modal, Qt::Key_Escape);
      return;
    }
    if (what < 45) {  // a choice to make (an applicant, a medium): a player makes one first
      QList<QRadioButton*> options;
      for (QRadioButton* r : modal->findChildren<QRadioButton*>())
        if (r->isVisible() && r->isEnabled()) options.push_back(r);
      if (!options.isEmpty() &&
          std::none_of(options.begin(), options.end(), [](auto* r) { return r->isChecked(); })) {
        QRadioButton* r = options[pick(static_cast<int>(options.size()))];
        use(controlName(r));
        clickAt(r, onOption(r));
        return;
      }
    }
    if (what < 30) {  // the dialog's buttons: a player mostly answers and goes on
      if (auto* w = modal->findChild<QWidget*>(chance(50) ? QStringLiteral("Command1")
                                                          : QStringLiteral("Command2"));
          w && w->isVisible() && w->isEnabled()) {
        use(controlName(w));
        clickAt(w, w->rect().center());
        return;
      }
    }
    std::vector<QWidget*> targets = clickable(modal);
    if (targets.empty()) return;
    QWidget* w = targets[pick(static_cast<int>(targets.size()))];
    use(controlName(w));
    auto* button = qobject_cast<QPushButton*>(w);
    if (button && what < 40) {  // held down for a while, by mouse or key
      hold(button, chance(70));
      return;
    }
    clickSomewhere(w);
  }

  // The shopkeeper: builds the shop before it plays as the rest do.

  static int months(const Game& g) { return g.s.year * 12 + g.s.month; }

  // Whether the shopkeeper plays this step. Its building ends when the next
  // milestone panel comes, after its years, or at a game over.
  bool building() {
    if (!keeper_.building) return false;
    const Game& g = app_.game;
    if (!started_ || !g.ui.storeViewCreated) return true;  // the restore question, the title
    if (keeper_.startMonth < 0) {
      keeper_.startMonth = months(g);
      keeper_.startStage = g.s.milestoneStage;
    }
    if (g.s.milestoneStage > keeper_.startStage) {
      ++f_.keeperMilestones;
    } else if (g.ui.gameOver) {
      ++f_.keeperGameOvers;
    } else if (months(g) - keeper_.startMonth >= kKeeperMonths) {
      ++f_.keeperYearsOut;
    } else {
      return true;
    }
    keeper_.building = false;
    return false;
  }

  // Answers at once; on the frame it lets a few days to two weeks pass at
  // 超高速, and at a slower speed a day or two.
  std::int64_t keeperSpan(bool inModal) {
    if (inModal || chance(25)) return 1 + pick(40);
    const int interval =
        app_.game.ui.mainTickIntervalMs > 0 ? app_.game.ui.mainTickIntervalMs : 100;
    if (interval == kSpeedIntervalsMs[1])
      return (kTicksPerWeek / 2 + pick(kTicksPerWeek * 3 / 2)) * interval;
    return (kTicksPerWeek / 8 + pick(kTicksPerWeek / 4)) * interval;
  }

  QWidget* paletteControl(const char* name) {
    for (QMdiSubWindow* s : app_.frame.findChildren<QMdiSubWindow*>())
      if (s->isVisible() && s->objectName() == QLatin1String("Form8"))
        if (auto* w = s->findChild<QWidget*>(QString::fromLatin1(name));
            w && w->isVisible() && w->isEnabled())
          return w;
    return nullptr;
  }

  // A command as the shopkeeper gives it: by its menu item, or now and then by
  // its picture in the palette. The questions it raises are answered はい.
  void give(Task t, const char* menuItem, const char* picture = nullptr) {
    const Task outer = std::exchange(task_, t);
    QWidget* image = picture ? paletteControl(picture) : nullptr;
    if (image && chance(30)) {
      use(controlName(image));
      clickAt(image, image->rect().center());
    } else if (QAction* a = item(menuItem); a && reachable(a)) {
      use(std::string("menu ") + menuItem);
      a->trigger();
    }
    task_ = outer;
  }

  // The part-timer's settings it wants: any buying price, cleaning at 20 to
  // 60 % dirt, shelves bought from 400000 to 800000 yen of funds.
  void drawSettings() {
    keeper_.buy = 1 + pick(5);
    keeper_.clean = 6 + pick(3);
    keeper_.shelf = 13 + pick(3);
  }

  void keeperOnTheFrame() {
    if (speedNext_ && app_.game.ui.storeViewCreated) return;  // checkInvariants picks it
    const Game& g = app_.game;
    if (!g.ui.storeViewCreated) {  // at the title (a restore refused): a new game
      keeper_.startMonth = -1;
      give(Task::Start, "NEW");
      return;
    }
    // The store view runs the game; the information window starts the panels.
    if (!g.ui.open(Window::Form1)) {
      give(Task::Window, "main");
      return;
    }
    if (!g.ui.open(Window::Form2)) {
      give(Task::Window, "information");
      return;
    }
    if (!g.ui.checked(Menu::KOUSOKU)) {
      if (chance(70)) {
        chooseSpeed(1);
        return;
      }
    } else if (chance(2)) {  // a slower look at the shop now and then
      chooseSpeed(2 + pick(3));
      return;
    }
    if (g.s.currentFloor != 1) {  // its shop is the ground floor
      if (QWidget* down = paletteControl("Command2")) {
        use(controlName(down));
        clickAt(down, down->rect().center());
      } else {
        give(Task::Window, "TOoL");
      }
      return;
    }
    const FloorState& f1 = g.s.floors[1];
    const Money funds = g.s.funds;
    // Enough for a month's rent and wage, and a seller or two.
    const Money reserve = 350000 + (f1.partTimer != 0 ? f1.partTimerWage : 0);
    if (f1.onFire != 0) {
      if (funds > 5000000 + reserve) give(Task::Brigade, "YOBU", "Image31");
      return;
    }
    if (g.s.fireInsured == 0 && funds > 200000) {
      give(Task::Insure, "KASAI", "Image34");
      return;
    }
    if (f1.partTimer == 0 && f1.shelfCount >= 6 && funds >= 700000) {
      drawSettings();
      give(Task::Hire, "ARUBAITO", "Image4");
      return;
    }
    // A shop that a fire has left with too few shelves to pay its part-timer
    // lets the part-timer go; it hires again when it can.
    if (f1.partTimer != 0 && f1.shelfCount < 6 && funds < reserve) {
      give(Task::Dismiss, "YAME", "Image7");
      return;
    }
    const bool unset = f1.cleanLevel != keeper_.clean - 5 || f1.shelfBuyThreshold == 0;
    if (f1.partTimer != 0 && chance(unset ? 30 : 3)) {
      if (!unset && chance(30)) drawSettings();
      give(Task::Settings, "ASETUP", "Image10");
      return;
    }
    const int shelves = f1.partTimer != 0 && funds > 2000000 ? kMaxShelves[1] : 12;
    if (f1.shelfCount < shelves && funds - 100000 > reserve) {
      give(Task::Shelf, "TUIKA", "Image1");
      return;
    }
    if (f1.dirt >= 3 && g.s.customers[7].active == 0 && funds - 50000 > reserve) {
      give(Task::Clean, "SOUZI", "Image21");
      return;
    }
    if (funds > 3000000 && chance(10)) {
      // Form11's options: posters, magazine, newspaper, and television when rich.
      static const char* const kMedia[] = {"Option4", "Option1", "Option2", "Option3"};
      medium_ = kMedia[pick(funds > 6000000 ? 4 : 3)];
      poster_ = chance(50) ? "Option2" : "Option3";  // 500 or 1000 posters
      advertised_ = false;
      give(Task::Advertise, "SENDEN", "Image16");
    }
    // Otherwise it watches the shop.
  }

  void keeperInModal(QWidget* modal) {
    // A dialog that does not go as it expects is left the reckless way. (A
    // closed dialog clears lastModal_, so a new one at its address counts anew.)
    if (modal != lastModal_) lastModal_ = modal, modalTries_ = 0;
    if (++modalTries_ > 12) {
      closeModal(modal);
      return;
    }
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      QAbstractButton* b = nullptr;
      if (isRestoreQuestion(box)) {
        answerRestore(box, chance(97));
        return;
      }
      if (box->button(QMessageBox::Yes)) {
        // Its own command's question: はい, but an applicant's wage now and
        // then makes it think again. One it did not ask for: いいえ.
        const bool hiring = std::exchange(confirming_, false);
        b = box->button(task_ != Task::None && (!hiring || chance(90)) ? QMessageBox::Yes
                                                                       : QMessageBox::No);
      } else {
        b = box->button(QMessageBox::Ok);
      }
      if (!b && !box->buttons().isEmpty()) b = box->buttons().first();
      if (b) {
        use("control " + dialogName(box) + "." + b->text().remove(QLatin1Char('&')).toStdString());
        b->click();
      }
      return;
    }
    if (auto* files = qobject_cast<QFileDialog*>(modal)) {
      use("file dialog: cancel");
      files->reject();
      return;
    }
    auto press = [&](const char* control) {
      auto* w = modal->findChild<QWidget*>(QString::fromLatin1(control));
      if (!w || !w->isVisible() || !w->isEnabled()) return false;
      use(controlName(w));
      clickAt(w, w->rect().center());
      return true;
    };
    // An option it wants, chosen unless it is already.
    auto choose = [&](const std::string& name) {
      auto* r = modal->findChild<QRadioButton*>(QString::fromStdString(name));
      if (!r || r->isChecked() || !r->isVisible() || !r->isEnabled()) return false;
      use(controlName(r));
      clickAt(r, onOption(r));
      return true;
    };
    const std::string name = modal->objectName().toStdString();
    if (name == "Form4") {  // a seller: it buys, now and then a little below the price
      auto* lower = modal->findChild<QPushButton*>(QStringLiteral("Command4"));
      if (chance(20) && lower && lower->isVisible() && lower->isEnabled()) {
        use(controlName(lower));
        hold(lower, true, 20);
        return;
      }
      press("Command1");
    } else if (name == "Form5") {  // an applicant, then 決定 and its question
      QList<QRadioButton*> options;
      for (QRadioButton* r : modal->findChildren<QRadioButton*>())
        if (r->isVisible() && r->isEnabled()) options.push_back(r);
      const bool none =
          std::none_of(options.begin(), options.end(), [](auto* r) { return r->isChecked(); });
      if (!options.isEmpty() && (none || chance(15))) {
        choose(options[pick(static_cast<int>(options.size()))]->objectName().toStdString());
        return;
      }
      confirming_ = true;
      press("Command1");
      confirming_ = false;
    } else if (name == "Form6") {  // its settings, a frame at a time, then 決定
      for (int option : {keeper_.buy, keeper_.clean, keeper_.shelf})
        if (choose("Option" + std::to_string(option))) return;
      if (chance(5)) {  // or it thinks better of it: the close box stores nothing
        use("key Escape in Form6");
        QTest::keyClick(modal, Qt::Key_Escape);
        return;
      }
      press("Command1");
    } else if (name == "Form9") {  // a magazine feature: read now and then, then 閉じる
      if (!(chance(25) && press("Command2"))) press("Command1");
    } else if (name == "Form10") {
      press("Label1");
    } else if (name == "Form11") {  // its medium, 決定; 閉じる once paid
      if (task_ == Task::Advertise && !advertised_) {
        if (!choose(medium_)) press("Command2");
      } else {
        press("Command1");
      }
    } else if (name == "Form12") {  // posters: how many, 決定 and its question
      if (!advertised_) {
        if (choose(poster_)) return;
        advertised_ = true;
        press("Command1");
      } else {
        press("Command2");
      }
    } else if (name == "Form15" || name == "Form18") {  // はい
      advertised_ = true;
      press("Command2");
    } else if (name == "Form17") {
      advertised_ = true;
      press("Command1");
    } else {
      closeModal(modal);
    }
  }

  void hold(QPushButton* button, bool mouse, int longest = 120) {
    QPointer<QPushButton> b(button);
    const QPoint centre = button->rect().center();
    if (mouse) {
      QTest::mousePress(button, Qt::LeftButton, {}, centre);
    } else {
      button->setFocus();
      QKeyEvent down(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
      QApplication::sendEvent(button, &down);
    }
    releaseAt_ = app_.clock.now() + 16 * (1 + pick(longest));
    release_ = [b, mouse, centre] {
      if (!b) return;
      if (mouse) {
        QTest::mouseRelease(b, Qt::LeftButton, {}, centre);
      } else {
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QApplication::sendEvent(b, &up);
      }
    };
  }

  // The game's end: close what is open the way a player would, then 終了.
  void closeStep(QWidget* modal) {
    if (release_) {
      auto r = std::move(release_);
      release_ = nullptr;
      r();
      return;
    }
    app_.clock.advance(1 + pick(20));
    modal = QApplication::activeModalWidget();
    if (++closeTries_ > 400) {
      fail("the player can quit", modal ? dialogName(modal) + " would not close"
                                        : std::string("終了 did not end the game"));
      return;
    }
    if (modal) {
      closeModal(modal);
      return;
    }
    if (app_.game.applying != 0) return;
    if (!started_) return;
    QAction* end = item("ENDg");
    if (!end || !reachable(end)) {
      fail("the player can quit", "終了 cannot be chosen");
      return;
    }
    quitAsked_ = true;
    end->trigger();
  }

  void closeModal(QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      // A killed game's restore question, refused: the game starts at the title.
      if (isRestoreQuestion(box)) {
        answerRestore(box, false);
        return;
      }
      QAbstractButton* b = box->button(quitAsked_ && box->objectName().isEmpty() ? QMessageBox::Yes
                                                                                 : QMessageBox::No);
      if (!b) b = box->button(QMessageBox::Ok);
      if (!b && !box->buttons().isEmpty()) b = box->buttons().first();
      if (b) b->click();
      return;
    }
    if (auto* files = qobject_cast<QFileDialog*>(modal)) {
      files->reject();
      return;
    }
    // A player looking for the way out tries the dialog's buttons (決定 with
    // nothing chosen may leave it open) and Escape, one after another.
    static const char* const kWaysOut[] = {"Command2", "Command1", "Label1"};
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
  Figures& f_;
  long long budget_;
  const Options& o_;
  Clock::time_point until_;
  bool started_ = false;
  bool closing_ = false;
  bool quitAsked_ = false;
  bool done_ = false;
  bool speedNext_ = false;
  int closeTries_ = 0;
  std::function<void()> release_;
  std::int64_t releaseAt_ = 0;
  std::set<QObject*> seenOpen_;
  Keeper& keeper_;
  bool keeping_ = false;  // this step is the shopkeeper's
  long long spent_ = 0;   // actions of the budget played
  Task task_ = Task::None;
  const char* medium_ = "";  // the advertisement it chose: Form11's option
  const char* poster_ = "";  // and Form12's
  bool confirming_ = false;  // the question to come is an applicant's wage
  QPointer<QWidget> lastModal_;
  int modalTries_ = 0;
  bool advertised_ = false;  // it has paid for it: Form11 may close
  bool watching_ = false;
  std::int64_t watchSince_ = 0;
  std::tuple<int, int, int> watchedDate_{};
};

// The recovery folder of the program being played; a kill leaves its journal
// in a copy, as the disk holds it, for the next program to find.
struct RecoveryPlace {
  fs::path root;
  int generation = 0;
  fs::path folder() const { return root / std::to_string(generation); }
};

class Run {
 public:
  Run(const Options& o, const QString& files, const fs::path& recoveryRoot)
      : o_(o), rng_(o.seed), files_(files) {
    recovery_.root = recoveryRoot;
    keeperTurn_ = static_cast<int>(rng_() % 4);
  }

  bool playOneGame(Clock::time_point until) {
    const int number = ++number_;
    const QString journal = QStringLiteral("%1/window-fuzz-%2-%3.journal")
                                .arg(QString::fromStdString(o_.out))
                                .arg(o_.seed)
                                .arg(number);
    std::uint64_t playedHash = 0;
    const bool restoring = crashed_;
    crashed_ = false;
    Ending ending;
    std::string failure;
    long long actions = 0;
    {
      GameApp app(TimeSource::Virtual);
      app.seed = rng_();
      QString why;
      if (!startRecording(app, journal, &why)) {
        std::fprintf(stderr, "window-fuzz: %s\n", why.toLocal8Bit().constData());
        return false;
      }
      EventCounter counter(f_, origin_);
      app.game.observers.add(&counter);
      std::string file;
      if (rng_() % 2 != 0)
        file = (files_ + QStringLiteral("/start-%1.hr2").arg(rng_() % std::size(kStarts)))
                   .toStdString();
      // The game a restore would bring back, as its journal says.
      std::optional<RestoredGame> expected;
      if (restoring)
        for (const fs::path& orphan : findOrphanJournals(recovery_.folder())) {
          std::string bad;
          expected = restoreJournal(orphan, &bad);
          if (!expected) {
            std::fprintf(stderr, "window-fuzz: the killed game's journal does not restore: %s\n",
                         bad.c_str());
            failure = "a killed game restores: " + bad;
          }
          break;
        }
      // The shopkeeper plays every fourth game that is not a restore, from
      // the first to the fourth as the seed says, and mostly a new one; a
      // restored game keeps the player it had.
      if (!restoring) {
        keeper_ = Keeper{};
        keeper_.building = fresh_++ % 4 == keeperTurn_;
        if (keeper_.building) {
          ++f_.keeperGames;
          if (rng_() % 4 != 0) file.clear();
        }
      }
      const long long budget = 20 + static_cast<long long>(rng_() % 600);
      Player player(app, rng_, files_, f_, budget, o_, until, keeper_);
      player.lastWasTimer = &counter.lastWasTimer;
      player.crashNow = [this, number](const char* where) {
        // What the disk holds at the kill, for the next program.
        const fs::path from = recovery_.folder();
        ++recovery_.generation;
        fs::create_directories(recovery_.folder());
        fs::permissions(recovery_.folder(), fs::perms::owner_all);
        for (const auto& e : fs::directory_iterator(from)) {
          fs::copy_file(e.path(), recovery_.folder() / e.path().filename());
          if (o_.keep && e.path().extension() == ".journal")
            fs::copy_file(e.path(),
                          fs::path(o_.out) / ("window-fuzz-" + std::to_string(o_.seed) + "-" +
                                              std::to_string(number) + "-" + where + ".recovery"),
                          fs::copy_options::overwrite_existing);
        }
        crashed_ = true;
      };
      const Origin originBefore = origin_;
      player.begin();
      QTimer::singleShot(0, &app.frame, [&] {
        origin_ = file.empty() ? FromNewGame : FromPreparedSave;
        if (restoring) origin_ = originBefore;
        startGame(app, file, recovery_.folder());
        counter.resync(app.game);
        if (player.ending != Ending::Quit) return;
        if (player.answeredRestore) {
          if (player.restoreYes) {
            ++f_.restores;
            ++f_.invariants["a restored game equals its journal"];
            if (expected && saveStateHash(app.game) != expected->hash)
              failure = "a restored game equals its journal: the hash differs";
            if (expected && crashQuiet_ && expected->hash != crashHash_)
              failure =
                  "a restored game equals its journal: the game killed at a quiet moment "
                  "comes back different";
            // The restored game stands (停止): the player goes on with it.
            player.chooseSpeedNext();
          } else {
            ++f_.restoresNo;
          }
        } else if (restoring && expected) {
          failure = "a killed game is offered: no restore question";
        }
        if (!failure.empty()) QApplication::exit(1);
        player.started();
      });
      const Clock::time_point began = Clock::now();
      (void)began;
      QApplication::exec();
      stopRecording(app);
      app.game.observers.remove(&counter);
      playedHash = saveStateHash(app.game);
      ending = player.ending;
      if (failure.empty()) failure = player.failure;
      actions = player.actions;
      crashQuiet_ = player.crashQuiet;
      crashHash_ = player.crashHash;
      (void)actions;
    }
    ++f_.games;
    if (!failure.empty()) {
      std::fprintf(stderr,
                   "window-fuzz: seed %llu, game %d, action %lld: %s\n  journal kept: %s\n"
                   "  again: window_fuzz --seed %llu --actions %lld\n",
                   static_cast<unsigned long long>(o_.seed), number, f_.actions, failure.c_str(),
                   journal.toLocal8Bit().constData(), static_cast<unsigned long long>(o_.seed),
                   f_.actions);
      return false;
    }
    std::ifstream in(journal.toStdString(), std::ios::binary);
    Replay replay(in);
    const ReplayOutcome out = replay.run();
    f_.checkpoints += out.checkpoints;
    ++f_.invariants["the journal replays to the game"];
    if (out.status != ReplayOutcome::Status::Matched || !out.complete ||
        saveStateHash(replay.game()) != playedHash) {
      std::fprintf(stderr,
                   "window-fuzz: seed %llu, game %d: the replay of %s does not match (line %d, "
                   "tick %lld: %s)\n  again: window_fuzz --seed %llu --actions %lld\n",
                   static_cast<unsigned long long>(o_.seed), number,
                   journal.toLocal8Bit().constData(), out.line, static_cast<long long>(out.tick),
                   out.message.c_str(), static_cast<unsigned long long>(o_.seed), f_.actions);
      return false;
    }
    if (!o_.keep) QFile::remove(journal);
    (void)ending;
    return true;
  }

  Figures f_;

 private:
  const Options& o_;
  std::mt19937_64 rng_;
  QString files_;
  RecoveryPlace recovery_;
  Keeper keeper_;
  int keeperTurn_ = 0;
  int fresh_ = 0;  // games begun that were not restores
  Origin origin_ = FromNewGame;
  int number_ = 0;
  bool crashed_ = false;
  bool crashQuiet_ = false;
  std::uint64_t crashHash_ = 0;
};

void report(const Figures& f, double seconds, bool ok, std::uint64_t seed) {
  std::printf(
      "window-fuzz: seed %llu: %lld actions in %.1f s (%.1f s of processor time), %lld games, %.1f "
      "game-years (%lld main "
      "ticks), %lld kills, %lld restores (%lld declined), %d checkpoints matched%s\n",
      static_cast<unsigned long long>(seed), f.actions, seconds,
      static_cast<double>(std::clock()) / CLOCKS_PER_SEC, f.games,
      static_cast<double>(f.ticks) / kTicksPerYear, static_cast<long long>(f.ticks), f.crashes,
      f.restores, f.restoresNo, f.checkpoints, ok ? "" : "; FAILED");
  static const char* const kEvents[] = {"month end",        "year end",   "milestone panel",
                                        "magazine feature", "fire",       "floor 2 taken",
                                        "part-timer hired", "bankruptcy", "guilty verdict"};
  std::printf("  rule events (from new games / from prepared saves):");
  for (const char* e : kEvents) {
    auto count = [&](int o) {
      auto it = f.events[o].find(e);
      return it == f.events[o].end() ? 0LL : it->second;
    };
    std::printf(" %s %lld/%lld;", e, count(FromNewGame), count(FromPreparedSave));
  }
  std::printf(" restore %lld\n", f.restores);
  std::printf(
      "  shopkeeper games %lld: built until a milestone panel %lld, for its years %lld, to a game "
      "over %lld\n",
      f.keeperGames, f.keeperMilestones, f.keeperYearsOut, f.keeperGameOvers);
  std::printf("  invariants checked:");
  for (const auto& [name, n] : f.invariants) std::printf(" %s %lld;", name.c_str(), n);
  std::printf("\n  used:");
  for (const auto& [name, n] : f.used) std::printf(" %s %lld;", name.c_str(), n);
  std::printf("\n");
  std::string never;
  for (const std::string& m : f.menuItems)
    if (!f.used.count("menu " + m)) never += " menu " + m + ";";
  for (const char* w : {"Form3", "Form4", "Form5", "Form6", "Form9", "Form10", "Form11", "Form12",
                        "Form15", "Form16", "Form17", "Form18"})
    if (!f.used.count(std::string("dialog ") + w)) never += std::string(" dialog ") + w + ";";
  for (const char* w : {"Form1", "Form2", "Form7", "Form8", "Form14", "Form19"})
    if (!f.used.count(std::string("window ") + w)) never += std::string(" window ") + w + ";";
  std::printf("  never reached:%s\n", never.empty() ? " nothing" : never.c_str());
}

int run(const Options& o) {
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
  const fs::path recovery = fs::path(dir.path().toStdString()) / "recovery";

  Run r(o, files, recovery);
  {
    GameApp menus;
    for (QAction* a : menus.frame.menuBar()->findChildren<QAction*>())
      if (!a->menu() && !a->objectName().isEmpty() && !a->isSeparator())
        r.f_.menuItems.insert(a->objectName().toStdString());
  }
  const auto begin = Clock::now();
  const auto until = begin + std::chrono::milliseconds(static_cast<long long>(o.seconds * 1000));
  bool ok = true;
  while (ok && Clock::now() < until && (o.actions == 0 || r.f_.actions < o.actions))
    ok = r.playOneGame(until);
  const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
  report(r.f_, seconds, ok, o.seed);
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
    } else if (a == "--keep") {
      o.keep = true;
    } else {
      std::fprintf(
          stderr,
          "usage: window_fuzz [--seed N] [--seconds S] [--actions N] [--out DIR] [--keep]\n"
          "Plays the game in an offscreen window as a reckless player for S seconds\n"
          "(default 60) or N actions, in the game's virtual time: the same seed plays\n"
          "the same games. Each game's journal must replay to the same state and the\n"
          "game must never be stuck. A failing game's journal stays in DIR (default .);\n"
          "--keep keeps every game's journal.\n");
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
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  hibari::setUpApplication(app);
  return hibari::run(o);
}

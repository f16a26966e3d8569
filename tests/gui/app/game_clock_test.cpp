// The game's clock and windows as the player gets them: every timer comes from
// the one timer table, the milestone panels slide over the store view, and the
// windows keep their borders, sizes and texts.

#include <QFileDialog>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTest>

#include "customers/purchase.h"
#include "dialogs/wrapped_label.h"
#include "door/input.h"
#include "door/timers.h"
#include "gui/window_support.h"
#include "reports/magazine.h"
#include "state/save_file.h"
#include "view/milestone.h"
#include "windows/menu_commands.h"
#include "windows/store_view_widget.h"

namespace hibari::testing {
namespace {

using ClockTest = WindowTest;

// Every row is armed exactly while the table says it runs, at its interval.
void expectClockFollowsTheTable(const GameClock& clock, const Game& g) {
  for (const TimerRow& row : timerTable()) {
    EXPECT_EQ(clock.armed(row.id), row.runs(g) && row.intervalMs(g) > 0)
        << "timer " << static_cast<int>(row.id);
    if (clock.armed(row.id)) {
      EXPECT_EQ(clock.interval(row.id), row.intervalMs(g));
    }
  }
}

QMdiSubWindow* childWindow(FrameWindow& frame, const char* name) {
  return frame.findChild<QMdiSubWindow*>(QString::fromUtf8(name));
}

TEST_F(ClockTest, EveryTimerOfTheTableRunsWhileItsWindowAndSwitchSayIt) {
  expectClockFollowsTheTable(clock, g);
  for (TimerId id :
       {TimerId::MainTick, TimerId::Frame, TimerId::Info, TimerId::Palette, TimerId::Caption})
    EXPECT_TRUE(clock.armed(id)) << static_cast<int>(id);

  runMenuCommand(g, "URIAGEg");
  runMenuCommand(g, "GURAFU");
  expectClockFollowsTheTable(clock, g);
  EXPECT_TRUE(clock.armed(TimerId::DetailSheet));
  EXPECT_TRUE(clock.armed(TimerId::Graph));

  chooseSpeed(g, 5);  // 停止
  closeWindow(g, Window::Form14);
  closeWindow(g, Window::Form2);
  expectClockFollowsTheTable(clock, g);
  EXPECT_FALSE(clock.armed(TimerId::MainTick));
  EXPECT_FALSE(clock.armed(TimerId::Info));

  chooseSpeed(g, 1);
  EXPECT_EQ(clock.interval(TimerId::MainTick), 1);
}

TEST_F(ClockTest, TheGameRunsOnItsOwnClock) {
  chooseSpeed(g, 1);
  const int before = s.tickCount;
  EXPECT_TRUE(QTest::qWaitFor([&] { return s.tickCount >= before + 50; }, 5000));
  EXPECT_NE(frame.windowTitle().toStdString(), std::string(kAppTitle));  // the caption timer ran
}

// A program that plays the game may run its clock in virtual time: nothing
// fires by itself, and advance() fires each timer at its due times, the
// table's order deciding among timers due together, so every run is the same.
TEST(VirtualTime, TheTableFiresAtItsDueTimesInTheTablesOrder) {
  application();
  GameApp app(TimeSource::Virtual);
  app.seed = 1;
  app.start();
  dispatch(app.game, Input::command("NEW"));
  app.game.s.featureNewShopShown = 1;  // no feature window over the first frame
  ASSERT_EQ(app.game.ui.mainTickIntervalMs, 100);

  struct Heard : InputObserver {
    const GameClock* clock = nullptr;
    std::vector<std::pair<std::int64_t, TimerId>> fired;
    void dispatching(const Game&, const Input& in) override {
      if (in.kind == Input::Kind::Timer) fired.emplace_back(clock->now(), in.timer);
    }
    void dispatched(const Game&, const Input&, const SaveFacts*) override {}
    void answered(bool) override {}
    void noticeClosed() override {}
    void modalEnded(Window) override {}
  } heard;
  heard.clock = &app.clock;
  app.game.observers.add(&heard);

  QTest::qWait(120);  // real time passes; the game's does not
  EXPECT_TRUE(heard.fired.empty());

  const std::int64_t start = app.clock.now();
  app.clock.advance(200);
  EXPECT_EQ(app.clock.now(), start + 200);
  auto times = [&](TimerId id) {
    std::vector<std::int64_t> t;
    for (auto [at, which] : heard.fired)
      if (which == id) t.push_back(at - start);
    return t;
  };
  EXPECT_EQ(times(TimerId::MainTick), (std::vector<std::int64_t>{100, 200}));
  EXPECT_EQ(times(TimerId::Info), (std::vector<std::int64_t>{30, 60, 90, 120, 150, 180}));
  EXPECT_EQ(times(TimerId::Caption), (std::vector<std::int64_t>{200}));
  EXPECT_EQ(times(TimerId::Frame).size(), 13u);  // every 15 ms
  // Due together at 30 ms: the frame (Timer5) comes before the information window.
  for (std::size_t i = 1; i < heard.fired.size(); ++i) {
    const auto [t0, a] = heard.fired[i - 1];
    const auto [t1, b] = heard.fired[i];
    EXPECT_LE(t0, t1);
    if (t0 == t1) {
      EXPECT_LT(static_cast<int>(a), static_cast<int>(b));
    }
  }

  // A speed chosen restarts the tick a full interval from now.
  heard.fired.clear();
  chooseSpeed(app.game, 1);
  app.game.platform.timersChanged();
  app.clock.advance(5);
  EXPECT_EQ(times(TimerId::MainTick).size(), 5u);
  app.game.observers.remove(&heard);
}

// The game a player reported frozen: 990 visitors in a busy shop at はやい.
TEST_F(ClockTest, TheThousandthVisitorsPanelSlidesInAndTheGameGoesOn) {
  ASSERT_EQ(loadGame(g, HIBARI_SOURCE_DIR "/tests/scenarios/milestone-1000-pauses/start.hr2"),
            LoadResult::Loaded);
  ASSERT_EQ(s.featureNewShopShown, 0);
  ModalScript script;  // the player closes every magazine feature
  script.always("Form9", [](QWidget* d) { click(d, "Command1"); });
  chooseSpeed(g, 2);
  auto* view = frame.findChild<StoreViewWidget*>("Picture1");
  auto* panel = frame.findChild<QWidget*>("SEN");
  ASSERT_NE(view, nullptr);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->size(), QSize(193, 113));
  EXPECT_GE(panel->y(), kMilestonePanelHiddenTop);

  ASSERT_TRUE(QTest::qWaitFor([&] { return s.milestoneStage == 1; }, 20000))
      << s.tickCount << " ticks, " << s.visitorCount << " visitors, tick armed "
      << clock.armed(TimerId::MainTick) << " info " << g.ui.open(Window::Form2);
  EXPECT_FALSE(clock.armed(TimerId::MainTick));
  EXPECT_TRUE(clock.armed(TimerId::Panel1));
  const int stoppedAt = s.tickCount;
  // It comes to rest at top 56 while the game waits...
  ASSERT_TRUE(QTest::qWaitFor([&] { return panel->y() == 56; }, 5000));
  EXPECT_EQ(panel->x(), kMilestonePanelLeft);
  EXPECT_EQ(s.tickCount, stoppedAt);
  EXPECT_FALSE(g.ui.storeViewPresenting);
  // ...then goes, and the game runs and is drawn again.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !clock.armed(TimerId::Panel1); }, 5000));
  EXPECT_GE(panel->y(), kMilestonePanelHiddenTop);
  EXPECT_TRUE(g.ui.storeViewPresenting);
  EXPECT_TRUE(clock.armed(TimerId::MainTick));
  const int frames = view->framesPresented();
  EXPECT_TRUE(QTest::qWaitFor([&] { return s.tickCount > stoppedAt + 20; }, 5000));
  EXPECT_TRUE(QTest::qWaitFor([&] { return view->framesPresented() > frames; }, 5000));
}

TEST_F(ClockTest, BothPanelsRunOnTheSharedCountWhenTheWindowWasClosed) {
  s.visitorCount = 6000;
  chooseSpeed(g, 5);
  ASSERT_TRUE(QTest::qWaitFor([&] { return s.milestoneStage == 2; }, 2000));
  EXPECT_TRUE(clock.armed(TimerId::Panel1));
  EXPECT_TRUE(clock.armed(TimerId::Panel2));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !milestoneTimerOn(g); }, 5000));
  EXPECT_EQ(frame.findChild<QWidget*>("SEN")->y(), kMilestonePanelHiddenTop);
  EXPECT_EQ(frame.findChild<QWidget*>("GOSEN")->y(), kMilestonePanelHiddenTop);
}

TEST_F(ClockTest, AStillShopIsNotDrawnAgain) {
  chooseSpeed(g, 5);
  auto* view = frame.findChild<StoreViewWidget*>("Picture1");
  ASSERT_TRUE(QTest::qWaitFor([&] { return view->framesPresented() > 0; }, 2000));
  const int frames = view->framesPresented();
  QTest::qWait(200);
  EXPECT_EQ(view->framesPresented(), frames);
  s.floors[1].shelfCount = 3;
  EXPECT_TRUE(QTest::qWaitFor([&] { return view->framesPresented() > frames; }, 2000));
}

TEST_F(ClockTest, TheFileDialogsHoldTheClock) {
  bool tickingWhileChoosing = true;
  ModalScript script;
  script.on([](QWidget* w) { return qobject_cast<QFileDialog*>(w) != nullptr; },
            [&](QWidget* w) {
              tickingWhileChoosing = clock.armed(TimerId::MainTick);
              static_cast<QDialog*>(w)->reject();
            });
  frame.action(Menu::SAVE)->trigger();
  EXPECT_FALSE(tickingWhileChoosing);
  EXPECT_TRUE(clock.armed(TimerId::MainTick));
}

TEST_F(ClockTest, QtsOwnButtonsSpeakJapanese) {
  std::string yes, no;
  ModalScript script;
  script.on([](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; },
            [&](QWidget* w) {
              auto* box = static_cast<QMessageBox*>(w);
              yes = box->button(QMessageBox::Yes)->text().toStdString();
              no = box->button(QMessageBox::No)->text().toStdString();
              box->button(QMessageBox::No)->click();
            });
  g.platform.ask({"テスト"});
  EXPECT_NE(yes.find("はい"), std::string::npos) << yes;
  EXPECT_NE(no.find("いいえ"), std::string::npos) << no;
}

TEST_F(ClockTest, PurchaseButtonsRepeatAtAPaceAPlayerCanFollow) {
  s.offerListPrice = 3000;
  s.offerMarketPrice = 1500;
  s.offerDescription = "文庫本が３冊";
  int interval = 0;
  ModalScript script;
  script.onDialog("Form4", [&](QWidget* d) {
    interval = clock.interval(TimerId::PurchaseRepeat);
    EXPECT_TRUE(clock.armed(TimerId::PurchaseRepeat));
    click(d, "Command2");
  });
  openPurchaseDialog(g);
  EXPECT_EQ(interval, kPurchaseRepeatMs);
  EXPECT_FALSE(clock.armed(TimerId::PurchaseRepeat));
}

TEST_F(ClockTest, ChildWindowsHaveTheirBordersSizesAndPlaces) {
  runMenuCommand(g, "URIAGEg");
  runMenuCommand(g, "GURAFU");
  const struct {
    const char* name;
    QSize client;  // 0 where only the outer size is fixed
    bool tool;     // close box only
  } windows[] = {
      {"Form1", {}, false},         {"Form2", {}, false},          {"Form8", {104, 153}, true},
      {"Form7", {180, 112}, false}, {"Form14", {356, 229}, false},
  };
  for (const auto& w : windows) {
    QMdiSubWindow* sub = childWindow(frame, w.name);
    ASSERT_NE(sub, nullptr) << w.name;
    EXPECT_FALSE(sub->windowFlags() & Qt::WindowMaximizeButtonHint) << w.name;
    EXPECT_EQ(sub->minimumSize(), sub->maximumSize()) << w.name << " is resizable";
    EXPECT_EQ(bool(sub->windowFlags() & Qt::WindowMinimizeButtonHint), !w.tool) << w.name;
    if (!w.client.isEmpty()) {
      EXPECT_EQ(sub->widget()->size(), w.client) << w.name;
    }
  }
  QMdiSubWindow* view = childWindow(frame, "Form1");
  EXPECT_EQ(view->size(), QSize(333, 240));
  EXPECT_EQ(view->pos(), QPoint(0, 0));
  QMdiSubWindow* info = childWindow(frame, "Form2");
  EXPECT_EQ(info->width(), view->width());
  EXPECT_EQ(info->pos(), QPoint(0, view->height()));
  EXPECT_EQ(info->widget()->height(), 71);
  EXPECT_EQ(childWindow(frame, "Form8")->pos(), QPoint(view->width(), 0));
  QMdiSubWindow* sheet = childWindow(frame, "Form14");
  const QSize client = sheet->mdiArea()->viewport()->size();
  EXPECT_EQ(sheet->pos(), QPoint(std::max(0, (client.width() - sheet->width()) / 2),
                                 std::max(0, (client.height() - sheet->height()) / 2)));
}

TEST_F(ClockTest, LabelsShowTheirWholeText) {
  s.floors[1].dirt = 5;  // 100 %
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return textOf(childWindow(frame, "Form8"), "IKKAI") == "100"; }));
  auto* dirt = child<QLabel>(childWindow(frame, "Form8"), "IKKAI");
  EXPECT_LE(dirt->fontMetrics().horizontalAdvance("100"), dirt->contentsRect().width());
}

// A single blank is a character like any other; a run of them after text
// pushes what follows onto the next line; a word is split only at the edge.
TEST(WrapByCharacter, RunsOfBlanksPushTheRestOntoTheNextLine) {
  application();
  QFont f(QStringLiteral("ＭＳ ゴシック"));
  f.setPixelSize(12);
  const QFontMetrics fm(f);
  const int cell = fm.horizontalAdvance(QChar('a'));  // a fixed face: every half-width cell
  ASSERT_EQ(fm.horizontalAdvance(QChar(' ')), cell);
  const struct {
    const char* text;
    int cells;
    std::vector<std::string> lines;
  } cases[] = {
      {"abcdef", 3, {"abc", "def"}},
      {"ab cd", 3, {"ab ", "cd"}},         // a single blank is a character
      {"ab    cdef", 20, {"ab", "cdef"}},  // a run pushes the rest on
      {"  ab  cd  ", 20, {"  ab", "cd"}},  // a leading run indents
      {"", 4, {}},
      {"a", 0, {"a"}},  // a label too narrow still shows each character
  };
  for (const auto& c : cases) {
    const QStringList lines = wrapByCharacter(QString::fromUtf8(c.text), fm, c.cells * cell);
    std::vector<std::string> got;
    for (const QString& l : lines) got.push_back(l.toStdString());
    EXPECT_EQ(got, c.lines) << c.text;
  }
}

TEST_F(ClockTest, EveryArticleFitsTheReader) {
  for (int feature : {1, 2, 3, 4, 5, 6, kNewShopFeature}) {
    s.magazineFeature = feature;
    bool fits = false;
    ModalScript script;
    script.onDialog("Form10", [&](QWidget* d) {
      auto* label = child<WrappedLabel>(d, "Label1");
      const QFontMetrics fm(label->fittedFont());
      fits = label->lines().size() * fm.lineSpacing() <= label->contentsRect().height();
      QString words = QString::fromUtf8(featureArticle(feature).data());
      words.remove(' ');
      EXPECT_EQ(label->lines().join("").remove(' '), words);
      QTest::keyClick(d, Qt::Key_A);
    });
    runModal(g, Window::Form10);
    EXPECT_TRUE(fits) << feature;
  }
}

}  // namespace
}  // namespace hibari::testing

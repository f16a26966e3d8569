// The windows as a player sees them: close boxes that work, pictures enlarged
// by whole device pixels (this file runs again with QT_SCALE_FACTOR=2 and 3),
// Japanese line breaking, labels on their line, whole titles, one magazine
// feature at a time, a held key as one long press, the scale for a screen.

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QWindow>
#include <algorithm>

#include "base/game_options.h"
#include "customers/customer_info.h"
#include "customers/purchase.h"
#include "dialogs/dialog_kit.h"
#include "dialogs/key_hold.h"
#include "dialogs/wrapped_label.h"
#include "door/input.h"
#include "door/timers.h"
#include "gui/window_support.h"
#include "reports/magazine.h"
#include "windows/how_to_play_window.h"
#include "windows/menu_commands.h"

namespace hibari::testing {
namespace {

using AsSeenTest = WindowTest;
// Where the order of two timers decides what the test sees.
using AsSeenOnVirtualTime = VirtualTimeWindowTest;

QMdiSubWindow* childWindow(FrameWindow& frame, const char* name) {
  return frame.findChild<QMdiSubWindow*>(QString::fromUtf8(name));
}

// Where the style draws a child window's close box; empty when it has none.
QRect closeBoxOf(QMdiSubWindow* sub) {
  QStyleOptionTitleBar o;
  o.initFrom(sub);
  o.subControls = QStyle::SC_All;
  o.titleBarFlags = sub->windowFlags();
  o.titleBarState = sub->windowState();
  o.text = sub->windowTitle();
  const int height = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &o, sub);
  o.rect = QRect(0, 0, sub->width(), height);
  if (!(o.titleBarFlags & Qt::WindowSystemMenuHint)) return {};
  return sub->style()->subControlRect(QStyle::CC_TitleBar, &o, QStyle::SC_TitleBarCloseButton, sub);
}

TEST_F(AsSeenTest, EveryChildWindowClosesWithItsCloseBoxAndComesBackFromTheMenu) {
  runMenuCommand(g, "URIAGEg");
  runMenuCommand(g, "GURAFU");
  const struct {
    const char* name;
    Window window;
    const char* reopen;
  } windows[] = {
      {"Form2", Window::Form2, "information"}, {"Form8", Window::Form8, "TOoL"},
      {"Form7", Window::Form7, "GURAFU"},      {"Form14", Window::Form14, "URIAGEg"},
      {"Form1", Window::Form1, "main"},
  };
  for (const auto& w : windows) {
    SCOPED_TRACE(w.name);
    QMdiSubWindow* sub = childWindow(frame, w.name);
    ASSERT_NE(sub, nullptr);
    const QRect box = closeBoxOf(sub);
    ASSERT_FALSE(box.isEmpty()) << "no close box";
    QPointer<QMdiSubWindow> gone(sub);
    // The title bar acts on the part the pointer is over.
    QMouseEvent over(QEvent::MouseMove, box.center(), sub->mapToGlobal(box.center()), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(sub, &over);
    QTest::mouseClick(sub, Qt::LeftButton, {}, box.center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return gone.isNull(); }, 2000));
    EXPECT_FALSE(g.ui.open(w.window));
    runMenuCommand(g, w.reopen);
    EXPECT_TRUE(g.ui.open(w.window));
    ASSERT_NE(childWindow(frame, w.name), nullptr);
  }
}

// What a picture shows on screen at the device's pixels, inside its frame.
QImage onScreen(QWidget* w) {
  return w->grab(w->contentsRect()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The picture enlarged by nearest neighbour to `size` (the box when
// stretched, else its own size) at the device's pixels, over the window's
// colour, clipped to the box.
QImage byWholePixels(const QImage& picture, QWidget* w, bool stretch) {
  const qreal dpr = w->devicePixelRatioF();
  const QSize box = w->contentsRect().size() * dpr;
  const QSize size = (stretch ? w->contentsRect().size() : picture.size()) * dpr;
  QImage expected(box, QImage::Format_RGB32);
  expected.fill(w->palette().color(w->backgroundRole()));
  QPainter p(&expected);
  p.drawImage(0, 0, picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
  return expected;
}

void expectWholePixels(QWidget* w, const QImage& picture, bool stretch) {
  ASSERT_NE(w, nullptr);
  ASSERT_FALSE(picture.isNull());
  EXPECT_TRUE(onScreen(w) == byWholePixels(picture, w, stretch))
      << w->objectName().toStdString() << " at " << w->devicePixelRatioF();
}

TEST_F(AsSeenTest, PicturesAreEnlargedByWholeDevicePixelsAtAnyScale) {
  if (const char* scale = std::getenv("QT_SCALE_FACTOR")) {
    EXPECT_EQ(frame.devicePixelRatioF(), std::atof(scale));
  }
  QMdiSubWindow* palette = childWindow(frame, "Form8");
  auto* button = palette->findChild<dlg::PixelPicture*>("Image1");
  expectWholePixels(button, QImage(":/assets/palette_TUIKA_released.png"), false);

  ModalScript script;
  script.onDialog("Form4", [&](QWidget* d) {
    expectWholePixels(d->findChild<QWidget*>("Image1"), dlg::asset("comic.png"), false);
    click(d, "Command2");
  });
  s.offerListPrice = 3000;
  s.offerMarketPrice = 1500;
  s.offerDescription = "文庫本が３冊";
  openPurchaseDialog(g);

  // The customer window stretches its person to the box: by nearest
  // neighbour too, also at scale 1.
  Customer& c = s.customers[3];
  c.active = 1;
  c.name = "山田";
  c.age = 34;
  c.wantedGenre = "推理小説";
  c.regularIndex = 2;
  s.selectedCustomer = 3;
  script.onDialog("Form16", [&](QWidget* d) {
    expectWholePixels(d->findChild<QWidget*>("NINGEN"), dlg::asset("NINGEN3.png"), true);
    click(d, "Command1");
  });
  openCustomerWindow(g);

  script.onDialog("Form9", [&](QWidget* d) {
    auto* page = d->findChild<dlg::PixelPicture*>("HON");
    ASSERT_NE(page, nullptr);
    expectWholePixels(page, page->image(), false);
    click(d, "Command1");
  });
  showMagazineFeature(g, 2);
}

// The graph's lines are pixel art; its texts are drawn at the device's
// resolution, so at scale 2 they are not made of 2 x 2 blocks.
TEST_F(AsSeenTest, TheGraphsLinesAreWholePixelsAndItsTextsAreSharp) {
  runMenuCommand(g, "GURAFU");
  QWidget* graph = childWindow(frame, "Form7")->widget();
  const int dpr = qRound(graph->devicePixelRatioF());
  const QImage plot = graph->grab(QRect(0, 0, 173, 104)).toImage();
  ASSERT_EQ(plot.size(), QSize(173, 104) * dpr);
  // All values 0: the profit line lies on the zero line, rows 64 of the plot.
  for (int x : {30, 90, 150})
    for (int dy = 0; dy < dpr; ++dy) {
      EXPECT_EQ(plot.pixelColor(x * dpr, 64 * dpr + dy), QColor(Qt::blue)) << x;
      EXPECT_NE(plot.pixelColor(x * dpr, 64 * dpr - 1), QColor(Qt::blue)) << x;
      EXPECT_NE(plot.pixelColor(x * dpr, (64 + 1) * dpr), QColor(Qt::blue)) << x;
    }
  if (dpr == 1) return;
  bool finerThanBlocks = false;  // in the title "月ごとの利益" at (48, 0)
  for (int y = 0; y < 12 && !finerThanBlocks; ++y)
    for (int x = 48; x < 120 && !finerThanBlocks; ++x)
      for (int d = 1; d < dpr * dpr; ++d)
        if (plot.pixel(x * dpr + d % dpr, y * dpr + d / dpr) != plot.pixel(x * dpr, y * dpr))
          finerThanBlocks = true;
  EXPECT_TRUE(finerThanBlocks);
}

// No line starts with closing punctuation, a small kana or a long-vowel mark,
// none ends with an opening bracket; the characters before the break move down.
TEST(JapaneseLineBreaking, TheLastCharactersMoveDownWithAForbiddenStart) {
  application();
  QFont f(QStringLiteral("ＭＳ ゴシック"));
  f.setPixelSize(12);
  const QFontMetrics fm(f);
  const int cell = fm.horizontalAdvance(QString::fromUtf8("あ"));
  ASSERT_EQ(fm.horizontalAdvance(QString::fromUtf8("。")), cell);
  const struct {
    const char* text;
    int cells;
    std::vector<std::string> lines;
  } cases[] = {
      {"あいうえお", 3, {"あいう", "えお"}},
      {"あいう。えお", 3, {"あい", "う。え", "お"}},
      {"あいうえ、お", 4, {"あいう", "え、お"}},
      {"ので、よく", 2, {"の", "で、", "よく"}},
      {"あいちょっと", 3, {"あい", "ちょっ", "と"}},
      {"あいカー", 3, {"あい", "カー"}},
      {"「あいう」", 4, {"「あい", "う」"}},
      {"あいう「えお", 4, {"あいう", "「えお"}},
      {"あい」」", 3, {"あ", "い」」"}},
      {"。。。。", 2, {"。。", "。。"}},  // nothing to push back: broken where full
      {"ｱｲｳｴｯ", 2, {"ｱｲｳ", "ｴｯ"}},        // half-width: two to a full-width cell
  };
  for (const auto& c : cases) {
    const QStringList lines = wrapByCharacter(QString::fromUtf8(c.text), fm, c.cells * cell);
    std::vector<std::string> got;
    for (const QString& l : lines) got.push_back(l.toStdString());
    EXPECT_EQ(got, c.lines) << c.text;
  }
}

// Every wrapped text of the how-to-play window and the article reader obeys
// the rules, keeps every character and fits its label.
TEST_F(AsSeenTest, TheLongTextsBreakByTheJapaneseRulesAndFit) {
  const QString noStart = QString::fromUtf8("、。，．」』）ぁぃぅぇぉっゃゅょー");
  const QString noEnd = QString::fromUtf8("「『（");
  auto check = [&](WrappedLabel* label) {
    const QStringList lines = label->lines();
    for (int i = 0; i < lines.size(); ++i) {
      if (i > 0) {
        EXPECT_FALSE(noStart.contains(lines[i].front())) << lines[i].toStdString();
      }
      EXPECT_FALSE(noEnd.contains(lines[i].back())) << lines[i].toStdString();
    }
    QString words = label->text();
    words.remove(' ');
    EXPECT_EQ(lines.join("").remove(' '), words);
    EXPECT_LE(lines.size() * QFontMetrics(label->fittedFont()).lineSpacing(),
              label->contentsRect().height());
  };
  HowToPlayWindow help(&frame);
  const auto labels = help.findChildren<WrappedLabel*>();
  EXPECT_EQ(labels.size(), 16);
  for (WrappedLabel* label : labels) check(label);
  for (int feature : {1, 2, 3, 4, 5, 6, kNewShopFeature}) {
    s.magazineFeature = feature;
    ModalScript script;
    script.onDialog("Form10", [&](QWidget* d) {
      check(child<WrappedLabel>(d, "Label1"));
      QTest::keyClick(d, Qt::Key_A);
    });
    runModal(g, Window::Form10);
  }
}

// The lowest row of the window, in device pixels, holding ink of the label's text.
int lowestInk(QLabel* label) {
  const QImage own = label->grab().toImage();
  const int dpr = qRound(label->devicePixelRatioF());
  int lowest = -1;
  for (int y = 0; y < own.height(); ++y)
    for (int x = 0; x < own.width(); ++x)
      if (qGray(own.pixel(x, y)) < 128) lowest = y;
  return label->y() * dpr + lowest;
}

TEST_F(AsSeenTest, TheFundsSitOnTheLineOfTheirLabelInsideTheirFrame) {
  s.funds = 1234567;
  QWidget* info = childWindow(frame, "Form2")->widget();
  ASSERT_TRUE(QTest::qWaitFor([&] { return textOf(info, "SHIKIN") == "1234567"; }));
  const int dpr = qRound(info->devicePixelRatioF());
  const int digits = lowestInk(child<QLabel>(info, "SHIKIN"));
  const int yen = lowestInk(child<QLabel>(info, "Label2"));
  const int caption = lowestInk(child<QLabel>(info, "Label1"));
  // The frame's bottom edge: px(90) + px(240) - 1.
  const int frameBottom = (6 + 16 - 1) * dpr;
  EXPECT_LT(digits, frameBottom - dpr) << "the digits touch the frame";
  EXPECT_LE(std::abs(digits - yen), dpr);
  EXPECT_LE(std::abs(digits - caption), dpr);
}

// A message box is wide enough for its whole title beside the window's icon
// and buttons (openbox draws an icon and three buttons, each about a title bar
// high, and cut the title of a box narrower than that).
TEST_F(AsSeenTest, MessageBoxesShowTheirWholeTitle) {
  std::vector<std::pair<std::string, int>> boxes;  // title, room missing
  ModalScript script;
  auto measure = [&](QWidget* w) {
    const QString title = w->windowTitle();
    QFont bold = w->font();
    bold.setBold(true);
    const int needed = QFontMetrics(bold).horizontalAdvance(title) +
                       6 * w->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    boxes.emplace_back(title.toStdString(), needed - w->width());
    static_cast<QMessageBox*>(w)->buttons().front()->click();
  };
  auto isBox = [](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; };
  script.on(isBox, measure).on(isBox, measure).on(isBox, measure);
  runMenuCommand(g, "version");
  g.platform.notify({"火事です。", ""});
  g.platform.notify({"無罪", "判決"});
  ASSERT_EQ(boxes.size(), 3u);
  for (const auto& [title, missing] : boxes) EXPECT_LE(missing, 0) << title;
}

// Dialogs offer a close box or nothing, never minimise or maximise, and stay
// with the frame.
TEST_F(AsSeenTest, DialogsOfferOnlyTheirCloseBoxAndBelongToTheFrame) {
  auto expectDialogFlags = [&](QWidget* d) {
    SCOPED_TRACE(d->objectName().toStdString());
    EXPECT_FALSE(d->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(d->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(d->windowFlags() & Qt::WindowContextHelpButtonHint);
    ASSERT_NE(d->windowHandle(), nullptr);
    ASSERT_NE(d->windowHandle()->transientParent(), nullptr);
    EXPECT_EQ(d->windowHandle()->transientParent(), frame.windowHandle());
    // A window manager that offers minimising anyway: the dialog comes back.
    d->setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !d->isMinimized() && d->isVisible(); }, 2000));
  };
  ModalScript script;
  script.on([](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; },
            [&](QWidget* d) {
              expectDialogFlags(d);
              static_cast<QMessageBox*>(d)->buttons().front()->click();
            });
  script.onDialog("Form3", [&](QWidget* d) {
    expectDialogFlags(d);
    click(d, "Command1");
  });
  runMenuCommand(g, "version");
  runMenuCommand(g, "IKEN");
}

// The file dialogs speak the game's language: types and dates in Japanese
// whatever the system's locale; every column in view, a long name cut short
// rather than pushing the dates out of sight; the places' names whole.
TEST_F(AsSeenTest, TheFileDialogsSpeakTheGamesLanguageInColumnsThatStayInView) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  for (const QString& name :
       {QStringLiteral("ひばり堂の記録_一年目の四月から十二月までの長い長い長い長い名前.hr2"),
        QStringLiteral("a.hr2")}) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("古い記録")));
  bool looked = false;
  ModalScript script;
  script.on([](QWidget* w) { return qobject_cast<QFileDialog*>(w) != nullptr; },
            [&](QWidget* w) {
              auto* dialog = static_cast<QFileDialog*>(w);
              dialog->setDirectory(folder.path());
              auto* tree = dialog->findChild<QTreeView*>("treeView");
              ASSERT_NE(tree, nullptr);
              QAbstractItemModel* model = tree->model();
              ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount(tree->rootIndex()) == 3; }));
              for (int row = 0; row < model->rowCount(tree->rootIndex()); ++row) {
                const QModelIndex name = model->index(row, 0, tree->rootIndex());
                const QString type = model->index(row, 2, tree->rootIndex()).data().toString();
                const QString date = model->index(row, 3, tree->rootIndex()).data().toString();
                SCOPED_TRACE(name.data().toString().toStdString());
                EXPECT_FALSE(type.contains(QStringLiteral("Folder"))) << type.toStdString();
                EXPECT_FALSE(type.contains(QStringLiteral("File"))) << type.toStdString();
                SCOPED_TRACE(date.toStdString());
                const QFileInfo file(dialog->directory().filePath(name.data().toString()));
                EXPECT_EQ(date, QLocale().toString(file.lastModified(), QLocale::ShortFormat));
              }
              // At least as large as on a 1280 x 1024 screen at scale 2 (the test's
              // own screen is smaller).
              dialog->resize(dialog->size().expandedTo(QSize(576, 360)));
              QTest::qWait(50);  // the columns follow the rows and the size
              QHeaderView* header = tree->header();
              int total = 0;
              for (int column = 0; column < 4; ++column) total += header->sectionSize(column);
              EXPECT_LE(total, tree->viewport()->width());
              EXPECT_EQ(tree->horizontalScrollBar()->maximum(), 0);
              for (int column = 1; column < 4; ++column)
                EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column)) << column;
              EXPECT_GE(header->sectionSize(0), header->sectionSizeHint(1)) << "room for the names";
              auto* places = dialog->findChild<QListView*>("sidebar");
              ASSERT_NE(places, nullptr);
              ASSERT_GT(places->model()->rowCount(), 0);
              for (int row = 0; row < places->model()->rowCount(); ++row) {
                const QModelIndex place = places->model()->index(row, 0);
                SCOPED_TRACE(place.data().toString().toStdString());
                const QRect shown = places->visualRect(place);
                EXPECT_LE(shown.left() + places->sizeHintForIndex(place).width(),
                          places->viewport()->width());
              }
              looked = true;
              dialog->reject();
            });
  frame.action(Menu::LOAD)->trigger();
  EXPECT_TRUE(looked);
}

// The new shop's feature is open while the 1000th visitor's panel comes and
// goes; once it has closed, the tick finds the visitors' and the clean shop's
// features due. They come one after the other, never over each other.
TEST_F(AsSeenOnVirtualTime, MagazineFeaturesComeOneAfterTheOther) {
  s.featureNewShopShown = 0;
  s.visitorCount = 1000;
  s.floors[1].cleanWeeks = 9;
  chooseSpeed(g, 2);
  int mostOpen = 0;
  std::vector<int> shown;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    int open = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "Form9" && w->isVisible()) ++open;
    mostOpen = std::max(mostOpen, open);
  });
  watch.start(2);
  ModalScript script;
  script.always("Form9", [&](QWidget* d) {
    // The first stays open until the panel has come and gone.
    if (shown.empty() && (s.milestoneStage == 0 || clock.armed(TimerId::Panel1))) return;
    shown.push_back(s.magazineFeature);
    click(d, "Command1");
  });
  ASSERT_TRUE(QTest::qWaitFor([&] { return shown.size() >= 3; }, 30000))
      << shown.size() << " features, milestone " << s.milestoneStage;
  // Which comes first depends on whether the frame timer or the tick fires
  // first on a busy machine; that they all come, one at a time, does not.
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, (std::vector{2, 4, kNewShopFeature}));
  EXPECT_EQ(mostOpen, 1);
}

// A key held on △ is one long press from the first press to the real release,
// whichever way the window system repeats it: X's release and press with the
// same time stamp, marked as a repeat or not (Qt marks them only when the press
// has already arrived, which a busy machine delays), or presses alone where
// the server reports holds whole.
TEST_F(AsSeenTest, AKeyHeldOnTheRaiseButtonIsOneLongPress) {
  enum class Repeat { MarkedPairs, UnmarkedPairs, LatePresses, PressesOnly };
  const struct {
    Repeat repeat;
    bool releasesFinal;
    const char* what;
  } cases[] = {
      {Repeat::MarkedPairs, false, "release and press marked as a repeat"},
      {Repeat::UnmarkedPairs, false, "release and press, same time stamp, not marked"},
      {Repeat::LatePresses, false, "the press of each pair delivered 15 ms after its release"},
      {Repeat::PressesOnly, true, "presses alone (detectable auto-repeat)"},
      {Repeat::PressesOnly, false, "presses alone, releases not known to be final"},
  };
  const bool wasFinal = keyReleasesAreFinal();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    setKeyReleasesAreFinal(c.releasesFinal);
    s.offerListPrice = 3000;
    s.offerMarketPrice = 500;
    s.offerDescription = "文庫本が３冊";
    ControlCounter counter(g, Window::Form4, "Command5");
    ModalScript script;
    script.onDialog("Form4", [&](QWidget* d) {
      auto* raise = child<QWidget>(d, "Command5");
      raise->setFocus();
      const quint32 scanCode = 65;  // X's code of the space bar
      auto key = [&](QEvent::Type type, bool repeat, quint32 time) {
        QKeyEvent e(type, Qt::Key_Space, Qt::NoModifier, scanCode, 0x20, 0, QStringLiteral(" "),
                    repeat);
        e.setTimestamp(time);
        QApplication::sendEvent(raise, &e);
      };
      key(QEvent::KeyPress, false, 1000);
      ASSERT_TRUE(QTest::qWaitFor([&] { return s.priceButtonTicks >= 5; }));
      for (quint32 i = 1; i <= 12; ++i) {
        const int ticks = s.priceButtonTicks;
        const quint32 time = 1660 + 40 * i;
        switch (c.repeat) {
          case Repeat::MarkedPairs:
            key(QEvent::KeyRelease, true, time);
            key(QEvent::KeyPress, true, time);
            break;
          case Repeat::UnmarkedPairs:
            key(QEvent::KeyRelease, false, time);
            key(QEvent::KeyPress, false, time);
            break;
          case Repeat::LatePresses:
            key(QEvent::KeyRelease, false, time);
            QTest::qWait(15);
            key(QEvent::KeyPress, false, time);
            break;
          case Repeat::PressesOnly:
            key(QEvent::KeyPress, false, time);
            break;
        }
        QTest::qWait(10);
        EXPECT_EQ(s.priceButtonHeld, 1) << "repeat " << i;
        EXPECT_GE(s.priceButtonTicks, ticks) << "repeat " << i;
      }
      key(QEvent::KeyRelease, false, 3000);
      // The real release reaches the rules once it is clear no repeat follows.
      EXPECT_TRUE(QTest::qWaitFor([&] { return s.priceButtonHeld == 0; }, 1000));
      click(d, "Command2");
    });
    openPurchaseDialog(g);
    EXPECT_EQ(counter.presses, 1);
    EXPECT_EQ(counter.releases, 1);
  }
  setKeyReleasesAreFinal(wasFinal);
}

// The automatic scale: the largest whole factor at which the frame and every
// window the game opens, each with a window manager's border, fit the screen's
// available area; at least 1. The part-timer settings, 672 pixels wide at
// scale 1, rules out scale 2 on a 1280-wide screen where the frame would fit.
TEST(GameScale, TheLargestWholeFactorAtWhichEveryWindowFitsTheScreen) {
  const struct {
    QSize available;
    int scale;
  } screens[] = {
      {{1280, 1024}, 1}, {{1920, 1080}, 2}, {{1366, 768}, 1}, {{800, 600}, 1},
      {{2560, 1440}, 3}, {{3840, 2160}, 5}, {{400, 300}, 1},  {{1440, 900}, 2},
      {{1352, 872}, 2},  {{1351, 872}, 1},  {{1352, 871}, 1}, {{1920, 1050}, 2},
  };
  for (const auto& s : screens) {
    EXPECT_EQ(fittingScale(s.available.width(), s.available.height()), s.scale)
        << s.available.width() << " x " << s.available.height();
  }
  EXPECT_TRUE(windowsFit(2, 1920, 1080));
  EXPECT_FALSE(windowsFit(2, 1280, 1024));
}

// A dialog over a frame at the screen's edge is moved in to be seen whole.
TEST_F(AsSeenTest, ADialogOverAFrameAtTheScreensEdgeIsSeenWhole) {
  const QRect area = frame.screen()->availableGeometry();
  s.offerListPrice = 3000;
  s.offerMarketPrice = 500;
  for (const QPoint corner : {QPoint(area.right() - 100, area.bottom() - 100),
                              QPoint(area.left() - 400, area.top() - 300)}) {
    frame.move(corner);
    ModalScript script;
    script.onDialog("Form4", [&](QWidget* d) {
      EXPECT_TRUE(area.contains(QRect(d->pos(), d->size()))) << d->x() << ", " << d->y();
      click(d, "Command2");
    });
    openPurchaseDialog(g);
  }
}

}  // namespace
}  // namespace hibari::testing

// Languages: how the language is chosen, the catalogue's entries, and the
// whole game in a translation (English, or with HIBARI_LANG=pseudo the
// pseudo-language, whose every text is bracketed and longer) through the same
// wiring a player gets, with every text translated and inside its control.
// That the catalogue holds every text of the sources is tools/dev
// translations-check (the test translations.catalogue).

#include "base/language.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTest>
#include <QXmlStreamReader>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "app/qt_platform.h"
#include "base/game_options.h"
#include "commands/advertising.h"
#include "commands/opinions.h"
#include "commands/part_timers.h"
#include "customers/customer_info.h"
#include "dialogs/wrapped_label.h"
#include "gui/window_support.h"
#include "reports/magazine.h"
#include "sim/main_tick.h"
#include "state/startup.h"
#include "windows/menu_commands.h"

namespace hibari::testing {
namespace {

// --- Choosing the language ---------------------------------------------------

TEST(Language, TheDesktopsMessageLocaleChoosesEnglishOnlyWhenItNamesEnglish) {
  const struct {
    std::map<std::string, std::string> env;
    Language expected;
  } cases[] = {
      {{}, Language::Japanese},
      {{{"LANG", "en_US.UTF-8"}}, Language::English},
      {{{"LANG", "en"}}, Language::English},
      {{{"LANG", "ja_JP.UTF-8"}}, Language::Japanese},
      {{{"LANG", "C"}}, Language::Japanese},
      {{{"LANG", "C.UTF-8"}}, Language::Japanese},
      {{{"LANG", "POSIX"}}, Language::Japanese},
      {{{"LANG", "de_DE.UTF-8"}}, Language::Japanese},
      {{{"LANG", "eng"}}, Language::Japanese},  // not a language code of ours
      {{{"LANG", "en@quot"}}, Language::English},
      // The first that is set decides, in the order gettext reads them.
      {{{"LC_MESSAGES", "en_GB.UTF-8"}, {"LANG", "ja_JP.UTF-8"}}, Language::English},
      {{{"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "en_US.UTF-8"}}, Language::Japanese},
      {{{"LC_ALL", "C"}, {"LC_MESSAGES", "en_US.UTF-8"}}, Language::Japanese},
      {{{"LC_ALL", "en_US.UTF-8"}, {"LANG", "ja_JP.UTF-8"}}, Language::English},
      {{{"LANGUAGE", "en_GB:ja"}, {"LC_ALL", "ja_JP.UTF-8"}}, Language::English},
      {{{"LANGUAGE", "fr:en"}, {"LANG", "en_US.UTF-8"}}, Language::Japanese},
      {{{"LANGUAGE", ""}, {"LANG", "en_US.UTF-8"}}, Language::English},  // empty: unset
  };
  for (const auto& c : cases) {
    const Language got = desktopLanguage([&](const char* name) -> const char* {
      auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    });
    std::string what;
    for (const auto& [k, v] : c.env) what += k + "=" + v + " ";
    EXPECT_EQ(got, c.expected) << what;
  }
}

TEST(Language, TheCommandLineNamesEnglishOrJapanese) {
  const struct {
    std::vector<std::string> args;
    bool ok;
    std::string language;
  } cases[] = {
      {{}, true, ""},
      {{"--lang", "en"}, true, "en"},
      {{"--lang=ja", "shop.hr2"}, true, "ja"},
      {{"--lang", "fr"}, false, ""},
      {{"--lang", "EN"}, false, ""},
      {{"--lang"}, false, ""},
  };
  for (const auto& c : cases) {
    OptionError error;
    const auto o = parseGameOptions(c.args, error);
    ASSERT_EQ(o.has_value(), c.ok) << (c.args.empty() ? "" : c.args.back());
    if (o) {
      EXPECT_EQ(o->lang, c.language);
    }
  }
  EXPECT_EQ(languageNamed("en"), Language::English);
  EXPECT_EQ(languageNamed("ja"), Language::Japanese);
  EXPECT_EQ(languageNamed("english"), std::nullopt);
  EXPECT_NE(gameUsage().find("--lang en|ja"), std::string::npos);
}

// --- The catalogue -----------------------------------------------------------

struct Entry {
  QString context, source, translation;
  bool finished = true;
};

std::vector<Entry> catalogueEntries() {
  QFile f(QStringLiteral(HIBARI_SOURCE_DIR "/src/gui/translations/hibari2_en.ts"));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&f);
  std::vector<Entry> out;
  QString context;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == QLatin1String("name")) context = xml.readElementText();
    if (xml.name() == QLatin1String("message")) out.push_back({context, {}, {}});
    if (xml.name() == QLatin1String("source")) out.back().source = xml.readElementText();
    if (xml.name() == QLatin1String("translation")) {
      const QString type = xml.attributes().value(QLatin1String("type")).toString();
      out.back().finished = type.isEmpty();
      out.back().translation = xml.readElementText();
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return out;
}

std::multiset<QString> placeholdersOf(const QString& s) {
  std::multiset<QString> out;
  static const QRegularExpression placeholder(QStringLiteral("%\\d"));
  for (auto it = placeholder.globalMatch(s); it.hasNext();) out.insert(it.next().captured());
  return out;
}

// The translation under test: English, or the language HIBARI_LANG names.
Language translation() {
  const char* chosen = std::getenv("HIBARI_LANG");
  const auto named = languageNamed(chosen ? chosen : "en");
  return named && *named != Language::Japanese ? *named : Language::English;
}

class English : public ::testing::Test {
 protected:
  English() {
    application();
    setLanguage(translation());
  }
  ~English() override { setLanguage(Language::Japanese); }
};

TEST_F(English, EveryEntryOfTheCatalogueIsEnglishWithTheSamePlaceholders) {
  const auto entries = catalogueEntries();
  ASSERT_GT(entries.size(), 300u);
  std::set<std::pair<QString, QString>> seen;
  for (const Entry& e : entries) {
    const std::string what = e.context.toStdString() + ": " + e.source.toStdString();
    EXPECT_TRUE(hasJapanese(e.source)) << what;
    EXPECT_TRUE(e.finished) << what;
    EXPECT_FALSE(e.translation.trimmed().isEmpty()) << what;
    EXPECT_FALSE(hasJapanese(e.translation)) << what << " -> " << e.translation.toStdString();
    EXPECT_EQ(placeholdersOf(e.source), placeholdersOf(e.translation)) << what;
    EXPECT_TRUE(seen.insert({e.context, e.source}).second) << "twice: " << what;
  }
}

TEST_F(English, TheCaptionIsComposedFromItsPatternInEitherLanguage) {
  GameState s;
  s.year = 3;
  s.month = 11;
  s.week = 2;
  s.funds = -12345;
  if (language() == Language::English) {
    EXPECT_EQ(captionOf(s).toStdString(),
              "Hibaridou 2  Year 3  Month 11  Week 2  Funds -12345 yen");
  }
  // A name the catalogue does not know (a file name, a save's odd text) is
  // shown as it is, never guessed at.
  EXPECT_EQ(ruleText("知らない名前"), QStringLiteral("知らない名前"));
  EXPECT_EQ(ruleText("plain"), QStringLiteral("plain"));
  setLanguage(Language::Japanese);
  EXPECT_EQ(captionOf(s).toStdString(), captionText(s));
  EXPECT_EQ(ruleText("人"), QStringLiteral("人"));
}

// --- The game in English -------------------------------------------------------

QString shown(const QString& withMnemonic) {
  QString s = withMnemonic;
  s.remove(QRegularExpression(QStringLiteral("&(?!&)")));
  return s;
}

int widest(const QFontMetrics& fm, const QString& text) {
  int w = 0;
  for (const QString& line : text.split(QLatin1Char('\n')))
    w = std::max(w, fm.horizontalAdvance(line));
  return w;
}

// A text as the player reads it: no Japanese left, and in the pseudo-language
// every text with a letter in it is a translation (bracketed). Numbers are not
// translated, and Qt's own buttons speak Qt's English.
void expectTranslated(const QString& t, const std::string& what) {
  EXPECT_FALSE(hasJapanese(t)) << what << ": " << t.toStdString();
  if (language() != Language::Pseudo) return;
  const bool letters = std::any_of(t.begin(), t.end(), [](QChar c) { return c.isLetter(); });
  if (letters) {
    EXPECT_TRUE(t.contains(QLatin1Char('[')) && t.contains(QLatin1Char(']')))
        << what << ": " << t.toStdString();
  }
}

bool qtsOwn(const QWidget* w) {
  for (; w; w = w->parentWidget())
    if (qobject_cast<const QDialogButtonBox*>(w)) return true;
  return false;
}

// Where a control's text is drawn, in its parent: the ink of a label's line
// placed by its alignment, a wrapped label's lines, a button's whole box.
QRect textArea(QWidget* w) {
  if (auto* l = qobject_cast<QLabel*>(w)) {
    const QFontMetrics fm(l->font());
    const QRect room = l->contentsRect();
    const QString& t = l->text();
    QRect used;
    if (l->wordWrap() || t.contains(QLatin1Char('\n'))) {
      used = fm.boundingRect(room, int(l->alignment()) | Qt::TextWordWrap, t);
      used.setTop(used.top() + fm.ascent() - fm.capHeight());  // the first line's ink
    } else {
      const QRect line = QStyle::alignedRect(l->layoutDirection(), l->alignment(),
                                             QSize(fm.horizontalAdvance(t), fm.height()), room);
      used = fm.tightBoundingRect(t).translated(line.left(), line.top() + fm.ascent());
    }
    return used.translated(l->pos());
  }
  return w->geometry();
}

std::string describe(QWidget* w) {
  QString t;
  if (auto* l = qobject_cast<QLabel*>(w)) t = l->text();
  if (auto* b = qobject_cast<QAbstractButton*>(w)) t = b->text();
  const QRect g = textArea(w);
  return QStringLiteral("%1 \"%2\" at %3,%4 %5x%6 (%7 px)")
      .arg(w->objectName(), t)
      .arg(g.x())
      .arg(g.y())
      .arg(g.width())
      .arg(g.height())
      .arg(QFontInfo(w->font()).pixelSize())
      .toStdString();
}

void expectApart(QWidget* parent, const std::string& where) {
  // A panel waiting out of sight (a milestone's) is not read.
  if (QWidget* up = parent->parentWidget(); up && !up->rect().intersects(parent->geometry()))
    return;
  std::vector<QWidget*> texts;
  for (QObject* o : parent->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->isWindow() || !w->isVisible()) continue;
    auto* l = qobject_cast<QLabel*>(w);
    auto* b = qobject_cast<QAbstractButton*>(w);
    if ((l && !l->text().isEmpty()) || (b && !b->text().isEmpty())) texts.push_back(w);
  }
  // Glyphs that only touch at an edge (an accent, a descender, a big digit's
  // corner) are not drawn over each other.
  auto over = [](const QRect& a, const QRect& b) {
    const QRect both = a & b;
    return both.width() > 2 && both.height() > 2;
  };
  for (size_t i = 0; i < texts.size(); ++i)
    for (size_t j = i + 1; j < texts.size(); ++j)
      EXPECT_FALSE(over(textArea(texts[i]), textArea(texts[j])))
          << where << ": " << describe(texts[i]) << " and " << describe(texts[j]);
}

// Every text a window shows: translated, inside its control by the metrics of
// the face it is drawn in, and clear of the texts beside it.
void expectReadable(QWidget* root, const std::string& where) {
  // HIBARI_SHOTS=FOLDER keeps a picture of each window looked at, to look at
  // the layout as a player sees it.
  if (const QString shots = qEnvironmentVariable("HIBARI_SHOTS"); !shots.isEmpty()) {
    QString name = QString::fromStdString(where).replace(QRegularExpression("[^A-Za-z0-9]+"), "-");
    root->grab().save(
        QStringLiteral("%1/%2-x%3.png").arg(shots, name).arg(qRound(root->devicePixelRatioF())));
  }
  if (!root->layout()) expectApart(root, where);
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  widgets.prepend(root);
  for (QWidget* w : widgets) {
    if (!w->isVisible()) continue;
    const std::string what = where + " " + w->objectName().toStdString();
    if (w != root && !w->layout() && !w->isWindow() && !w->findChildren<QWidget*>().isEmpty())
      expectApart(w, what);
    if (w->isWindow() || qobject_cast<QMdiSubWindow*>(w)) {
      expectTranslated(w->windowTitle(), what + " title");
    }
    if (auto* l = qobject_cast<QLabel*>(w)) {
      const QString t = l->text();
      expectTranslated(t, what);
      if (t.isEmpty() || (qobject_cast<WrappedLabel*>(l) && !l->wordWrap()) ||
          l->parentWidget()->layout())
        continue;
      const QRect room = l->contentsRect();
      const QFontMetrics fm(l->font());
      if (l->wordWrap()) {
        const QRect used = fm.boundingRect(room, Qt::TextWordWrap, t);
        EXPECT_LE(used.height(), room.height() + 1) << what << ": " << t.toStdString();
        EXPECT_LE(used.width(), room.width() + 1) << what << ": " << t.toStdString();
      } else {
        EXPECT_LE(widest(fm, t), room.width() + 1) << describe(l);
      }
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
      const QString t = shown(b->text());
      if (!qtsOwn(b)) expectTranslated(t, what);
      if (t.isEmpty() || b->parentWidget()->layout()) continue;
      int around = 4;
      if (qobject_cast<QRadioButton*>(b))
        around = b->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, b) +
                 b->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, b);
      EXPECT_LE(b->fontMetrics().horizontalAdvance(t) + around, b->width())
          << what << ": " << t.toStdString();
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
      expectTranslated(g->title(), what);
      EXPECT_LE(g->fontMetrics().horizontalAdvance(g->title()) + 8, g->width()) << what;
    } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
      std::function<void(const QList<QAction*>&)> items = [&](const QList<QAction*>& actions) {
        for (QAction* a : actions) {
          if (!a->isSeparator()) expectTranslated(a->text(), a->objectName().toStdString());
          if (a->menu()) items(a->menu()->actions());
        }
      };
      items(bar->actions());
    }
  }
}

// A game started in English, as `hibari2 --lang en` starts one.
class EnglishGame : public English {
 protected:
  EnglishGame() {
    startUp(g);
    frame.show();
    g.rng.seed(12345);
    newGame(g);
    s.featureNewShopShown = 1;
  }
  GameApp game;
  FrameWindow& frame = game.frame;
  Game& g = game.game;
  GameState& s = g.s;
};

TEST_F(EnglishGame, TheFrameItsMenusAndEveryChildWindowReadInEnglish) {
  runMenuCommand(g, "GURAFU");
  runMenuCommand(g, "URIAGEg");
  runMenuCommand(g, "ASOBU");
  captionTick(g);
  QTest::qWait(50);
  if (language() == Language::English) {
    EXPECT_EQ(frame.windowTitle().toStdString(),
              "Hibaridou 2  Year 1  Month 4  Week 1  Funds 1000000 yen");
  }
  expectReadable(&frame, "frame");
  int children = 0;
  for (auto* sub : frame.findChildren<QMdiSubWindow*>()) {
    expectReadable(sub, sub->objectName().toStdString());
    ++children;
  }
  EXPECT_EQ(children, 5);
  QWidget* howToPlay = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "Form19" && w->isVisible()) howToPlay = w;
  ASSERT_NE(howToPlay, nullptr);
  expectReadable(howToPlay, "Form19");
  if (language() == Language::English) {
    EXPECT_EQ(howToPlay->windowTitle(), "How to Play");
  }
}

// " yen" is wider than 円: the frame around the funds still holds it, its top
// edge running on over the unit's last letter.
TEST_F(EnglishGame, TheFundsFrameHoldsTheirUnit) {
  auto* info = frame.findChild<QMdiSubWindow*>("Form2")->widget();
  auto* unit = child<QLabel>(info, "Label2");
  if (language() == Language::English) {
    ASSERT_EQ(unit->text(), " yen");
  }
  QTest::qWait(50);
  const QImage seen = info->grab().toImage();
  const int dpr = qRound(info->devicePixelRatioF());
  const int unitEnd = unit->x() + unit->fontMetrics().horizontalAdvance(unit->text());
  const int frameTop = 6;  // px(90)
  EXPECT_LT(qGray(seen.pixel(unitEnd * dpr, frameTop * dpr)), 128);
}

// The monthly sheet's amounts and units, " yen" wider than 円, keep a pixel's
// light on both sides of every rule between the columns.
TEST_F(EnglishGame, TheMonthlySheetsTextsKeepClearOfItsRules) {
  s.monthAdvertising = 2000000;  // a seven-digit expense, a negative total
  runMenuCommand(g, "URIAGEg");
  QTest::qWait(50);
  auto* sub = frame.findChild<QMdiSubWindow*>("Form14");
  ASSERT_NE(sub, nullptr);
  const QImage seen = sub->widget()->grab().toImage();
  auto dark = [&](int x, int y) { return qGray(seen.pixel(x, y)) < 160; };
  // A rule: a column dark from the headings to below the last row.
  const int top = seen.height() / 4, bottom = seen.height() * 3 / 4;
  int rules = 0;
  for (int x = 1; x + 1 < seen.width(); ++x) {
    bool rule = true;
    for (int y = top; y <= bottom && rule; ++y) rule = dark(x, y);
    if (!rule) continue;
    ++rules;
    for (int y = top; y <= bottom; ++y) {
      EXPECT_FALSE(dark(x - 1, y) && !dark(x - 1, top))
          << "text against the rule at x " << x << ", y " << y;
      EXPECT_FALSE(dark(x + 1, y) && !dark(x + 1, top))
          << "text against the rule at x " << x << ", y " << y;
    }
  }
  EXPECT_GE(rules, 3);
}

// The information window's texts, set longer than the Japanese, keep apart
// on their lines and stay inside the window as it is shown (narrower than its
// layout: as wide as the store view above it).
TEST_F(EnglishGame, TheInformationWindowsTextsKeepApartAndWhole) {
  auto* sub = frame.findChild<QMdiSubWindow*>("Form2");
  QWidget* info = sub->widget();
  QTest::qWait(50);
  const int visibleRight = info->mapFrom(sub, sub->contentsRect().topRight()).x();
  struct Span {
    std::string name;
    int left, right, top;
    bool number;  // set to the right of its box, its unit just after it
  };
  std::vector<Span> spans;
  for (QLabel* l : info->findChildren<QLabel*>()) {
    if (l->text().isEmpty()) continue;
    SCOPED_TRACE(l->objectName().toStdString() + " " + l->text().toStdString());
    const int w = l->fontMetrics().horizontalAdvance(l->text());
    const QRect r = l->contentsRect().translated(l->pos());
    const int left = (l->alignment() & Qt::AlignRight) ? r.right() + 1 - w : r.left();
    EXPECT_LE(left + w, r.right() + 1) << "cut by its own box";
    EXPECT_LE(left + w, visibleRight) << "cut by the window's edge";
    if (language() == Language::Pseudo) continue;
    EXPECT_EQ(QFontInfo(l->font()).pixelSize(), QFontInfo(info->font()).pixelSize())
        << "set smaller than the others";
    spans.push_back({l->objectName().toStdString(), left, left + w, l->y(),
                     bool(l->alignment() & Qt::AlignRight)});
  }
  for (const Span& a : spans) {
    for (const Span& b : spans) {
      if (a.top == b.top && a.left < b.left) {
        // A word's gap after a word; a number and its unit may stand closer.
        EXPECT_GE(b.left - a.right, a.number ? 2 : 4) << a.name << " runs into " << b.name;
      }
    }
  }
}

TEST_F(EnglishGame, EveryDialogAndItsMessagesReadInEnglish) {
  auto check = [](QWidget* d) { expectReadable(d, d->objectName().toStdString()); };
  auto message = [&](bool yes) {
    return std::pair{[](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; },
                     [check, yes](QWidget* w) {
                       check(w);
                       auto* box = static_cast<QMessageBox*>(w);
                       QAbstractButton* b = box->button(QMessageBox::Ok);
                       if (!b) b = box->button(yes ? QMessageBox::Yes : QMessageBox::No);
                       b->click();
                     }};
  };
  s.funds = 50000000;
  {
    // Hiring: its question and notice, the applicants, then the floor's settings.
    SCOPED_TRACE("hiring");
    ModalScript script;
    auto [isBox, answer] = message(true);
    script.on(isBox, answer)
        .on(isBox, answer)
        .onDialog("Form5",
                  [&](QWidget* d) {
                    check(d);
                    click(d, "Option1");
                    click(d, "Command1");
                  })
        .on(isBox, answer)
        .onDialog("Form6", [&](QWidget* d) {
          check(d);
          click(d, "Command1");
        });
    hirePartTimer(g);
  }
  // Each medium's own dialog, left on its other button.
  for (auto [medium, dialog, no] :
       {std::tuple{"Option1", "Form17", "Command2"}, std::tuple{"Option2", "Form15", "Command1"},
        std::tuple{"Option3", "Form18", "Command1"}, std::tuple{"Option4", "Form12", "Command2"}}) {
    SCOPED_TRACE(dialog);
    ModalScript script;
    script
        .onDialog("Form11",
                  [&, medium = medium](QWidget* d) {
                    check(d);
                    click(d, medium);
                    click(d, "Command2");
                  })
        .onDialog(dialog,
                  [&, no = no](QWidget* d) {
                    if (auto* o = d->findChild<QRadioButton*>("Option3")) o->click();
                    check(d);
                    click(d, no);
                  })
        .onDialog("Form11", [](QWidget* d) { click(d, "Command1"); });
    openAdvertising(g);
  }
  {
    s.floors[1].shelfCount = 9;
    SCOPED_TRACE("opinions");
    ModalScript script;
    script.onDialog("Form3", [&](QWidget* d) {
      check(d);
      closeWindow(g, Window::Form3);
    });
    askOpinions(g);
  }
  {
    Customer& c = s.customers[3];
    c.active = 1;
    c.name = "長谷川 麻衣";
    c.age = 34;
    c.wantedGenre = "パソコンの本";
    s.selectedCustomer = 3;
    SCOPED_TRACE("customer");
    ModalScript script;
    script.onDialog("Form16", [&](QWidget* d) {
      check(d);
      if (language() == Language::English) {
        EXPECT_EQ(d->windowTitle(), "Customer");
      }
      d->close();
    });
    openCustomerWindow(g);
  }
  for (int feature = 1; feature <= kNewShopFeature; ++feature) {
    if (featureArticle(feature).empty()) continue;
    SCOPED_TRACE(feature);
    ModalScript script;
    script
        .onDialog("Form9",
                  [&](QWidget* d) {
                    check(d);
                    click(d, "Command2");
                  })
        .onDialog("Form10",
                  [&](QWidget* d) {
                    check(d);
                    QTest::keyClick(d, Qt::Key_A);
                  })
        .onDialog("Form9", [&](QWidget* d) { click(d, "Command1"); });
    showMagazineFeature(g, feature);
  }
}

}  // namespace
}  // namespace hibari::testing

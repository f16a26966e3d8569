#include "shell/language.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLibraryInfo>
#include <QLocale>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTranslator>
#include <algorithm>
#include <cctype>

#include "shell/wrapped_label.h"

namespace hibari {

namespace {

// The catalogue's context for texts that read the same in every window.
constexpr char kGeneral[] = "hibari";
// No text is set smaller than this to make it fit.
constexpr int kSmallestPixels = 7;

Language current = Language::Japanese;

QTranslator& catalogue() {
  static QTranslator* t = [] {
    auto* tr = new QTranslator(qApp);
    if (!tr->load(QStringLiteral(":/i18n/hibari2_en.qm")))
      qWarning("hibari2: the English catalogue is missing");
    return tr;
  }();
  return *t;
}

QTranslator& qtJapanese() {
  static QTranslator* t = [] {
    auto* tr = new QTranslator(qApp);
    (void)tr->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                   QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return tr;
  }();
  return *t;
}

QString lookUp(const QString& context, const QString& text) {
  const QByteArray source = text.toUtf8();
  if (!context.isEmpty()) {
    const QString t = catalogue().translate(context.toUtf8().constData(), source.constData());
    if (!t.isEmpty()) return t;
  }
  return catalogue().translate(kGeneral, source.constData());
}

// A pattern as a regular expression: its pieces literally, each %N a capture.
struct CompiledPattern {
  QString source;
  QRegularExpression match;
  std::vector<int> order;  // the N of each capture, left to right
};

const std::vector<CompiledPattern>& compiledPatterns() {
  static const std::vector<CompiledPattern> compiled = [] {
    std::vector<CompiledPattern> out;
    static const QRegularExpression placeholder(QStringLiteral("%(\\d)"));
    for (const QString& p : textPatterns()) {
      CompiledPattern c{p, {}, {}};
      QString re = QStringLiteral("^");
      qsizetype at = 0;
      for (auto it = placeholder.globalMatch(p); it.hasNext();) {
        const auto m = it.next();
        re +=
            QRegularExpression::escape(p.mid(at, m.capturedStart() - at)) + QStringLiteral("(.*?)");
        c.order.push_back(m.captured(1).toInt());
        at = m.capturedEnd();
      }
      re += QRegularExpression::escape(p.mid(at)) + QStringLiteral("$");
      c.match.setPattern(re);
      out.push_back(std::move(c));
    }
    return out;
  }();
  return compiled;
}

// The name of the game's window a widget belongs to ("Form4"), for the
// catalogue's entries that read differently in one window.
QString windowNameOf(const QWidget* w) {
  static const QRegularExpression form(QStringLiteral("^Form\\d+$"));
  for (; w; w = w->parentWidget())
    if (form.match(w->objectName()).hasMatch()) return w->objectName();
  return {};
}

bool insideFileDialog(const QWidget* w) {
  for (; w; w = w->parentWidget())
    if (qobject_cast<const QFileDialog*>(w)) return true;
  return false;
}

// Placed by its parent's layout: Qt sizes it to its text itself.
bool laidOut(const QWidget* w) {
  return !w->parentWidget() || w->parentWidget()->layout();
}

int widestLine(const QFontMetrics& fm, const QString& text) {
  int widest = 0;
  for (const QString& line : text.split(QLatin1Char('\n')))
    widest = std::max(widest, fm.horizontalAdvance(line));
  return widest;
}

// Room a neighbouring label can give: what its text does not need, keeping
// half as much again (at least a few digits) for larger numbers later.
int spareOf(QWidget* s) {
  auto* l = qobject_cast<QLabel*>(s);
  // Pictures (a pixmap, or drawn by the label itself with no text) give none.
  if (!l || l->wordWrap() || !l->pixmap().isNull() || l->text().isEmpty()) return 0;
  const int text = widestLine(l->fontMetrics(), l->text());
  return std::max(0, l->width() - text - std::max(text / 2, 16) - 4);
}

// Widens a control into the empty room beside it (no sibling there, inside
// its parent, or what a neighbouring label can spare) until it is `need`
// pixels wide: rightwards for text that starts on the left, leftwards for
// text that ends on the right, both ways when centred; only rightwards for a
// control whose left edge lines up with others.
void growInto(QWidget* w, int need, Qt::Alignment align, bool keepLeftEdge = false) {
  QRect r = w->geometry();
  if (need <= r.width()) return;
  int leftLimit = 0, rightLimit = w->parentWidget()->width();
  std::vector<QWidget*> rightOf, leftOf;
  for (QObject* o : w->parentWidget()->children()) {
    auto* s = qobject_cast<QWidget*>(o);
    // Siblings shown after this one are not visible yet, but will be.
    if (!s || s == w || s->isWindow() || !s->isVisibleTo(w->parentWidget())) continue;
    const QRect g = s->geometry();
    if (g.bottom() < r.top() || g.top() > r.bottom() || g.contains(r)) continue;
    const int spare = spareOf(s);
    // A control laid over this one on purpose (a milestone's big number over
    // its first line) is no limit; a label that only touches it can give room.
    if (g.left() <= r.right() && g.right() >= r.left() && spare == 0) continue;
    if (g.left() > r.left()) {
      rightLimit = std::min(rightLimit, g.left() - 2 + spare);
      if (spare > 0) rightOf.push_back(s);
    } else {
      leftLimit = std::max(leftLimit, g.right() + 3 - spare);
      if (spare > 0) leftOf.push_back(s);
    }
  }
  const int extra = need - r.width();
  const int roomRight = std::max(0, rightLimit - r.right() - 1);
  const int roomLeft = keepLeftEdge ? 0 : std::max(0, r.left() - leftLimit);
  int right = 0, left = 0;
  if (align & Qt::AlignRight) {
    left = std::min(extra, roomLeft);
    right = std::min(extra - left, roomRight);
  } else if (align & Qt::AlignHCenter) {
    left = std::min((extra + 1) / 2, roomLeft);
    right = std::min(extra - left, roomRight);
    left += std::min(extra - left - right, roomLeft - left);
  } else {
    right = std::min(extra, roomRight);
    left = std::min(extra - right, roomLeft);
  }
  r.adjust(-left, 0, right, 0);
  // A control fixed to its Japanese text's size is freed from it.
  w->setMinimumSize(0, 0);
  w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  w->setGeometry(r);
  // Neighbours that gave room step aside.
  for (QWidget* s : rightOf) {
    QRect g = s->geometry();
    if (g.left() < r.right() + 2) {
      g.setLeft(r.right() + 2);
      s->setGeometry(g);
    }
  }
  for (QWidget* s : leftOf) {
    QRect g = s->geometry();
    if (g.right() > r.left() - 3 && g.left() < r.left()) {
      g.setRight(r.left() - 3);
      s->setGeometry(g);
    }
  }
}

// Lengthens a control into the empty room below it until it is `need`
// pixels high.
void growDown(QWidget* w, int need) {
  QRect r = w->geometry();
  if (need <= r.height()) return;
  int limit = w->parentWidget()->height();
  for (QObject* o : w->parentWidget()->children()) {
    auto* s = qobject_cast<QWidget*>(o);
    if (!s || s == w || s->isWindow() || !s->isVisibleTo(w->parentWidget())) continue;
    const QRect g = s->geometry();
    if (g.right() < r.left() || g.left() > r.right() || g.contains(r)) continue;
    if (g.top() > r.top()) limit = std::min(limit, g.top() - 2);
  }
  r.setHeight(std::clamp(need, r.height(), std::max(r.height(), limit - r.top())));
  w->setMinimumSize(0, 0);
  w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  w->setGeometry(r);
}

// The same face a pixel smaller at a time, then narrower, until `fits` says
// it fits or it is as small as a text may be.
QFont shrunk(QFont f, const std::function<bool(const QFont&)>& fits) {
  int pixels = QFontInfo(f).pixelSize();
  while (!fits(f) && pixels > kSmallestPixels) f.setPixelSize(--pixels);
  for (int stretch : {87, 75, 62}) {
    if (fits(f)) break;
    f.setStretch(stretch);
  }
  return f;
}

void fitLabel(QLabel* l) {
  if (laidOut(l) || qobject_cast<WrappedLabel*>(l) || l->text().isEmpty()) return;
  const int frame = l->width() - l->contentsRect().width() + 2 * std::max(0, l->margin());
  if (l->wordWrap()) {
    auto fits = [l](const QFont& f) {
      // A word longer than the line is not broken: it must fit as well.
      const QRect room = l->contentsRect();
      const QRect used = QFontMetrics(f).boundingRect(room, Qt::TextWordWrap, l->text());
      return used.height() <= room.height() && used.width() <= room.width();
    };
    if (fits(l->font())) return;
    // Widened as far as there is room, lengthened downwards likewise, and
    // only then set smaller.
    growInto(l, widestLine(l->fontMetrics(), l->text()) + frame, l->alignment());
    const QRect room = l->contentsRect();
    growDown(l, l->fontMetrics().boundingRect(room, Qt::TextWordWrap, l->text()).height() +
                    l->height() - room.height());
    l->setFont(shrunk(l->font(), fits));
    return;
  }
  growInto(l, widestLine(l->fontMetrics(), l->text()) + frame, l->alignment());
  const QFontMetrics fm(l->font());
  if (widestLine(fm, l->text()) + frame <= l->width()) return;
  // Where the label is tall enough for two lines, a long text wraps between
  // words as the Japanese labels wrap between characters.
  if (l->height() >= 2 * fm.lineSpacing() && l->text().contains(QLatin1Char(' '))) {
    const QRect room = l->contentsRect();
    if (fm.boundingRect(room, Qt::TextWordWrap, l->text()).height() <= room.height()) {
      l->setWordWrap(true);
      return;
    }
  }
  l->setFont(shrunk(l->font(), [&](const QFont& f) {
    return widestLine(QFontMetrics(f), l->text()) + frame <= l->width();
  }));
}

void fitButton(QAbstractButton* b) {
  if (laidOut(b) || b->text().isEmpty()) return;
  QString shown = b->text();
  shown.remove(QRegularExpression(QStringLiteral("&(?!&)")));
  QStyle* st = b->style();
  int around = 0;
  if (qobject_cast<QPushButton*>(b)) {
    around = 2 * (st->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) +
                  st->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b));
  } else {
    // A radio button or check box: its mark, then the text.
    around = st->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, b) +
             st->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, b) + 4;
    // A column of options keeps its marks in line.
    growInto(b, b->fontMetrics().horizontalAdvance(shown) + around, Qt::AlignLeft, true);
  }
  b->setFont(shrunk(b->font(), [&](const QFont& f) {
    return QFontMetrics(f).horizontalAdvance(shown) + around <= b->width();
  }));
}

void translateActions(const QList<QAction*>& actions, const QString& window) {
  for (QAction* a : actions) {
    const QString t = translated(a->text(), window);
    if (t != a->text()) a->setText(t);
    if (QMenu* m = a->menu()) translateActions(m->actions(), window);
  }
}

// English text in a long label is broken between words, not between
// characters, and set smaller until it fits as the Japanese is.
void paintByWord(QLabel* l) {
  QPainter p(l);
  const QRect room = l->contentsRect();
  const int flags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
  const QFont f = shrunk(l->font(), [&](const QFont& f) {
    const QRect used = QFontMetrics(f).boundingRect(room, flags, l->text());
    return used.height() <= room.height() && used.width() <= room.width();
  });
  p.setFont(f);
  p.setPen(l->palette().color(l->foregroundRole()));
  p.drawText(room, flags, l->text());
}

// Every widget the application shows passes here first while the game is in
// English.
class Translation : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      if (watched->isWidgetType()) translateWidget(static_cast<QWidget*>(watched));
    } else if (event->type() == QEvent::Paint) {
      // A text set after the window was shown (a refresh) is translated
      // before it is drawn.
      if (auto* l = qobject_cast<QLabel*>(watched)) {
        if (hasJapanese(l->text())) translateWidget(l);
        if (qobject_cast<WrappedLabel*>(l) && !hasJapanese(l->text())) {
          paintByWord(l);
          return true;
        }
      } else if (auto* b = qobject_cast<QAbstractButton*>(watched)) {
        if (hasJapanese(b->text())) translateWidget(b);
      }
    }
    return false;
  }
};

Translation* translation = nullptr;

}  // namespace

std::optional<Language> languageNamed(std::string_view name) {
  if (name == "en") return Language::English;
  if (name == "ja") return Language::Japanese;
  return std::nullopt;
}

bool localeNamesEnglish(std::string_view value) {
  value = value.substr(0, value.find(':'));  // LANGUAGE lists several
  if (value.size() < 2 || std::tolower(static_cast<unsigned char>(value[0])) != 'e' ||
      std::tolower(static_cast<unsigned char>(value[1])) != 'n')
    return false;
  return value.size() == 2 || value[2] == '_' || value[2] == '.' || value[2] == '@' ||
         value[2] == '-';
}

Language desktopLanguage(const std::function<const char*(const char*)>& getenv) {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = getenv(name);
    if (value && *value) return localeNamesEnglish(value) ? Language::English : Language::Japanese;
  }
  return Language::Japanese;
}

void setLanguage(Language language) {
  current = language;
  const bool english = language == Language::English;
  if (english) {
    QCoreApplication::removeTranslator(&qtJapanese());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    if (!translation) {
      translation = new Translation;
      translation->setParent(qApp);
      qApp->installEventFilter(translation);
    }
  } else {
    // Qt's own buttons and file dialogs speak the game's language.
    QCoreApplication::installTranslator(&qtJapanese());
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    delete translation;
    translation = nullptr;
  }
}

Language language() {
  return current;
}

bool hasJapanese(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x3000 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) ||
           (u >= 0xFF00 && u <= 0xFFEF);
  });
}

const std::vector<QString>& textPatterns() {
  static const std::vector<QString> patterns = {
      // The frame's caption (the caption timer's text).
      QStringLiteral("ヒバリ堂弐  %1年 %2月 第 %3週 資金 %4円"),
  };
  return patterns;
}

QString translated(const QString& text, const QString& window) {
  if (current == Language::Japanese || !hasJapanese(text)) return text;
  const QString exact = lookUp(window, text);
  if (!exact.isEmpty()) return exact;
  for (const CompiledPattern& p : compiledPatterns()) {
    const auto m = p.match.match(text);
    if (!m.hasMatch()) continue;
    QString out = lookUp({}, p.source);
    if (out.isEmpty()) break;
    for (size_t i = 0; i < p.order.size(); ++i)
      out.replace(QStringLiteral("%%1").arg(p.order[i]),
                  translated(m.captured(static_cast<int>(i) + 1), window));
    return out;
  }
  return text;
}

void translateWidget(QWidget* w) {
  if (current == Language::Japanese || insideFileDialog(w)) return;
  const QString window = windowNameOf(w);
  if (w->isWindow() || qobject_cast<QMdiSubWindow*>(w)) {
    const QString t = translated(w->windowTitle(), window);
    if (t != w->windowTitle()) w->setWindowTitle(t);
  }
  if (auto* l = qobject_cast<QLabel*>(w)) {
    const QString t = translated(l->text(), window);
    if (t == l->text()) return;
    l->setText(t);
    fitLabel(l);
  } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    const QString t = translated(b->text(), window);
    if (t == b->text()) return;
    b->setText(t);
    fitButton(b);
  } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
    const QString t = translated(g->title(), window);
    if (t != g->title()) g->setTitle(t);
  } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
    translateActions(bar->actions(), window);
  } else if (auto* menu = qobject_cast<QMenu*>(w)) {
    translateActions(menu->actions(), window);
  }
}

}  // namespace hibari

#include "dialogs/fit_texts.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <algorithm>
#include <functional>
#include <vector>

#include "base/language.h"
#include "dialogs/wrapped_label.h"

namespace hibari {

namespace {

// No text is set smaller than this to make it fit.
constexpr int kSmallestPixels = 7;
// The room a text keeps from its window's edges where it grows.
constexpr int kEdge = 4;
// Between a text and the next one on its line that it pushes aside.
constexpr int kWordGap = 6;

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

// How much a neighbouring label keeps of the room its text does not need.
enum class Reserve {
  Growth,  // half as much again (at least a few digits) for larger numbers later
  None,    // only its text: for a text that fits nowhere else even at the smallest face
};

// Room a neighbouring label can give: what its text and its reserve do not need.
int spareOf(QWidget* s, Reserve reserve = Reserve::Growth) {
  auto* l = qobject_cast<QLabel*>(s);
  // Pictures (a pixmap, or drawn by the label itself with no text) give none.
  if (!l || l->wordWrap() || !l->pixmap().isNull() || l->text().isEmpty()) return 0;
  const int text = widestLine(l->fontMetrics(), l->text());
  const int kept = reserve == Reserve::Growth ? std::max(text / 2, 16) : 0;
  return std::max(0, l->width() - text - kept - 4);
}

// Widens a control into the empty room beside it (no sibling there, inside
// its parent, or what a neighbouring label can spare) until it is `need`
// pixels wide: rightwards for text that starts on the left, leftwards for
// text that ends on the right, both ways when centred; only rightwards for a
// control whose left edge lines up with others.
void growInto(QWidget* w, int need, Qt::Alignment align, bool keepLeftEdge = false,
              Reserve reserve = Reserve::Growth) {
  QRect r = w->geometry();
  if (need <= r.width()) return;
  // A text keeps a few pixels from the window's edges.
  int leftLimit = kEdge, rightLimit = w->parentWidget()->width() - kEdge;
  std::vector<QWidget*> rightOf, leftOf;
  for (QObject* o : w->parentWidget()->children()) {
    auto* s = qobject_cast<QWidget*>(o);
    if (!s || s == w || s->isWindow() || !s->isVisibleTo(w->parentWidget())) continue;
    const QRect g = s->geometry();
    // On another line: a control above or below that shares a pixel or two.
    if (std::min(g.bottom(), r.bottom()) - std::max(g.top(), r.top()) < 2 || g.contains(r))
      continue;
    const int spare = spareOf(s, reserve);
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

// A label sized to its text (a unit after its number, a caption before its
// value) may run, with its text at `need` pixels, into the labels on its
// right: they step right as a row into the free room at the line's end, and
// what that does not give, the first of them takes from the room it has (what
// a label beyond it can spare).
void stepAside(QWidget* w, int need) {
  QRect r = w->geometry();
  // A text that starts on the left is read on into what follows it: the
  // labels after it keep a word's gap and step right as a row. A number set
  // to the right of its box keeps its unit where the layout puts it.
  auto* label = qobject_cast<QLabel*>(w);
  const bool readOn = label && !(label->alignment() & (Qt::AlignRight | Qt::AlignHCenter));
  if (readOn) r.setWidth(std::max(r.width(), need));
  const int gap = readOn ? kWordGap : 2;
  QWidget* parent = w->parentWidget();
  // On the same line: a control laid over part of this one on purpose (a
  // milestone's big number) is not beside it.
  auto beside = [parent](const QWidget* a, const QWidget* b) {
    const int middle = a->geometry().center().y();
    return b != a && !b->isWindow() && b->isVisibleTo(parent) && b->geometry().top() <= middle &&
           b->geometry().bottom() >= middle;
  };
  for (QObject* o : parent->children()) {
    auto* s = qobject_cast<QLabel*>(o);
    if (!s || !beside(w, s) || s->geometry().contains(r) || r.contains(s->geometry())) continue;
    const QRect g = s->geometry();
    if (g.left() <= r.left()) continue;
    // Read on into a number set to the right of its box, what the box can
    // spare on its left is no obstacle.
    int starts = g.left();
    if (readOn && (s->alignment() & Qt::AlignRight)) starts += spareOf(s);
    int overlap = r.right() + 1 + gap - starts;
    if (overlap <= 0) continue;
    // The row from this label to the line's end, if it is labels only.
    std::vector<QWidget*> row{s};
    int end = g.right();
    bool labelsOnly = readOn;
    for (QObject* t : parent->children()) {
      auto* n = qobject_cast<QWidget*>(t);
      if (!n || n == w || !beside(s, n) || n->geometry().left() < g.left()) continue;
      if (!qobject_cast<QLabel*>(n)) labelsOnly = false;
      row.push_back(n);
      end = std::max(end, n->geometry().right());
    }
    if (labelsOnly) {
      const int shift = std::min(overlap, std::max(0, parent->width() - kEdge - 1 - end));
      for (QWidget* n : row) n->move(n->x() + shift, n->y());
      overlap -= shift;
    }
    if (overlap <= 0) continue;
    const QRect h = s->geometry();
    int limit = parent->width();
    QWidget* giver = nullptr;
    for (QObject* t : parent->children()) {
      auto* n = qobject_cast<QWidget*>(t);
      if (!n || n == w || !beside(s, n) || n->geometry().left() <= h.left()) continue;
      const int edge = n->geometry().left() - 2 + spareOf(n);
      if (edge < limit) {
        limit = edge;
        giver = spareOf(n) > 0 ? n : nullptr;
      }
    }
    const int shift = std::min(overlap, std::max(0, limit - h.right() - 1));
    if (shift <= 0) continue;
    s->move(h.left() + shift, h.top());
    if (giver && giver->geometry().left() < s->geometry().right() + 2) {
      QRect n = giver->geometry();
      n.setLeft(s->geometry().right() + 2);
      giver->setGeometry(n);
    }
  }
}

// What still runs into the control on a label's right is cut at its edge;
// the label then takes what room it can get, or a smaller face.
void clipAtNeighbour(QWidget* w) {
  QRect r = w->geometry();
  int edge = r.right();
  for (QObject* o : w->parentWidget()->children()) {
    auto* s = qobject_cast<QWidget*>(o);
    if (!s || s == w || s->isWindow() || !s->isVisibleTo(w->parentWidget())) continue;
    const QRect g = s->geometry();
    // Only a control on the same line: one laid over part of this one on
    // purpose (a milestone's big number) is no limit.
    if (g.top() > r.center().y() || g.bottom() < r.center().y() || r.contains(g)) continue;
    if (g.left() > r.left() && g.left() <= edge + 2) edge = g.left() - 3;
  }
  if (edge >= r.right()) return;
  r.setRight(std::max(r.left(), edge));
  w->setMinimumSize(0, 0);
  w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  w->setGeometry(r);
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

// A box laid out longer than the room below it (the Japanese needs fewer
// lines than its box allows) ends where the next control starts.
void clipAbove(QWidget* w) {
  QRect r = w->geometry();
  int bottom = r.bottom();
  for (QObject* o : w->parentWidget()->children()) {
    auto* s = qobject_cast<QWidget*>(o);
    if (!s || s == w || s->isWindow() || !s->isVisibleTo(w->parentWidget())) continue;
    const QRect g = s->geometry();
    if (g.right() < r.left() || g.left() > r.right() || g.top() <= r.top()) continue;
    if (g.top() <= bottom + 1) bottom = g.top() - 2;
  }
  if (bottom >= r.bottom()) return;
  r.setBottom(std::max(r.top(), bottom));
  w->setMinimumSize(0, 0);
  w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  w->setGeometry(r);
}

// A long text broken between words inside the label's box.
void fitWrapped(QLabel* l) {
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  clipAbove(l);
  auto fits = [l](const QFont& f) {
    // A word longer than the line is not broken: it must fit as well.
    const QRect room = l->contentsRect();
    const QRect used = QFontMetrics(f).boundingRect(room, Qt::TextWordWrap, l->text());
    return used.height() <= room.height() && used.width() <= room.width();
  };
  if (fits(l->font())) return;
  // Lengthened downwards as far as there is room, and only then set smaller.
  const QRect room = l->contentsRect();
  growDown(l, l->fontMetrics().boundingRect(room, Qt::TextWordWrap, l->text()).height() +
                  l->height() - room.height());
  l->setFont(shrunk(l->font(), fits));
}

void fitLabel(QLabel* l) {
  if (l->text().isEmpty() || !l->pixmap().isNull()) return;
  if (qobject_cast<WrappedLabel*>(l)) {
    fitWrapped(l);
    return;
  }
  // A label sized to its text ends inside its window; what runs past the edge
  // is fitted to the room there.
  if (QRect r = l->geometry(); r.right() >= l->parentWidget()->width() - kEdge) {
    r.setRight(std::max(r.left(), l->parentWidget()->width() - kEdge - 1));
    l->setMinimumSize(0, 0);
    l->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    l->setGeometry(r);
  }
  const int frame = l->width() - l->contentsRect().width() + 2 * std::max(0, l->margin());
  if (l->wordWrap()) {
    growInto(l, widestLine(l->fontMetrics(), l->text()) + frame, l->alignment());
    fitWrapped(l);
    return;
  }
  const int need = widestLine(l->fontMetrics(), l->text()) + frame;
  stepAside(l, need);
  clipAtNeighbour(l);
  growInto(l, need, l->alignment());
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
  auto fits = [&](const QFont& f) {
    return widestLine(QFontMetrics(f), l->text()) + frame <= l->width();
  };
  l->setFont(shrunk(l->font(), fits));
  if (fits(l->font())) return;
  // Too long even at the smallest face (a unit squeezed between its number and
  // the window's edge): the neighbours give up their reserve.
  growInto(l, widestLine(l->fontMetrics(), l->text()) + frame, l->alignment(), false,
           Reserve::None);
}

void fitButton(QAbstractButton* b) {
  if (b->text().isEmpty()) return;
  QString shown = b->text();
  static const QRegularExpression mnemonic(QStringLiteral("&(?!&)"));
  shown.remove(mnemonic);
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

}  // namespace

void fitTexts(QWidget* window) {
  if (language() == Language::Japanese) return;
  // In the order the controls were made, as the layout gives them.
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->isWindow() || laidOut(w)) continue;
    if (auto* l = qobject_cast<QLabel*>(w))
      fitLabel(l);
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
      fitButton(b);
  }
}

}  // namespace hibari

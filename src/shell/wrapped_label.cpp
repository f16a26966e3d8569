/*
 * Draws a label's plain text broken at any character rather than at words, shrinking the font
 * until every line fits the contents rectangle. wrapByCharacter does the breaking for fittedFont,
 * lines() and paintEvent, so all three agree for the same font and width.
 */
#include "shell/wrapped_label.h"

#include <QFontMetrics>
#include <QPainter>

namespace hibari {

// A character wider than width still gets a line of its own, since an empty line never breaks;
// empty lines are never returned.
QStringList wrapByCharacter(const QString& text, const QFontMetrics& metrics, int width) {
  QStringList lines;
  QString line;
  int x = 0;
  auto endLine = [&] {
    if (!line.isEmpty()) lines << line;
    line.clear();
    x = 0;
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    // Leading blanks and single blanks are laid out like letters; only a run of two or more after
    // text ends the line.
    if (c == ' ' && !line.trimmed().isEmpty()) {
      qsizetype end = i;
      while (end < text.size() && text[end] == ' ') ++end;
      if (end - i >= 2) {
        // A run of blanks after text ends the line: the texts were laid out
        // so that such runs fill it, whatever the face's own blank.
        endLine();
        i = end - 1;
        continue;
      }
    }
    const int w = metrics.horizontalAdvance(c);
    if (x + w > width && !line.isEmpty()) endLine();
    line += c;
    x += w;
  }
  endLine();
  return lines;
}

WrappedLabel::WrappedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setTextFormat(Qt::PlainText);
}

QFont WrappedLabel::fittedFont() const {
  QFont f = font();
  int pixels = QFontInfo(f).pixelSize();
  constexpr int kSmallest = 6;
  for (;;) {
    const QFontMetrics fm(f);
    const auto n = wrapByCharacter(text(), fm, contentsRect().width()).size();
    // Stops at the first size that fits, or at 6 pixels even if lines still overflow: 5 lines at
    // spacing 14 need 70, so an 80-pixel-high rectangle takes that size.
    if (n * fm.lineSpacing() <= contentsRect().height() || pixels <= kSmallest) return f;
    f.setPixelSize(--pixels);
  }
}

QStringList WrappedLabel::lines() const {
  return wrapByCharacter(text(), QFontMetrics(fittedFont()), contentsRect().width());
}

void WrappedLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  drawFrame(&p);
  const QFont f = fittedFont();
  p.setFont(f);
  p.setPen(palette().color(foregroundRole()));
  const QFontMetrics fm(f);
  const QRect r = contentsRect();
  int y = r.top() + fm.ascent();
  for (const QString& line : wrapByCharacter(text(), fm, r.width())) {
    p.drawText(r.left(), y, line);
    y += fm.lineSpacing();
  }
}

}  // namespace hibari

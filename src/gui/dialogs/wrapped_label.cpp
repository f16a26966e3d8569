#include "dialogs/wrapped_label.h"

#include <QFontMetrics>
#include <QPainter>

namespace hibari {

namespace {

// Characters a line may not start with: closing brackets and quotes, the
// stops and commas, small kana, the long-vowel and repeat marks (full- and
// half-width).
bool noLineStart(QChar c) {
  static const QString kChars = QString::fromUtf8(
      "、。，．・：；？！゛゜ヽヾゝゞ々ー―‐〜～…‥’”）〕］｝〉》」』】"
      "ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
      "｡､｣･ｧｨｩｪｫｬｭｮｯｰﾞﾟ)]},.:;?!%％");
  return kChars.contains(c);
}

// Characters a line may not end with: opening brackets and quotes.
bool noLineEnd(QChar c) {
  static const QString kChars = QString::fromUtf8("‘“（〔［｛〈《「『【｢([{");
  return kChars.contains(c);
}

}  // namespace

QStringList wrapByCharacter(const QString& text, const QFontMetrics& metrics, int width) {
  QStringList lines;
  QString line;
  int x = 0;
  auto endLine = [&] {
    if (!line.isEmpty()) lines << line;
    line.clear();
    x = 0;
  };
  // The line is full and `next` comes: the break goes where neither rule is
  // broken, pushing the last characters of the line onto the next one as
  // typesetters do; a line that cannot be broken so breaks where it is full.
  auto breakBefore = [&](QChar next) {
    qsizetype at = line.size();
    auto allowed = [&](qsizetype i) {
      const QChar first = i < line.size() ? line[i] : next;
      return !noLineStart(first) && !noLineEnd(line[i - 1]);
    };
    while (at > 0 && !allowed(at)) --at;
    if (at == 0) at = line.size();
    const QString carried = line.mid(at);
    line.truncate(at);
    endLine();
    line = carried;
    x = metrics.horizontalAdvance(carried);
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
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
    if (x + w > width && !line.isEmpty()) breakBefore(c);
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
    if (n * fm.lineSpacing() <= contentsRect().height() || pixels <= kSmallest) return f;
    f.setPixelSize(--pixels);
  }
}

QStringList WrappedLabel::lines() const {
  return wrapByCharacter(text(), QFontMetrics(fittedFont()), contentsRect().width());
}

void WrappedLabel::paintEvent(QPaintEvent* event) {
  // A translation breaks between words: its font and box were fitted when
  // the window was built (fitTexts), and QLabel draws it.
  if (wordWrap()) {
    QLabel::paintEvent(event);
    return;
  }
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

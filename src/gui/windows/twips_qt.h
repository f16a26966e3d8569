#pragma once

#include <QFont>
#include <QLabel>
#include <QString>

namespace hibari {

// Window layouts are given in twips: 15 to a pixel.
constexpr int px(int twips) {
  return twips / 15;
}

// A label at a twips position; width 0 fits the text.
inline QLabel* placeLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                          int width = 0, int height = 255,
                          Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setAlignment(align);
  QFont f(QStringLiteral("ＭＳ Ｐゴシック"));
  f.setPixelSize(12);
  label->setFont(f);
  if (width > 0)
    label->setGeometry(px(left), px(top), px(width), px(height));
  else {
    label->adjustSize();
    label->move(px(left), px(top));
  }
  return label;
}

// Sets a label's text only when it changes: a still window costs nothing.
inline void setLabelText(QLabel* label, const QString& text) {
  if (label && label->text() != text) label->setText(text);
}

// A label narrower than its text in our face: the text is set narrower until
// it fits, so nothing is cut off.
inline void fitTextWidth(QLabel* label) {
  QFont f = label->font();
  const int current = f.stretch() == QFont::AnyStretch ? 100 : f.stretch();
  int wanted = 100;
  for (int stretch : {100, 87, 75, 62, 50}) {
    wanted = stretch;
    f.setStretch(stretch);
    if (QFontMetrics(f).horizontalAdvance(label->text()) <= label->contentsRect().width()) break;
  }
  // Only a change of width touches the label: a still window costs nothing.
  if (wanted != current) label->setFont(f);
}

}  // namespace hibari

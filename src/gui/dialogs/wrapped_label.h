#pragma once

#include <QLabel>
#include <QStringList>

namespace hibari {

// Breaks a text into lines at any character, as the game's long labels do:
// every character, a single blank as much as any other, goes on the line while
// it fits and starts the next one when it does not. A run of two or more blanks
// after text pushes what follows onto the next line (the texts rely on such
// runs to end their lines); a run at the start of a line indents it. Lines
// are broken by the Japanese rules: none starts with closing punctuation, a
// small kana or a long-vowel mark, none ends with an opening bracket; the
// characters before such a break move down with it.
QStringList wrapByCharacter(const QString& text, const QFontMetrics& metrics, int width);

// A label whose text wraps by character at its width. Where the lines would
// not fit its height, the font is made smaller until they do, so nothing is
// cut off. text() is the text as given. A translated text breaks between
// words instead (word wrap on, as fitTexts sets it).
class WrappedLabel : public QLabel {
  Q_OBJECT
 public:
  explicit WrappedLabel(const QString& text, QWidget* parent = nullptr);
  // The font the text is drawn in at the label's size, and its lines.
  QFont fittedFont() const;
  QStringList lines() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace hibari

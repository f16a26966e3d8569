#pragma once

#include <QWidget>

class QScrollBar;

namespace hibari {

// Form19 遊びかた: the rules of the game and one entry per command, scrolled
// by one bar, by the wheel anywhere over the text and by the page keys, the
// arrows, Home and End. Not modal and not a child of the frame window.
class HowToPlayWindow : public QWidget {
  Q_OBJECT
 public:
  explicit HowToPlayWindow(QWidget* frame);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void scrollTo(int value);

  QWidget* top_;
  QWidget* commands_;
  QScrollBar* bar_;
  bool turning_ = false;  // a wheel turn is on its way to the bar
};

}  // namespace hibari

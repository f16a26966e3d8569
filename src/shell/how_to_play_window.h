#pragma once

#include <QWidget>

class QScrollBar;

namespace hibari {

// Form19 遊びかた: the rules of the game and one entry per command, scrolled
// by one bar. Not modal and not a child of the frame window.
class HowToPlayWindow : public QWidget {
  Q_OBJECT
 public:
  explicit HowToPlayWindow(QWidget* frame);

 private:
  void scrollTo(int value);

  QWidget* top_;
  QWidget* commands_;
  QScrollBar* bar_;
};

}  // namespace hibari

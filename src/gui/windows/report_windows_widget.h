#pragma once

#include <QImage>
#include <QWidget>

namespace hibari {

struct Game;

// Form14: the running month's income, expense and net by ledger row, every 100 ms.
class DetailSheetWindow : public QWidget {
  Q_OBJECT
 public:
  explicit DetailSheetWindow(Game& game, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void refresh();
  Game& game_;
};

// Form7: the profit line of the last twelve months and the running one, every 50 ms.
class ProfitGraphWindow : public QWidget {
  Q_OBJECT
 public:
  explicit ProfitGraphWindow(Game& game, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Draws the plot again; the window repaints only when it changed.
  void redraw();
  Game& game_;
  QImage plot_;
};

}  // namespace hibari

#pragma once

#include <QWidget>

class QLabel;

namespace hibari {

struct Game;

// Form8: the floor shown, the dirt of both floors, and twelve command buttons.
class ToolPaletteWindow : public QWidget {
  Q_OBJECT
 public:
  explicit ToolPaletteWindow(Game& game, QWidget* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void refresh();

  Game& game_;
  QLabel* floor_;
  QLabel* dirt_[3] = {};
};

}  // namespace hibari

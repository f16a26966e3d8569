#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <map>
#include <vector>

#include "view/draw_list.h"

namespace hibari {

struct Game;

// The pictures of the store view, loaded once.
class StoreViewSheets {
 public:
  StoreViewSheets();
  const QImage& operator[](Pic p) const;

 private:
  std::map<Pic, QImage> images_;
  QImage empty_;
};

// Composes a frame: AND the mask cell in, then XOR the image cell on top.
void composeStoreView(const std::vector<Draw>& draws, const StoreViewSheets& sheets,
                      QImage& target);

// Form1's picture surface: Timer5 runs the frame routine and shows the
// composed frame; a click picks a customer.
class StoreViewWidget : public QWidget {
  Q_OBJECT
 public:
  explicit StoreViewWidget(Game& game, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void frame();

  Game& game_;
  StoreViewSheets sheets_;
  QImage picture_;  // Picture1: the composed frame
  QImage shown_;    // what the window shows (kept while a milestone panel slides)
  std::vector<Draw> draws_;
  QTimer timer5_;
};

}  // namespace hibari

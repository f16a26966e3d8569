#pragma once

#include <QFrame>
#include <QImage>
#include <QWidget>
#include <array>
#include <map>
#include <vector>

#include "door/readout.h"

class QFrame;

namespace hibari {

struct Game;

// The pictures of the store view, loaded once.
class StoreViewSheets {
 public:
  StoreViewSheets();
  const QImage& operator[](Pic p) const;
  // The same pictures for composeFrame.
  const FrameSheets& pixels() const { return pixels_; }

 private:
  std::map<Pic, QImage> images_;
  FrameSheets pixels_;
  QImage empty_;
};

// Composes a frame on an RGB32 picture (composeFrame).
void composeStoreView(const std::vector<Draw>& draws, const StoreViewSheets& sheets,
                      QImage& target);
// The same, with `frame` holding the picture as last composed on `target`
// (filled from it when its size differs): a view kept between frames spares
// each frame a megabyte's allocation and copy.
void composeStoreView(const std::vector<Draw>& draws, const StoreViewSheets& sheets, QImage& target,
                      Pixels& frame);

// Form1's picture surface. Its frame timer draws and presents the composed
// frame (only when it differs from the one shown); the milestone panels SEN,
// GOSEN and ITIMAN slide over it; a click picks a customer.
class StoreViewWidget : public QWidget {
  Q_OBJECT
 public:
  explicit StoreViewWidget(Game& game, QWidget* parent = nullptr);

  // How many frames were composed and presented so far.
  int framesPresented() const { return framesPresented_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void drawFrame();
  // Panels and the closing banner where the state puts them.
  void followGame();
  void present(const std::vector<Draw>& draws);

  Game& game_;
  StoreViewSheets sheets_;
  QImage picture_;  // Picture1: the composed frame, as shown
  Pixels frame_;    // the same frame, composed on
  std::vector<Draw> draws_;
  std::vector<Draw> shownDraws_;
  bool shownOnce_ = false;
  bool courtroomShown_ = false;
  int framesPresented_ = 0;
  std::array<QFrame*, 4> panels_{};
};

}  // namespace hibari

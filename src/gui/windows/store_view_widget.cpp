/*
 * Loads the store view's pictures once, composes each frame from a draw list, and shows the result
 * as Form1's picture surface. StoreViewSheets keeps every picture twice: as an RGB32 QImage keyed
 * by Pic, and as Pixels in FrameSheets indexed by the Pic's value for composeFrame.
 * composeStoreView runs composeFrame on a Pixels buffer and copies its rows back into the target
 * QImage. StoreViewWidget owns the sheets, the shown picture and a Pixels frame kept between
 * frames. Its frame hook presents only a changed draw list, its refresh hook moves the three
 * milestone panels and shows the courtroom once, and a click goes to the dispatcher as a position.
 */
#include "windows/store_view_widget.h"

#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <cstring>

#include "base/language.h"
#include "base/window_hooks.h"
#include "door/input.h"
#include "door/readout.h"

namespace hibari {

namespace {

// Built once, by a lambda in a static initializer on the first call: each Pic with its asset's
// base name.
const std::map<Pic, const char*>& pictureFiles() {
  static const std::map<Pic, const char*> files = [] {
    std::map<Pic, const char*> m = {
        {Pic::Picture2, "Picture2"}, {Pic::HONDANAg, "HONDANAg"}, {Pic::Picture3, "Picture3"},
        {Pic::HASAN, "HASAN"},       {Pic::DOOR1, "DOOR1"},       {Pic::DOOR2, "DOOR2"},
        {Pic::DOOR3, "DOOR3"},       {Pic::DOORm, "DOORm"},       {Pic::HEI1c, "HEI1c"},
        {Pic::HEI1m, "HEI1m"},       {Pic::HEI2, "HEI2"},         {Pic::HEI2m, "HEI2m"},
    };
    // Read at k - 1 for k from 1 to 13; the loop below skips k == 8, so the eighth entry is never
    // read.
    static const char* const people[] = {"HITO1g",  "HITO2g",  "HITO3g", "HITO4g", "HITO5g",
                                         "HITO6g",  "HITO7g",  "HITO7g", "HITO9g", "HITO10g",
                                         "HITO11g", "HITO12g", "HITO13g"};
    // Person 8 gets no entry, so it has no file, no image and no pixels.
    for (int k = 1; k <= 13; ++k)
      if (k != 8) m[personSheet(k)] = people[k - 1];
    return m;
  }();
  return files;
}

// An RGB32 picture's pixels, row by row.
Pixels toPixels(const QImage& image) {
  // The image must hold 4 bytes a pixel, as RGB32 does; rows are copied one by one through
  // constScanLine, width × 4 bytes each, so the image's line stride never matters.
  Pixels out(image.width(), image.height());
  for (int y = 0; y < out.height; ++y)
    std::memcpy(out.row(y), image.constScanLine(y), sizeof(std::uint32_t) * out.width);
  return out;
}

}  // namespace

StoreViewSheets::StoreViewSheets() {
  for (const auto& [pic, name] : pictureFiles()) {
    // A picture with words in it has its English variant beside it.
    QString file = QString(":/assets/%1.png").arg(name);
    // With a language other than Japanese, HASAN loads ":/assets/HASAN_en.png" if that exists, and
    // ":/assets/HASAN.png" otherwise.
    if (const QString english = QString(":/assets/%1_en.png").arg(name);
        language() != Language::Japanese && QFile::exists(english))
      file = english;
    QImage image(file);
    // A missing picture shows nothing; it is not an error.
    if (!image.isNull()) images_[pic] = image.convertToFormat(QImage::Format_RGB32);
  }
  // Filled only from loaded images, so a Pic without a picture keeps FrameSheets' default entry.
  for (const auto& [pic, image] : images_) pixels_[static_cast<std::size_t>(pic)] = toPixels(image);
}

// A Pic without an image gets empty_, a null QImage that lives as long as the sheets.
const QImage& StoreViewSheets::operator[](Pic p) const {
  auto it = images_.find(p);
  return it == images_.end() ? empty_ : it->second;
}

void composeStoreView(const std::vector<Draw>& draws, const StoreViewSheets& sheets,
                      QImage& target) {
  // A fresh Pixels each call: its size never matches, so the whole target is copied into it before
  // composing.
  Pixels frame;
  composeStoreView(draws, sheets, target, frame);
}

void composeStoreView(const std::vector<Draw>& draws, const StoreViewSheets& sheets, QImage& target,
                      Pixels& frame) {
  // A frame of another size, the empty first one included, is refilled from target; one of the
  // same size is taken to hold target's last composition, and composeFrame draws over it.
  if (frame.width != target.width() || frame.height != target.height()) frame = toPixels(target);
  composeFrame(draws, sheets.pixels(), frame);
  // Every row goes back, so target must be RGB32 and the frame's size.
  for (int y = 0; y < frame.height; ++y)
    std::memcpy(target.scanLine(y), frame.row(y), sizeof(std::uint32_t) * frame.width);
}

namespace {

struct PanelLabel {
  const char* text;
  int x, y, pixelSize;
  bool gothicFixed;
};

// One panel: light grey, the number in its colour between three lines of
// text. Sizes are the fonts' point sizes at 96 dots an inch.
QFrame* milestonePanel(QWidget* parent, int panel) {
  // Index 0 is empty so that panels are numbered 1 to 3, as in panels_.
  static const char* const kNames[] = {"", "SEN", "GOSEN", "ITIMAN"};
  static const char* const kNumbers[] = {"", "1000", "5000", "10000"};
  static const QColor kColours[] = {{}, Qt::white, QColor(0, 255, 0), QColor(255, 255, 0)};
  auto* frame = new QFrame(parent);
  frame->setObjectName(kNames[panel]);
  frame->setAutoFillBackground(true);
  QPalette pal = frame->palette();
  pal.setColor(QPalette::Window, QColor(192, 192, 192));
  frame->setPalette(pal);
  // Each panel starts at the hidden top; followGame moves it where the state says.
  frame->setGeometry(kMilestonePanelLeft, kMilestonePanelHiddenTop, 193, 113);
  // Panel 3's five-digit "10000" starts at x 8 rather than 16.
  const PanelLabel labels[] = {
      {QT_TRANSLATE_NOOP("StoreView", "お店に来た人が"), 8, 8, 13, false},
      {kNumbers[panel], panel == 3 ? 8 : 16, 16, 64, true},
      {QT_TRANSLATE_NOOP("StoreView", "人突破"), 136, 64, 13, false},
      {QT_TRANSLATE_NOOP("StoreView", "おめでとう"), 56, 88, 16, false},
  };
  for (const PanelLabel& l : labels) {
    auto* label = new QLabel(QCoreApplication::translate("StoreView", l.text), frame);
    QFont f(QString::fromUtf8(l.gothicFixed ? "ＭＳ ゴシック" : "ＭＳ Ｐゴシック"));
    f.setPixelSize(l.pixelSize);
    f.setBold(true);
    label->setFont(f);
    QPalette lp = label->palette();
    // Only the number, set in the fixed-pitch face, takes the panel's colour; the three texts are
    // black.
    lp.setColor(QPalette::WindowText, l.gothicFixed ? kColours[panel] : QColor(Qt::black));
    label->setPalette(lp);
    label->adjustSize();
    label->move(l.x, l.y);
  }
  return frame;
}

}  // namespace

StoreViewWidget::StoreViewWidget(Game& game, QWidget* parent)
    : QWidget(parent), game_(game), picture_(kViewWidth, kViewHeight, QImage::Format_RGB32) {
  setObjectName("Picture1");
  // paintEvent covers every pixel, the picture plus black beyond it, so Qt need not clear the
  // background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  picture_.fill(Qt::black);
  // panels_[0] stays null.
  for (int p = 1; p <= 3; ++p) panels_[p] = milestonePanel(this, p);
  if (WindowHooks* p = WindowHooks::of(game_.platform)) {
    p->onDrawStoreView(this, [this] { drawFrame(); });
    p->onRefresh(Window::Form1, this, [this] { followGame(); });
  }
  followGame();
}

void StoreViewWidget::drawFrame() {
  // While a panel slides, the last frame stays on screen.
  if (!game_.ui.storeViewPresenting) return;
  // Writes into draws_, reusing its storage.
  storeViewDraws(game_.s, draws_);
  // Before the first present even an unchanged or empty list is shown once.
  if (shownOnce_ && draws_ == shownDraws_) return;
  present(draws_);
  // A swap rather than a copy: the shown list moves over, and the old one becomes the next scratch
  // buffer.
  shownDraws_.swap(draws_);
}

void StoreViewWidget::present(const std::vector<Draw>& draws) {
  composeStoreView(draws, sheets_, picture_, frame_);
  shownOnce_ = true;
  // Counts every present, the courtroom included.
  ++framesPresented_;
  update();
}

void StoreViewWidget::followGame() {
  for (int p = 1; p <= 3; ++p) {
    const int top = game_.ui.milestonePanelTop[p];
    // Moved only when the top differs, so a refresh with still panels does no layout work.
    if (panels_[p]->y() != top) panels_[p]->move(kMilestonePanelLeft, top);
  }
  // courtroomShown_ is never cleared, so this presents at most once per widget.
  if (game_.ui.suspendedBannerShown && !courtroomShown_) {
    // The guilty verdict leaves the courtroom with its banner for good.
    courtroomShown_ = true;
    present({courtroomDraw(), suspendedBannerDraw()});
  }
}

void StoreViewWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, picture_);
  // A widget larger than the picture is filled black to the right of it and below it.
  if (width() > picture_.width() || height() > picture_.height()) {
    p.fillRect(picture_.width(), 0, width() - picture_.width(), height(), Qt::black);
    p.fillRect(0, picture_.height(), width(), height() - picture_.height(), Qt::black);
  }
}

void StoreViewWidget::mousePressEvent(QMouseEvent* event) {
  // Widget coordinates, rounded to whole pixels.
  const QPoint at = event->position().toPoint();
  dispatch(game_, Input::click(at.x(), at.y()));
}

}  // namespace hibari

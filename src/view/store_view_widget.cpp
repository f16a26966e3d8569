/*
 * Loads the store view's sprite sheets from Qt resources and composes frames from a draw list:
 * plain cells are copied, masked cells are ANDed with their mask and then XORed with their image.
 * The widget runs a 15 ms precise timer that calls frameRoutine with the drawing as a callback.
 * picture_ is composed every frame, but shown_ is replaced only while the game says the view is
 * presenting, and paintEvent always draws shown_. Clicks go to storeViewMouseDown in widget
 * coordinates.
 */
#include "view/store_view_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "customers/customer_info.h"
#include "state/game.h"
#include "view/frame_routine.h"

namespace hibari {

namespace {

const std::map<Pic, const char*>& pictureFiles() {
  static const std::map<Pic, const char*> files = [] {
    std::map<Pic, const char*> m = {
        {Pic::Picture2, "Picture2"}, {Pic::HONDANAg, "HONDANAg"}, {Pic::Picture3, "Picture3"},
        {Pic::HASAN, "HASAN"},       {Pic::DOOR1, "DOOR1"},       {Pic::DOOR2, "DOOR2"},
        {Pic::DOOR3, "DOOR3"},       {Pic::DOORm, "DOORm"},       {Pic::HEI1c, "HEI1c"},
        {Pic::HEI1m, "HEI1m"},       {Pic::HEI2, "HEI2"},         {Pic::HEI2m, "HEI2m"},
    };
    // The eighth entry belongs to k == 8, which the loop skips, so it is never read.
    static const char* const people[] = {"HITO1g",  "HITO2g",  "HITO3g", "HITO4g", "HITO5g",
                                         "HITO6g",  "HITO7g",  "HITO7g", "HITO9g", "HITO10g",
                                         "HITO11g", "HITO12g", "HITO13g"};
    for (int k = 1; k <= 13; ++k)
      if (k != 8) m[personSheet(k)] = people[k - 1];
    return m;
  }();
  return files;
}

}  // namespace

StoreViewSheets::StoreViewSheets() {
  for (const auto& [pic, name] : pictureFiles()) {
    QImage image(QString(":/assets/%1.png").arg(name));
    // A missing picture shows nothing; it is not an error.
    if (!image.isNull()) images_[pic] = image.convertToFormat(QImage::Format_RGB32);
  }
}

const QImage& StoreViewSheets::operator[](Pic p) const {
  auto it = images_.find(p);
  // A picture that is not in the map, including one whose file failed to load, yields the null
  // empty_ image.
  return it == images_.end() ? empty_ : it->second;
}

void composeStoreView(const std::vector<Draw>& draws, const StoreViewSheets& sheets,
                      QImage& target) {
  QPainter p(&target);
  for (const Draw& d : draws) {
    const QRect dest(d.x, d.y, d.width, d.height);
    if (d.mask == Pic::None) {
      p.setCompositionMode(QPainter::CompositionMode_Source);
      p.drawImage(dest, sheets[d.image], QRect(d.imageX, d.imageY, d.width, d.height));
      continue;
    }
    // Where the mask is black, the AND clears the destination and the XOR then writes the image.
    // Where the mask is white, the destination stays and a black image pixel XORs to no change.
    p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    p.drawImage(dest, sheets[d.mask], QRect(d.maskX, d.maskY, d.width, d.height));
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p.drawImage(dest, sheets[d.image], QRect(d.imageX, d.imageY, d.width, d.height));
  }
}

StoreViewWidget::StoreViewWidget(Game& game, QWidget* parent)
    : QWidget(parent),
      game_(game),
      picture_(kViewWidth, kViewHeight, QImage::Format_RGB32),
      shown_(picture_) {
  setObjectName("Picture1");
  picture_.fill(Qt::black);
  shown_ = picture_;
  timer5_.setTimerType(Qt::PreciseTimer);
  connect(&timer5_, &QTimer::timeout, this, &StoreViewWidget::frame);
  timer5_.start(15);
}

void StoreViewWidget::frame() {
  // With the frame timer off, timer5_ is stopped; it is started only in the constructor. If the
  // suspended banner is on, one last courtroom frame with the banner is composed and shown first.
  if (!game_.ui.frameTimerOn) {
    if (game_.ui.suspendedBannerShown) {
      // The guilty verdict leaves the courtroom with its banner for good.
      composeStoreView({courtroomDraw(), suspendedBannerDraw()}, sheets_, picture_);
      shown_ = picture_;
      update();
    }
    timer5_.stop();
    return;
  }
  frameRoutine(game_, [this] {
    storeViewDraws(game_.s, draws_);
    composeStoreView(draws_, sheets_, picture_);
    if (game_.ui.storeViewPresenting) {
      shown_ = picture_;
      update();
    }
  });
}

void StoreViewWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, shown_);
}

void StoreViewWidget::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  storeViewMouseDown(game_, at.x(), at.y());
}

}  // namespace hibari

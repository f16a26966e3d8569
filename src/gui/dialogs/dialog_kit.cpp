/*
 * Helpers shared by the modal windows. GameDialog parents itself to the innermost open modal
 * window, and its platform refresh hook redraws it and then closes it once the game's record says
 * the window is shut. The control helpers place labels, buttons, options, group boxes and pictures
 * at twips converted to pixels. PixelPicture keeps a nearest-neighbour pixmap cached at the
 * device's scale. Event filters are attached through small hook objects owned by the widget they
 * watch.
 */
#include "dialogs/dialog_kit.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QSpacerItem>
#include <QStyle>
#include <QTimer>
#include <algorithm>

#include "base/game_options.h"
#include "base/window_hooks.h"
#include "dialogs/fit_texts.h"
#include "door/input.h"

namespace hibari::dlg {

namespace {

// Owned by the watched object, so it is deleted with it. Every event of that object goes through
// f, and f returning true swallows the event.
class EventHook : public QObject {
 public:
  EventHook(QObject* watched, std::function<bool(QEvent*)> f) : QObject(watched), f_(std::move(f)) {
    watched->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override { return f_(event); }

 private:
  std::function<bool(QEvent*)> f_;
};

}  // namespace

QFont gothicP(int pixelSize, bool bold) {
  QFont f(QStringLiteral("ＭＳ Ｐゴシック"));
  f.setPixelSize(pixelSize);
  f.setBold(bold);
  return f;
}

// The parent is the innermost open modal window, so a dialog opened from another dialog stacks
// over it.
GameDialog::GameDialog(Game& g, Window w, QWidget* frame, const char* name, const QString& caption,
                       int widthTwips, int heightTwips, bool closeBox)
    : QDialog(dialogParent(frame)), game_(g), window_(w), frame_(frame), closeBox_(closeBox) {
  setObjectName(name);
  // Qt would show the program's name for an empty caption; a zero-width space
  // keeps a window without a caption blank.
  setWindowTitle(caption.isEmpty() ? QStringLiteral("\u200B") : caption);
  // CustomizeWindowHint with only the title hint leaves out the minimise and maximise boxes; the
  // close box is added only when asked for.
  Qt::WindowFlags flags =
      Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
  if (closeBox) flags |= Qt::WindowCloseButtonHint;
  setWindowFlags(flags);
  // Twips are divided by 15 with truncation, so 4000 twips become 266 pixels.
  setFixedSize(px(widthTwips), px(heightTwips));
  setFont(gothicP());
  refuseMinimise(this);
  // The game closes its windows through the platform, which tells the
  // window at once; its timer's refreshes come the same way.
  if (WindowHooks* p = WindowHooks::of(g.platform))
    p->onRefresh(w, this, [this] {
      // Redraws first, so followGame sees the state the refresh left.
      if (refresh_) refresh_();
      followGame();
    });
}

void GameDialog::followGame() {
  // A dialog not yet shown by exec() is left alone, so a closed mark before run() does not end it.
  if (isVisible() && !game_.ui.open(window_)) done(QDialog::Accepted);
}

void GameDialog::run() {
  if (QWidget* f = frame_ ? frame_->window() : nullptr) {
    const QRect r = f->frameGeometry();
    // For a frame at x 100, 800 wide, and a dialog 400 wide, the dialog starts at x 300.
    QPoint at(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
    // Over a frame near the screen's edge it moves in so that it is seen
    // whole; one larger than the screen keeps its top-left corner on it.
    if (const QScreen* screen = f->screen()) {
      const QRect area = screen->availableGeometry();
      // The border constants count the title bar and frame, so the whole window stays on screen.
      const QSize outer = size() + QSize(kBorderWidth, kBorderHeight);
      // min pulls the window in from the right edge and max then wins over it. A window wider than
      // the area therefore starts at area.left().
      at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - outer.width())));
      at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - outer.height())));
    }
    move(at);
  }
  // Runs after every control exists, since fitting looks at neighbours.
  fitTexts(this);
  // Its load may have started the window's own timer.
  game_.platform.timersChanged();
  exec();
}

void GameDialog::reject() {
  // Without a close box, Escape does nothing; accept() and done() still end the dialog.
  if (closeBox_) QDialog::reject();
}

void refuseMinimise(QWidget* dialog) {
  // Returning false lets the minimise go through. The restore is queued with a zero timer so it
  // runs after the state change has finished.
  onEvent(dialog, [dialog](QEvent* e) {
    if (e->type() == QEvent::WindowStateChange && dialog->isMinimized())
      QTimer::singleShot(0, dialog, [dialog] {
        // Restores each minimised window up the parent chain before the dialog itself.
        for (QWidget* w = dialog->parentWidget(); w; w = w->parentWidget())
          if (w->isWindow() && w->isMinimized()) w->showNormal();
        dialog->showNormal();
        dialog->raise();
        dialog->activateWindow();
      });
    return false;
  });
}

void fitTitle(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  QFont bold = box.font();
  bold.setBold(true);
  // Room for the caption's text, the window icon and the window manager's
  // three buttons, each about a title bar high, and the margins between them.
  const int width = QFontMetrics(bold).horizontalAdvance(box.windowTitle()) +
                    6 * box.style()->pixelMetric(QStyle::PM_TitleBarHeight);
  // A zero-height fixed-width spacer across every column in a new last row sets the box's minimum
  // width. Boxes without a grid layout are left unchanged.
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                grid->rowCount(), 0, 1, grid->columnCount());
}

QWidget* dialogParent(QWidget* frame) {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return frame;
}

QLabel* label(QWidget* parent, const char* name, const QString& caption, int left, int top,
              int width, int height, Qt::Alignment align) {
  auto* l = new QLabel(caption, parent);
  l->setObjectName(name);
  l->setTextFormat(Qt::PlainText);
  l->setAlignment(align);
  // Height 0 takes the size hint's height; width 0 sizes the label to its text and only moves it.
  if (width > 0) {
    l->setGeometry(px(left), px(top), px(width), height > 0 ? px(height) : l->sizeHint().height());
  } else {
    l->adjustSize();
    l->move(px(left), px(top));
  }
  return l;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, int left, int top,
                    int width, int height) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  // A focused button does not take Return unless returnPresses turns this back on.
  b->setAutoDefault(false);
  b->setGeometry(px(left), px(top), px(width), px(height));
  return b;
}

void returnPresses(QPushButton* decide, std::initializer_list<QPushButton*> others) {
  for (QPushButton* b : others) b->setAutoDefault(true);
  decide->setAutoDefault(true);
  // The default button takes Return from anywhere in the dialog, while a focused autoDefault
  // button takes it for itself.
  decide->setDefault(true);
}

QRadioButton* option(QWidget* parent, const char* name, const QString& caption, int left, int top,
                     int width, int height) {
  auto* o = new QRadioButton(caption, parent);
  o->setObjectName(name);
  o->setGeometry(px(left), px(top), px(width), px(height));
  return o;
}

QGroupBox* frameBox(QWidget* parent, const char* name, const QString& caption, int left, int top,
                    int width, int height) {
  auto* g = new QGroupBox(caption, parent);
  g->setObjectName(name);
  g->setGeometry(px(left), px(top), px(width), px(height));
  return g;
}

QImage asset(const QString& name) {
  // A picture with words in it has its English variant beside it.
  if (language() != Language::Japanese && name.endsWith(QLatin1String(".png"))) {
    QImage english(QStringLiteral(":/assets/") + name.chopped(4) + QStringLiteral("_en.png"));
    if (!english.isNull()) return english;
  }
  return QImage(QStringLiteral(":/assets/") + name);
}

PixelPicture::PixelPicture(QWidget* parent, bool stretch) : QLabel(parent), stretch_(stretch) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PixelPicture::setImage(const QImage& image) {
  image_ = image;
  // Dropping the cache makes the next paint scale the new image.
  shown_ = QPixmap();
  update();
}

void PixelPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  drawFrame(&p);
  if (image_.isNull()) return;
  const QRect box = contentsRect();
  const QSize size = stretch_ ? box.size() : image_.size();
  const qreal dpr = devicePixelRatioF();
  // A 58×113 content box at a device pixel ratio of 1.5 needs 87×170 device pixels (169.5 rounds
  // up).
  const QSize device(qRound(size.width() * dpr), qRound(size.height() * dpr));
  // Rescales only when the box size or the screen's scale has changed.
  if (shown_.size() != device || shown_.devicePixelRatio() != dpr) {
    // Each picture pixel becomes a block of whole device pixels.
    shown_ =
        QPixmap::fromImage(image_.scaled(device, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    shown_.setDevicePixelRatio(dpr);
  }
  // A picture larger than its box at its own size is cut at the frame.
  p.setClipRect(box);
  p.drawPixmap(box.topLeft(), shown_);
}

QLabel* picture(QWidget* parent, const char* name, const QImage& image, int left, int top,
                int width, int height, bool stretch, bool border) {
  auto* l = new PixelPicture(parent, stretch);
  l->setObjectName(name);
  l->setGeometry(px(left), px(top), px(width), px(height));
  if (border) l->setFrameStyle(QFrame::Box | QFrame::Plain);
  l->setImage(image);
  return l;
}

int checkedOption(std::span<QRadioButton* const> options) {
  // Returns a 1-based index: the first checked button wins, and 0 means none is checked.
  for (size_t i = 0; i < options.size(); ++i)
    if (options[i]->isChecked()) return static_cast<int>(i) + 1;
  return 0;
}

void onEvent(QObject* watched, std::function<bool(QEvent*)> f) {
  // The hook cannot be removed on its own; it lives as long as the watched object.
  new EventHook(watched, std::move(f));
}

}  // namespace hibari::dlg

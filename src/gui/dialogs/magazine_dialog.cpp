// Form9, the magazine feature (the page and its headline), and Form10, the
// article reader.

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPainter>

#include "dialogs/dialog_kit.h"
#include "dialogs/dialogs.h"
#include "dialogs/wrapped_label.h"
#include "door/input.h"
#include "door/readout.h"

namespace hibari {

using namespace dlg;

namespace {

constexpr QSize kPageSize(153, 117);  // pixels, the block copied from the strip

// The feature's page: a block of the strip of pages; nothing for an unknown
// feature or a missing strip.
QImage pageOf(int feature, const QColor& paper) {
  QImage page(kPageSize, QImage::Format_RGB32);
  page.fill(paper);
  const int x = featurePageX(feature);
  const QImage strip = asset("HON1.png");
  if (x >= 0 && !strip.isNull()) {
    QPainter p(&page);
    p.drawImage(QPoint(0, 0), strip, QRect(QPoint(x, 0), kPageSize));
  }
  return page;
}

}  // namespace

void runMagazineFeatureDialog(Game& g, QWidget* frame) {
  // A minimised or maximised frame comes back to its normal size first.
  if (QWidget* top = frame ? frame->window() : nullptr;
      top && (top->isMinimized() || top->isMaximized()))
    top->showNormal();

  GameDialog dialog(g, Window::Form9, frame, "Form9", QString(), 3390, 2460);
  const int feature = g.s.magazineFeature;
  auto* page = new PixelPicture(&dialog);
  page->setObjectName("HON");
  page->setGeometry(QRect(QPoint(8, 8), kPageSize));
  page->setImage(pageOf(feature, dialog.palette().color(QPalette::Window)));

  QLabel* headline = label(&dialog, "BUN", text(featureHeadline(feature)), 0, 0);
  headline->setGeometry(8, 128, 153, 33);
  headline->setWordWrap(true);
  headline->setStyleSheet(QStringLiteral("QLabel { background: white; border: 1px solid black; }"));

  QPushButton* read =
      button(&dialog, "Command2", QCoreApplication::translate("Magazine", "読む"), 0, 0, 0, 0);
  read->setGeometry(168, 8, 50, 24);
  QPushButton* close =
      button(&dialog, "Command1", QCoreApplication::translate("Magazine", "閉じる"), 0, 0, 0, 0);
  close->setGeometry(168, 40, 50, 24);
  QObject::connect(read, &QPushButton::clicked, &dialog, [&] {
    dispatch(g, Input::control(Window::Form9, "Command2", ControlEvent::Click));
    dialog.followGame();  // the feature's time may have run out while reading
  });
  QObject::connect(close, &QPushButton::clicked, &dialog, [&] {
    dispatch(g, Input::control(Window::Form9, "Command1", ControlEvent::Click));
    dialog.followGame();
  });

  dialog.run();
}

void runArticleDialog(Game& g, QWidget* frame) {
  GameDialog dialog(g, Window::Form10, frame, "Form10",
                    QCoreApplication::translate("Magazine", "読む"), 2880, 1725, false);
  auto* article = new WrappedLabel(text(featureArticle(g.s.magazineFeature)), &dialog);
  article->setObjectName("Label1");
  article->setGeometry(px(120), px(120), px(2655), px(1455));

  // Any click or key closes the reader; so does a close box that a window
  // manager draws although the window asks for none.
  auto closer = [&](QEvent* e) {
    switch (e->type()) {
      case QEvent::Close:
        if (!g.ui.open(Window::Form10)) return false;
        [[fallthrough]];
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::KeyPress:
        dispatch(g, Input::control(Window::Form10, "Label1", ControlEvent::Click));
        dialog.followGame();
        e->ignore();  // the game closes it, not the window manager
        return true;
      default:
        return false;
    }
  };
  onEvent(&dialog, closer);
  onEvent(article, closer);

  dialog.run();
}

}  // namespace hibari

// Form3: what the customers say about the shop.

#include <QCoreApplication>
#include <QFrame>

#include "dialogs/dialog_kit.h"
#include "dialogs/dialogs.h"
#include "door/input.h"

namespace hibari {

using namespace dlg;

void runOpinionsDialog(Game& g, QWidget* frame) {
  GameDialog dialog(g, Window::Form3, frame, "Form3",
                    QCoreApplication::translate("Opinions", "意見"), 4560, 2520);

  // The sentence sits in a rounded frame with a heavy black border.
  auto* box = new QFrame(&dialog);
  box->setObjectName("Shape1");
  box->setGeometry(px(120), px(120), px(4320), px(1080));
  box->setStyleSheet(
      QStringLiteral("QFrame#Shape1 { border: 3px solid black; border-radius: 10px; }"));
  QLabel* sentence = label(&dialog, "IKEN", text(g.ui.opinion), 240, 240, 4080, 840,
                           Qt::AlignLeft | Qt::AlignVCenter);
  sentence->setFont(gothicP(13));
  sentence->setWordWrap(true);

  QPushButton* close =
      button(&dialog, "Command1", QCoreApplication::translate("Opinions", "閉じる"), 3240, 1320,
             1200, 375);
  QObject::connect(close, &QPushButton::clicked, &dialog, [&] {
    dispatch(g, Input::control(Window::Form3, "Command1", ControlEvent::Click));
    dialog.followGame();
  });

  // Eight customers stand along the bottom edge.
  for (int n = 1; n <= 8; ++n) {
    const QByteArray name = "Image" + QByteArray::number(n);
    picture(&dialog, name.constData(), asset(QStringLiteral("opinion%1.png").arg(n)),
            120 + (n - 1) * 540, 2520 - 540, 480, 480, false, false);
  }

  dialog.run();
}

}  // namespace hibari

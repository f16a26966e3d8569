// Form16, the customer information window: who the clicked person is, and a
// button to throw them out.

#include <QCoreApplication>

#include "dialogs/dialog_kit.h"
#include "dialogs/dialogs.h"
#include "door/input.h"
#include "door/readout.h"

namespace hibari {

using namespace dlg;

// Builds the window, shows the customer the rules describe, and returns once the dialog has
// closed, either through one of its buttons, the close box or the game marking Form16 closed.
void runCustomerInfoDialog(Game& g, QWidget* frame) {
  GameDialog dialog(g, Window::Form16, frame, "Form16",
                    QCoreApplication::translate("CustomerWindow", "人"), kCustomerWindowWidth,
                    kCustomerWindowHeight);
  // The rules loaded the window before it opened, and unload it after.
  const CustomerWindowContent c = customerWindowContent(g.s);

  // Slot 8 wears slot 7's look; a slot of 0 (a damaged save) shows nobody.
  const QImage person =
      c.NINGEN > 0 ? asset(QStringLiteral("NINGEN%1.png").arg(c.NINGEN)) : QImage();
  // Stretched to the box inside a one-pixel border; a null image still draws the border but no
  // person.
  picture(&dialog, "NINGEN", person, 60, 60, 900, 1725, true, true);

  // Numbers are set to the right of their boxes so that, when texts are fitted, the unit after
  // each number stays where the layout puts it instead of being pushed along.
  const Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;
  // Labels given no width fit their text; positions are twips, so 990 lands at 66 pixels from the
  // left.
  label(&dialog, "Label1", QCoreApplication::translate("CustomerWindow", "名前"), 990, 120);
  label(&dialog, "NAMEh", text(c.NAMEh), 1470, 120, 1035, 240);
  label(&dialog, "Label2", QCoreApplication::translate("CustomerWindow", "年齢"), 990, 360);
  label(&dialog, "TOSHI", text(c.TOSHI), 1350, 360, 495, 240, right);
  label(&dialog, "Label3", QCoreApplication::translate("CustomerWindow", "歳"), 1830, 360);
  label(&dialog, "Label4", QCoreApplication::translate("CustomerWindow", "欲しい本"), 990, 600);
  label(&dialog, "HON", text(c.HON), 1710, 600, 1095, 240);
  label(&dialog, "Label5", QCoreApplication::translate("CustomerWindow", "来た回数"), 990, 840);
  label(&dialog, "KAISUU", text(c.KAISUU), 1680, 840, 615, 240, right);
  label(&dialog, "Label7", QCoreApplication::translate("CustomerWindow", "回"), 2280, 840);
  label(&dialog, "Label8", QCoreApplication::translate("CustomerWindow", "満足"), 1020, 1080);
  label(&dialog, "MANZOKU", text(c.MANZOKU), 1470, 1080, 855, 240);

  QPushButton* evict =
      button(&dialog, "Command2", QCoreApplication::translate("CustomerWindow", "追い出す"), 1080,
             1290, 1575, 255);
  QPushButton* close =
      button(&dialog, "Command1", QCoreApplication::translate("CustomerWindow", "閉じる"), 1080,
             1590, 1575, 255);

  // The core hears the click while the dialog is still open, and only then does accept() end
  // exec(). The lambda's references to g and the dialog last until run() returns.
  QObject::connect(evict, &QPushButton::clicked, &dialog, [&] {
    dispatch(g, Input::control(Window::Form16, "Command2", ControlEvent::Click));
    dialog.accept();
  });
  QObject::connect(close, &QPushButton::clicked, &dialog, [&] {
    dispatch(g, Input::control(Window::Form16, "Command1", ControlEvent::Click));
    dialog.accept();
  });

  // Centres the dialog, fits its texts to the game's language and blocks until the dialog is
  // accepted or rejected, or the game marks Form16 closed.
  dialog.run();
}

}  // namespace hibari

// Form4, the purchase-price dialog: shows the offer on the counter and lets the
// player move the shop's price with two repeating buttons.

#include <QCoreApplication>
#include <QEvent>

#include "dialogs/dialog_kit.h"
#include "dialogs/dialogs.h"
#include "dialogs/key_hold.h"
#include "door/input.h"
#include "door/readout.h"

namespace hibari {

using namespace dlg;

void runPurchaseDialog(Game& g, QWidget* frame) {
  // The rules loaded the dialog with the seller's offer before it opened.
  if (!g.ui.purchase) return;
  PurchaseDialog& d = *g.ui.purchase;
  // Only its two buttons close it: no close box, and Escape does nothing.
  GameDialog dialog(g, Window::Form4, frame, "Form4",
                    QCoreApplication::translate("PurchaseDialog", "買い取る値段"), 3075, 2040,
                    false);

  picture(&dialog, "Image1", asset("comic.png"), 60, 60, 1020, 1020, false, true);
  const Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;
  label(&dialog, "Label2", QCoreApplication::translate("PurchaseDialog", "定価"), 1080, 120);
  label(&dialog, "TEIKA", text(d.teika), 1800, 120, 945, 240, right);
  label(&dialog, "Label3", QCoreApplication::translate("PurchaseDialog", "他の店"), 1080, 360);
  label(&dialog, "OTHER", text(d.other), 1800, 360, 945, 240, right);
  label(&dialog, "Label4", QCoreApplication::translate("PurchaseDialog", "自分の店"), 1080, 600);
  QLabel* mine = label(&dialog, "MINE", text(d.mine()), 1800, 600, 945, 240, right);
  label(&dialog, "Label5", QCoreApplication::translate("PurchaseDialog", "円"), 2760, 120);
  label(&dialog, "Label6", QCoreApplication::translate("PurchaseDialog", "円"), 2760, 360);
  label(&dialog, "Label7", QCoreApplication::translate("PurchaseDialog", "円"), 2760, 600);

  QPushButton* lower = button(&dialog, "Command4", QStringLiteral("▼"), 2280, 840, 360, 255);
  QPushButton* raise = button(&dialog, "Command5", QStringLiteral("△"), 2640, 840, 360, 255);

  QLabel* bun = label(&dialog, "BUN", text(d.bun), 60, 1110, 2955, 495);
  bun->setFont(gothicP(13, true));
  bun->setWordWrap(true);
  bun->setAutoFillBackground(true);
  bun->setStyleSheet(QStringLiteral("QLabel { background: white; border: 1px solid black; }"));

  QPushButton* decide =
      button(&dialog, "Command1", QCoreApplication::translate("PurchaseDialog", "決定"), 480, 1650,
             1095, 345);
  QPushButton* decline =
      button(&dialog, "Command2", QCoreApplication::translate("PurchaseDialog", "買い取らない"),
             1800, 1650, 1095, 345);

  // The buttons' events enter the rules as the dialog's controls.
  auto button = [&g](const char* name, ControlEvent e) {
    dispatch(g, Input::control(Window::Form4, name, e));
  };
  auto isPress = [](QEvent* e) {
    return e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick;
  };
  // Any mouse button holds △ or ▼; the button still shows itself pressed.
  // Any key held while △ has the focus holds it too, as one press however
  // the window system repeats it.
  auto* keys = new KeyHold(
      raise, [button] { button("Command5", ControlEvent::Press); },
      [button] { button("Command5", ControlEvent::Release); });
  onEvent(raise, [&g, button, isPress, keys](QEvent* e) {
    if (isPress(e)) {
      keys->settle();  // a key let go just before the mouse came
      button("Command5", ControlEvent::Press);
    } else if (e->type() == QEvent::MouseButtonRelease) {
      button("Command5", ControlEvent::Release);
    } else if (e->type() == QEvent::FocusOut) {
      // A key released elsewhere would never reach △: let go with the focus.
      keys->letGo();
      if (g.s.priceButtonHeld == 1) button("Command5", ControlEvent::Release);
    }
    return false;
  });
  onEvent(lower, [button, isPress](QEvent* e) {
    if (isPress(e))
      button("Command4", ControlEvent::Press);
    else if (e->type() == QEvent::MouseButtonRelease)
      button("Command4", ControlEvent::Release);
    return false;
  });

  // The dialog's repeat timer moves the offer; the label follows.
  dialog.onRefresh([&d, mine] { mine->setText(text(d.mine())); });

  QObject::connect(decide, &QPushButton::clicked, &dialog, [&] {
    keys->settle();  // a key let go on △ just before
    button("Command1", ControlEvent::Click);
    dialog.accept();
  });
  QObject::connect(decline, &QPushButton::clicked, &dialog, [&] {
    keys->settle();
    button("Command2", ControlEvent::Click);
    dialog.accept();
  });
  // Return buys wherever the focus is, but on a button that takes it itself:
  // 買い取らない, and △, which any key holds.
  returnPresses(decide, {decline});
  decide->setFocus();

  dialog.run();
}

}  // namespace hibari

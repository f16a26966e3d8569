/*
 * Builds Form8: the shown floor's number with up and down buttons, the dirt percentage of floors 1
 * and 2, and a grid of twelve picture buttons, laid out in twips through px. The floor buttons
 * dispatch Command1 or Command2 clicks to the game. The picture buttons are watched by this
 * window's event filter, which swaps their pressed and released images and runs the button's menu
 * command on a release inside it. Each action and the Form8 refresh hook call refresh, which
 * writes the labels from the state and touches a label only when its text or colour changes.
 */
#include "windows/tool_palette_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "base/window_hooks.h"
#include "dialogs/dialog_kit.h"
#include "door/input.h"
#include "door/readout.h"
#include "windows/menu_commands.h"
#include "windows/twips_qt.h"

namespace hibari {

namespace {

// name is the picture's object name; command is both the menu command and the asset key.
struct PaletteButton {
  const char* name;
  const char* command;
  int column, row;
};

// column and row index kColumnLeft and kRowTop.
constexpr PaletteButton kButtons[] = {
    {"Image1", "TUIKA", 0, 0},   {"Image4", "ARUBAITO", 1, 0}, {"Image7", "YAME", 2, 0},
    {"Image10", "ASETUP", 3, 0}, {"Image21", "SOUZI", 0, 1},   {"Image16", "SENDEN", 1, 1},
    {"Image22", "GURAFU", 2, 1}, {"Image13", "IKEN", 3, 1},    {"Image25", "URIAGEg", 0, 2},
    {"Image28", "HI11", 1, 2},   {"Image31", "YOBU", 2, 2},    {"Image34", "KASAI", 3, 2},
};
// Twips: columns 360 apart (24 pixels) for buttons 345 wide (23 pixels).
constexpr int kColumnLeft[] = {60, 420, 780, 1140};
// Rows 330 apart, the buttons' height, so rows touch: 1260, 1590 and 1920 become 84, 106 and 128
// pixels.
constexpr int kRowTop[] = {1260, 1590, 1920};

// look("SOUZI", true) loads ":/assets/palette_SOUZI_pressed.png"; a missing file gives a null
// image.
QImage look(const char* command, bool pressed) {
  return QImage(QStringLiteral(":/assets/palette_%1_%2.png")
                    .arg(QLatin1String(command), pressed ? "pressed" : "released"));
}

}  // namespace

ToolPaletteWindow::ToolPaletteWindow(Game& game, QWidget* parent) : QWidget(parent), game_(game) {
  // 1560 twips is 104 pixels, less 10 gives 94; the last row ends at 1920 + 330 = 2250 twips, 150
  // pixels, plus 4 gives 154.
  setMinimumSize(px(1560) - 10, px(1920 + 330) + 4);
  floor_ = placeLabel(this, "Label1", "1", 120, 120, 375, 495, Qt::AlignCenter);
  QFont big(QStringLiteral("ＭＳ Ｐゴシック"));
  big.setPointSizeF(27.75);
  big.setBold(true);
  floor_->setFont(big);
  QLabel* floorWord = placeLabel(this, "Label2", QCoreApplication::translate("ToolPalette", "階"),
                                 360, 420, 255, 255);
  QFont wordFont = floorWord->font();
  wordFont.setPixelSize(13);  // 9.75 point
  floorWord->setFont(wordFont);
  auto* up = new QPushButton(QCoreApplication::translate("ToolPalette", "上の階"), this);
  up->setObjectName("Command1");
  up->setGeometry(px(720), px(120), px(735), px(255));
  auto* down = new QPushButton(QCoreApplication::translate("ToolPalette", "下の階"), this);
  down->setObjectName("Command2");
  down->setGeometry(px(720), px(390), px(735), px(255));
  // Refreshed at once, so the floor number follows the click without waiting for the refresh hook.
  connect(up, &QPushButton::clicked, this, [this] {
    dispatch(game_, Input::control(Window::Form8, "Command1", ControlEvent::Click));
    refresh();
  });
  connect(down, &QPushButton::clicked, this, [this] {
    dispatch(game_, Input::control(Window::Form8, "Command2", ControlEvent::Click));
    refresh();
  });
  placeLabel(this, "Label3", QCoreApplication::translate("ToolPalette", "１階"), 600, 720, 375,
             255);
  placeLabel(this, "Label4", QCoreApplication::translate("ToolPalette", "２階"), 600, 960, 375,
             255);
  placeLabel(this, "Label5", QCoreApplication::translate("ToolPalette", "汚れ"), 120, 840, 375,
             255);
  // Indexed by floor; dirt_[0] stays null.
  dirt_[1] = placeLabel(this, "IKKAI", "0", 960, 690, 255, 255, Qt::AlignRight | Qt::AlignVCenter);
  dirt_[2] = placeLabel(this, "NIKAI", "0", 960, 930, 255, 255, Qt::AlignRight | Qt::AlignVCenter);
  placeLabel(this, "Label6", QCoreApplication::translate("ToolPalette", "％"), 1200, 690, 255, 255);
  placeLabel(this, "Label7", QCoreApplication::translate("ToolPalette", "％"), 1200, 930, 255, 255);

  for (const PaletteButton& b : kButtons) {
    auto* image = new dlg::PixelPicture(this);
    image->setObjectName(b.name);
    // The "command" property is what marks a watched object as a palette button in eventFilter.
    image->setProperty("command", b.command);
    image->setImage(look(b.command, false));
    image->setGeometry(px(kColumnLeft[b.column]), px(kRowTop[b.row]), px(345), px(330));
    image->installEventFilter(this);
  }
  if (WindowHooks* p = WindowHooks::of(game_.platform))
    p->onRefresh(Window::Form8, this, [this] { refresh(); });
  refresh();
}

void ToolPaletteWindow::refresh() {
  setLabelText(floor_, QString::number(game_.s.currentFloor));
  for (int f = 1; f <= 2; ++f) {
    // dirtLabel gives the percentage shown and whether it is shown red.
    const DirtLabel label = dirtLabel(game_.s.floors[f].dirt);
    // Measured again only when the text changes: measuring it at every
    // refresh cost more than all the rest of a game's window timers.
    if (const QString text = QString::number(label.percent); dirt_[f]->text() != text) {
      dirt_[f]->setText(text);
      fitTextWidth(dirt_[f]);  // "100" is wider than the label
    }
    // A style sheet is set only when the colour changes: setting one re-polishes.
    const QString colour = label.red ? "color: red" : "color: black";
    if (dirt_[f]->styleSheet() != colour) dirt_[f]->setStyleSheet(colour);
  }
}

bool ToolPaletteWindow::eventFilter(QObject* watched, QEvent* event) {
  // An object that is not a PixelPicture or has no command falls through to QWidget's filter.
  auto* image = dynamic_cast<dlg::PixelPicture*>(watched);
  const QVariant command = watched->property("command");
  if (!image || !command.isValid()) return QWidget::eventFilter(watched, event);
  const QByteArray name = command.toByteArray();
  if (event->type() == QEvent::MouseButtonPress) {
    image->setImage(look(name.constData(), true));
    // Consumed, so the picture itself never sees the press.
    return true;
  }
  if (event->type() == QEvent::MouseButtonRelease) {
    image->setImage(look(name.constData(), false));
    // A release outside the picture only restores its image, so dragging off a button cancels it.
    if (image->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
      // runMenuCommand's result is not checked; the labels are refreshed either way.
      runMenuCommand(game_, name.toStdString());
      refresh();
    }
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace hibari

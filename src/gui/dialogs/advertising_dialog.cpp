// Form11 (which medium to advertise in) and the four media dialogs: Form12
// posters, Form15 newspaper, Form17 magazine, Form18 television.

#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <algorithm>
#include <array>

#include "dialogs/dialog_kit.h"
#include "dialogs/dialogs.h"
#include "door/input.h"
#include "door/readout.h"

namespace hibari {

using namespace dlg;

namespace {

// はい buys the medium, the other button closes without buying; the rules know
// which is which by the buttons' names.
void connectYesNo(GameDialog& dialog, Game& g, Window w, QPushButton* yes, QPushButton* no) {
  // The dialog is the context of each connection, so the references the lambdas capture are used
  // only while it lives.
  QObject::connect(yes, &QPushButton::clicked, &dialog, [&dialog, &g, w, yes] {
    // The rules get the button's object name, which is not the same for はい in every dialog:
    // Command2 in Form15 and Form18, Command1 in Form17.
    dispatch(g, Input::control(w, yes->objectName().toStdString(), ControlEvent::Click));
    // followGame runs after every dispatch so the dialog catches up with what the rules did in
    // answer to the click.
    dialog.followGame();
  });
  QObject::connect(no, &QPushButton::clicked, &dialog, [&dialog, &g, w, no] {
    dispatch(g, Input::control(w, no->objectName().toStdString(), ControlEvent::Click));
    dialog.followGame();
  });
}

// A bold label whose blanks start a new line, as the Japanese texts are
// written: it is as wide as its widest line, whatever the font. A blank
// between two words of a Latin script only parts the words.
QLabel* boldLabel(QWidget* parent, const char* name, const QString& caption, int left, int top,
                  int pixelSize = 13) {
  QLabel* l = label(parent, name, caption, left, top);
  l->setFont(gothicP(pixelSize, true));
  l->setWordWrap(true);
  auto latin = [](QChar c) { return c.script() == QChar::Script_Latin; };
  QStringList lines;
  // Blanks split the caption, and runs are rejoined while both sides are Latin. For example, "新聞に
  // 載せます" gives the two lines "新聞に" and "載せます", while "Put it in the paper" stays one line.
  for (const QString& run : caption.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    if (!lines.isEmpty() && latin(lines.back().back()) && latin(run.front()))
      lines.back() += QLatin1Char(' ') + run;
    else
      lines.append(run);
  }
  const QFontMetrics metrics(l->font());
  int width = 0;
  for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
  // Two pixels of slack above the widest line; the height is what word wrap needs at that width.
  l->setFixedWidth(width + 2);
  l->setFixedHeight(l->heightForWidth(width + 2));
  return l;
}

}  // namespace

void runAdvertisingDialog(Game& g, QWidget* frame) {
  GameDialog dialog(g, Window::Form11, frame, "Form11",
                    QCoreApplication::translate("Advertising", "宣伝"), 4200, 2160);
  struct Choice {
    const char* name;
    const char* caption;
  };
  // Top to bottom: posters, magazine, newspaper, television.
  constexpr Choice kChoices[] = {
      {"Option4", QT_TRANSLATE_NOOP("Advertising", "ポスターを壁に貼る")},
      {"Option1", QT_TRANSLATE_NOOP("Advertising", "雑誌に載せる")},
      {"Option2", QT_TRANSLATE_NOOP("Advertising", "新聞の広告に載せる")},
      {"Option3", QT_TRANSLATE_NOOP("Advertising", "テレビのコマーシャルをやる")},
  };
  // The buttons are filled in kChoices order, so their order in the array is their order on
  // screen.
  std::array<QRadioButton*, 4> options{};
  for (int i = 0; i < 4; ++i)
    options[i] = option(&dialog, kChoices[i].name,
                        QCoreApplication::translate("Advertising", kChoices[i].caption), 240,
                        120 + i * 360, 3720, 300);

  QPushButton* decide =
      button(&dialog, "Command2", QCoreApplication::translate("Advertising", "決定"), 600, 1620,
             1320, 375);
  QPushButton* close =
      button(&dialog, "Command1", QCoreApplication::translate("Advertising", "閉じる"), 2280, 1620,
             1320, 375);
  QObject::connect(decide, &QPushButton::clicked, &dialog, [&] {
    const int n = checkedOption(options);
    // The checked option goes to the rules as the first of the click's values.
    dispatch(g, Input::control(Window::Form11, "Command2", ControlEvent::Click, {n, 0, 0}));
    dialog.followGame();  // the game may have ended while the medium's dialog was open
  });
  QObject::connect(close, &QPushButton::clicked, &dialog, [&] {
    dispatch(g, Input::control(Window::Form11, "Command1", ControlEvent::Click));
    dialog.followGame();
  });
  returnPresses(decide, {close});

  dialog.run();
}

void runPostersDialog(Game& g, QWidget* frame) {
  GameDialog dialog(g, Window::Form12, frame, "Form12",
                    QCoreApplication::translate("Advertising", "ポスター"), 4500, 2760);
  label(&dialog, "Label1", QCoreApplication::translate("Advertising", "ポスターの枚数"), 120, 120);
  constexpr const char* kCounts[5] = {QT_TRANSLATE_NOOP("Advertising", "５００枚"),
                                      QT_TRANSLATE_NOOP("Advertising", "１０００枚"),
                                      QT_TRANSLATE_NOOP("Advertising", "５０００枚"),
                                      QT_TRANSLATE_NOOP("Advertising", "１００００枚"),
                                      QT_TRANSLATE_NOOP("Advertising", "５００００枚")};
  std::array<QRadioButton*, 5> options{};
  for (int level = 1; level <= 5; ++level) {
    // Levels 1 to 5 take the names Option2 to Option6 and go down one row each; level 1 is
    // "Option2".
    const QByteArray name = "Option" + QByteArray::number(level + 1);
    options[level - 1] = option(&dialog, name.constData(),
                                QCoreApplication::translate("Advertising", kCounts[level - 1]), 240,
                                120 + level * 300, 1800, 270);
  }
  label(&dialog, "Label2", QCoreApplication::translate("Advertising", "金額"), 240, 1980);
  QLabel* price =
      label(&dialog, "KINGAKU", QString(), 840, 1980, 1200, 240, Qt::AlignRight | Qt::AlignTop);
  label(&dialog, "Label3", QCoreApplication::translate("Advertising", "円"), 2100, 1980);
  // The design was drawn when the dialog was asked for.
  const QString design =
      g.ui.posterDesign == 2 ? QStringLiteral("poster2.png") : QStringLiteral("poster1.png");
  picture(&dialog, "Image3", asset(design), 2760, 120, 1440, 1920, false, false);

  // Both the price handler and 決定 read the level through this lambda, so each sees the option
  // checked at the moment it runs.
  auto level = [&options] { return checkedOption(options); };
  for (QRadioButton* o : options)
    QObject::connect(o, &QRadioButton::toggled, &dialog, [&, price](bool on) {
      // Only the button turning on updates the price, so each change sets the text once; until an
      // option is checked the price stays empty.
      if (on) price->setText(text(posterPriceText(level())));
    });

  QPushButton* decide =
      button(&dialog, "Command1", QCoreApplication::translate("Advertising", "決定"), 600, 2280,
             1320, 375);
  QPushButton* cancel =
      button(&dialog, "Command2", QCoreApplication::translate("Advertising", "やめる"), 2280, 2280,
             1320, 375);
  QObject::connect(decide, &QPushButton::clicked, &dialog, [&] {
    // The poster level chosen goes with the click as its first value.
    dispatch(g, Input::control(Window::Form12, "Command1", ControlEvent::Click, {level(), 0, 0}));
    dialog.followGame();
  });
  QObject::connect(cancel, &QPushButton::clicked, &dialog, [&] {
    dispatch(g, Input::control(Window::Form12, "Command2", ControlEvent::Click));
    dialog.followGame();
  });
  returnPresses(decide, {cancel});

  dialog.run();
}

void runNewspaperDialog(Game& g, QWidget* frame) {
  GameDialog dialog(g, Window::Form15, frame, "Form15",
                    QCoreApplication::translate("Advertising", "新聞"), 4560, 2280);
  picture(&dialog, "Image1", asset("newspaper.png"), 120, 120, 1920, 1440, false, false);
  label(&dialog, "Label1",
        QCoreApplication::translate("Advertising", "金額              ３５００００円"), 2220, 240,
        2220, 255);
  boldLabel(&dialog, "Label2", QCoreApplication::translate("Advertising", "新聞に    載せます"),
            2880, 720);
  QPushButton* yes = button(&dialog, "Command2", QCoreApplication::translate("Advertising", "はい"),
                            600, 1740, 1320, 375);
  QPushButton* no =
      button(&dialog, "Command1", QCoreApplication::translate("Advertising", "やめる"), 2640, 1740,
             1320, 375);
  connectYesNo(dialog, g, Window::Form15, yes, no);
  dialog.run();
}

void runMagazineAdDialog(Game& g, QWidget* frame) {
  GameDialog dialog(g, Window::Form17, frame, "Form17",
                    QCoreApplication::translate("Advertising", "雑誌に載せます"), 4560, 2640);
  picture(&dialog, "Image1", asset("magazine.png"), 120, 120, 1440, 1920, false, false);
  label(&dialog, "Label1",
        QCoreApplication::translate("Advertising", "金額              ２０００００円"), 1800, 240,
        2640, 255);
  boldLabel(&dialog, "Label2", QCoreApplication::translate("Advertising", "雑誌に 載せます"), 2640,
            720);
  QPushButton* yes = button(&dialog, "Command1", QCoreApplication::translate("Advertising", "はい"),
                            600, 2160, 1320, 375);
  QPushButton* no =
      button(&dialog, "Command2", QCoreApplication::translate("Advertising", "やめる"), 2640, 2160,
             1320, 375);
  connectYesNo(dialog, g, Window::Form17, yes, no);
  dialog.run();
}

void runTelevisionDialog(Game& g, QWidget* frame) {
  GameDialog dialog(g, Window::Form18, frame, "Form18",
                    QCoreApplication::translate("Advertising", "テレビ"), 4560, 3000);
  label(&dialog, "Label1",
        QCoreApplication::translate("Advertising", "金額                ２００００００円"), 240,
        120, 4080, 255);
  // The television screen: a dark red frame round the commercial.
  auto* screen = new QFrame(&dialog);
  screen->setObjectName("Shape1");
  screen->setGeometry(px(240), px(480), px(2760), px(1800));
  // The selector matches the object name Shape1, so the border applies only to this frame and not
  // to the labels inside it, even though QLabel is itself a QFrame.
  screen->setStyleSheet(QStringLiteral("QFrame#Shape1 { border: 2px solid #800000; }"));
  // These labels are children of the frame, so their positions are measured from its corner, and
  // their font sizes are larger than the default 13.
  boldLabel(screen, "Label2",
            QCoreApplication::translate("Advertising", "楽しい本が                  いっぱい"), 120,
            120, 19);
  boldLabel(screen, "Label3", QCoreApplication::translate("Advertising", "ヒバリ堂"), 120, 960, 32);
  // This label sits outside the frame, to its right, at the default font size.
  boldLabel(&dialog, "Label4", QCoreApplication::translate("Advertising", "ＣＭを  作ります"), 3360,
            960);
  QPushButton* yes = button(&dialog, "Command2", QCoreApplication::translate("Advertising", "はい"),
                            600, 2460, 1320, 375);
  QPushButton* no =
      button(&dialog, "Command1", QCoreApplication::translate("Advertising", "いいえ"), 2640, 2460,
             1320, 375);
  connectYesNo(dialog, g, Window::Form18, yes, no);
  dialog.run();
}

}  // namespace hibari

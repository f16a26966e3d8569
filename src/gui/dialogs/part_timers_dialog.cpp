// Form5 (hiring: three applicants to choose from) and Form6 (the part-timer's
// settings for the floor shown).

#include <QCoreApplication>
#include <QFrame>
#include <array>
#include <vector>

#include "dialogs/dialog_kit.h"
#include "dialogs/dialogs.h"
#include "door/input.h"
#include "door/readout.h"

namespace hibari {

using namespace dlg;

namespace {

// Height of one applicant row, in the same twips the dialog's size uses: three rows plus 600 give
// the dialog's height of 3 × 1080 + 600 = 3840.
constexpr int kApplicantRowTwips = 1080;

}  // namespace

// Shows the three offers of the current set, each as a portrait beside a radio option. 決定 sends
// the checked option's position to the rules. やめる only rejects the dialog, so nothing reaches the
// rules.
void runHiringDialog(Game& g, QWidget* frame) {
  GameDialog dialog(g, Window::Form5, frame, "Form5",
                    QCoreApplication::translate("PartTimers", "アルバイト"), 7500,
                    3 * kApplicantRowTwips + 600);
  std::array<QRadioButton*, 3> options{};
  for (int i = 1; i <= 3; ++i) {
    const HireOffer& offer = hireOffer(g.ui.hireOfferSet, i);
    // Rows start at 60, 1140 and 2220. Each option sits 360 below its row's top, near the middle
    // of the 960-tall portrait.
    const int top = 60 + (i - 1) * kApplicantRowTwips;
    const QByteArray image = "Image" + QByteArray::number(i);
    picture(&dialog, image.constData(), asset(QStringLiteral("portrait%1.png").arg(offer.portrait)),
            120, top, 480, 960, false, false);
    const QByteArray name = "Option" + QByteArray::number(i);
    options[i - 1] = option(&dialog, name.constData(), text(offer.text), 720, top + 360, 6720, 300);
  }

  // The buttons start at 3360 and end at 3735, so they fit inside the 3840-tall dialog.
  const int buttonsTop = 3 * kApplicantRowTwips + 120;
  QPushButton* decide =
      button(&dialog, "Command1", QCoreApplication::translate("PartTimers", "決定"), 2400,
             buttonsTop, 1200, 375);
  QPushButton* cancel =
      button(&dialog, "Command2", QCoreApplication::translate("PartTimers", "やめる"), 3900,
             buttonsTop, 1200, 375);
  // The checked option goes in the event's first argument. followGame then lets the dialog react
  // to whatever state the rules left.
  QObject::connect(decide, &QPushButton::clicked, &dialog, [&] {
    dispatch(g, Input::control(Window::Form5, "Command1", ControlEvent::Click,
                               {checkedOption(options), 0, 0}));
    dialog.followGame();
  });
  // Nobody is hired; the core has nothing to undo.
  QObject::connect(cancel, &QPushButton::clicked, &dialog, [&] { dialog.reject(); });
  returnPresses(decide, {cancel});

  dialog.run();
}

// Lays out three groups of radio options for the current floor, with one running numbering from 1
// to 16. It checks what form6Selection reports, and 決定 sends each group's choice as an option
// number.
void runSettingsDialog(Game& g, QWidget* frame) {
  GameDialog dialog(g, Window::Form6, frame, "Form6",
                    QCoreApplication::translate("PartTimers", "アルバイト設定"), 10080, 3840);

  // Heading: the floor number and the rest of the title in a rounded frame.
  auto* heading = new QFrame(&dialog);
  heading->setObjectName("Shape1");
  heading->setGeometry(px(120), px(90), px(3600), px(390));
  heading->setStyleSheet(
      QStringLiteral("QFrame#Shape1 { border: 1px solid black; border-radius: 8px; }"));
  const QFont headingFont = gothicP(16, true);
  // The number is right-aligned in the strip from 240 to 600 and the title starts at 600, so the
  // two read as one heading.
  QLabel* floor = label(&dialog, "KAISUU", text(formatNumber(g.s.currentFloor)), 240, 150, 360, 300,
                        Qt::AlignRight | Qt::AlignVCenter);
  floor->setFont(headingFont);
  QLabel* title =
      label(&dialog, "Label1", QCoreApplication::translate("PartTimers", "階のアルバイト設定"), 600,
            150, 3000, 300, Qt::AlignLeft | Qt::AlignVCenter);
  title->setFont(headingFont);

  struct Frame {
    const char* name;
    const char* caption;
    int first;  // number of its first option
    std::vector<const char*> options;
  };
  // The texts are only marked here with QT_TRANSLATE_NOOP and are translated where they are used.
  // That lookup passes the same "PartTimers" context, and it must match or no translation is
  // found.
  const Frame frames[] = {
      {"Frame1",
       QT_TRANSLATE_NOOP("PartTimers", "本を買い取る額"),
       1,
       {QT_TRANSLATE_NOOP("PartTimers", "他の店と同じ値段で買い取る"),
        QT_TRANSLATE_NOOP("PartTimers", "他の店より１０％高く買い取る"),
        QT_TRANSLATE_NOOP("PartTimers", "他の店より３０％高くかいとる"),
        QT_TRANSLATE_NOOP("PartTimers", "他の店より１０安くかいとる"),
        QT_TRANSLATE_NOOP("PartTimers", "他の店より３０％安く買い取る")}},
      {"Frame2",
       QT_TRANSLATE_NOOP("PartTimers", "掃除"),
       6,
       {QT_TRANSLATE_NOOP("PartTimers", "汚れが２０％になったら掃除する"),
        QT_TRANSLATE_NOOP("PartTimers", "汚れが４０％になったら掃除する"),
        QT_TRANSLATE_NOOP("PartTimers", "汚れが６０％になったら掃除する"),
        QT_TRANSLATE_NOOP("PartTimers", "汚れが８０％になったら掃除する"),
        QT_TRANSLATE_NOOP("PartTimers", "汚れが１００％になったら掃除する"),
        QT_TRANSLATE_NOOP("PartTimers", "掃除しない")}},
      {"Frame3",
       QT_TRANSLATE_NOOP("PartTimers", "本棚購入"),
       12,
       {QT_TRANSLATE_NOOP("PartTimers", "資金が２０万円以上だったら購入"),
        QT_TRANSLATE_NOOP("PartTimers", "資金が４０万円以上だったら購入"),
        QT_TRANSLATE_NOOP("PartTimers", "資金が６０万円以上だったら購入"),
        QT_TRANSLATE_NOOP("PartTimers", "資金が８０万円以上だったら購入"),
        QT_TRANSLATE_NOOP("PartTimers", "本棚は買わない")}},
  };
  // Seventeen slots let an option number index the array directly: the groups hold 1–5, 6–11 and
  // 12–16.
  std::array<QRadioButton*, 17> options{};  // by option number, [0] unused
  constexpr int kFrameWidth = 3240;
  constexpr int kOptionHeight = 300;
  // The groups start at x = 120, 3420 and 6720. The last one ends at 9960, inside the 10080-wide
  // dialog.
  for (int i = 0; i < 3; ++i) {
    const Frame& f = frames[i];
    QGroupBox* box = frameBox(&dialog, f.name, QCoreApplication::translate("PartTimers", f.caption),
                              120 + i * (kFrameWidth + 60), 600, kFrameWidth, 2580);
    for (size_t j = 0; j < f.options.size(); ++j) {
      // Option j of a group sits 330 + j × 360 into its box. The sixth cleaning option ends at 330
      // + 5 × 360 + 300 = 2430, below the box's 2580.
      const int number = f.first + static_cast<int>(j);
      const QByteArray name = "Option" + QByteArray::number(number);
      options[number] = option(
          box, name.constData(), QCoreApplication::translate("PartTimers", f.options[j]), 120,
          330 + static_cast<int>(j) * (kOptionHeight + 60), kFrameWidth - 180, kOptionHeight);
    }
  }

  const SettingsSelection selected = form6Selection(g.s);
  // A number outside 1–16, such as 0, checks nothing and never indexes past the array. Its group
  // then opens with no option checked.
  for (int number : {selected.buy, selected.clean, selected.shelf})
    if (number >= 1 && number <= 16) options[number]->setChecked(true);

  QPushButton* decide =
      button(&dialog, "Command1", QCoreApplication::translate("PartTimers", "決定"), 4320, 3300,
             1440, 405);
  QObject::connect(decide, &QPushButton::clicked, &dialog, [&] {
    // Option numbers run on from frame to frame.
    auto checked = [&](int first, int last) {
      // The subspan covers options[first..last], and its checked position maps back to a number.
      // For example, the third cleaning option checked gives n = 3 and 6 + 3 − 1 = 8; an unchecked
      // group keeps 0.
      const int n = checkedOption(std::span(options).subspan(first, last - first + 1));
      return n == 0 ? 0 : first + n - 1;
    };
    // The three choices go in group order: buying, cleaning, shelves.
    dispatch(g, Input::control(Window::Form6, "Command1", ControlEvent::Click,
                               {checked(1, 5), checked(6, 11), checked(12, 16)}));
    dialog.followGame();
  });
  returnPresses(decide);

  dialog.run();
}

}  // namespace hibari

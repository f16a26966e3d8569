/*
 * Shows the game's figures: fixed captions and units, and ten right-aligned value labels that
 * showValues refills from the game state. showValues runs once at construction and then on each
 * refresh the platform hooks send for this window. A release over the lower percent sign goes to
 * the game as a click on Label15, and paintEvent draws the frame around the funds row.
 */
#include "windows/information_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <algorithm>

#include "base/window_hooks.h"
#include "door/input.h"
#include "door/readout.h"
#include "windows/twips_qt.h"

namespace hibari {

namespace {

struct ValueLabel {
  const char* name;
  int left, top, width;
};

// The order of this table is the order of values_ and must match the texts array in showValues.
constexpr ValueLabel kValues[] = {
    {"SHIKIN", 570, 120, 1935},  {"NEN", 2760, 120, 615},     {"GATU", 3600, 120, 255},
    {"HI", 4080, 120, 255},      {"KONSYUU", 930, 360, 1575}, {"KITAHITO", 3840, 360, 855},
    {"KONGETU", 930, 600, 1575}, {"PERSENT", 3330, 600, 375}, {"KOTOSHI", 930, 840, 1575},
    {"NINKI", 3330, 840, 375},
};

struct FixedLabel {
  const char* name;
  const char* text;
  int left, top;
};

constexpr FixedLabel kFixed[] = {
    {"Label1", QT_TRANSLATE_NOOP("InformationWindow", "資金"), 120, 120},
    {"Label2", QT_TRANSLATE_NOOP("InformationWindow", "円"), 2520, 120},
    {"Label5", QT_TRANSLATE_NOOP("InformationWindow", "年"), 3360, 120},
    {"Label3", QT_TRANSLATE_NOOP("InformationWindow", "月"), 3840, 120},
    {"Label4", QT_TRANSLATE_NOOP("InformationWindow", "週"), 4320, 120},
    {"Label6", QT_TRANSLATE_NOOP("InformationWindow", "今週の利益"), 0, 360},
    {"Label9", QT_TRANSLATE_NOOP("InformationWindow", "円"), 2520, 360},
    {"Label12", QT_TRANSLATE_NOOP("InformationWindow", "お店に来た人"), 2760, 360},
    {"Label13", QT_TRANSLATE_NOOP("InformationWindow", "人"), 4680, 360},
    {"Label7", QT_TRANSLATE_NOOP("InformationWindow", "今月の利益"), 0, 600},
    {"Label10", QT_TRANSLATE_NOOP("InformationWindow", "円"), 2520, 600},
    {"Label16", QT_TRANSLATE_NOOP("InformationWindow", "知名度"), 2760, 600},
    {"Label17", QT_TRANSLATE_NOOP("InformationWindow", "％"), 3720, 600},
    {"Label8", QT_TRANSLATE_NOOP("InformationWindow", "今年の利益"), 0, 840},
    {"Label11", QT_TRANSLATE_NOOP("InformationWindow", "円"), 2520, 840},
    {"Label14", QT_TRANSLATE_NOOP("InformationWindow", "人気度"), 2760, 840},
    {"Label15", QT_TRANSLATE_NOOP("InformationWindow", "％"), 3720, 840},
};

}  // namespace

InformationWindow::InformationWindow(Game& game, QWidget* parent) : QWidget(parent), game_(game) {
  setMinimumSize(px(5190) - 10, px(840 + 255) + 4);
  // Every label's text starts at its top, as the layout places them: a row's
  // numbers share their caption's and unit's line, clear of the funds' frame.
  for (const FixedLabel& f : kFixed) {
    QLabel* label =
        placeLabel(this, f.name, QCoreApplication::translate("InformationWindow", f.text), f.left,
                   f.top, 0, 255, Qt::AlignLeft | Qt::AlignTop);
    // Only Label15 is watched; eventFilter turns its release into a game click.
    if (std::string_view(f.name) == "Label15") label->installEventFilter(this);
  }
  // &v - kValues is the entry's index, so values_[i] always belongs to kValues[i].
  for (const ValueLabel& v : kValues)
    values_[&v - kValues] = placeLabel(this, v.name, QString(), v.left, v.top, v.width, 255,
                                       Qt::AlignRight | Qt::AlignTop);
  // Without platform hooks nothing refreshes the labels after the call below.
  if (WindowHooks* p = WindowHooks::of(game_.platform))
    p->onRefresh(Window::Form2, this, [this] { showValues(); });
  showValues();
}

void InformationWindow::showValues() {
  const InfoLabels values = infoLabels(game_.s);
  // Entry i fills the label of kValues[i]; reordering either list puts figures under the wrong
  // captions.
  const std::string* texts[] = {&values.SHIKIN,  &values.NEN,      &values.GATU,    &values.HI,
                                &values.KONSYUU, &values.KITAHITO, &values.KONGETU, &values.PERSENT,
                                &values.KOTOSHI, &values.NINKI};
  for (size_t i = 0; i < std::size(kValues); ++i)
    setLabelText(values_[i], QString::fromStdString(*texts[i]));
}

// Goes by the sender's name, so a release on any watched object named Label15 counts. Returning
// true keeps the label from handling the release itself.
bool InformationWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease &&
      watched->objectName() == QLatin1String("Label15")) {
    dispatch(game_, Input::control(Window::Form2, "Label15", ControlEvent::Click));
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void InformationWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(Qt::black);
  // Shape1 frames the funds with their unit; a unit wider than 円 (" yen")
  // widens the frame rather than crossing it.
  int width = px(2775);
  // A unit at x 168 whose text is 40 pixels wide needs 168 + 40 + 3 = 211, and the frame takes
  // that wherever it exceeds px(2775).
  if (const auto* unit = findChild<QLabel*>("Label2"))
    width = std::max(width, unit->x() + unit->fontMetrics().horizontalAdvance(unit->text()) + 3);
  // Width and height less one, because a one-pixel pen makes drawRect cover one pixel past the
  // given size on the right and bottom.
  p.drawRect(0, px(90), width - 1, px(240) - 1);
}

}  // namespace hibari

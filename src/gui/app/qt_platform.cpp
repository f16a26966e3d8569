/*
 * Implements the game's Platform and WindowHooks on Qt: message boxes for notices and questions,
 * the frame's child windows, sounds, menu actions, the caption, and the switches of the game's
 * clock. Every message box runs through execHoldingTheTick, which holds the main tick while the
 * box is open; closed notices and answers are then passed to the game's observers. Refresh and
 * store-view callbacks are kept with an owner QObject and run only while that owner exists. Calls
 * that may change which timers run end by syncing the clock, and while clock or game is null, the
 * steps that need them are skipped.
 */
#include "app/qt_platform.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QSoundEffect>
#include <QUrl>

#include "app/game_clock.h"
#include "base/data_files.h"
#include "base/language.h"
#include "dialogs/dialog_kit.h"
#include "door/input.h"
#include "door/readout.h"
#include "windows/frame_window.h"

namespace hibari {

namespace {

QMessageBox::Icon toQt(Icon icon) {
  switch (icon) {
    case Icon::Question:
      return QMessageBox::Question;
    case Icon::Exclamation:
      return QMessageBox::Warning;
    case Icon::Information:
      return QMessageBox::Information;
    case Icon::Critical:
      return QMessageBox::Critical;
    case Icon::None:
      break;
  }
  // Icon::None, and any value the switch does not name, gives a box with no icon.
  return QMessageBox::NoIcon;
}

// The rules' texts as the player reads them.
QString q(const std::string& s) {
  return ruleText(s);
}

// Qt shows the program's name in place of an empty window title; a zero-width
// space keeps the title bar empty where the game asks for no title.
QString title(const Message& m) {
  return m.title.empty() ? QStringLiteral("\u200B") : q(m.title);
}

}  // namespace

QtPlatform::QtPlatform(FrameWindow& frame) : frame_(frame) {
  // A sound file that fails to load leaves its effect in the Error state, which playSound checks.
  for (auto [sound, file] : {std::pair{Sound::Gold, "gold.wav"}, {Sound::Saiban, "saiban.wav"}}) {
    auto* effect = new QSoundEffect(this);
    effect->setSource(QUrl::fromLocalFile(dataFilePath(QString::fromLatin1(file))));
    sounds_[sound] = effect;
  }
}

QtPlatform::~QtPlatform() = default;

void QtPlatform::notify(const Message& m) {
  QMessageBox box(toQt(m.icon), title(m), q(m.text), QMessageBox::Ok, &frame_);
  // The observers hear of the notice only after the player has dismissed the box.
  execHoldingTheTick(box);
  if (game) game->observers.noticeClosed();
}

void QtPlatform::ownWarning(const QString& text, const QString& name) {
  QMessageBox box(QMessageBox::Warning, ruleText(kAppTitle), text, QMessageBox::Ok, &frame_);
  box.setObjectName(name);
  execHoldingTheTick(box);
}

bool QtPlatform::ask(const Message& m) {
  QMessageBox box(toQt(m.icon), title(m), q(m.text), QMessageBox::Yes | QMessageBox::No, &frame_);
  // DefaultButton::Second selects No; any other value selects Yes.
  box.setDefaultButton(m.defaultButton == DefaultButton::Second ? QMessageBox::No
                                                                : QMessageBox::Yes);
  const bool yes = execHoldingTheTick(box) == QMessageBox::Yes;
  // The observers hear the answer before the caller acts on it.
  if (game) game->observers.answered(yes);
  return yes;
}

int QtPlatform::execHoldingTheTick(QDialog& box) {
  if (auto* m = qobject_cast<QMessageBox*>(&box)) dlg::fitTitle(*m);
  dlg::refuseMinimise(&box);
  // The hold object lives until box.exec() returns, covering the box's whole nested event loop.
  TickHold hold(this);
  return box.exec();
}

void QtPlatform::holdTick() {
  if (clock) clock->hold();
}

void QtPlatform::releaseTick() {
  if (clock) clock->release();
}

void QtPlatform::syncClock() {
  if (clock) clock->sync();
}

void QtPlatform::showWindow(Window w) {
  frame_.showChild(w);
  syncClock();
}

void QtPlatform::closeWindow(Window w) {
  frame_.closeChild(w);
  // A modal window closed by the game follows the mark at once.
  if (auto it = refreshers_.find(w); it != refreshers_.end()) call(it->second);
  syncClock();
}

void QtPlatform::runModal(Window w) {
  auto it = modalRunners.find(w);
  if (it != modalRunners.end() && it->second) it->second();
  syncClock();
}

void QtPlatform::playSound(Sound s) {
  auto it = sounds_.find(s);
  // A sound that was never loaded, or whose file failed, is skipped without a message.
  if (it != sounds_.end() && it->second->status() != QSoundEffect::Error) it->second->play();
}

// The flag is ignored: restartMainTick reads the switch and interval from the game through the
// timer table.
void QtPlatform::setMainTickOn(bool) {
  if (clock) clock->restartMainTick();
}

void QtPlatform::setMainTickInterval(int) {
  if (clock) clock->restartMainTick();
}

// The caption timer's switch is likewise read from the table by sync().
void QtPlatform::setCaptionTimerOn(bool) {
  syncClock();
}

QString captionOf(const GameState& s) {
  const auto n = captionNumbers(s);
  auto number = [](double v) { return QString::fromStdString(formatNumber(v)); };
  return QCoreApplication::translate(kRulesContext, kCaptionPattern.data())
      .arg(number(n[0]), number(n[1]), number(n[2]), number(n[3]));
}

void QtPlatform::setCaption(const std::string& text) {
  // The rules write the caption from its pattern; the window composes it from
  // the same pattern in the player's language.
  const QString caption = game ? captionOf(game->s) : q(text);
  // The title is set only when it changes, since the caption is written again and again.
  if (frame_.windowTitle() != caption) frame_.setWindowTitle(caption);
}

void QtPlatform::setMenuEnabled(Menu m, bool enabled) {
  if (QAction* a = frame_.action(m)) a->setEnabled(enabled);
}

void QtPlatform::setMenuChecked(Menu m, bool checked) {
  if (QAction* a = frame_.action(m)) a->setChecked(checked);
}

void QtPlatform::setBackgroundPicture(bool shown) {
  frame_.setBackgroundShown(shown);
}

void QtPlatform::onRefresh(Window w, QObject* owner, std::function<void()> f) {
  // A second registration for the same window replaces the first.
  refreshers_[w] = {owner, std::move(f)};
}

void QtPlatform::onDrawStoreView(QObject* owner, std::function<void()> f) {
  drawStoreView_ = {owner, std::move(f)};
}

void QtPlatform::refreshWindow(Window w) {
  if (auto it = refreshers_.find(w); it != refreshers_.end()) call(it->second);
}

void QtPlatform::drawStoreView() {
  call(drawStoreView_);
}

void QtPlatform::timersChanged() {
  syncClock();
}

void QtPlatform::exitProgram() {
  frame_.allowClose();
  QApplication::exit(0);
}

}  // namespace hibari

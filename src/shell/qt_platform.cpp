/*
 * Carries out the game's platform requests on Qt. Message boxes are parented to the frame window,
 * and child windows, captions and menu actions go through the frame. Modal windows run through the
 * runners the front ends register. The main tick timer runs only when it is switched on, has a
 * positive interval and no message box is open. updateMainTimer works this out again after each of
 * those changes.
 */
#include "shell/qt_platform.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QSoundEffect>
#include <QUrl>

#include "shell/frame_window.h"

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
    // Icon::None, and any value not listed, gives a box with no icon.
    case Icon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

QString q(const std::string& s) {
  return QString::fromStdString(s);
}

// Qt shows the program's name in place of an empty window title; a zero-width
// space keeps the title bar empty where the game asks for no title.
QString title(const Message& m) {
  return m.title.empty() ? QStringLiteral("\u200B") : q(m.title);
}

}  // namespace

QtPlatform::QtPlatform(FrameWindow& frame) : frame_(frame) {
  mainTimer.setTimerType(Qt::PreciseTimer);
  captionTimer.setInterval(200);
  const QString dir = QCoreApplication::applicationDirPath();
  // Each sound file is looked for beside the executable; playSound later skips any effect whose
  // status is Error.
  for (auto [sound, file] : {std::pair{Sound::Gold, "gold.wav"}, {Sound::Saiban, "saiban.wav"}}) {
    auto* effect = new QSoundEffect(this);
    effect->setSource(QUrl::fromLocalFile(QDir(dir).filePath(file)));
    sounds_[sound] = effect;
  }
}

QtPlatform::~QtPlatform() = default;

void QtPlatform::notify(const Message& m) {
  QMessageBox box(toQt(m.icon), title(m), q(m.text), QMessageBox::Ok, &frame_);
  execHoldingTheTick(box);
}

bool QtPlatform::ask(const Message& m) {
  QMessageBox box(toQt(m.icon), title(m), q(m.text), QMessageBox::Yes | QMessageBox::No, &frame_);
  // Only DefaultButton::Second makes No the default; every other value keeps Yes.
  box.setDefaultButton(m.defaultButton == DefaultButton::Second ? QMessageBox::No
                                                                : QMessageBox::Yes);
  return execHoldingTheTick(box) == QMessageBox::Yes;
}

int QtPlatform::execHoldingTheTick(QDialog& box) {
  // A count, not a flag, so boxes opened over one another stay covered. With two open the count is
  // 2, and closing one leaves 1, so the timer stays stopped.
  ++boxesOpen_;
  updateMainTimer();
  const int result = box.exec();
  --boxesOpen_;
  updateMainTimer();
  return result;
}

void QtPlatform::showWindow(Window w) {
  frame_.showChild(w);
}
void QtPlatform::closeWindow(Window w) {
  frame_.closeChild(w);
}

void QtPlatform::runModal(Window w) {
  auto it = modalRunners.find(w);
  // A window with no runner, or an empty one, does nothing.
  if (it != modalRunners.end() && it->second) it->second();
}

void QtPlatform::playSound(Sound s) {
  auto it = sounds_.find(s);
  if (it != sounds_.end() && it->second->status() != QSoundEffect::Error) it->second->play();
}

void QtPlatform::updateMainTimer() {
  if (mainOn_ && mainIntervalMs_ > 0 && boxesOpen_ == 0) {
    // start() would restart a running timer's countdown, so it is called only when the interval
    // changed or the timer is stopped.
    if (mainTimer.interval() != mainIntervalMs_ || !mainTimer.isActive())
      mainTimer.start(mainIntervalMs_);
  } else {
    mainTimer.stop();
  }
}

void QtPlatform::setMainTickOn(bool on) {
  mainOn_ = on;
  updateMainTimer();
}

void QtPlatform::setMainTickInterval(int ms) {
  mainIntervalMs_ = ms;
  updateMainTimer();
}

void QtPlatform::setCaptionTimerOn(bool on) {
  // The caption timer keeps the 200 ms interval set when the platform was built.
  if (on)
    captionTimer.start();
  else
    captionTimer.stop();
}

void QtPlatform::setCaption(const std::string& text) {
  frame_.setWindowTitle(q(text));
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

void QtPlatform::exitProgram() {
  frame_.allowClose();
  QApplication::exit(0);
}

}  // namespace hibari

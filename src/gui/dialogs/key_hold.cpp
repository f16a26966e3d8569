#include "dialogs/key_hold.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace hibari {

namespace {

bool releasesFinal = false;

quint32 keyOf(const QKeyEvent* k) {
  return k->nativeScanCode() ? k->nativeScanCode() : static_cast<quint32>(k->key());
}

}  // namespace

bool keyReleasesAreFinal() {
  return releasesFinal;
}

void setKeyReleasesAreFinal(bool final) {
  releasesFinal = final;
}

KeyHold::KeyHold(QWidget* control, std::function<void()> press, std::function<void()> release)
    : QObject(control), press_(std::move(press)), release_(std::move(release)) {
  wait_.setSingleShot(true);
  wait_.setInterval(kRepeatWindowMs);
  connect(&wait_, &QTimer::timeout, this, [this] { settle(); });
  control->installEventFilter(this);
}

void KeyHold::letGo() {
  wait_.stop();
  pending_.reset();
  if (down_.empty()) return;
  down_.clear();
  release_();
}

void KeyHold::settle() {
  wait_.stop();
  if (!pending_) return;
  down_.erase(*pending_);
  pending_.reset();
  if (down_.empty()) release_();
}

bool KeyHold::eventFilter(QObject*, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
  auto* k = static_cast<QKeyEvent*>(event);
  if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) return false;
  // The control takes Return itself: it must not reach the dialog's default button.
  const bool consumed = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
  // A repeat the platform recognised changes nothing.
  if (k->isAutoRepeat()) return consumed;
  const quint32 key = keyOf(k);
  if (type == QEvent::KeyPress) {
    if (pending_ == key) {
      // The press of a repeat: the release before it was none.
      pending_.reset();
      wait_.stop();
      return consumed;
    }
    // Where the server reports a hold as presses only, they come unmarked.
    if (down_.contains(key)) return consumed;
    settle();  // another key: a release waiting for its repeat was real
    const bool first = down_.empty();
    down_.insert(key);
    if (first) press_();
    return consumed;
  }
  // A key pressed before the control had the focus.
  if (!down_.contains(key) || pending_ == key) return consumed;
  settle();
  if (keyReleasesAreFinal()) {
    down_.erase(key);
    if (down_.empty()) release_();
  } else {
    pending_ = key;
    wait_.start();
  }
  return consumed;
}

}  // namespace hibari

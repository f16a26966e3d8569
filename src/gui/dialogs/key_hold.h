#pragma once

// A key held on a control reaches the rules as one press and one release,
// however the window system reports the hold.
//
// X repeats a held key as a release and a press with the same time stamp. Qt
// marks the pair as a repeat only when the press has already reached it, so
// on a busy machine a repeat can arrive looking like a real release and press.
// At start-up the game asks the X server to report a held key as presses only
// (XKB's detectable auto-repeat); where it agrees, a release is the real one.
// Where it does not (or on any other window system, which may repeat the same
// way), an unmarked release waits briefly: a press of the same key before
// anything else happens takes it back.

#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>
#include <set>

class QWidget;

namespace hibari {

// Asks the X server for whole key holds; true when it agreed. Does nothing
// and returns false on other window systems.
bool askForWholeKeyHolds();
// Whether a release that is not marked as a repeat ends a hold at once.
bool keyReleasesAreFinal();
// For tests: how releases are taken from now on.
void setKeyReleasesAreFinal(bool final);

// How long an unmarked release waits for the press of a repeat. X sends the
// two together; this covers the time a busy machine takes to deliver both.
inline constexpr int kRepeatWindowMs = 50;

class KeyHold : public QObject {
 public:
  // Watches the control's key events: `press` when the first key goes down,
  // `release` when the last one comes up. Tab and Backtab only move the focus;
  // Return and Enter hold the control and go no further (to no default button).
  KeyHold(QWidget* control, std::function<void()> press, std::function<void()> release);
  // Ends a hold now: the focus left, so the key's release would go elsewhere.
  void letGo();
  // A release waiting for a repeat's press was real: something else came first.
  void settle();
  bool held() const { return !down_.empty(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void()> press_, release_;
  std::set<quint32> down_;          // the keys down, by scan code (or key where there is none)
  std::optional<quint32> pending_;  // a key down whose release waits for a repeat's press
  QTimer wait_;
};

}  // namespace hibari

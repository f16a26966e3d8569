#pragma once

// What the windows and dialogs ask of the platform that shows them: to be
// told when the rules refresh them or draw the store view, and to hold the
// game's clock while the player answers one of them. The Qt platform (app/)
// gives it; the windows below it know only this.

#include <QObject>
#include <functional>

#include "platform/platform.h"

class QDialog;

namespace hibari {

class WindowHooks {
 public:
  // A window's answer to refreshWindow (for a modal window also to its
  // closing by the game), kept while `owner` lives.
  virtual void onRefresh(Window w, QObject* owner, std::function<void()> f) = 0;
  virtual void onDrawStoreView(QObject* owner, std::function<void()> f) = 0;

  // The game's clock does not advance while the player answers a message box
  // or picks a file; the main tick restarts when the last such window closes.
  virtual void holdTick() = 0;
  virtual void releaseTick() = 0;

  // A message box or dialog, the game's or the program's own, as the player
  // gets them all: its title whole, never minimised, the clock held meanwhile.
  virtual int execHoldingTheTick(QDialog& box) = 0;

  // The hooks of a game played in the Qt front end, or null.
  static WindowHooks* of(Platform& p) { return dynamic_cast<WindowHooks*>(&p); }

 protected:
  ~WindowHooks() = default;
};

// Holds the game's clock for as long as it lives.
class TickHold {
 public:
  explicit TickHold(WindowHooks* p) : p_(p) {
    if (p_) p_->holdTick();
  }
  ~TickHold() {
    if (p_) p_->releaseTick();
  }
  TickHold(const TickHold&) = delete;
  TickHold& operator=(const TickHold&) = delete;

 private:
  WindowHooks* p_;
};

}  // namespace hibari

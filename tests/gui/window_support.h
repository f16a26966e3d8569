#pragma once

// A game in a real frame window with the Qt platform, and a script that plays
// the player's part in the modal windows it opens.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "app/game_app.h"

namespace hibari::testing {

QApplication& application();

// Steps taken in order, each once the innermost modal window matches it; a
// step that opens another modal window returns only when that one has closed,
// so steps run from the event queue, never from inside the poll. Every modal
// window it meets (but Qt's file dialogs, which fit themselves to the screen)
// must be within the size the automatic scale allows for.
class ModalScript {
 public:
  using Match = std::function<bool(QWidget*)>;
  using Act = std::function<void(QWidget*)>;

  ModalScript();
  ~ModalScript();
  ModalScript& on(Match match, Act act);
  // The dialog of that object name.
  ModalScript& onDialog(const char* name, Act act);
  // A message box: its text is recorded and `yes` chosen (OK for a notice).
  ModalScript& onMessage(bool yes = true);
  // The player's answer to a window that may come any number of times, when
  // no step is waiting for it.
  ModalScript& always(const char* name, Act act);
  bool finished() const { return steps_.empty(); }
  std::vector<std::string> messages;

 private:
  void poll();
  std::deque<std::pair<Match, Act>> steps_;
  std::vector<std::pair<std::string, Act>> standing_;
  QTimer timer_;
  int idlePolls_ = 0;
  QPointer<QWidget> sized_;  // the last modal window whose size was checked
};

// Helpers for the steps.
template <typename T = QWidget>
T* child(QWidget* w, const char* name) {
  T* c = w->findChild<T*>(QString::fromUtf8(name));
  EXPECT_NE(c, nullptr) << name;
  return c;
}
std::string textOf(QWidget* w, const char* labelName);
void click(QWidget* w, const char* buttonName);

// Counts the clicks, presses and releases of one control that reach the rules,
// as the journal records them.
class ControlCounter : public InputObserver {
 public:
  ControlCounter(Game& g, Window w, const char* control);
  ~ControlCounter() override;
  void dispatching(const Game&, const Input&) override {}
  void dispatched(const Game& g, const Input& in, const SaveFacts* facts) override;
  void answered(bool) override {}
  void noticeClosed() override {}
  void modalEnded(Window) override {}
  int clicks = 0, presses = 0, releases = 0;

 private:
  Game& g_;
  Window window_;
  std::string control_;
};

class WindowTest : public ::testing::Test {
 protected:
  explicit WindowTest(TimeSource time = TimeSource::Real);
  ~WindowTest() override;

  QApplication& app = application();
  // The game as main builds it.
  GameApp game;
  FrameWindow& frame = game.frame;
  QtPlatform& platform = game.platform;
  GameClock& clock = game.clock;
  Game& g = game.game;
  GameState& s = g.s;
};

// The game on the virtual clock, which follows the real one while the test
// waits: its timers fire in the order of their due times however late a busy
// machine wakes the test, so which of two timers comes first never depends on
// the load.
class VirtualTimeWindowTest : public WindowTest {
 protected:
  VirtualTimeWindowTest();

 private:
  void pace();
  QObject pacer_;  // the steps to come go with it
  QElapsedTimer real_;
};

}  // namespace hibari::testing

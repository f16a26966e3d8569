#pragma once

// The platform for tests and the headless runner: records everything shown,
// answers questions from a script and runs modal windows through drivers that
// play the player's part.

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace hibari {

class HeadlessPlatform : public Platform {
 public:
  struct Event {
    enum Kind {
      Notice,
      Question,
      Show,
      Close,
      Modal,
      Sound,
      TickOn,
      TickInterval,
      CaptionTimer,
      MenuEnabled,
      MenuChecked,
      Background,
      Exit
    };
    Kind kind;
    Message message;    // Notice, Question
    bool flag = false;  // the answer, or on/enabled/checked/shown
    int value = 0;      // window, sound, menu or interval
  };

  // Answers for questions, taken in order; when none is left, defaultAnswer.
  std::deque<bool> answers;
  bool defaultAnswer = true;
  // What the player does in a modal window, by window. Without a driver a
  // modal window closes at once.
  std::map<Window, std::function<void()>> modalDrivers;
  // Called for every notice and question, e.g. to print them.
  std::function<void(const Event&)> onEvent;

  std::vector<Event> events;
  bool exited = false;
  std::string caption;

  void notify(const Message& m) override;
  bool ask(const Message& m) override;
  void showWindow(Window w) override { record({Event::Show, {}, true, static_cast<int>(w)}); }
  void closeWindow(Window w) override { record({Event::Close, {}, false, static_cast<int>(w)}); }
  void runModal(Window w) override;
  void playSound(Sound s) override { record({Event::Sound, {}, true, static_cast<int>(s)}); }
  void setMainTickOn(bool on) override { record({Event::TickOn, {}, on, 0}); }
  void setMainTickInterval(int ms) override { record({Event::TickInterval, {}, true, ms}); }
  void setCaptionTimerOn(bool on) override { record({Event::CaptionTimer, {}, on, 0}); }
  // Captions change five times a second: kept, not recorded as events.
  void setCaption(const std::string& text) override { caption = text; }
  void setMenuEnabled(Menu m, bool e) override {
    record({Event::MenuEnabled, {}, e, static_cast<int>(m)});
  }
  void setMenuChecked(Menu m, bool c) override {
    record({Event::MenuChecked, {}, c, static_cast<int>(m)});
  }
  void setBackgroundPicture(bool shown) override { record({Event::Background, {}, shown, 0}); }
  void exitProgram() override {
    exited = true;
    record({Event::Exit, {}, true, 0});
  }

  // The texts of the notices and questions shown so far, in order.
  std::vector<std::string> texts() const;
  int count(Event::Kind kind) const;
  void clear() { events.clear(); }

 private:
  void record(Event e);
};

}  // namespace hibari

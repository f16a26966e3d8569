#pragma once

// A headless game played the way the window plays it — every timer, command,
// control and load through the one dispatcher — and recorded into a journal.
// The modal windows are driven by dispatching their controls, as a player's
// clicks would be.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "customers/customer_info.h"
#include "customers/purchase.h"
#include "door/input.h"
#include "door/journal.h"
#include "platform/headless_platform.h"
#include "sim_cli/virtual_clock.h"
#include "state/game.h"
#include "state/save_file.h"
#include "state/startup.h"
#include "support/busy_shop.h"

namespace hibari::testing {

class RecordedGame {
 public:
  RecordedGame(const std::filesystem::path& journal, std::uint64_t seed) : clock(g, platform) {
    platform.onEvent = [this](const HeadlessPlatform::Event& e) {
      using E = HeadlessPlatform::Event;
      tellObservers(g, e);
      if ((e.kind == E::TickOn && e.flag) || e.kind == E::TickInterval) clock.restartMainTick();
    };
    startUp(g);
    std::string error;
    writer = JournalWriter::create(journal.string(), &error);
    EXPECT_TRUE(writer) << error;
    g.observers.add(writer.get());
    dispatch(g, Input::seeded(seed));
    installDrivers();
  }

  ~RecordedGame() { g.observers.remove(writer.get()); }

  // Runs the clock until `n` more main ticks have run (or nothing can run).
  bool runTicks(std::int64_t n) {
    const std::int64_t target = clock.mainTicksRun() + n;
    return clock.runUntil([&] { return clock.mainTicksRun() >= target; });
  }

  bool command(std::string_view item) { return dispatch(g, Input::command(item)); }

  void finish() {
    writer->finish(g);
    g.observers.remove(writer.get());
  }

  HeadlessPlatform platform;
  Game g{platform};
  sim::VirtualClock clock;
  std::unique_ptr<JournalWriter> writer;
  // What the drivers did, for the test to check the game went where it meant.
  int purchases = 0;
  int features = 0;
  // The player's choice in the next purchase dialog: buy (決定) or not.
  bool buy = true;
  // The medium Form11 picks (its option number, 1 posters .. 4 television).
  int medium = 2;

 private:
  void control(Window w, std::string_view name, ControlEvent e, std::array<int, 3> v = {}) {
    EXPECT_TRUE(dispatch(g, Input::control(w, name, e, v))) << windowName(w) << " " << name;
  }
  // A window's own timers and the always-running ones fire while it is open.
  void fire(TimerId id, int times) {
    for (int i = 0; i < times; ++i) dispatch(g, Input::fired(id));
  }

  void installDrivers() {
    platform.modalDrivers[Window::Form4] = [this] {
      // △ held for a while: the repeat timer moves the offer; the store
      // view and the information window go on refreshing meanwhile.
      control(Window::Form4, "Command5", ControlEvent::Press);
      fire(TimerId::PurchaseRepeat, 12);
      fire(TimerId::Frame, 1);
      fire(TimerId::Info, 1);
      control(Window::Form4, "Command5", ControlEvent::Release);
      control(Window::Form4, buy ? "Command1" : "Command2", ControlEvent::Click);
      ++purchases;
    };
    platform.modalDrivers[Window::Form9] = [this] {
      ++features;
      fire(TimerId::Feature, 3);
      control(Window::Form9, "Command2", ControlEvent::Click);  // 読む
      control(Window::Form9, "Command1", ControlEvent::Click);  // 閉じる
    };
    platform.modalDrivers[Window::Form10] = [this] {
      control(Window::Form10, "Label1", ControlEvent::Click);
    };
    platform.modalDrivers[Window::Form11] = [this] {
      control(Window::Form11, "Command2", ControlEvent::Click, {medium, 0, 0});
      if (g.ui.open(Window::Form11)) control(Window::Form11, "Command1", ControlEvent::Click);
    };
    platform.modalDrivers[Window::Form17] = [this] {
      control(Window::Form17, "Command1", ControlEvent::Click);  // はい
    };
    platform.modalDrivers[Window::Form5] = [this] {
      control(Window::Form5, "Command1", ControlEvent::Click, {2, 0, 0});
    };
    platform.modalDrivers[Window::Form6] = [this] {
      control(Window::Form6, "Command1", ControlEvent::Click, {2, 8, 16});
    };
    platform.modalDrivers[Window::Form16] = [this] {
      control(Window::Form16, "Command1", ControlEvent::Click);
    };
  }
};

inline std::string readText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void writeText(const std::filesystem::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary);
  out << text;
}

}  // namespace hibari::testing

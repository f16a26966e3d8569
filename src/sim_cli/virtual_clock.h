#pragma once

// The runner's clock: the rows of the game's timer table fired in virtual
// time, in the order their due times fall. No wall clock is read.

#include <array>
#include <cstdint>

#include "door/input.h"
#include "door/timers.h"
#include "platform/headless_platform.h"

namespace hibari::sim {

class VirtualClock {
 public:
  // The platform's event record is emptied now and then: a long run must not
  // keep everything it ever showed.
  VirtualClock(Game& g, HeadlessPlatform& p) : g_(g), platform_(p) {}

  // The platform reports every switch-on and interval change of the main tick;
  // like a restarted timer, the next tick falls one interval from now.
  void restartMainTick() { timer(TimerId::MainTick).next = now_ + g_.ui.mainTickIntervalMs; }

  // Fires timers until `done()` holds, checked before each firing. Returns
  // false when nothing is left that could make progress: the main tick is
  // stopped and no panel or window timer would start it again.
  template <class Done>
  bool runUntil(Done&& done) {
    while (!done())
      if (!fireNext()) return false;
    return true;
  }

  std::int64_t nowMs() const { return now_; }
  std::int64_t mainTicksRun() const { return mainTicksRun_; }
  // Timers fired so far, main ticks included.
  std::int64_t firings() const { return firings_; }

 private:
  struct Timer {
    std::int64_t next = 0;
  };
  // Fires the timer due first; false when none can make progress.
  bool fireNext();
  Timer& timer(TimerId id) { return timers_[static_cast<std::size_t>(id)]; }

  Game& g_;
  HeadlessPlatform& platform_;
  std::int64_t now_ = 0;
  std::int64_t mainTicksRun_ = 0;
  std::int64_t firings_ = 0;
  std::array<Timer, static_cast<std::size_t>(TimerId::Count)> timers_{};
  // The timers that ran at the last look.
  TimerSet wasOn_ = 0;
};

}  // namespace hibari::sim

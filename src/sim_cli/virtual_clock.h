#pragma once

// The runner's clock: the game's timers fired in virtual time, in the order
// their due times fall, as if the store view, the information window and the
// tool palette were open. No wall clock is read.

#include <cstdint>
#include <functional>

#include "platform/headless_platform.h"
#include "state/game.h"

namespace hibari::sim {

class VirtualClock {
 public:
  // The platform's event record is emptied now and then: a long run must not
  // keep everything it ever showed.
  VirtualClock(Game& g, HeadlessPlatform& p) : g_(g), platform_(p) {}

  // The platform reports every switch-on and interval change of the main tick;
  // like a restarted timer, the next tick falls one interval from now.
  void restartMainTick() { mainTick_.next = now_ + g_.ui.mainTickIntervalMs; }

  // Fires timers until `done` holds, checked before each firing. Returns false
  // when nothing is left that could make progress: the main tick is stopped
  // and no panel or window timer would start it again.
  bool runUntil(const std::function<bool()>& done);

  std::int64_t nowMs() const { return now_; }
  std::int64_t mainTicksRun() const { return mainTicksRun_; }

 private:
  struct Timer {
    std::int64_t next = 0;
    bool wasOn = false;
  };
  // Brings a polled timer's schedule up to date: one switched on since the
  // last look starts a full interval from now.
  static void poll(Timer& t, bool on, int intervalMs, std::int64_t now);
  bool mainTickWaiting() const;

  Game& g_;
  HeadlessPlatform& platform_;
  std::int64_t now_ = 0;
  std::int64_t mainTicksRun_ = 0;
  Timer mainTick_;
  Timer frame_;
  Timer info_;
  Timer panels_[4];
  Timer form9_;
};

}  // namespace hibari::sim

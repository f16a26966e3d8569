#include "sim_cli/virtual_clock.h"

#include <bit>

#include "door/input.h"

namespace hibari::sim {

namespace {

constexpr std::size_t kKeptEvents = 4096;

// A panel or the magazine window switches the main tick back on when it ends.
constexpr TimerSet kWakers = timerBit(TimerId::MainTick) | timerBit(TimerId::Panel1) |
                             timerBit(TimerId::Panel2) | timerBit(TimerId::Panel3) |
                             timerBit(TimerId::Feature);

}  // namespace

bool VirtualClock::fireNext() {
  const TimerSet on = runningTimers(g_);
  if (platform_.exited || (on & kWakers) == 0) return false;

  // Brings the schedule up to date: a timer switched on since the last look
  // starts a full interval from now. The main tick is also restarted through
  // restartMainTick, as the platform reports its changes.
  for (TimerSet started = on & ~wasOn_; started != 0; started &= started - 1) {
    const auto id = static_cast<TimerId>(std::countr_zero(started));
    Timer& t = timer(id);
    if (id != TimerId::MainTick || t.next <= now_) t.next = now_ + timerRow(id).intervalMs(g_);
  }
  wasOn_ = on;

  // The earliest due timer; ties go in the table's order, which is the bits'.
  auto due = static_cast<TimerId>(std::countr_zero(on));
  for (TimerSet rest = on & (on - 1); rest != 0; rest &= rest - 1) {
    const auto id = static_cast<TimerId>(std::countr_zero(rest));
    if (timer(id).next < timer(due).next) due = id;
  }

  Timer& t = timer(due);
  now_ = t.next;
  // Scheduled before the handler runs: a modal window the handler opens may
  // run this clock again, and must not fire the same timer twice.
  t.next = now_ + timerRow(due).intervalMs(g_);
  const bool mainTick = due == TimerId::MainTick;
  if (mainTick && !g_.inTick) ++mainTicksRun_;
  ++firings_;
  // Through the one door, so a journal hears the runner's timers too.
  fire(g_, due);
  if (mainTick && platform_.events.size() > kKeptEvents) platform_.clear();
  return true;
}

}  // namespace hibari::sim

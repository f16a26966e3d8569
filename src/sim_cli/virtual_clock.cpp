#include "sim_cli/virtual_clock.h"

#include "door/input.h"

namespace hibari::sim {

namespace {

constexpr std::size_t kKeptEvents = 4096;

}  // namespace

bool VirtualClock::mainTickWaiting() const {
  // A panel or the magazine window switches the tick back on when it ends.
  for (TimerId id :
       {TimerId::MainTick, TimerId::Panel1, TimerId::Panel2, TimerId::Panel3, TimerId::Feature})
    if (timerRow(id).runs(g_)) return true;
  return false;
}

bool VirtualClock::runUntil(const std::function<bool()>& done) {
  const auto table = timerTable();
  while (!done()) {
    if (platform_.exited || !mainTickWaiting()) return false;

    // Brings every timer's schedule up to date: one switched on since the
    // last look starts a full interval from now. The main tick is also
    // restarted through restartMainTick, as the platform reports its changes.
    Timer* due = nullptr;
    const TimerRow* dueRow = nullptr;
    for (const TimerRow& row : table) {
      Timer& t = timer(row.id);
      const bool on = row.runs(g_);
      if (on && !t.wasOn && (row.id != TimerId::MainTick || t.next <= now_))
        t.next = now_ + row.intervalMs(g_);
      t.wasOn = on;
      // The earliest due timer; ties go in the table's order.
      if (on && (!due || t.next < due->next)) {
        due = &t;
        dueRow = &row;
      }
    }
    if (!due) return false;

    now_ = due->next;
    // Scheduled before the handler runs: a modal window the handler opens may
    // run this clock again, and must not fire the same timer twice.
    due->next = now_ + dueRow->intervalMs(g_);
    if (dueRow->id == TimerId::MainTick && !g_.inTick) ++mainTicksRun_;
    // Through the one door, so a journal hears the runner's timers too.
    dispatch(g_, Input::fired(dueRow->id));
    if (dueRow->id == TimerId::MainTick && platform_.events.size() > kKeptEvents) platform_.clear();
  }
  return true;
}

}  // namespace hibari::sim

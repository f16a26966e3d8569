#include "sim_cli/virtual_clock.h"

#include "reports/information.h"
#include "reports/magazine.h"
#include "sim/main_tick.h"
#include "view/frame_routine.h"
#include "view/milestone.h"

namespace hibari::sim {

namespace {

// The intervals of the windows' own timers.
constexpr int kFrameMs = 15;     // store view Timer5
constexpr int kInfoMs = 30;      // information window Timer1
constexpr int kPanelMs = 10;     // store view Timer6..Timer8
constexpr int kFeatureMs = 100;  // magazine window Timer1

constexpr std::size_t kKeptEvents = 4096;

}  // namespace

void VirtualClock::poll(Timer& t, bool on, int intervalMs, std::int64_t now) {
  if (on && !t.wasOn) t.next = now + intervalMs;
  t.wasOn = on;
}

bool VirtualClock::mainTickWaiting() const {
  if (g_.ui.mainTickRunning()) return true;
  // A panel or the magazine window switches the tick back on when it ends.
  for (int p = 1; p <= 3; ++p)
    if (milestoneTimerOn(g_, p)) return true;
  return form9TimerOn(g_) && g_.ui.open(Window::Form9);
}

bool VirtualClock::runUntil(const std::function<bool()>& done) {
  while (!done()) {
    if (platform_.exited || !mainTickWaiting()) return false;

    const bool tickOn = g_.ui.mainTickRunning();
    // The main tick is rescheduled through restartMainTick; here it only
    // needs to start when first seen running.
    if (tickOn && !mainTick_.wasOn && mainTick_.next <= now_) restartMainTick();
    mainTick_.wasOn = tickOn;
    poll(frame_, g_.ui.open(Window::Form1) && g_.ui.frameTimerOn, kFrameMs, now_);
    poll(info_, g_.ui.open(Window::Form2), kInfoMs, now_);
    for (int p = 1; p <= 3; ++p) poll(panels_[p], milestoneTimerOn(g_, p), kPanelMs, now_);
    poll(form9_, form9TimerOn(g_) && g_.ui.open(Window::Form9), kFeatureMs, now_);

    // The earliest due timer; ties go in this fixed order.
    Timer* candidates[] = {tickOn ? &mainTick_ : nullptr,
                           frame_.wasOn ? &frame_ : nullptr,
                           info_.wasOn ? &info_ : nullptr,
                           panels_[1].wasOn ? &panels_[1] : nullptr,
                           panels_[2].wasOn ? &panels_[2] : nullptr,
                           panels_[3].wasOn ? &panels_[3] : nullptr,
                           form9_.wasOn ? &form9_ : nullptr};
    Timer* due = nullptr;
    for (Timer* t : candidates)
      if (t && (!due || t->next < due->next)) due = t;
    if (!due) return false;

    now_ = due->next;
    // Scheduled before the handler runs: a modal window the handler opens may
    // run this clock again, and must not fire the same timer twice.
    if (due == &mainTick_) {
      due->next = now_ + g_.ui.mainTickIntervalMs;
      if (!g_.inTick) ++mainTicksRun_;
      mainTick(g_);
      if (platform_.events.size() > kKeptEvents) platform_.clear();
    } else if (due == &frame_) {
      due->next = now_ + kFrameMs;
      frameRoutine(g_);
    } else if (due == &info_) {
      due->next = now_ + kInfoMs;
      refreshInfo(g_);
    } else if (due == &form9_) {
      due->next = now_ + kFeatureMs;
      form9Timer(g_);
    } else {
      due->next = now_ + kPanelMs;
      milestoneTimer(g_, static_cast<int>(due - panels_));
    }
  }
  return true;
}

}  // namespace hibari::sim

/*
 * Drives the game's timer table from one of two time sources. In real time the main tick runs on a
 * DeadlineTimer, a kernel timerfd watched by a QSocketNotifier, and every other row runs on a
 * coarse QTimer; in virtual time each Slot only keeps its armed flag, interval and due time, and
 * advance() fires the slots itself. Every firing goes through fire(), which dispatches the timer's
 * input to the game only if the row still wants to run, then calls sync() so the slots follow
 * whatever the handler changed. hold() and release() count holds, and the main tick stays off
 * while that count is above zero.
 */
#include "app/game_clock.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstdint>

#include "door/input.h"

namespace hibari {

DeadlineTimer::DeadlineTimer(QObject* parent) : QObject(parent) {
  // A failed timerfd_create ends the program through qFatal.
  fd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
  if (fd_ < 0) qFatal("timerfd_create failed: %s", strerror(errno));
  notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
  // The notifier reports the descriptor readable once at least one deadline has passed.
  connect(notifier_, &QSocketNotifier::activated, this, &DeadlineTimer::expired);
}

DeadlineTimer::~DeadlineTimer() {
  delete notifier_;
  ::close(fd_);
}

void DeadlineTimer::start(int intervalMs) {
  itimerspec spec{};
  spec.it_interval.tv_sec = intervalMs / 1000;
  // Worked example: 1500 ms gives 1 s and 500000000 ns; an interval of 0 leaves both fields zero,
  // which disarms the timer.
  spec.it_interval.tv_nsec = static_cast<long>(intervalMs % 1000) * 1000000L;
  spec.it_value = spec.it_interval;
  timerfd_settime(fd_, 0, &spec, nullptr);
  // Expirations of the old schedule must not fire under the new one.
  std::uint64_t stale = 0;
  // TFD_NONBLOCK makes this read return at once when nothing is pending, so its result is not
  // needed.
  [[maybe_unused]] const ssize_t n = ::read(fd_, &stale, sizeof stale);
  active_ = intervalMs > 0;
  intervalMs_ = intervalMs;
}

void DeadlineTimer::stop() {
  const itimerspec off{};
  timerfd_settime(fd_, 0, &off, nullptr);
  std::uint64_t stale = 0;
  [[maybe_unused]] const ssize_t n = ::read(fd_, &stale, sizeof stale);
  active_ = false;
}

void DeadlineTimer::expired() {
  std::uint64_t expirations = 0;
  // The read yields the number of deadlines passed since the last read; any count above zero
  // becomes one timeout, and a wake-up with nothing to read does nothing.
  if (::read(fd_, &expirations, sizeof expirations) != sizeof expirations || expirations == 0)
    return;
  // A zero interval leaves active_ false, so no timeout is emitted then.
  if (active_) emit timeout();
}

bool GameClock::Slot::active() const {
  // In virtual time the slot's own fields answer; otherwise whichever real timer the constructor
  // made for this row.
  if (now) return on;
  return deadline ? deadline->isActive() : timer->isActive();
}

int GameClock::Slot::interval() const {
  if (now) return ms;
  return deadline ? deadline->interval() : timer->interval();
}

void GameClock::Slot::start(int intervalMs) {
  if (now) {
    on = true;
    ms = intervalMs;
    // Example: virtual time 200 and interval 50 make the first due time 250.
    due = *now + intervalMs;
  } else if (deadline) {
    deadline->start(intervalMs);
  } else {
    timer->start(intervalMs);
  }
}

void GameClock::Slot::stop() {
  if (now)
    on = false;
  else if (deadline)
    deadline->stop();
  else
    timer->stop();
}

GameClock::GameClock(Game& game, TimeSource source, QObject* parent)
    : QObject(parent), game_(game) {
  for (const TimerRow& row : timerTable()) {
    Slot& s = slot(row.id);
    if (source == TimeSource::Virtual) {
      s.now = &now_;
    } else if (row.id == TimerId::MainTick) {
      s.deadline = new DeadlineTimer(this);
      connect(s.deadline, &DeadlineTimer::timeout, this, [this, &row] { fire(row); });
    } else {
      s.timer = new QTimer(this);
      s.timer->setTimerType(Qt::CoarseTimer);
      connect(s.timer, &QTimer::timeout, this, [this, &row] { fire(row); });
    }
  }
}

bool GameClock::armed(TimerId id) const {
  return slot(id).active();
}

int GameClock::interval(TimerId id) const {
  return slot(id).interval();
}

bool GameClock::wanted(const TimerRow& row) const {
  // While any hold is counted the main tick is unwanted, so sync() stops it and fire() drops a
  // firing that was already queued.
  if (row.id == TimerId::MainTick && holds_ > 0) return false;
  return row.runs(game_) && row.intervalMs(game_) > 0;
}

void GameClock::sync() {
  for (const TimerRow& row : timerTable()) {
    Slot& s = slot(row.id);
    if (!wanted(row)) {
      if (s.active()) s.stop();
    } else if (!s.active() || s.interval() != row.intervalMs(game_)) {
      s.start(row.intervalMs(game_));
    }
  }
}

void GameClock::restartMainTick() {
  const TimerRow& row = timerRow(TimerId::MainTick);
  Slot& s = slot(TimerId::MainTick);
  // Unlike sync(), this restarts even with the same interval, so the next tick is a full interval
  // away.
  if (wanted(row))
    s.start(row.intervalMs(game_));
  else
    s.stop();
}

void GameClock::hold() {
  ++holds_;
  sync();
}

void GameClock::release() {
  if (holds_ > 0) --holds_;
  if (holds_ == 0) restartMainTick();
  sync();
}

void GameClock::advance(std::int64_t ms) {
  const std::int64_t until = now_ + ms;
  for (;;) {
    // The earliest due timer; ties go in the table's order.
    Slot* next = nullptr;
    const TimerRow* nextRow = nullptr;
    for (const TimerRow& row : timerTable()) {
      Slot& s = slot(row.id);
      // A slot whose handler is still running is skipped, so a nested advance() from a modal
      // window's loop cannot fire it again.
      if (s.now && s.on && !s.firing && s.due <= until && (!next || s.due < next->due)) {
        next = &s;
        nextRow = &row;
      }
    }
    if (!next) break;
    // The max keeps time from going back when a nested advance() already moved it past this due
    // time.
    now_ = std::max(now_, next->due);
    next->firing = true;
    // The due time moves on before the handler runs, so a nested advance() sees the next deadline.
    next->due += next->ms;
    fire(*nextRow);
    next->firing = false;
    // Deadlines that passed while a modal window held the handler fire once.
    if (next->on && next->due <= now_) next->due += ((now_ - next->due) / next->ms + 1) * next->ms;
  }
  now_ = std::max(now_, until);
}

void GameClock::fire(const TimerRow& row) {
  // The row is checked again because holds or the game may have changed since the timer was armed.
  if (wanted(row)) dispatch(game_, Input::fired(row.id));
  sync();
}

}  // namespace hibari

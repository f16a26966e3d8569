/*
 * Drives the game's timers with Linux timerfds. DeadlineTimer reads one periodic timerfd through a
 * QSocketNotifier and emits timeout on an expiry while active. GameClock makes one per row of the
 * timer table; sync starts, stops or re-times each to match whether its row runs and at what
 * interval, and each firing dispatches that timer's input before syncing again. hold and release
 * keep a nesting count that stops the main tick; the last release restarts it from a full
 * interval.
 */
#include "shell/game_clock.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <cstdint>

#include "sim/input.h"

namespace hibari {

DeadlineTimer::DeadlineTimer(QObject* parent) : QObject(parent) {
  // Non-blocking, so the draining reads in start, stop and expired return at once when nothing is
  // pending.
  fd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
  if (fd_ < 0) qFatal("timerfd_create failed: %s", strerror(errno));
  notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &DeadlineTimer::expired);
}

DeadlineTimer::~DeadlineTimer() {
  delete notifier_;
  ::close(fd_);
}

void DeadlineTimer::start(int intervalMs) {
  itimerspec spec{};
  spec.it_interval.tv_sec = intervalMs / 1000;
  // 1500 ms gives 1 s and 500000000 ns; it_value equals it_interval, so the first expiry comes one
  // interval after the start, and 0 disarms the timer.
  spec.it_interval.tv_nsec = static_cast<long>(intervalMs % 1000) * 1000000L;
  spec.it_value = spec.it_interval;
  timerfd_settime(fd_, 0, &spec, nullptr);
  // Expirations of the old schedule must not fire under the new one.
  std::uint64_t stale = 0;
  [[maybe_unused]] const ssize_t n = ::read(fd_, &stale, sizeof stale);
  // An interval of 0 leaves the timer disarmed and inactive.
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
  // A failed or empty read emits nothing, and any number of expirations gathered since the last
  // read gives a single timeout.
  if (::read(fd_, &expirations, sizeof expirations) != sizeof expirations || expirations == 0)
    return;
  if (active_) emit timeout();
}

GameClock::GameClock(Game& game, QObject* parent) : QObject(parent), game_(game) {
  for (const TimerRow& row : timerTable()) {
    auto* timer = new DeadlineTimer(this);
    timer->setObjectName(QString::fromUtf8(row.name));
    // The row is taken by reference, so this relies on timerTable's rows staying in place for the
    // clock's life.
    connect(timer, &DeadlineTimer::timeout, this, [this, &row] { fire(row); });
    slot(row.id).timer = timer;
  }
}

bool GameClock::wanted(const TimerRow& row) const {
  // Holds stop only the main tick; the other timers run on.
  if (row.id == TimerId::MainTick && holds_ > 0) return false;
  return row.runs(game_) && row.intervalMs(game_) > 0;
}

void GameClock::sync() {
  for (const TimerRow& row : timerTable()) {
    DeadlineTimer* t = slot(row.id).timer;
    if (!wanted(row)) {
      if (t->isActive()) t->stop();
    } else if (!t->isActive() || t->interval() != row.intervalMs(game_)) {
      t->start(row.intervalMs(game_));
    }
  }
}

void GameClock::restartMainTick() {
  const TimerRow& row = timerRow(TimerId::MainTick);
  DeadlineTimer* t = slot(TimerId::MainTick).timer;
  // Started even when running, so the tick begins a fresh full interval.
  if (wanted(row))
    t->start(row.intervalMs(game_));
  else
    t->stop();
}

void GameClock::hold() {
  ++holds_;
  sync();
}

void GameClock::release() {
  if (holds_ > 0) --holds_;
  // After restartMainTick, sync finds the tick active at its interval and leaves it be.
  if (holds_ == 0) restartMainTick();
  sync();
}

void GameClock::fire(const TimerRow& row) {
  // Checked again at firing time, since the state may have changed since the timer was armed.
  if (wanted(row)) dispatch(game_, Input::fired(row.id));
  sync();
}

}  // namespace hibari

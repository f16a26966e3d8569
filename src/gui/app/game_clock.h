#pragma once

#include <QObject>
#include <array>
#include <cstdint>

#include "door/timers.h"

class QSocketNotifier;
class QTimer;

namespace hibari {

// A periodic timer on the kernel's monotonic clock. Its deadlines stay on a
// fixed grid (each one interval after the last), unlike a timer re-armed from
// "now" after every late wake-up; a wake-up that finds several deadlines
// passed fires once, so a late tick is not made up.
class DeadlineTimer : public QObject {
  Q_OBJECT
 public:
  explicit DeadlineTimer(QObject* parent = nullptr);
  ~DeadlineTimer() override;
  // Starts, or restarts, with the first deadline one interval from now.
  void start(int intervalMs);
  void stop();
  bool isActive() const { return active_; }
  int interval() const { return intervalMs_; }

 signals:
  void timeout();

 private:
  void expired();

  int fd_ = -1;
  QSocketNotifier* notifier_ = nullptr;
  bool active_ = false;
  int intervalMs_ = 0;
};

// Where the game's clock takes its time from. Real: the kernel's and Qt's
// timers, as the player's game runs. Virtual: a time that moves only when
// advance() is called, in which the table's timers fire at their due times, in
// the table's order when due together, so a game played by a program (the
// window fuzzer) runs the same way on every run and machine.
enum class TimeSource { Real, Virtual };

// The game's clock: one timer for each row of the timer table, armed while the
// row says it runs. The main tick keeps its deadlines on the kernel's grid; the
// windows' timers are Qt's coarse timers, which the event loop may wake
// together (their handlers count firings, not milliseconds). The main tick is
// also held while a message box or a file dialog waits for the player.
class GameClock : public QObject {
  Q_OBJECT
 public:
  explicit GameClock(Game& game, TimeSource source = TimeSource::Real, QObject* parent = nullptr);

  // Re-reads the table: arms the rows that run now and disarms the others.
  void sync();
  // The main tick's switch or interval changed: it restarts a full interval
  // from now, as a restarted timer does.
  void restartMainTick();
  void hold();
  void release();
  bool armed(TimerId id) const;
  int interval(TimerId id) const;

  // Virtual time only (nothing happens on the real clock): moves the time `ms`
  // forward, firing every armed timer as its due time comes. A handler that
  // opens a modal window may advance the time further from inside its loop.
  // As with Qt's timers, a timer does not fire again while its own handler
  // runs, and deadlines passed meanwhile fire once.
  void advance(std::int64_t ms);
  // The virtual time in milliseconds since the clock was made.
  std::int64_t now() const { return now_; }

 private:
  struct Slot {
    DeadlineTimer* deadline = nullptr;  // the main tick
    QTimer* timer = nullptr;            // the others
    // Virtual time: armed, the interval, the next due time, and whether the
    // handler is running.
    const std::int64_t* now = nullptr;
    bool on = false;
    int ms = 0;
    std::int64_t due = 0;
    bool firing = false;
    bool active() const;
    int interval() const;
    void start(int intervalMs);
    void stop();
  };
  Slot& slot(TimerId id) { return slots_[static_cast<std::size_t>(id)]; }
  const Slot& slot(TimerId id) const { return slots_[static_cast<std::size_t>(id)]; }
  bool wanted(const TimerRow& row) const;
  void fire(const TimerRow& row);

  Game& game_;
  std::array<Slot, static_cast<std::size_t>(TimerId::Count)> slots_;
  int holds_ = 0;
  std::int64_t now_ = 0;
};

}  // namespace hibari

#pragma once

// The game's timers as one table: which window owns each, its interval, when
// it runs and what it does. The game's real clock and the runner's virtual
// clock both build their timers from this table and nothing else, so a timer
// cannot run in one and be missing from the other.

#include <cstdint>
#include <optional>
#include <span>

#include "state/game.h"

namespace hibari {

enum class TimerId {
  MainTick,        // store view Timer1: one step of the simulation
  Frame,           // store view Timer5: frame routine and drawing
  Info,            // information window Timer1: labels, clamping, milestone triggers
  Panel1,          // store view Timer6: the 1000 panel
  Panel2,          // store view Timer7: the 5000 panel
  Panel3,          // store view Timer8: the 10000 panel
  Feature,         // magazine window Timer1: closes it in time
  Caption,         // frame Timer1: date and funds in the caption
  Palette,         // tool palette Timer1: dirt labels
  DetailSheet,     // detail sheet Timer1
  Graph,           // profit graph Timer1
  PurchaseRepeat,  // purchase dialog Timer1: △/▼ held down
  Count
};

struct TimerRow {
  TimerId id;
  // The window that owns the timer; none for the frame window.
  std::optional<Window> window;
  const char* name;
  // The interval in milliseconds; read whenever the timer is (re)started.
  int (*intervalMs)(const Game&);
  // Whether the timer runs now. A clock arms a timer while this holds and
  // checks it again before every firing.
  bool (*runs)(const Game&);
  void (*handler)(Game&);
};

// In the order in which timers due at the same moment fire, which is the
// order of TimerId: a row is found by its id without a search.
std::span<const TimerRow> timerTable();
const TimerRow& timerRow(TimerId id);

// Timers as bits, TimerId's value the bit's place, so the set's lowest bit is
// the table's first row.
using TimerSet = std::uint32_t;
constexpr TimerSet timerBit(TimerId id) {
  return TimerSet{1} << static_cast<unsigned>(id);
}

// The timers that run now: every row's `runs`, in one pass whose checks are
// compiled in place rather than called through the table, for a clock that
// asks before every firing.
TimerSet runningTimers(const Game& g);

// The purchase dialog's buttons repeat at about sixty steps a second, which a
// player can follow; the offer's acceleration is counted in these steps.
inline constexpr int kPurchaseRepeatMs = 16;

}  // namespace hibari

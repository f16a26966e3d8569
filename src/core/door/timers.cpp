/*
 * Defines the game's timers as one constant table, one row per TimerId in id order, so timerRow
 * finds a row by indexing with no search. Each row joins an interval function, a run predicate and
 * a handler; most handlers run a rule, then ask the platform to refresh the owning window.
 * runningTimers expands every row's predicate at compile time and ORs the results into one bit
 * set.
 */
#include "door/timers.h"

#include <utility>

#include "customers/purchase.h"
#include "reports/detail_sheet.h"
#include "reports/information.h"
#include "reports/magazine.h"
#include "reports/profit_graph.h"
#include "sim/main_tick.h"
#include "view/frame_routine.h"
#include "view/milestone.h"

namespace hibari {

namespace {

template <int Ms>
int every(const Game&) {
  return Ms;
}

template <Window W>
bool whileOpen(const Game& g) {
  return g.ui.open(W);
}

template <Window W>
void refresh(Game& g) {
  g.platform.refreshWindow(W);
}

// The panels are the store view's own timers: they stand still while it is closed.
template <int Panel>
bool panelRuns(const Game& g) {
  // A panel runs only while the store view is open and its milestone timer is on.
  return g.ui.open(Window::Form1) && milestoneTimerOn(g, Panel);
}

template <int Panel>
void panelStep(Game& g) {
  milestoneTimer(g, Panel);
  g.platform.refreshWindow(Window::Form1);
}

// Row order is fixed by the static_asserts below; moving a row breaks the build rather than
// timerRow. The main tick's interval is read from ui.mainTickIntervalMs each time it is
// (re)started.
constexpr TimerRow kTable[] = {
    {TimerId::MainTick, Window::Form1, "Timer1",
     [](const Game& g) { return g.ui.mainTickIntervalMs; },
     [](const Game& g) { return g.ui.mainTickRunning(); }, mainTick},
    {TimerId::Frame, Window::Form1, "Timer5", every<15>,
     [](const Game& g) { return g.ui.open(Window::Form1) && g.ui.frameTimerOn; },
     [](Game& g) { frameRoutine(g, [](Game& game) { game.platform.drawStoreView(); }); }},
    {TimerId::Info, Window::Form2, "Timer1", every<30>, whileOpen<Window::Form2>,
     [](Game& g) {
       refreshInfo(g);
       g.platform.refreshWindow(Window::Form2);
     }},
    {TimerId::Panel1, Window::Form1, "Timer6", every<10>, panelRuns<1>, panelStep<1>},
    {TimerId::Panel2, Window::Form1, "Timer7", every<10>, panelRuns<2>, panelStep<2>},
    {TimerId::Panel3, Window::Form1, "Timer8", every<10>, panelRuns<3>, panelStep<3>},
    {TimerId::Feature, Window::Form9, "Timer1", every<100>,
     [](const Game& g) { return form9TimerOn(g) && g.ui.open(Window::Form9); },
     [](Game& g) {
       form9Timer(g);
       g.platform.refreshWindow(Window::Form9);
     }},
    {TimerId::Caption, std::nullopt, "Timer1", every<200>,
     [](const Game& g) { return g.ui.captionTimerOn; }, captionTick},
    {TimerId::Palette, Window::Form8, "Timer1", every<50>, whileOpen<Window::Form8>,
     refresh<Window::Form8>},
    // The sheet and the graph write what they show into the state (the month's
    // rent and book net, the graph's scale): their refreshes are rules too.
    {TimerId::DetailSheet, Window::Form14, "Timer1", every<100>, whileOpen<Window::Form14>,
     [](Game& g) {
       refreshDetailSheet(g.s);
       g.platform.refreshWindow(Window::Form14);
     }},
    {TimerId::Graph, Window::Form7, "Timer1", every<50>, whileOpen<Window::Form7>,
     [](Game& g) {
       redrawProfitGraph(g.s);
       g.platform.refreshWindow(Window::Form7);
     }},
    {TimerId::PurchaseRepeat, Window::Form4, "Timer1", every<kPurchaseRepeatMs>,
     [](const Game& g) { return g.ui.open(Window::Form4) && g.ui.purchase != nullptr; },
     [](Game& g) {
       // Dereferenced without a check: the row's predicate requires a purchase, and a clock checks
       // it again before every firing.
       purchaseRepeatTick(g, *g.ui.purchase);
       g.platform.refreshWindow(Window::Form4);
     }},
};

// Exactly one row per TimerId, Count excluded.
static_assert(std::size(kTable) == static_cast<std::size_t>(TimerId::Count));

constexpr bool rowsInIdOrder() {
  for (std::size_t i = 0; i < std::size(kTable); ++i)
    if (static_cast<std::size_t>(kTable[i].id) != i) return false;
  return true;
}
static_assert(rowsInIdOrder(), "timerRow indexes the table by id");

// Each row's predicate is a constant here, so the compiler calls it directly
// (and inlines it) instead of loading it from the table.
template <std::size_t... I>
TimerSet running(const Game& g, std::index_sequence<I...>) {
  // A fold over |: if only MainTick (bit 0) and Caption (bit 7) run, the result is 0x81.
  return ((kTable[I].runs(g) ? timerBit(kTable[I].id) : TimerSet{0}) | ...);
}

}  // namespace

std::span<const TimerRow> timerTable() {
  return kTable;
}

const TimerRow& timerRow(TimerId id) {
  const auto i = static_cast<std::size_t>(id);
  // An id outside the table, Count included, gives the MainTick row rather than reading past the
  // end.
  return i < std::size(kTable) ? kTable[i] : kTable[0];
}

TimerSet runningTimers(const Game& g) {
  // Expands to one predicate call per row, indices 0 through 11.
  return running(g, std::make_index_sequence<std::size(kTable)>{});
}

}  // namespace hibari

#pragma once

// The one language of every walk: the floor-1 customers', the cleaners' and
// the second-floor customers'. A walk is a list of rules keyed by the visit's
// step counter, written as walks are usually noted down: walk(3, 1, 13) is
// "walk direction 3 on steps 1-13", stand(64, 21) "stand in row 64 at step
// 21", pay(42) "pay at step 42". table() gathers a walk's rules by step at
// compile time, so a script call touches only the rules of its step.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "customers/slots.h"
#include "state/game.h"

namespace hibari::walks {

enum class Act : std::uint8_t {
  // The look of a step: its heading and sprite cell.
  Walk,   // direction = a
  Stand,  // standing cell of row a, direction 0
  Cell,   // cell at column a, row b; direction unchanged (reach, pose)
  Stop,   // direction 0, cell unchanged
  // The others, applied after the look in the order they are written.
  Nudge,        // x -= 6, y += 3: floor 1, from the shelf towards the counter
  Shift,        // x += 6, y += 4: floor 2, from the shelf towards its counter
  StairStep,    // x -= s, y -= 2s, s being the slot's stair step (see applyStep)
  MoveDown,     // y += a
  StepSize,     // the slot's own stepSize = a
  Pay,          // tradeRequest = 1
  Sell,         // tradeRequest = 2
  ClearDirt,    // floors[a].dirt and .tooDirty = 0
  CleaningFee,  // the cleaning fee for floor a
  NextRoute,    // route += 1 (next leg or stage); scriptStep = a when a is not 0
  Finish,       // a cleaner's visit ends: freed, route 0, stepSize 4, fame +2 (floor a)
  End,          // freeCustomer
  DoorMask,     // the door's mask shows
  DoorHalf,
  DoorOpen,
  DoorShut,  // unless the door shows open
};

struct Rule {
  Act act{};
  int from = 0;  // first and last step the rule covers
  int to = 0;
  int a = 0;
  int b = 0;
};

// The builders, one per act; `at` is a single step.
constexpr Rule walk(int direction, int from, int to) {
  return {Act::Walk, from, to, direction};
}
constexpr Rule walk(int direction, int at) {
  return walk(direction, at, at);
}
constexpr Rule stand(int row, int at) {
  return {Act::Stand, at, at, row};
}
constexpr Rule cell(int column, int row, int at) {
  return {Act::Cell, at, at, column, row};
}
constexpr Rule reach(int row, int at) {
  return cell(96, row, at);
}
constexpr Rule pose(int row, int at) {
  return cell(0, row, at);
}
constexpr Rule stop(int at) {
  return {Act::Stop, at, at};
}
constexpr Rule nudge(int at) {
  return {Act::Nudge, at, at};
}
constexpr Rule shift(int at) {
  return {Act::Shift, at, at};
}
constexpr Rule stairStep(int from, int to) {
  return {Act::StairStep, from, to};
}
constexpr Rule moveDown(int dy, int at) {
  return {Act::MoveDown, at, at, dy};
}
constexpr Rule stepSize(int size, int from, int to) {
  return {Act::StepSize, from, to, size};
}
constexpr Rule pay(int at) {
  return {Act::Pay, at, at};
}
constexpr Rule sell(int at) {
  return {Act::Sell, at, at};
}
constexpr Rule clearDirt(int floor, int from, int to) {
  return {Act::ClearDirt, from, to, floor};
}
constexpr Rule fee(int floor, int at) {
  return {Act::CleaningFee, at, at, floor};
}
// The end of a leg or stage; stepTo moves the step counter there (0: it stays).
constexpr Rule nextRoute(int at, int stepTo = 0) {
  return {Act::NextRoute, at, at, stepTo};
}
constexpr Rule finish(int floor, int at) {
  return {Act::Finish, at, at, floor};
}
constexpr Rule end(int at) {
  return {Act::End, at, at};
}
constexpr Rule mask(int at) {
  return {Act::DoorMask, at, at};
}
constexpr Rule half(int at) {
  return {Act::DoorHalf, at, at};
}
constexpr Rule open(int from, int to) {
  return {Act::DoorOpen, from, to};
}
constexpr Rule shut(int at) {
  return {Act::DoorShut, at, at};
}

// The door of floor 1 as every visitor coming in moves it, whatever the walk.
inline constexpr Rule kEntryDoor[] = {mask(2), half(2), open(5, 14), half(15), shut(18)};

inline constexpr int kLastStep = 170;  // no walk goes beyond it

// What the look rules of one step come to: most steps of a walk only keep a
// person heading one way, and applying this needs no look at the rules.
// All zero is "nothing changes", so a table's empty steps need no initialiser.
struct StepLook {
  bool heads = false;  // direction becomes `direction`
  bool shows = false;  // the sprite cell becomes (column, row)
  std::uint8_t direction = 0;
  std::uint8_t column = 0;
  std::uint8_t row = 0;

  constexpr void head(int d) {
    if (d < 0 || d > 4) throw "direction outside a step's look";
    heads = true;
    direction = static_cast<std::uint8_t>(d);
  }
  constexpr void show(int cellColumn, int cellRow) {
    if (cellColumn < 0 || cellColumn > 255 || cellRow < 0 || cellRow > 255)
      throw "sprite cell outside a step's look";
    shows = true;
    column = static_cast<std::uint8_t>(cellColumn);
    row = static_cast<std::uint8_t>(cellRow);
  }
};

// A rule other than the look, as its step holds it.
struct StepRule {
  Act act{};
  std::uint8_t a = 0;
};

// The rules of one step: the look, applied first, then the others in the
// order they are written.
struct StepRules {
  StepLook look;
  std::uint8_t count = 0;
  std::array<StepRule, 4> others{};
};

inline constexpr StepRules kNoRules{};

// A walk ready to run: its rules by step.
struct Table {
  std::array<StepRules, kLastStep + 1> byStep{};

  constexpr const StepRules& at(int step) const {
    return static_cast<unsigned>(step) <= kLastStep ? byStep[static_cast<unsigned>(step)]
                                                    : kNoRules;
  }
};

// The table of a walk: its rules and then, on every step, those of `then`
// (a door's). The look goes before a step's other rules, which keeps the
// written order as long as nothing follows, on its step, a rule that ends the
// visit, and nothing at all follows a rule that moves the step elsewhere; a
// walk that breaks this does not compile.
constexpr Table table(std::span<const Rule> rules, std::span<const Rule> then = {}) {
  Table t{};
  std::array<bool, kLastStep + 1> ended{};
  bool moved = false;
  auto add = [&](const Rule& r) {
    if (moved) throw "a rule after one that moves the step";
    if (r.from < 1 || r.from > r.to || r.to > kLastStep) throw "rule outside the steps";
    for (int step = r.from; step <= r.to; ++step) {
      const auto i = static_cast<std::size_t>(step);
      if (ended[i]) throw "a rule after the end of a visit on its step";
      StepRules& at = t.byStep[i];
      switch (r.act) {
        case Act::Walk:
          at.look.head(r.a);
          break;
        case Act::Stand:
          at.look.show(0, r.a);
          at.look.head(0);
          break;
        case Act::Cell:
          at.look.show(r.a, r.b);
          break;
        case Act::Stop:
          at.look.head(0);
          break;
        default:
          if (at.count == at.others.size()) throw "too many rules on one step";
          if (r.a < 0 || r.a > 255) throw "value outside a step rule";
          at.others[at.count++] = {r.act, static_cast<std::uint8_t>(r.a)};
          ended[i] = r.act == Act::End || r.act == Act::Finish;
      }
    }
    moved = r.act == Act::NextRoute && r.a != 0;
  };
  for (const Rule& r : rules) add(r);
  for (const Rule& r : then) add(r);
  return t;
}
constexpr Table table(std::initializer_list<Rule> rules, std::span<const Rule> then = {}) {
  return table(std::span<const Rule>(rules.begin(), rules.size()), then);
}

// Whether a table has no look anywhere: a door's, applied without one.
constexpr bool hasNoLook(const Table& t) {
  for (const StepRules& at : t.byStep)
    if (at.look.heads || at.look.shows) return false;
  return true;
}

// The heading is written without a branch: which steps carry one differs
// from slot to slot and phase to phase (measured: a branch here costs 11% in
// BM_MainTickAllSlotsWalking and 27% in BM_CleanerAndFloor2Scripts).
inline void applyLook(Customer& c, StepLook look) {
  c.direction.assignIf(look.heads, look.direction);
  if (look.shows) setCell(c, look.column, look.row);
}

// What a step asks of slot k besides its look. ownStairStep: a stair step
// takes the slot's own stepSize, else walkStep.
void applyOthers(Game& g, int k, const StepRules& at, bool ownStairStep);

// Every rule of the step: the look, then the others. Most steps of a walk
// have only a look, and then nothing else is called.
inline void applyStep(Game& g, int k, const StepRules& at, bool ownStairStep) {
  applyLook(g.s.customers[k], at.look);
  if (at.count != 0) applyOthers(g, k, at, ownStairStep);
}

}  // namespace hibari::walks

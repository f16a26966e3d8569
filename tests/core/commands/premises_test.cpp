/*
 * Checks the premises commands. rentSecondFloor, buyFloor and takeFireInsurance first refuse with
 * a note when the floor is already rented or owned, or insurance is already taken. Otherwise they
 * ask a yes/no question and, on Yes, charge the cost to funds, month profit and month other
 * expenses. goUp moves to floor 2 only when it is rented or owned, and goDown moves to floor 1.
 * dirtLabel turns a dirt level into a percentage and a red flag.
 */
#include "commands/premises.h"

#include <functional>

#include "commands/floors.h"
#include "core/commands/shown.h"
#include "support/fixture.h"

namespace hibari::testing {
namespace {

class PremisesCommandTest : public GameTest {};

// One row per command run: setup adjusts the fresh state, answer is the queued reply, cost is what
// is charged, and after checks the resulting floor or insurance flags.
struct PremisesCase {
  const char* name;
  std::function<void(GameState&)> setup;
  std::function<void(Game&)> command;
  bool answer;
  std::vector<Shown> expected;
  Money cost;
  std::function<bool(const GameState&)> after;
};

TEST_F(PremisesCommandTest, RefusalsQuestionsAndEffects) {
  auto none = [](GameState&) {};
  const Shown rent = ask("２階も借ります、月１５万円です", "借りる");
  const Shown buy1 = ask("１階を買い取ります、４０００万円です", "部屋買い取り");
  const Shown buy2 = ask("２階を買い取ります、４０００万円です", "部屋買い取り");
  const Shown insure = ask("保健に入ります、月１万円ですです。", "保険");
  const PremisesCase cases[] = {
      {"rent",
       none,
       rentSecondFloor,
       true,
       {rent},
       0,
       [](const GameState& s) { return s.floors[2].rented == 1; }},
      {"rent refused",
       none,
       rentSecondFloor,
       false,
       {rent},
       0,
       [](const GameState& s) { return s.floors[2].rented == 0; }},
      {"rent again",
       [](GameState& s) { s.floors[2].rented = 1; },
       rentSecondFloor,
       true,
       {note("もう２階は借りています")},
       0,
       [](const GameState& s) { return s.floors[2].rented == 1; }},
      {"rent an owned floor",
       [](GameState& s) { s.floors[2].owned = 1; },
       rentSecondFloor,
       true,
       {note("２階は買い取っています")},
       0,
       [](const GameState& s) { return s.floors[2].rented == 0; }},
      {"buy floor 1",
       none,
       [](Game& g) { buyFloor(g, 1); },
       true,
       {buy1},
       40000000,
       [](const GameState& s) { return s.floors[1].owned == 1 && s.floors[2].owned == 0; }},
      {"buy a rented floor 2",
       [](GameState& s) { s.floors[2].rented = 1; },
       [](Game& g) { buyFloor(g, 2); },
       true,
       {buy2},
       40000000,
       [](const GameState& s) { return s.floors[2].owned == 1; }},
      {"buy floor 2 refused",
       none,
       [](Game& g) { buyFloor(g, 2); },
       false,
       {buy2},
       0,
       [](const GameState& s) { return s.floors[2].owned == 0; }},
      {"buy an owned floor",
       [](GameState& s) { s.floors[1].owned = 1; },
       [](Game& g) { buyFloor(g, 1); },
       true,
       {note("もう買い取っています")},
       0,
       [](const GameState& s) { return s.floors[1].owned == 1; }},
      {"insure",
       none,
       takeFireInsurance,
       true,
       {insure, note("保険に入りました")},
       10000,
       [](const GameState& s) { return s.fireInsured == 1; }},
      {"insure refused",
       none,
       takeFireInsurance,
       false,
       {insure},
       0,
       [](const GameState& s) { return s.fireInsured == 0; }},
      {"insure again",
       [](GameState& s) { s.fireInsured = 1; },
       takeFireInsurance,
       true,
       {note("もう保健に入っています")},
       0,
       [](const GameState& s) { return s.fireInsured == 1; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a fresh state with 1000000 funds, so the cost checks start from a
    // known base.
    s = GameState{};
    s.funds = 1000000;
    c.setup(s);
    platform.clear();
    platform.answers = {c.answer};

    c.command(g);

    EXPECT_EQ(shown(platform), c.expected);
    EXPECT_EQ(s.funds, 1000000 - c.cost);  // buying a floor takes funds below 0
    EXPECT_EQ(s.monthProfit, -c.cost);
    EXPECT_EQ(s.monthOtherExpense, c.cost);
    EXPECT_TRUE(c.after(s));
  }
}

TEST_F(PremisesCommandTest, FloorButtonsNeedTheSecondFloor) {
  struct Case {
    const char* name;
    int rented, owned, floor;
    void (*button)(Game&);
    int after;
    bool refused;
  };
  // Going up without floor 2 is refused and stays on floor 1; going down from floor 1 stays put
  // without a note.
  const Case cases[] = {
      {"up without floor 2", 0, 0, 1, goUp, 1, true},
      {"up on a rented floor 2", 1, 0, 1, goUp, 2, false},
      {"up on an owned floor 2", 0, 1, 1, goUp, 2, false},
      {"up from floor 2", 1, 0, 2, goUp, 2, false},
      {"down from floor 2", 1, 0, 2, goDown, 1, false},
      {"down from floor 1", 0, 0, 1, goDown, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    s.floors[2].rented = c.rented;
    s.floors[2].owned = c.owned;
    s.currentFloor = c.floor;
    platform.clear();
    c.button(g);
    EXPECT_EQ(s.currentFloor, c.after);
    EXPECT_EQ(shown(platform),
              c.refused ? std::vector{note("２階は借りていません")} : std::vector<Shown>{});
  }
}

}  // namespace
}  // namespace hibari::testing

namespace hibari {
namespace {

// Each dirt level is 20 percent, capped at 100, so dirt 3 gives 60 and dirt 9 gives 100; the label
// turns red from dirt 4.
TEST(PaletteDirt, PercentAndRedFromTheDirtLevel) {
  const struct {
    int dirt, percent;
    bool red;
  } cases[] = {{0, 0, false}, {1, 20, false}, {3, 60, false},
               {4, 80, true}, {5, 100, true}, {9, 100, true}};
  for (const auto& c : cases) {
    const DirtLabel l = dirtLabel(c.dirt);
    EXPECT_EQ(l.percent, c.percent) << "dirt " << c.dirt;
    EXPECT_EQ(l.red, c.red) << "dirt " << c.dirt;
  }
}

}  // namespace
}  // namespace hibari

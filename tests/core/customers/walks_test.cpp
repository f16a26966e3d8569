#include "customers/walks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hibari {
namespace {

using namespace walks;

std::vector<Act> othersOf(const StepRules& at) {
  std::vector<Act> acts;
  for (int i = 0; i < at.count; ++i) acts.push_back(at.others[static_cast<std::size_t>(i)].act);
  return acts;
}

TEST(WalkTable, AStepHoldsItsLookAndThenItsOtherRulesInWrittenOrderDoorLast) {
  const Rule rules[] = {walk(3, 1, 4), pay(2), stand(64, 2), half(2), moveDown(8, 3)};
  const Table t = table(rules, kEntryDoor);

  // A later look rule of the step wins: stand heads 0 after walk 3.
  const StepLook& look = t.at(2).look;
  EXPECT_TRUE(look.heads);
  EXPECT_EQ(look.direction, 0);
  EXPECT_TRUE(look.shows);
  EXPECT_EQ(look.row, 64);
  EXPECT_EQ(othersOf(t.at(2)),
            (std::vector<Act>{Act::Pay, Act::DoorHalf, Act::DoorMask, Act::DoorHalf}));
  EXPECT_EQ(t.at(3).others[0].a, 8);
  EXPECT_EQ(t.at(4).count, 0);
  // Steps no rule covers, and steps outside every walk, change nothing.
  for (int step : {0, 19, kLastStep, kLastStep + 1, -1}) {
    EXPECT_FALSE(t.at(step).look.heads || t.at(step).look.shows) << step;
    EXPECT_EQ(t.at(step).count, 0) << step;
  }
}

// The look goes before a step's other rules; table() refuses a walk whose
// written order that would change, and values a step cannot hold.
TEST(WalkTable, RefusesWalksItCannotKeepInOrder) {
  struct Case {
    std::vector<Rule> rules;
    std::string refusal;
  };
  const Case cases[] = {
      {{end(5), walk(1, 5)}, "a rule after the end of a visit on its step"},
      {{end(5), half(5)}, "a rule after the end of a visit on its step"},
      {{finish(1, 5), stand(96, 5)}, "a rule after the end of a visit on its step"},
      {{nextRoute(4, 114), walk(1, 120)}, "a rule after one that moves the step"},
      {{walk(1, 0, 3)}, "rule outside the steps"},
      {{walk(1, 160, kLastStep + 1)}, "rule outside the steps"},
      {{walk(1, 5, 4)}, "rule outside the steps"},
      {{pay(3), half(3), open(3, 3), shut(3), mask(3)}, "too many rules on one step"},
      {{walk(5, 3)}, "direction outside a step's look"},
      {{cell(256, 0, 3)}, "sprite cell outside a step's look"},
      {{moveDown(256, 3)}, "value outside a step rule"},
  };
  for (const Case& c : cases) {
    std::string got = "accepted";
    try {
      table(c.rules);
    } catch (const char* refusal) {
      got = refusal;
    }
    EXPECT_EQ(got, c.refusal) << "rules: " << c.rules.size() << ", first act "
                              << static_cast<int>(c.rules.front().act);
  }
  // What stays in order is accepted: a door on an earlier step than the end,
  // and rules after a next route that leaves the step where it is.
  EXPECT_NO_THROW(table({half(4), end(5)}));
  EXPECT_NO_THROW(table({nextRoute(44), moveDown(8, 44), walk(1, 45)}));
}

}  // namespace
}  // namespace hibari

#include "state/save_layout.h"

#include <gtest/gtest.h>

#include <set>
#include <variant>

namespace hibari {
namespace {

// Where the save-file tests check what each item holds, this checks the table
// itself: a field in two items would be read twice and written twice, and a
// bound on a number that is not whole would never be checked.
TEST(SaveLayout, EachFieldIsInOneItemAndOnlyWholeNumbersHaveBounds) {
  GameState s;
  std::set<const void*> fields;
  for (const SaveItem& it : saveLayout()) {
    const SaveFieldRef field = it.field(s);
    const void* at = std::visit([](auto* p) -> const void* { return p; }, field);
    EXPECT_TRUE(fields.insert(at).second)
        << it.fieldName() << " again at line " << it.line << " item " << it.item;
    if (it.bounds.bounded()) {
      EXPECT_TRUE(std::holds_alternative<int*>(field) || std::holds_alternative<Opt<int>*>(field))
          << it.fieldName();
    }
  }
  EXPECT_EQ(fields.size(), static_cast<size_t>(kSaveLayoutItems));
}

}  // namespace
}  // namespace hibari

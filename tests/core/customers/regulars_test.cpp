/*
 * Checks the regular customers' table and drawRegular. regularPerson(slot, person) gives the name,
 * age and wanted genre of persons 1 to 6 for a slot. Slots 1 to 8 each have their own name list,
 * slot 9 reuses slot 4's and slots 10 to 13 reuse slot 1's. drawRegular turns one uniform draw
 * into a person and copies that person into s.customers[slot]. It also counts the visit in
 * s.regulars[slot][person], which is kept per slot even where slots share a list.
 */
#include "customers/regulars.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/fixture.h"

namespace hibari {
namespace {

class RegularsTest : public testing::GameTest {};

TEST(RegularsTable, FortyEightDifferentNamesInEightListsSharedAsTheSlotsSay) {
  std::set<std::string_view> names;
  for (int k : {1, 2, 3, 4, 5, 6, 7, 8})
    for (int p = 1; p <= 6; ++p) {
      const std::string_view name = regularPerson(k, p).name;
      names.insert(name);
      // Family name, one ASCII space, given name.
      const auto space = name.find(' ');
      ASSERT_NE(space, std::string_view::npos) << name;
      EXPECT_GT(space, 0u) << name;
      EXPECT_LT(space + 1, name.size()) << name;
      EXPECT_EQ(name.find(' ', space + 1), std::string_view::npos) << name;
      // The literal here is the full-width space, which a name must not use in place of the ASCII
      // one.
      EXPECT_EQ(name.find("　"), std::string_view::npos) << name;
    }
  // Eight slots with six persons each give 48 names, so no two entries of slots 1 to 8 share a
  // name.
  EXPECT_EQ(names.size(), 48u);
  for (int p = 1; p <= 6; ++p) {
    for (int k : {10, 11, 12, 13}) EXPECT_EQ(regularPerson(k, p).name, regularPerson(1, p).name);
    EXPECT_EQ(regularPerson(9, p).name, regularPerson(4, p).name);
  }
}

TEST(RegularsTable, AgesAndGenresBySlotAndPerson) {
  struct Case {
    int slot, person, age;
    const char* genre;
  };
  const Case cases[] = {
      {1, 1, 14, "漫画"},        {1, 6, 43, "動物の本"},     {2, 5, 8, "ヨガの本"},
      {2, 6, 44, "美術の本"},    {3, 3, 12, "卓球の本"},     {3, 4, 34, "歴史の本"},
      {4, 3, 15, "テニスの本"},  {4, 6, 57, "雑誌"},         {5, 1, 36, "小説"},
      {6, 6, 35, "参考書"},      {7, 1, 18, "パソコンの本"}, {8, 3, 46, "理科の本"},
      {9, 4, 21, "料理の本"},    {10, 2, 39, "科学の本"},    {11, 2, 69, "科学の本"},
      {11, 5, 62, "ゲームの本"}, {12, 1, 8, "漫画"},         {12, 6, 8, "動物の本"},
      {13, 4, 17, "攻略本"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("slot " + std::to_string(c.slot) + " person " + std::to_string(c.person));
    EXPECT_EQ(regularPerson(c.slot, c.person).age, c.age);
    EXPECT_EQ(regularPerson(c.slot, c.person).wantedGenre, c.genre);
  }
  // The two cleaners share ages and genres but not names.
  for (int p = 1; p <= 6; ++p) {
    EXPECT_EQ(regularPerson(7, p).age, regularPerson(8, p).age);
    EXPECT_NE(regularPerson(7, p).name, regularPerson(8, p).name);
  }
}

TEST_F(RegularsTest, DrawCopiesThePersonAndCountsTheVisitPerSlot) {
  struct Draw {
    int slot;
    double r;
    int person;
  };
  // Slots 1 and 10 share a name list but keep their own counts.
  const Draw draws[] = {{1, 0.5, 4}, {10, 0.5, 4}, {1, 0.6, 4}, {1, 0.99, 6},
                        {1, 0.0, 1}, {7, 0.2, 2},  {1, 0.5, 4}};
  for (const Draw& d : draws) {
    g.rng.script(d.r);
    drawRegular(g, d.slot);
    const Customer& c = s.customers[d.slot];
    const RegularPerson& person = regularPerson(d.slot, d.person);
    EXPECT_EQ(c.regularIndex, d.person);
    EXPECT_EQ(c.draw, d.person - 1);
    EXPECT_EQ(c.name.get(), person.name);
    EXPECT_EQ(c.age, person.age);
    EXPECT_EQ(c.wantedGenre.get(), person.wantedGenre);
  }
  // Slot 1's person 4 was drawn three times (r 0.5, 0.6, 0.5), while slot 10 drew the same person
  // from the same list once and counts it on its own.
  EXPECT_EQ(s.regulars[1][4].visits, 3);
  EXPECT_EQ(s.regulars[10][4].visits, 1);
  EXPECT_EQ(s.regulars[1][6].visits, 1);
  EXPECT_EQ(s.regulars[1][1].visits, 1);
  EXPECT_EQ(s.regulars[7][2].visits, 1);
  EXPECT_EQ(s.regulars[1][2].visits, 0);
  EXPECT_EQ(s.customers[10].name.get(), s.customers[1].name.get());
}

}  // namespace
}  // namespace hibari

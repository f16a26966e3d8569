/*
 * Tests the number text writer and the seeded random source. formatNumber writes plain decimals
 * rounded to 15 significant digits. Random gives a repeatable, portable sequence and uses scripted
 * numbers before its own.
 */
#include "state/format.h"

#include <gtest/gtest.h>

#include "state/random.h"

namespace hibari {
namespace {

TEST(FormatNumber, PlainDecimalUpToFifteenDigits) {
  const struct {
    double v;
    const char* text;
  } cases[] = {
      {0, "0"},
      {1000000, "1000000"},
      {-50000, "-50000"},
      {1.1, "1.1"},
      {0.7 * 50, "35"},
      {49500.000000000007, "49500"},
      {12345678901234.5, "12345678901234.5"},
      {1e16, "10000000000000000"},
      {0.0001, "0.0001"},
      {-0.5, "-0.5"},
      {123456789012345678.0, "123456789012346000"},
      {999999999999999.0, "999999999999999"},
      {-999999999999999.0, "-999999999999999"},
      {1e15, "1000000000000000"},
      {999999999999999.5, "1000000000000000"},
  };
  // 49500.000000000007 loses its tail at 15 significant digits, and 999999999999999.5 rounds up
  // and carries into a sixteenth digit.
  for (const auto& c : cases) EXPECT_EQ(formatNumber(c.v), c.text);
}

TEST(RandomSource, SameSeedSameGameAndDrawsStayInRange) {
  Random a(7), b(7);
  for (int i = 0; i < 1000; ++i) {
    const double r = a.uniform();
    ASSERT_EQ(r, b.uniform());
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
  }
  // Portable: the sequence is fixed by the engine's definition, not the library.
  Random c(1);
  EXPECT_EQ(c.draw(1000000), 133876);
  Random d(3);
  for (int i = 0; i < 1000; ++i) {
    const int v = d.draw(6);
    ASSERT_TRUE(v >= 0 && v < 6);
  }
  EXPECT_EQ(d.draw(0), 0);
}

TEST(RandomSource, ScriptedNumbersComeFirst) {
  Random r(1);
  r.script({0.0, 0.999});
  // 0.999 × 6 = 5.994 truncates to 5, and both scripted numbers are used before the engine draws.
  EXPECT_EQ(r.draw(30000), 0);
  EXPECT_EQ(r.draw(6), 5);
  EXPECT_EQ(r.scriptedLeft(), 0u);
}

}  // namespace
}  // namespace hibari

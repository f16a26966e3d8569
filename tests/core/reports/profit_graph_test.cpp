/*
 * Tests redrawProfitGraph, which plots 13 monthly points, twelve history slots followed by the
 * running month, from oldest on the left to newest on the right. The scale is 10000 until some
 * month's magnitude passes 1000000, then 100000. The labels follow the scale. Each point's y is 64
 * minus value divided by scale: 1000000 gives 64 - 100 = -36, and 1000001 gives 64 - 10.00001.
 */
#include "reports/profit_graph.h"

#include "support/fixture.h"

namespace hibari::testing {
namespace {

class ProfitGraphRedrawTest : public GameTest {};

TEST_F(ProfitGraphRedrawTest, ScaleLabelsAndPoints) {
  struct Case {
    const char* name;
    int month;  // 0: the running month, else profitHistory[month]
    Money value;
    Money scale;
    double y;
  };
  const Case cases[] = {
      {"all zero", 0, 0, 10000, 64},
      {"1000000 exactly", 1, 1000000, 10000, -36},
      {"one yen more", 1, 1000001, 100000, 54 - 0.00001},
      {"-1000001", 12, -1000001, 100000, 74 + 0.00001},
      {"minus 24 man this month", 0, -240000, 10000, 88},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    s.profitHistory.fill(0);
    s.monthProfit = 0;
    (c.month == 0 ? s.monthProfit : s.profitHistory[c.month]) = c.value;

    const ProfitGraph graph = redrawProfitGraph(s);

    EXPECT_EQ(s.graphScale, c.scale);
    EXPECT_EQ(graph.scale, c.scale);
    const bool small = c.scale == 10000;
    EXPECT_EQ(graph.topLabel, small ? "50" : "500");
    EXPECT_EQ(graph.upperLabel, small ? "25" : "250");
    EXPECT_EQ(graph.lowerLabel, small ? "-25" : "-250");
    // The month's point: right end of segment 12 - month (left end of segment 1
    // for profitHistory[12]).
    const double y = c.month == 12 ? graph.segments[0].y1 : graph.segments[11 - c.month].y2;
    EXPECT_NEAR(y, c.y, 1e-9);
  }
}

// History slot m holds m * 10000, so it plots at 64 - m. Segment i runs from slot 12 - i to slot
// 11 - i, and the last segment ends at the running month, where -10000 plots at 65.
TEST_F(ProfitGraphRedrawTest, SegmentsJoinOldestToNewest) {
  for (int m = 1; m <= 12; ++m) s.profitHistory[m] = m * 10000;
  s.monthProfit = -10000;
  const ProfitGraph graph = redrawProfitGraph(s);
  const int xs[12][2] = {{24, 34},  {34, 44},   {44, 54},   {54, 66},   {64, 76},   {76, 88},
                         {88, 100}, {100, 112}, {112, 124}, {124, 136}, {136, 148}, {148, 160}};
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(graph.segments[i].x1, xs[i][0]);
    EXPECT_EQ(graph.segments[i].x2, xs[i][1]);
    EXPECT_DOUBLE_EQ(graph.segments[i].y1, 64 - (12 - i));
    EXPECT_DOUBLE_EQ(graph.segments[i].y2, i == 11 ? 65 : 64 - (11 - i));
  }
}

}  // namespace
}  // namespace hibari::testing

/*
 * Turns the profit history and the running month into twelve line segments. profitGraphOf picks
 * the scale, labels and end points without writing anything. redrawProfitGraph also stores that
 * scale in graphScale.
 */
#include "reports/profit_graph.h"

namespace hibari {

namespace {

// Segment x ends as the window lays them out (segments 4 and 5 overlap by 2).
constexpr int kSegmentX[12][2] = {{24, 34},   {34, 44},   {44, 54},   {54, 66},
                                  {64, 76},   {76, 88},   {88, 100},  {100, 112},
                                  {112, 124}, {124, 136}, {136, 148}, {148, 160}};

constexpr Money kSmallScale = 10000;
constexpr Money kLargeScale = 100000;
constexpr Money kSmallScaleLimit = 1000000;

}  // namespace

ProfitGraph redrawProfitGraph(GameState& s) {
  const ProfitGraph graph = profitGraphOf(s);
  s.graphScale = graph.scale;
  return graph;
}

ProfitGraph profitGraphOf(const GameState& s) {
  // values[0] is twelve months ago, values[12] the running month.
  std::array<Money, 13> values{};
  // profitHistory[12] is the oldest month and [1] the last closed one; index 0 is not read.
  for (int i = 0; i < 12; ++i) values[i] = s.profitHistory[12 - i];
  values[12] = s.monthProfit;

  ProfitGraph graph{};
  graph.scale = kSmallScale;
  for (Money v : values)
    if (v > kSmallScaleLimit || v < -kSmallScaleLimit) graph.scale = kLargeScale;
  const bool small = graph.scale == kSmallScale;
  graph.topLabel = small ? "50" : "500";
  graph.upperLabel = small ? "25" : "250";
  graph.lowerLabel = small ? "-25" : "-250";
  for (int i = 0; i < 12; ++i)
    graph.segments[i] = {kSegmentX[i][0], kGraphZeroY - values[i] / graph.scale, kSegmentX[i][1],
                         kGraphZeroY - values[i + 1] / graph.scale};
  return graph;
}

}  // namespace hibari

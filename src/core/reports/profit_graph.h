#pragma once

// The profit graph (Form7): the last twelve months' profit and the running
// month's, as twelve line segments in a 173 x 104 pixel plot.

#include <array>
#include <string_view>

#include "state/game_state.h"

namespace hibari {

struct GraphSegment {
  int x1;
  double y1;
  int x2;
  double y2;
};

struct ProfitGraph {
  Money scale;  // yen per pixel: 10000 or 100000
  std::string_view topLabel, upperLabel, lowerLabel;
  std::array<GraphSegment, 12> segments;  // left to right, oldest month first
};

inline constexpr int kGraphZeroY = 64;
inline constexpr int kGraphGridY[4] = {16, 40, 64, 88};

// The redraw (on loading and every 50 ms): sets graphScale and returns the
// labels and the segment end points; points beyond the plot are not limited.
ProfitGraph redrawProfitGraph(GameState& s);
// The same, writing nothing: what the window draws.
ProfitGraph profitGraphOf(const GameState& s);

}  // namespace hibari

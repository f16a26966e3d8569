#include <benchmark/benchmark.h>

#include <algorithm>

#include "sim/fires.h"
#include "state/game_state.h"
#include "state/startup.h"
#include "view/compose.h"
#include "view/draw_list.h"

namespace {

using namespace hibari;

// Sheets of the pictures' real sizes with varied opaque pixels: the cost of a
// frame depends on the sizes (what is cut away) and not on the colours.
FrameSheets sheets() {
  struct Size {
    Pic pic;
    int w, h;
  };
  static constexpr Size kSizes[] = {
      {Pic::Picture2, 352, 1119}, {Pic::HONDANAg, 228, 142}, {Pic::Picture3, 215, 140},
      {Pic::HASAN, 319, 592},     {Pic::DOOR1, 28, 43},      {Pic::DOOR2, 28, 43},
      {Pic::DOOR3, 28, 43},       {Pic::DOORm, 28, 43},      {Pic::HEI1c, 57, 32},
      {Pic::HEI1m, 57, 32},       {Pic::HEI2, 51, 41},       {Pic::HEI2m, 51, 41},
  };
  FrameSheets out;
  std::uint32_t seed = 1;
  auto fill = [&seed](Pixels& p) {
    for (std::uint32_t& px : p.data) {
      seed = seed * 1664525u + 1013904223u;
      px = 0xFF000000u | (seed >> 8);
    }
  };
  for (const Size& s : kSizes) {
    out[static_cast<std::size_t>(s.pic)] = Pixels(s.w, s.h);
    fill(out[static_cast<std::size_t>(s.pic)]);
  }
  for (int k = 1; k <= kSlotCount; ++k) {
    Pixels& p = out[static_cast<std::size_t>(personSheet(k))];
    p = Pixels(128, 128);
    fill(p);
  }
  return out;
}

// The ground floor with every shelf and all thirteen people in view, spread
// over the shop; `burning` adds the fire at its last stage, on the tick where
// both flame pictures of every place show.
GameState busyShop(bool burning) {
  GameState s;
  assignStartUpValues(s);
  s.currentFloor = 1;
  s.floors[1].shelfCount = kMaxShelves[1];
  s.floors[1].tooDirty = 1;
  for (int k = 1; k <= kSlotCount; ++k) {
    Customer& c = s.customers[k];
    c.active = 1;
    c.route = k <= 6 ? (k % 2 == 0 ? 3 : 11) : 1;  // layer A and B on floor 1; slot 8 sweeps it
    c.x = 20 * k;
    c.y = 10 + 15 * k;
    c.frameX = 32;
    c.frameY = 64;
    c.maskX = 48;
    c.maskY = 64;
  }
  if (burning) {
    s.floors[1].onFire = 1;
    s.floors[1].fireStage = kFinalFireStage[1] - 1;
    s.floors[1].fireTicks = 10;
  }
  return s;
}

void composeBench(benchmark::State& state, bool burning) {
  const FrameSheets pictures = sheets();
  std::vector<Draw> draws;
  storeViewDraws(busyShop(burning), draws);
  Pixels frame(kViewWidth, kViewHeight);
  for (auto _ : state) {
    composeFrame(draws, pictures, frame);
    benchmark::DoNotOptimize(frame.data.data());
    benchmark::ClobberMemory();
  }
  state.counters["draws"] = static_cast<double>(draws.size());
}

// What a frame is measured against: one plain copy of a whole frame.
void BM_FramePlainCopy(benchmark::State& state) {
  const Pixels from = sheets()[static_cast<std::size_t>(Pic::Picture2)];
  Pixels frame(kViewWidth, kViewHeight);
  for (auto _ : state) {
    std::copy_n(from.data.data(), frame.data.size(), frame.data.data());
    benchmark::DoNotOptimize(frame.data.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FramePlainCopy);

void BM_ComposeBusyFrame(benchmark::State& state) {
  composeBench(state, false);
}
BENCHMARK(BM_ComposeBusyFrame);

void BM_ComposeBusyBurningFrame(benchmark::State& state) {
  composeBench(state, true);
}
BENCHMARK(BM_ComposeBusyBurningFrame);

}  // namespace

#pragma once

// The store view's frame as pixels: the draw list carried out, in plain C++
// so the rules' tests and benchmarks compose frames without a window system.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "view/draw_list.h"

namespace hibari {

// A picture of 32-bit pixels 0xAARRGGBB, row after row, as Qt's RGB32 keeps
// them (alpha always 0xFF).
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> data;

  Pixels() = default;
  Pixels(int w, int h, std::uint32_t fill = 0xFF000000u)
      : width(w), height(h), data(static_cast<std::size_t>(w) * h, fill) {}

  std::uint32_t* row(int y) { return data.data() + static_cast<std::size_t>(y) * width; }
  const std::uint32_t* row(int y) const {
    return data.data() + static_cast<std::size_t>(y) * width;
  }
  std::uint32_t at(int x, int y) const { return row(y)[x]; }
};

inline constexpr int kPicCount = static_cast<int>(Pic::HITO13g) + 1;

// The pictures by Pic; one never loaded stays empty and shows nothing.
using FrameSheets = std::array<Pixels, kPicCount>;

// Carries out the draws on `frame` in order. A copy replaces the pixels; a
// masked draw ANDs the mask cell in, then XORs the image cell on top. Each
// copy takes only the part of its cell that lies on its sheet, and only the
// part of that which falls on the frame.
void composeFrame(std::span<const Draw> draws, const FrameSheets& sheets, Pixels& frame);

}  // namespace hibari

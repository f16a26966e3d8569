#include "view/compose.h"

#include <algorithm>
#include <optional>

namespace hibari {

namespace {

// A copy cut to what lies on its sheet and on the frame: `w` × `h` pixels
// from (sx, sy) on the sheet to (x, y) on the frame.
struct Cut {
  int sx, sy, x, y, w, h;
  bool sameFramePart(const Cut& o) const { return x == o.x && y == o.y && w == o.w && h == o.h; }
};

// One axis of a copy; false when nothing is left.
bool cutAxis(int& from, int& to, int& length, int sheetLength, int frameLength) {
  if (from < 0) {
    to -= from;
    length += from;
    from = 0;
  }
  if (to < 0) {
    from -= to;
    length += to;
    to = 0;
  }
  length = std::min({length, sheetLength - from, frameLength - to});
  return length > 0;
}

std::optional<Cut> cut(const Pixels& sheet, int sx, int sy, const Draw& d, const Pixels& frame) {
  Cut c{sx, sy, d.x, d.y, d.width, d.height};
  if (!cutAxis(c.sx, c.x, c.w, sheet.width, frame.width) ||
      !cutAxis(c.sy, c.y, c.h, sheet.height, frame.height))
    return std::nullopt;
  return c;
}

// Whole rows at a time, one plain loop each, which the compiler runs in wide
// registers. The pictures are opaque: XOR would clear the alpha byte, which
// stays full.
void copyRows(const Pixels& sheet, const Cut& c, Pixels& frame) {
  for (int r = 0; r < c.h; ++r)
    std::copy_n(sheet.row(c.sy + r) + c.sx, c.w, frame.row(c.y + r) + c.x);
}

void andRows(const Pixels& mask, const Cut& c, Pixels& frame) {
  for (int r = 0; r < c.h; ++r) {
    const std::uint32_t* from = mask.row(c.sy + r) + c.sx;
    std::uint32_t* to = frame.row(c.y + r) + c.x;
    for (int i = 0; i < c.w; ++i) to[i] &= from[i];
  }
}

void xorRows(const Pixels& image, const Cut& c, Pixels& frame) {
  for (int r = 0; r < c.h; ++r) {
    const std::uint32_t* from = image.row(c.sy + r) + c.sx;
    std::uint32_t* to = frame.row(c.y + r) + c.x;
    for (int i = 0; i < c.w; ++i) to[i] = (to[i] ^ from[i]) | 0xFF000000u;
  }
}

// Both halves of a masked draw in one pass, when both cells cover the same
// part of the frame (as they do unless one runs off its sheet).
void maskedRows(const Pixels& mask, const Cut& m, const Pixels& image, const Cut& im,
                Pixels& frame) {
  for (int r = 0; r < m.h; ++r) {
    const std::uint32_t* maskRow = mask.row(m.sy + r) + m.sx;
    const std::uint32_t* imageRow = image.row(im.sy + r) + im.sx;
    std::uint32_t* to = frame.row(m.y + r) + m.x;
    for (int i = 0; i < m.w; ++i) to[i] = ((to[i] & maskRow[i]) ^ imageRow[i]) | 0xFF000000u;
  }
}

}  // namespace

void composeFrame(std::span<const Draw> draws, const FrameSheets& sheets, Pixels& frame) {
  for (const Draw& d : draws) {
    const Pixels& image = sheets[static_cast<std::size_t>(d.image)];
    const auto imageCut = cut(image, d.imageX, d.imageY, d, frame);
    if (d.mask == Pic::None) {
      if (imageCut) copyRows(image, *imageCut, frame);
      continue;
    }
    const Pixels& mask = sheets[static_cast<std::size_t>(d.mask)];
    const auto maskCut = cut(mask, d.maskX, d.maskY, d, frame);
    if (maskCut && imageCut && maskCut->sameFramePart(*imageCut)) {
      maskedRows(mask, *maskCut, image, *imageCut, frame);
      continue;
    }
    if (maskCut) andRows(mask, *maskCut, frame);
    if (imageCut) xorRows(image, *imageCut, frame);
  }
}

}  // namespace hibari

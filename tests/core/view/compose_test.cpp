#include "view/compose.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace hibari {
namespace {

// A 4×4 frame of 0xFF123456 and one sheet of 0xFF0F0F0F composed as the
// window system composes them (checked against it pixel for pixel).
class ComposeTest : public ::testing::Test {
 protected:
  ComposeTest() : frame(4, 4, kBack) {
    sheets[static_cast<std::size_t>(Pic::HEI2)] = Pixels(4, 4, kSheet);
  }

  static constexpr std::uint32_t kBack = 0xFF123456u;
  static constexpr std::uint32_t kSheet = 0xFF0F0F0Fu;
  FrameSheets sheets;
  Pixels frame;

  // The frame's pixels that differ from the background.
  std::vector<std::tuple<int, int, std::uint32_t>> changed() const {
    std::vector<std::tuple<int, int, std::uint32_t>> out;
    for (int y = 0; y < frame.height; ++y)
      for (int x = 0; x < frame.width; ++x)
        if (frame.at(x, y) != kBack) out.emplace_back(x, y, frame.at(x, y));
    return out;
  }
};

using Pixel = std::tuple<int, int, std::uint32_t>;

TEST_F(ComposeTest, CopiesMasksAndCutsToSheetAndFrame) {
  const std::uint32_t anded = kBack & kSheet;                  // 0xFF020406
  const std::uint32_t xored = (anded ^ kSheet) | 0xFF000000u;  // alpha stays full: 0xFF0D0B09
  const Pic p = Pic::HEI2;
  const struct {
    const char* what;
    Draw draw;
    std::vector<Pixel> changed;
  } cases[] = {
      {"plain copy", {p, 0, 0, Pic::None, 0, 0, 1, 1, 1, 1}, {{1, 1, kSheet}}},
      {"masked: AND then XOR", {p, 0, 0, p, 0, 0, 0, 0, 1, 1}, {{0, 0, xored}}},
      {"mask cell from off the sheet shows only the image",
       {p, 0, 0, p, 9, 9, 0, 0, 1, 1},
       {{0, 0, (kBack ^ kSheet) | 0xFF000000u}}},
      {"cell starting left of and above the sheet",
       {p, -1, -1, Pic::None, 0, 0, 2, 2, 2, 2},
       {{3, 3, kSheet}}},
      {"cell past the sheet's right edge",
       {p, 3, 0, Pic::None, 0, 0, 0, 0, 2, 1},
       {{0, 0, kSheet}}},
      {"destination left of the frame", {p, 0, 0, Pic::None, 0, 0, -1, 3, 2, 2}, {{0, 3, kSheet}}},
      {"destination past the frame", {p, 0, 0, Pic::None, 0, 0, 3, 3, 4, 4}, {{3, 3, kSheet}}},
      {"picture never loaded", {Pic::DOOR1, 0, 0, Pic::None, 0, 0, 0, 0, 4, 4}, {}},
      {"empty cell", {p, 0, 0, Pic::None, 0, 0, 0, 0, 0, 4}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    frame = Pixels(4, 4, kBack);
    const Draw draws[] = {c.draw};
    composeFrame(draws, sheets, frame);
    EXPECT_EQ(changed(), c.changed);
  }
  // The same masked draw twice over: the second XOR takes the image off again.
  frame = Pixels(4, 4, kBack);
  const Draw twice[] = {{p, 0, 0, p, 0, 0, 0, 0, 1, 1}, {p, 0, 0, p, 0, 0, 0, 0, 1, 1}};
  composeFrame(twice, sheets, frame);
  EXPECT_EQ(changed(), (std::vector<Pixel>{{0, 0, anded}}));
}

}  // namespace
}  // namespace hibari

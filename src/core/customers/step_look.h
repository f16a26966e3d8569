#pragma once

#include <cstdint>

namespace hibari {

// What the heading and sprite rules of one step of a walk come to, worked
// out when the tables are built: most steps of a walk only keep a person
// heading one way, and applying this needs no look at the rules themselves.
// All zero is "nothing changes", so a table's empty steps need no initialiser.
struct StepLook {
  bool heads = false;  // direction becomes `direction`
  bool shows = false;  // the sprite cell becomes (column, row)
  std::uint8_t direction = 0;
  std::uint8_t column = 0;
  std::uint8_t row = 0;

  constexpr void head(int d) {
    if (d < 0 || d > 4) throw "direction outside a step's look";
    heads = true;
    direction = static_cast<std::uint8_t>(d);
  }
  constexpr void show(int cellColumn, int cellRow) {
    if (cellColumn < 0 || cellColumn > 255 || cellRow < 0 || cellRow > 255)
      throw "sprite cell outside a step's look";
    shows = true;
    column = static_cast<std::uint8_t>(cellColumn);
    row = static_cast<std::uint8_t>(cellRow);
  }
};

}  // namespace hibari

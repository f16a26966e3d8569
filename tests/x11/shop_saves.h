#pragma once

// Saved games that bring a player straight to a path: written as the game
// writes them, by the rules' own start-up and save codec.

#include <string>

namespace hibari::x11 {

struct ShopSave {
  int visitors = 2000;
  bool featuresShown = true;  // every magazine feature, and the three panels, behind it
  bool partTimerBuys = true;  // a floor-1 part-timer, so no seller waits for the player
  int cleanWeeks = 0;         // floor 1's clean weeks
  int speed = 1;              // 1 超高速 … 5 停止
  int year = 1, month = 4, week = 1;
};

// A busy shop (fame 70, ten shelves on floor 1, 3 000 000 yen) as a file holds it.
std::string shopSave(const ShopSave& shop);

}  // namespace hibari::x11

#pragma once

// What the store view shows, as a list of picture copies computed from the
// state. The Qt window only executes the list; tests read it.

#include <vector>

#include "state/game_state.h"

namespace hibari {

inline constexpr int kViewWidth = 352;
inline constexpr int kViewHeight = 243;

// The pictures the view copies from (the sheets and the door pictures).
enum class Pic {
  None,
  Picture2,
  HONDANAg,
  Picture3,
  HASAN,
  DOOR1,
  DOOR2,
  DOOR3,
  DOORm,
  HEI1c,
  HEI1m,
  HEI2,
  HEI2m,
  HITO1g,  // HITO1g + k - 1 for slot k; HITO8g is never used
  HITO13g = HITO1g + 12,
};

// A picture for slot k: slot 8 uses slot 7's sheet.
constexpr Pic personSheet(int k) {
  return static_cast<Pic>(static_cast<int>(Pic::HITO1g) + (k == 8 ? 7 : k) - 1);
}

// One copy into the view: a plain copy when mask is Pic::None, otherwise the
// mask cell ANDed in and the image cell XORed on top.
struct Draw {
  Pic image;
  int imageX, imageY;
  Pic mask;
  int maskX, maskY;
  int x, y, width, height;  // destination and size

  bool operator==(const Draw&) const = default;
};

// The floor shown (currentFloor), then the courtroom and the banner overlays.
void storeViewDraws(const GameState& s, std::vector<Draw>& out);

// The business-suspended banner the guilty verdict leaves on the courtroom.
Draw suspendedBannerDraw();
Draw courtroomDraw();

}  // namespace hibari

// Composes store views from the generated sheets with the game's own AND/XOR
// drawing, for the contact sheet, the magazine pages and the title picture.
#pragma once

#include <QImage>
#include <map>
#include <string>
#include <vector>

namespace art {

struct Sheets {
  std::map<std::string, QImage> byName;  // Picture2, HONDANAg, Picture3, DOOR1, HITO1g ...
  const QImage& operator[](const std::string& n) const { return byName.at(n); }
};

struct Walker {
  int slot;
  int x, y;
  int row;             // facing row 0, 32, 64, 96
  int pose;            // 0 stand, 1 and 2 walking, 3 reaching
  bool front = false;  // drawn in front of the middle shelves
};

struct Scene {
  int floor = 1;
  bool dirty = false;
  int shelves = 0;
  int door = 1;  // 1 closed, 2 half, 3 open
  bool clerk = false;
  std::vector<Walker> people;
  int fireStage = 0;  // 0 no fire
  int fireTicks = 0;
  bool courtroom = false;
  int bankruptY = -1000;  // bankruptcy banner y, drawn when > -150
  bool suspended = false;
};

QImage composeStore(const Sheets& sheets, const Scene& scene);  // 352 x 243

}  // namespace art

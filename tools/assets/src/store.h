// The store view's pictures: backgrounds, shelves, counters, door, stairs,
// flames, wall-edge overlays and the two game-over banners.
#pragma once

#include <QImage>

namespace art {

constexpr int kViewW = 352;
constexpr int kViewH = 243;
constexpr int kPicture2H = 876 + kViewH;  // the courtroom block is complete

QImage floorBackground(int floor, bool dirty);  // 352 x 243, opaque
QImage courtroom();                             // 352 x 243, opaque
QImage picture2(bool english = false);          // `english`: the courtroom's signs in English

QImage shelfSprite(int style);  // style 0..4 (sheet x 0, 38, 76, 114, 152), 37 x 48
QImage counterSprite(int who);  // 0 empty, 1 floor-2 clerk, 2 shopkeeper; 37 x 45
QImage hondana();

QImage flameSprite(int frame);  // 0 = A, 1 = B; 61 x 69
QImage stairsUpSprite();        // 43 x 41
QImage stairOpeningSprite();    // 43 x 41
QImage picture3();

// The game-over banners; `english`: their words in English.
QImage hasan(bool english = false);

QImage doorSprite(int state);   // 1 closed, 2 half open, 3 open; 28 x 43, transparent outside
QImage doorPicture(int state);  // DOOR1..3: the sprite on black
QImage doorMask();              // DOORm

QImage wallEdge(bool withShelf);       // HEI1c (false) / HEI2 (true) as a transparent sprite
QImage maskOf(const QImage& sprite);   // black where opaque, white elsewhere
QImage imageOf(const QImage& sprite);  // the sprite on black

}  // namespace art

#include "store.h"

#include <QPainter>
#include <cmath>
#include <functional>

#include "canvas.h"
#include "people.h"

namespace art {
namespace {

// ---------------------------------------------------------------------------
// Room geometry. Shelf rows and the door fix the room: the back-left wall stands
// on the line 2y + x = 244, the back-right wall on 2y - x = -131; both are 32
// pixels high; the front edges of the floor run under shelves 13-16 (2y + x = 600)
// and 21-24 (2y - x = 355).
constexpr int kLeftBase = 244;
constexpr int kRightBase = -131;
constexpr int kFrontRight = 604;
constexpr int kFrontLeft = 360;
constexpr int kWallH = 32;
constexpr int kApexX = 188;  // where the two back walls meet

constexpr QRgb kPlank = 0xffd9ad74u;
constexpr QRgb kPlankJoint = 0xffa8783eu;
constexpr QRgb kTileA = 0xffe6d6b4u;
constexpr QRgb kTileB = 0xffd4bf96u;
constexpr QRgb kStone = 0xffbcb6aau;
constexpr QRgb kStoneSeam = 0xff9c958au;
constexpr QRgb kAsphalt = 0xff5e5a56u;
constexpr QRgb kRoof = 0xff6a7488u;
constexpr QRgb kGlass = 0xffa9c7d0u;
constexpr QRgb kBackdrop = 0xff3a2a20u;

const QRgb kBookColours[] = {0xffb0302cu, 0xff2c4f8cu, 0xff2f7a45u, 0xffd9a62cu,
                             0xffe8dcc0u, 0xff6a3f7au, 0xffd0662au, 0xff2a7a7au,
                             0xff8a5a30u, 0xff3a3a48u, 0xffc85a78u, 0xff5a8ac8u};

// Wall height of a screen point on the left or right wall plane (may be out of 0..32).
double leftH(int x, int y) {
  return (kLeftBase - (2 * y + x)) / 2.0;
}
double rightH(int x, int y) {
  return (kRightBase - (2 * y - x)) / 2.0;
}

uint32_t hash(uint32_t a, uint32_t b = 0, uint32_t c = 0) {
  uint32_t h = a * 0x9e3779b1u ^ (b + 0x7f4a7c15u) * 0x85ebca6bu ^ (c + 0x165667b1u) * 0xc2b2ae35u;
  h ^= h >> 15;
  h *= 0x2c1b3c6du;
  h ^= h >> 12;
  return h;
}

void innerEdge(QImage& img, QRgb c) {
  QImage src = img;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      if (!opaque(src, x, y)) continue;
      if (!opaque(src, x - 1, y) || !opaque(src, x + 1, y) || !opaque(src, x, y - 1) ||
          !opaque(src, x, y + 1))
        img.setPixel(x, y, c);
    }
}

// ---------------------------------------------------------------------------
// An isometric box whose long side runs down-left. O is the top corner at the
// back right; faces: 0 top, 1 front (facing down-right), 2 end (facing down-left).
// The colour callback gets the face and two face coordinates in pixels.
struct Box {
  double ox, oy, len, dep, h;
};
using FaceFn = std::function<QRgb(int face, double u, double v)>;

void drawBox(QImage& img, const Box& b, const FaceFn& fn) {
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      double xs = x + 0.5 - b.ox, ys = y + 0.5 - b.oy;
      QRgb c = kClear;
      double t = (ys + xs / 2) / b.dep, s = (ys - xs / 2) / b.len;
      if (s >= 0 && s <= 1 && t >= 0 && t <= 1) {
        c = fn(0, s * b.len, t * b.dep);
      } else {
        double fs = (b.dep - xs) / b.len;
        double fh = ys - b.dep / 2 - b.len * fs / 2;
        double et = (xs + b.len) / b.dep;
        double eh = ys - b.len / 2 - b.dep * et / 2;
        if (fs >= 0 && fs <= 1 && fh >= 0 && fh < b.h)
          c = fn(1, fs * b.len, fh);
        else if (et >= 0 && et <= 1 && eh >= 0 && eh < b.h)
          c = fn(2, et * b.dep, eh);
      }
      if (c != kClear) img.setPixel(x, y, c);
    }
}

enum class ShelfKind { Books, WoodBack, SteelBack };

QImage shelfBox(ShelfKind kind, uint32_t seed) {
  QImage img = blank(37, 48);
  const Box box{26, 0, 26, 10, 29};
  const bool steel = kind == ShelfKind::SteelBack;
  const QRgb top = steel ? pal::steelLight : pal::woodLight;
  const QRgb side = steel ? pal::steel : pal::wood;
  const QRgb end = steel ? pal::steelLight : pal::woodLight;
  drawBox(img, box, [&](int face, double u, double v) -> QRgb {
    if (face == 0) return v > 8.5 ? shade(top, 92) : top;
    if (face == 2) {
      if (v >= 26) return shade(end, 80);
      return u > 8.5 ? shade(end, 90) : end;
    }
    // Front face: u runs from the right end (0) to the left end (26), v downwards.
    if (v >= 26) return pal::woodDark;
    if (steel) {
      if (u < 1 || u > 25) return pal::steelDark;
      // A genre plate on the back panel.
      if (u >= 8 && u < 18 && v >= 4 && v < 10) {
        if (v < 5 || u < 9 || u >= 17) return pal::steelDark;
        if (v < 7) return kBookColours[(seed + 3) % 12];
        return (static_cast<int>(u) % 2 == 0 && v < 9) ? pal::woodDeep : pal::paper;
      }
      int r = static_cast<int>(v);
      if (r % 7 == 1) return pal::steelLight;
      if (r % 7 == 2) return pal::steelDark;
      if ((r % 7 == 4) && (static_cast<int>(u) % 12 == 3)) return pal::steelLight;
      return side;
    }
    if (u < 1.5 || u > 24.5 || v < 2) return v < 1 ? pal::woodLight : side;
    if (kind == ShelfKind::WoodBack) {
      if (static_cast<int>(u + 0.5) % 6 == 0) return pal::woodDark;
      if (static_cast<int>(v) == 13) return pal::woodDark;
      return shade(pal::wood, 88);
    }
    // Books: four compartments of five rows over a shelf board.
    int level = static_cast<int>(v - 2) / 6, row = static_cast<int>(v - 2) % 6;
    if (row == 5) return pal::woodLight;
    int book = static_cast<int>(u - 1.5) / 2;
    uint32_t hb = hash(seed, level, book);
    int height = 3 + static_cast<int>(hb % 3);  // 3..5 rows
    if (hb % 17 == 0) return pal::woodDeep;     // a gap in the row
    if (row < 5 - height) return pal::woodDeep;
    QRgb c = kBookColours[(hb >> 8) % 12];
    if (static_cast<int>(u - 1.5) % 2 == 1) c = shade(c, 82);                  // spine edge
    if (row == 5 - height + 1 && (hb >> 16) % 3 == 0) c = mix(c, kWhite, 45);  // title band
    return c;
  });
  innerEdge(img, pal::ink);
  return img;
}

// ---------------------------------------------------------------------------
// Backgrounds.

QRgb floorPixel(int floor, int x, int y) {
  int a2 = 2 * y + x, b2 = 2 * y - x;
  if (floor == 1) {
    // Boards run down-right; joints are staggered from board to board.
    int board = (b2 + 400) / 16;
    if ((b2 + 400) % 16 < 2) return kPlankJoint;
    if ((a2 + board * 37) % 72 < 2) return kPlankJoint;
    int tone = static_cast<int>(hash(board) % 3);
    QRgb c = tone == 0 ? kPlank : shade(kPlank, tone == 1 ? 95 : 103);
    if (hash(x, y, 7) % 23 == 0) c = shade(c, 94);  // grain
    return c;
  }
  int ta = (a2 + 800) / 24, tb = (b2 + 800) / 24;
  if ((a2 + 800) % 24 == 0 || (b2 + 800) % 24 == 0) return shade(kTileB, 86);
  return (ta + tb) % 2 ? kTileA : kTileB;
}

QRgb outsidePixel(int floor, int x, int y) {
  int a2 = 2 * y + x, b2 = 2 * y - x;
  if (floor == 2) {
    // Neighbouring roofs seen from upstairs.
    if ((a2 + 600) % 10 < 2) return shade(kRoof, 70);
    if ((b2 + 600) % 14 == 0) return shade(kRoof, 85);
    return (a2 + 600) % 10 < 4 ? shade(kRoof, 112) : kRoof;
  }
  if (a2 < 116) {
    if (a2 >= 44 && a2 < 50 && ((b2 + 800) / 12) % 2 == 0) return 0xffe8e4d8u;  // lane marks
    return hash(x, y, 3) % 11 == 0 ? shade(kAsphalt, 90) : kAsphalt;
  }
  if (a2 < 124) return 0xffa49e94u;  // kerb
  if ((a2 + 800) % 24 < 2 || (b2 + 800) % 24 < 2) return kStoneSeam;
  return kStone;
}

// Plain wall colour at height h (0 at the floor), without anything hung on it.
QRgb wallPixel(bool left, double h) {
  if (h < 3) return pal::woodDark;
  if (h < 4) return pal::woodDeep;
  if (h >= kWallH - 2) return pal::woodDeep;
  return left ? pal::plaster : pal::plasterShade;
}

QImage floorBase(int floor) {
  QImage img(kViewW, kViewH, QImage::Format_RGB32);
  for (int y = 0; y < kViewH; ++y)
    for (int x = 0; x < kViewW; ++x) {
      int a2 = 2 * y + x, b2 = 2 * y - x;
      bool onLeft = x < kApexX;
      double h = onLeft ? leftH(x, y) : rightH(x, y);
      QRgb c;
      if (a2 >= kLeftBase && b2 >= kRightBase && a2 <= kFrontRight && b2 <= kFrontLeft) {
        c = floorPixel(floor, x, y);
      } else if (a2 >= kLeftBase && b2 >= kRightBase) {
        // Under the cut-away front edge: the floor slab, then darkness.
        bool slab = a2 <= kFrontRight + 12 && b2 <= kFrontLeft + 12;
        c = slab ? pal::woodDeep : kBackdrop;
      } else if (h >= 0 && h < kWallH) {
        c = wallPixel(onLeft, h);
      } else if (h >= kWallH && h < kWallH + 3) {
        c = 0xffe8dcc4u;  // top of the wall
      } else {
        c = outsidePixel(floor, x, y);
        if (h < kWallH + 8) c = shade(c, 88);  // shadow of the wall
      }
      img.setPixel(x, y, c);
    }
  return img;
}

// Paints a rectangle lying on the left (or right) wall plane: u along the wall in
// screen x, from height h0 to h1.
void wallRect(QImage& img, bool left, int x0, int x1, double h0, double h1, QRgb c) {
  for (int x = x0; x < x1; ++x)
    for (int y = 0; y < img.height(); ++y) {
      double h = left ? leftH(x, y) : rightH(x, y);
      if (h >= h0 && h < h1) img.setPixel(x, y, c);
    }
}

void wallWindow(QImage& img, bool left, int x0, int x1, double h0, double h1) {
  wallRect(img, left, x0, x1, h0, h1, pal::woodDark);
  wallRect(img, left, x0 + 1, x1 - 1, h0 + 1, h1 - 1, kGlass);
  wallRect(img, left, (x0 + x1) / 2, (x0 + x1) / 2 + 1, h0 + 1, h1 - 1, pal::woodDark);
  wallRect(img, left, x0 + 2, x0 + 4, h0 + 3, h1 - 3, shade(kGlass, 118));
}

void furnish(QImage& img, int floor) {
  // A window on the right wall beyond the last shelf, and a calendar.
  wallWindow(img, false, 326, 350, 11, 26);
  if (floor == 1) {
    // Doormat just inside the door.
    for (int y = 40; y < 80; ++y)
      for (int x = 130; x < 190; ++x) {
        int a2 = 2 * y + x, b2 = 2 * y - x;
        if (a2 >= 248 && a2 < 270 && b2 >= -40 && b2 < 2)
          img.setPixel(x, y, (a2 - 248) % 6 < 2 ? 0xff8a3a2au : 0xffa04a34u);
      }
    // The stairwell going up behind the staircase.
    wallRect(img, true, 0, 26, 4, kWallH - 2, 0xff4a3424u);
    wallRect(img, true, 0, 26, 4, 6, pal::woodDeep);
    // The doorway itself (the door picture covers it).
    for (int x = 132; x < 160; ++x)
      for (int y = 0; y < kViewH; ++y) {
        double h = leftH(x, y);
        if (h >= 0 && h < 28) img.setPixel(x, y, pal::woodDeep);
      }
  } else {
    wallWindow(img, true, 140, 170, 10, 26);
    // A wall clock near the stair landing.
    for (int y = 0; y < kViewH; ++y)
      for (int x = 40; x < 56; ++x) {
        double h = leftH(x, y), dx = x - 47.5, dh = h - 20;
        double r = dx * dx / 36 + dh * dh / 36;
        if (r <= 1) img.setPixel(x, y, r > 0.6 ? pal::woodDeep : pal::paper);
      }
    wallRect(img, true, 47, 48, 20, 24, pal::ink);  // hands at ten to twelve
    wallRect(img, true, 44, 48, 20, 21, pal::ink);
  }
  // Calendar on the right wall near the corner.
  wallRect(img, false, 196, 206, 14, 27, pal::paper);
  wallRect(img, false, 196, 206, 24, 27, pal::red);
  for (int k = 0; k < 3; ++k) wallRect(img, false, 198, 204, 16 + 3 * k, 17 + 3 * k, 0xff808080u);
}

void makeDirty(QImage& img, uint32_t seed) {
  Rng rng(seed);
  auto onFloor = [](int x, int y) {
    int a2 = 2 * y + x, b2 = 2 * y - x;
    return a2 >= kLeftBase + 2 && b2 >= kRightBase + 2 && a2 <= kFrontRight && b2 <= kFrontLeft;
  };
  // Grey-brown film over the whole floor.
  for (int y = 0; y < kViewH; ++y)
    for (int x = 0; x < kViewW; ++x)
      if (onFloor(x, y)) img.setPixel(x, y, mix(img.pixel(x, y), 0xff6a6050u, 28));
  // Stains: flat isometric blots.
  for (int i = 0; i < 46; ++i) {
    int cx = rng.range(0, kViewW - 1), cy = rng.range(30, 230);
    int rx = rng.range(5, 14), ry = rx / 2;
    QRgb stain = i % 3 == 0 ? 0xff4a3a26u : (i % 3 == 1 ? 0xff5a5a44u : 0xff3a3028u);
    for (int y = cy - ry; y <= cy + ry; ++y)
      for (int x = cx - rx; x <= cx + rx; ++x) {
        double u = double(x - cx) / rx, v = double(y - cy) / ry;
        double r = u * u + v * v + (hash(x, y, i) % 100) / 400.0;
        if (r <= 1 && onFloor(x, y) && x >= 0 && x < kViewW && y >= 0 && y < kViewH)
          img.setPixel(x, y, mix(img.pixel(x, y), stain, r < 0.5 ? 55 : 35));
      }
  }
  // Dust and crumbs.
  for (int i = 0; i < 900; ++i) {
    int x = rng.range(0, kViewW - 1), y = rng.range(20, kViewH - 1);
    if (onFloor(x, y)) img.setPixel(x, y, i % 4 ? 0xff5a4c3au : 0xff8a8070u);
  }
  // Scraps of paper and an empty can.
  for (int i = 0; i < 16; ++i) {
    int x = rng.range(20, 330), y = rng.range(70, 215);
    if (!onFloor(x, y) || !onFloor(x + 5, y + 3)) continue;
    QRgb c = i % 4 == 3 ? 0xffc04030u : pal::paper;
    for (int k = 0; k < 4; ++k) {
      img.setPixel(x + k, y + k / 2, c);
      img.setPixel(x + k + 1, y + k / 2, c);
      img.setPixel(x + k, y + k / 2 + 1, shade(c, 80));
    }
  }
  // Grime running down the walls (kept away from the door and its overlay).
  for (int i = 0; i < 40; ++i) {
    int x = rng.range(0, kViewW - 1);
    if (x >= 108 && x <= 182) continue;
    bool left = x < kApexX;
    int len = rng.range(6, 24);
    for (int y = 0; y < kViewH; ++y) {
      double h = left ? leftH(x, y) : rightH(x, y);
      if (h >= kWallH - 2 - len && h < kWallH - 2)
        img.setPixel(x, y, mix(img.pixel(x, y), 0xff5a4a30u, 30 + int(h) % 3 * 6));
    }
  }
  // Cobwebs in the back corner and at the left end.
  auto web = [&](int cx, int cy, int r) {
    for (int k = 0; k < 5; ++k) {
      double ang = 0.35 + k * 0.6;
      line(img, cx, cy, cx + int(std::cos(ang) * r), cy + int(std::sin(ang) * r) / 2 + r / 3,
           0xffd8d8d0u);
    }
    for (int rr = 4; rr < r; rr += 4)
      for (int k = 0; k < 4; ++k) {
        double a0 = 0.35 + k * 0.6, a1 = a0 + 0.6;
        line(img, cx + int(std::cos(a0) * rr), cy + int(std::sin(a0) * rr) / 2 + rr / 3,
             cx + int(std::cos(a1) * rr), cy + int(std::sin(a1) * rr) / 2 + rr / 3, 0xffc8c8c0u);
      }
  };
  web(kApexX + 14, 6, 14);
  web(60, 62, 12);
}

}  // namespace

QImage floorBackground(int floor, bool dirty) {
  QImage img = floorBase(floor);
  furnish(img, floor);
  if (dirty) makeDirty(img, floor == 1 ? 1101u : 2202u);
  return img;
}

// ---------------------------------------------------------------------------
// The courtroom, seen from the gallery; `english`: its signs in English.
QImage courtroom(bool english) {
  QImage img(kViewW, kViewH, QImage::Format_RGB32);
  const QRgb panel = 0xff7a4a2au, panelDark = 0xff5a3418u, panelLight = 0xff9a6438u;
  const QRgb carpet = 0xff3e6048u, carpetDark = 0xff2e4a36u;
  for (int y = 0; y < kViewH; ++y)
    for (int x = 0; x < kViewW; ++x) {
      QRgb c;
      if (y < 118) {
        c = (x % 22 == 0) ? panelDark : ((x % 22 == 1) ? panelLight : panel);
        if (y % 40 == 0) c = panelDark;
      } else {
        c = ((x + (y - 118) * 2) / 12 + (x - (y - 118) * 2 + 400) / 12) % 2 ? carpet : carpetDark;
      }
      img.setPixel(x, y, c);
    }
  // Emblem: scales in a gold ring.
  ellipse(img, 156, 6, 40, 40, pal::gold);
  ellipse(img, 160, 10, 32, 32, 0xff6a2a1au);
  rect(img, 175, 14, 2, 22, pal::gold);
  rect(img, 164, 17, 24, 2, pal::gold);
  line(img, 165, 19, 162, 27, pal::gold);
  line(img, 165, 19, 168, 27, pal::gold);
  line(img, 187, 19, 184, 27, pal::gold);
  line(img, 187, 19, 190, 27, pal::gold);
  rect(img, 161, 27, 9, 2, pal::gold);
  rect(img, 183, 27, 9, 2, pal::gold);
  rect(img, 170, 35, 12, 2, pal::gold);
  // Judge behind the high bench.
  Look judge{pal::skin, 0xff9a9a9au, 0xff1a1a22u, 0xff1a1a22u, 0xff101010u};
  judge.glasses = true;
  QImage j = person(judge, 0, 0).scaled(32, 64);
  blit(img, j, 160, 44);
  // Bench.
  rect(img, 40, 76, 272, 44, panelDark);
  rect(img, 40, 76, 272, 4, panelLight);
  for (int x = 52; x < 300; x += 40) rect(img, x, 86, 28, 28, panel);
  // Clerks' desks and the two counsel tables.
  auto table = [&](int x, int y, int w) {
    rect(img, x, y, w, 6, panelLight);
    rect(img, x, y + 6, w, 18, panelDark);
    rect(img, x + 2, y + 8, w - 4, 14, panel);
  };
  Look prosecutor{pal::skin, 0xff202020u, 0xff303848u, 0xff303848u, 0xff101010u};
  prosecutor.tie = true, prosecutor.accent = 0xff2a4a8au;
  Look counsel{pal::skin, 0xff5a3a20u, 0xff4a4a50u, 0xff4a4a50u, 0xff101010u};
  counsel.tie = true, counsel.accent = 0xffa02828u, counsel.glasses = true;
  blit(img, person(prosecutor, 32, 0).scaled(32, 64), 44, 112);
  blit(img, person(counsel, 0, 0).scaled(32, 64), 276, 112);
  table(20, 146, 80);
  table(252, 146, 80);
  // The accused at the stand, seen from behind.
  blit(img, person(shopkeeperLook(), 64, 0).scaled(32, 64), 160, 140);
  rect(img, 150, 180, 52, 6, panelLight);
  rect(img, 152, 186, 48, 24, panelDark);
  rect(img, 156, 190, 40, 16, panel);
  // Gallery rail.
  rect(img, 0, 214, kViewW, 4, panelLight);
  for (int x = 4; x < kViewW; x += 10) rect(img, x, 218, 4, 25, panel);
  rect(img, 0, 238, kViewW, 5, panelDark);
  // Sign over the bench.
  const QFont sign = english ? font(Face::Mincho, 11, true) : font(Face::Mincho, 14, true);
  text(img, QRect(60, 56, 70, 16), Qt::AlignCenter,
       english ? QStringLiteral("COURT") : QStringLiteral("法廷"), sign, pal::gold);
  text(img, QRect(222, 56, 70, 16), Qt::AlignCenter,
       english ? QStringLiteral("TRIAL") : QStringLiteral("裁判"), sign, pal::gold);
  return img;
}

QImage picture2(bool english) {
  QImage sh(kViewW, kPicture2H, QImage::Format_RGB32);
  sh.fill(kBlack);
  // Later blocks overlap the unseen bottom rows of earlier ones.
  putPlain(sh, floorBackground(1, false), QPoint(0, 0));
  putPlain(sh, floorBackground(1, true), QPoint(0, 218));
  putPlain(sh, floorBackground(2, false), QPoint(0, 435));
  putPlain(sh, floorBackground(2, true), QPoint(0, 653));
  putPlain(sh, courtroom(english), QPoint(0, 876));
  return sh;
}

// ---------------------------------------------------------------------------
// Shelves and counters.

QImage shelfSprite(int style) {
  switch (style) {
    case 0:
      return shelfBox(ShelfKind::Books, 11);
    case 1:
      return shelfBox(ShelfKind::WoodBack, 0);
    case 2:
      return shelfBox(ShelfKind::SteelBack, 2);
    case 3:
      return flipped(shelfBox(ShelfKind::Books, 47));
    default:
      return flipped(shelfBox(ShelfKind::SteelBack, 6));
  }
}

QImage counterSprite(int who) {
  QImage img = blank(37, 45);
  if (who != 0) {
    QImage p = person(who == 2 ? shopkeeperLook() : clerkLook(), 0, 0);
    blit(img, p, 8, -1);
  }
  const Box box{26, 14, 26, 10, 12};
  QImage counter = blank(37, 45);
  drawBox(counter, box, [&](int face, double u, double v) -> QRgb {
    if (face == 0) return v < 1.2 ? pal::wood : pal::woodLight;
    if (face == 2) return v >= 10 ? pal::woodDeep : pal::wood;
    if (v >= 10) return pal::woodDeep;
    if (v < 2) return pal::woodLight;
    return (static_cast<int>(u) % 9 == 0) ? pal::woodDark : 0xff9a6034u;
  });
  innerEdge(counter, pal::ink);
  blit(img, counter, 0, 0);
  // Till at the front end and a stack of books at the back.
  rect(img, 26, 14, 7, 5, 0xff5a5e66u);
  rect(img, 27, 12, 5, 2, 0xff7a7e86u);
  rect(img, 28, 12, 3, 1, 0xff9ae0a0u);
  rect(img, 26, 19, 7, 1, pal::ink);
  rect(img, 3, 19, 6, 2, 0xff2c4f8cu);
  rect(img, 4, 17, 6, 2, 0xffb0302cu);
  rect(img, 3, 15, 6, 2, 0xffd9a62cu);
  outline(img, pal::ink);
  harden(img);
  // Turn it so the serving side faces down-left, towards the door.
  return flipped(img);
}

QImage hondana() {
  QImage sh = sheet(228, 142);
  for (int s = 0; s < 5; ++s) putMasked(sh, shelfSprite(s), QPoint(38 * s, 0), QPoint(38 * s, 48));
  putMasked(sh, counterSprite(0), QPoint(0, 96), QPoint(38, 96));
  putMasked(sh, counterSprite(1), QPoint(76, 96), QPoint(114, 96));
  putMasked(sh, counterSprite(2), QPoint(152, 96), QPoint(190, 96));
  return sh;
}

// ---------------------------------------------------------------------------
// Flames and stairs.

QImage flameSprite(int frame) {
  struct Tongue {
    double cx, h, w, sway;
  };
  const Tongue a[] = {
      {30, 64, 30, 3}, {15, 44, 18, -4}, {46, 50, 18, 4}, {22, 56, 14, -2}, {39, 38, 12, 2}};
  const Tongue b[] = {
      {31, 60, 32, -3}, {13, 50, 16, 3}, {47, 42, 18, -4}, {37, 66, 12, 3}, {22, 36, 12, -3}};
  const Tongue* tongues = frame == 0 ? a : b;
  QImage img = blank(61, 69);
  for (int y = 0; y < 69; ++y)
    for (int x = 0; x < 61; ++x) {
      double heat = 0;
      for (int i = 0; i < 5; ++i) {
        const Tongue& t = tongues[i];
        double d = (67.5 - (y + 0.5)) / t.h;  // 0 at the base, 1 at the tip
        if (d < 0 || d > 1) continue;
        double hw = t.w / 2 * (1 - d) * std::sqrt(std::min(1.0, 3 * d + 0.45));
        double dx = std::fabs(x + 0.5 - t.cx - t.sway * d * d);
        if (dx < hw) heat = std::max(heat, (1 - dx / hw) * (1 - 0.55 * d));
      }
      if (heat <= 0.02) continue;
      QRgb c = heat > 0.62   ? 0xfffff4b0u
               : heat > 0.42 ? 0xffffd040u
               : heat > 0.22 ? 0xfff08020u
                             : 0xffd03018u;
      img.setPixel(x, y, c);
    }
  // Sparks.
  Rng rng(frame == 0 ? 71u : 72u);
  for (int i = 0; i < 7; ++i) {
    int x = rng.range(8, 52), y = rng.range(2, 22);
    if (!opaque(img, x, y)) px(img, x, y, 0xffffc040u);
  }
  outline(img, 0xff801810u);
  harden(img);
  return img;
}

QImage stairsUpSprite() {
  QImage img = blank(43, 41);
  // Five steps climbing up-left towards the wall, each a column from the floor
  // 14 pixels long (along the wall), 4 deep and 6 higher than the one before; the
  // last one runs out of the picture towards the floor above.
  for (int k = 4; k >= 0; --k) {
    const Box box{38.0 - 4 * k, 31.0 - 2 * k - 6 * (k + 1), 14, 4, 6.0 * (k + 1)};
    drawBox(img, box, [&](int face, double u, double v) -> QRgb {
      if (face == 0) return u < 1 ? pal::woodLight : shade(pal::woodLight, 104);
      if (face == 1) return v < 1 ? pal::woodDark : pal::wood;
      return v < 1 ? pal::woodDark : (k % 2 ? pal::woodDark : shade(pal::woodDark, 92));
    });
  }
  // A hand rail along the open side.
  for (int k = 0; k <= 4; ++k) {
    int x = 24 - 4 * k, yb = 38 - 2 * k - 6 * k;
    rect(img, x, yb - 14, 1, 6, pal::woodDeep);
  }
  line(img, 24, 24, 8, -8, pal::woodDeep);
  line(img, 25, 24, 9, -8, pal::woodDeep);
  innerEdge(img, pal::ink);
  harden(img);
  return img;
}

QImage stairOpeningSprite() {
  QImage img = blank(43, 41);
  // The stairwell: a hole in the floor against the wall, 18 long and 20 deep, its
  // steps falling away from the wall into the dark.
  const double ox = 22, oy = 21, len = 18, dep = 20;  // right end, at the wall
  auto at = [&](double s, double t) {
    return QPoint(static_cast<int>(std::lround(ox - len * s + dep * t)),
                  static_cast<int>(std::lround(oy + len / 2 * s + dep / 2 * t)));
  };
  for (int y = 0; y < 41; ++y)
    for (int x = 0; x < 43; ++x) {
      double xs = x + 0.5 - ox, ys = y + 0.5 - oy;
      double t = (ys + xs / 2) / dep, s = (ys - xs / 2) / len;
      if (s < 0 || s > 1 || t < 0 || t > 1) continue;
      QRgb c;
      if (s < 0.07 || s > 0.93 || t > 0.95) {
        c = pal::woodDeep;  // the cut edge of the floor
      } else {
        // Each step: a tread then a riser, each one deeper and darker.
        double d = t * 5.2;
        int step = static_cast<int>(d);
        bool tread = d - step < 0.6;
        c = step >= 4 ? 0xff140c08u
            : tread   ? shade(pal::woodLight, 100 - 20 * step)
                      : shade(pal::woodDark, 90 - 22 * step);
      }
      img.setPixel(x, y, c);
    }
  // Railing along the open front and the left end; the right end is the way in.
  auto rail = [&](QPoint a, QPoint b) {
    line(img, a.x(), a.y() - 9, b.x(), b.y() - 9, pal::woodLight);
    line(img, a.x(), a.y() - 8, b.x(), b.y() - 8, pal::woodDark);
  };
  auto post = [&](QPoint p) {
    rect(img, p.x(), p.y() - 9, 1, 9, pal::woodLight);
    px(img, p.x(), p.y() - 1, pal::woodDark);
  };
  for (int i = 0; i <= 4; ++i) post(at(1.0, i / 4.0));
  for (int i = 1; i <= 5; ++i) post(at(1.0 - i / 5.0, 1.0));
  rail(at(1, 0), at(1, 1));
  rail(at(1, 1), at(0, 1));
  outline(img, pal::ink);
  harden(img);
  return img;
}

QImage picture3() {
  QImage sh = sheet(215, 140);
  putMasked(sh, flameSprite(0), QPoint(0, 0), QPoint(62, 0));
  putMasked(sh, flameSprite(1), QPoint(0, 70), QPoint(62, 70));
  putMasked(sh, stairsUpSprite(), QPoint(127, 0), QPoint(171, 0));
  putMasked(sh, stairOpeningSprite(), QPoint(127, 42), QPoint(171, 42));
  return sh;
}

// ---------------------------------------------------------------------------
// Game-over banners.

namespace {
QImage bankruptBanner(bool english) {
  QImage img = blank(318, 150);
  // Ropes from the top corners, a red cloth with a gold border.
  line(img, 40, 0, 40, 16, pal::woodDeep);
  line(img, 41, 0, 41, 16, pal::woodDeep);
  line(img, 277, 0, 277, 16, pal::woodDeep);
  line(img, 278, 0, 278, 16, pal::woodDeep);
  rect(img, 12, 14, 294, 6, pal::woodDark);
  rect(img, 12, 14, 294, 2, pal::woodLight);
  rect(img, 20, 20, 278, 122, 0xffb02418u);
  rect(img, 24, 24, 270, 114, pal::gold);
  rect(img, 27, 27, 264, 108, 0xffc02c1cu);
  for (int x = 20; x < 298; x += 12)
    poly(img, {{x, 141}, {x + 12, 141}, {x + 6, 148}}, 0xffb02418u);
  QFont f = font(Face::Mincho, english ? 46 : 92, true);
  const QString word = english ? QStringLiteral("BANKRUPT") : QStringLiteral("破産");
  text(img, QRect(29, 28, 264, 108), Qt::AlignCenter, word, f, 0xff3a0804u);
  text(img, QRect(25, 24, 264, 108), Qt::AlignCenter, word, f, 0xfffff0c8u);
  harden(img);
  return img;
}

QImage suspendedBanner(bool english) {
  QImage img = blank(318, 142);
  rect(img, 4, 4, 310, 134, pal::ink);
  rect(img, 7, 7, 304, 128, pal::paper);
  rect(img, 11, 11, 296, 120, pal::ink);
  rect(img, 12, 12, 294, 118, pal::paper);
  QFont f = font(Face::Gothic, 24, true);
  text(img, QRect(12, 18, 294, 30), Qt::AlignCenter,
       english ? QStringLiteral("Your shop has been") : QStringLiteral("あなたの店は営業停止に"), f,
       pal::ink);
  text(img, QRect(12, 50, 294, 30), Qt::AlignCenter,
       english ? QStringLiteral("closed down") : QStringLiteral("なってしまいました"), f, pal::ink);
  ellipse(img, 136, 84, 44, 44, 0xffc02c1cu);
  ellipse(img, 139, 87, 38, 38, pal::paper);
  text(img, QRect(136, 84, 45, 44), Qt::AlignCenter,
       english ? QStringLiteral("END") : QStringLiteral("完"),
       font(Face::Mincho, english ? 14 : 30, true), 0xffc02c1cu);
  harden(img);
  return img;
}
}  // namespace

QImage hasan(bool english) {
  QImage sh = sheet(319, 592);
  putMasked(sh, bankruptBanner(english), QPoint(0, 0), QPoint(0, 150));
  putMasked(sh, suspendedBanner(english), QPoint(0, 308), QPoint(0, 450));
  return sh;
}

// ---------------------------------------------------------------------------
// Door: sliding glass doors in the left wall, with a shop curtain.

QImage doorSprite(int state) {
  QImage img = blank(28, 43);
  auto base = [](int i) { return (84 - i) / 2; };  // lowest row of column i
  for (int i = 0; i < 28; ++i) {
    int b = base(i), top = b - 28;
    for (int y = top; y <= b; ++y) {
      int r = y - top;  // 0 at the lintel
      QRgb c;
      if (i < 2 || i > 25 || r < 2) {
        c = (i == 1 || i == 26) ? pal::woodDeep : pal::woodDark;
      } else if (y == b) {
        c = 0xff8a847au;  // threshold
      } else {
        // Opening: the paving stones outside.
        c = (r + i / 2) % 9 == 0 ? kStoneSeam : 0xffcfc9bcu;
        bool panelA = false, panelB = false;
        if (state == 1) panelA = i <= 13, panelB = i >= 14;
        if (state == 2) panelA = i <= 7, panelB = i >= 20;
        if (panelA || panelB) {
          int left = panelA ? 2 : (state == 1 ? 14 : 20);
          int right = panelA ? (state == 1 ? 13 : 7) : 25;
          bool frame = i == left || i == right || r == 2 || y == b - 1 || r == 14;
          c = frame ? pal::wood : kGlass;
          if (!frame && (i - left + r) % 9 == 0) c = shade(kGlass, 120);
        }
        // The curtain over the top of the doorway, split in three.
        if (r >= 2 && r < 9) {
          c = 0xff2a3a6au;
          if ((i - 2) % 8 == 7 && r > 3) c = 0xff1c2848u;
          if (r == 5 && (i - 2) % 8 >= 3 && (i - 2) % 8 <= 4) c = pal::paper;
          if (r == 6 && (i - 2) % 8 == 3) c = pal::paper;
        }
      }
      px(img, i, y, c);
    }
  }
  return img;
}

QImage maskOf(const QImage& sprite) {
  QImage m(sprite.width(), sprite.height(), QImage::Format_RGB32);
  for (int y = 0; y < sprite.height(); ++y)
    for (int x = 0; x < sprite.width(); ++x)
      m.setPixel(x, y, opaque(sprite, x, y) ? kBlack : kWhite);
  return m;
}

QImage imageOf(const QImage& sprite) {
  QImage m(sprite.width(), sprite.height(), QImage::Format_RGB32);
  for (int y = 0; y < sprite.height(); ++y)
    for (int x = 0; x < sprite.width(); ++x)
      m.setPixel(x, y, opaque(sprite, x, y) ? (sprite.pixel(x, y) | 0xff000000u) : kBlack);
  return m;
}

QImage doorPicture(int state) {
  return imageOf(doorSprite(state));
}

QImage doorMask() {
  // One mask serves all three pictures, so each picture fills all of it.
  QImage m = maskOf(doorSprite(1));
  for (int s = 2; s <= 3; ++s) {
    QImage o = maskOf(doorSprite(s));
    for (int y = 0; y < m.height(); ++y)
      for (int x = 0; x < m.width(); ++x)
        if (o.pixel(x, y) == kBlack) m.setPixel(x, y, kBlack);
  }
  return m;
}

// ---------------------------------------------------------------------------
// Wall-edge overlays: the piece of the back-left wall beside the door (and the
// top of shelf 1) that must hide people still walking outside.

QImage wallEdge(bool withShelf) {
  const QRect r = withShelf ? QRect(119, 4, 51, 41) : QRect(124, 0, 57, 32);
  QImage scene = floorBackground(1, false);
  QImage door = doorSprite(1);
  blit(scene, door, 132, 14);
  QImage shelf = shelfSprite(0);
  if (withShelf) blit(scene, shelf, 100, 30);
  QImage img = blank(r.width(), r.height());
  for (int y = 0; y < r.height(); ++y)
    for (int x = 0; x < r.width(); ++x) {
      int sx = r.x() + x, sy = r.y() + y;
      double h = leftH(sx, sy);
      bool wall = sx <= 133 && h >= 0 && h < kWallH + 3;
      bool onShelf = withShelf && opaque(shelf, sx - 100, sy - 30);
      if (wall || onShelf) img.setPixel(x, y, scene.pixel(sx, sy) | 0xff000000u);
    }
  return img;
}

}  // namespace art

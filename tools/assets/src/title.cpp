// The title picture: the shop front on its street under a morning sky, the
// skylark of its name, and the title.
#include <cmath>

#include "canvas.h"
#include "outputs.h"
#include "people.h"

namespace art {
namespace {

// Builds the 480 x 360 title picture by painting layers back to front onto one white ARGB canvas:
// a banded, dithered sky with clouds, the neighbouring houses, the shop, the paved street, three
// scaled passers-by, the skylark, and finally the lettering and red seal. Each helper draws
// straight into the shared image at fixed coordinates, so a later layer covers an earlier one
// wherever they overlap. The finished image is converted to an opaque format.
constexpr int kW = 480, kH = 360;

void sky(QImage& img) {
  const QRgb bands[] = {0xff7fb4dcu, 0xff8fbfe0u, 0xffa2cae2u, 0xffb6d4e2u,
                        0xffcadcdeu, 0xffdcdfd2u, 0xffeadfc4u, 0xfff2d8b0u};
  const int bandH = 30;
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < kW; ++x) {
      // b is the band index; the min(7, …) clamp keeps it inside the eight colours, and with y
      // below 240 and 30-pixel bands the last row (y 239) lands exactly in band 7.
      int b = std::min(7, y / bandH), within = y % bandH;
      // Checker dither across the last rows of each band.
      bool next = within >= bandH - 4 && b < 7 && (x + y) % 2 == 0;
      img.setPixel(x, y, bands[next ? b + 1 : b]);
    }
  // A few soft clouds.
  auto cloud = [&](int x, int y, int w) {
    ellipse(img, x, y, w, w / 3, 0xfff8f8f4u);
    ellipse(img, x + w / 4, y - w / 8, w / 2, w / 3, 0xfff8f8f4u);
    rect(img, x + w / 8, y + w / 6, w * 3 / 4, 2, 0xffe2e6e8u);
  };
  cloud(20, 150, 70);
  cloud(380, 130, 80);
  cloud(300, 175, 50);
}

// (x, y) is the top-left of the body ellipse. The dark far wing is drawn before the lighter near
// wing, so the near wing overlaps it.
void skylark(QImage& img, int x, int y) {
  const QRgb body = 0xff8a5a30u, dark = 0xff5a3a1eu;
  ellipse(img, x, y, 22, 10, body);
  ellipse(img, x + 17, y - 3, 9, 8, body);
  poly(img, {{x + 19, y - 3}, {x + 20, y - 8}, {x + 23, y - 3}}, dark);  // crest
  poly(img, {{x + 25, y}, {x + 30, y + 1}, {x + 25, y + 2}}, 0xffe89030u);
  px(img, x + 22, y - 1, pal::ink);
  poly(img, {{x + 6, y + 3}, {x - 6, y - 18}, {x + 14, y + 2}}, dark);  // far wing
  poly(img, {{x + 8, y + 4}, {x + 2, y - 22}, {x + 16, y + 3}}, body);  // near wing
  poly(img, {{x + 1, y + 5}, {x - 10, y + 9}, {x - 8, y + 3}}, dark);   // tail
}

void title(QImage& img) {
  QFont big = font(Face::Mincho, 78, true);
  const QRect r(40, 14, 360, 100);
  // The dark title is stamped at every offset within radius √10: (3, 1) passes at 10, but (3, 2)
  // fails at 13. The light text is then drawn on top, leaving a rounded border about three pixels
  // thick.
  for (int dx = -3; dx <= 3; ++dx)
    for (int dy = -3; dy <= 3; ++dy)
      if (dx * dx + dy * dy <= 10)
        text(img, r.translated(dx, dy), Qt::AlignCenter, QStringLiteral("ヒバリ堂"), big,
             0xff4a2412u);
  text(img, r, Qt::AlignCenter, QStringLiteral("ヒバリ堂"), big, 0xfffff2d0u);
  QFont the = font(Face::Gothic, 26, true);
  // Here every offset in the full 5 x 5 square is stamped, so the outline of "The" has square
  // corners, unlike the rounded one of the title.
  for (int dx = -2; dx <= 2; ++dx)
    for (int dy = -2; dy <= 2; ++dy)
      text(img, QRect(18 + dx, 10 + dy, 80, 30), Qt::AlignLeft | Qt::AlignTop,
           QStringLiteral("The"), the, 0xff4a2412u);
  text(img, QRect(18, 10, 80, 30), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("The"), the,
       0xfffff2d0u);
  // 弐 in a red seal.
  rect(img, 396, 34, 64, 64, 0xff9a1c12u);
  rect(img, 399, 37, 58, 58, 0xffc8301eu);
  rect(img, 402, 40, 52, 52, 0xff9a1c12u);
  rect(img, 404, 42, 48, 48, 0xffc8301eu);
  text(img, QRect(396, 34, 64, 64), Qt::AlignCenter, QStringLiteral("弐"),
       font(Face::Mincho, 46, true), 0xfffff2d0u);
}

void street(QImage& img) {
  for (int y = 318; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      // The paving is made of 14-pixel rows. Horizontal seams fall on every fourteenth row from y
      // 318. Vertical seams fall every 34 pixels, shifted 17 pixels per row so the joints stagger:
      // the second row (y 332..345) has seams at x 17, 51, 85 and so on.
      bool seam = (y - 318) % 14 == 0 || (x + ((y - 318) / 14) * 17) % 34 == 0;
      img.setPixel(x, y, seam ? 0xff948e84u : 0xffbcb6aau);
    }
  // The kerb is drawn after the paving and covers the shop's bottom sill rows from y 316, so it
  // has to come after shop().
  rect(img, 0, 316, kW, 3, 0xff7a746au);
}

void neighbours(QImage& img) {
  // Plainer houses on both sides, a little faded.
  rect(img, 0, 196, 96, 120, 0xffb8aa94u);
  rect(img, 0, 184, 104, 14, 0xff5e6678u);
  for (int x = 10; x < 90; x += 28) {
    rect(img, x, 214, 18, 20, 0xff8a9aa6u);
    rect(img, x, 214, 18, 2, 0xff6a5a48u);
  }
  rect(img, 14, 262, 40, 54, 0xff8a7a66u);
  rect(img, 384, 206, 96, 110, 0xffc8bca4u);
  rect(img, 378, 194, 102, 14, 0xff5e6678u);
  for (int x = 396; x < 470; x += 28) rect(img, x, 224, 18, 20, 0xff8a9aa6u);
  rect(img, 420, 262, 46, 54, 0xff8a7a66u);
}

void shop(QImage& img) {
  const QRgb timber = 0xff7a4a26u, timberDark = 0xff54321au, wall = 0xfff0e2c2u;
  const QRgb roof = 0xff4e5a70u, roofLight = 0xff6a7890u;
  const int x0 = 104, x1 = 376;
  // Upper floor with lattice windows.
  rect(img, x0 + 10, 150, x1 - x0 - 20, 60, wall);
  // Posts stand every 64 pixels starting at x 114; the x1 - 14 limit stops after the fourth post
  // at x 306.
  for (int x = x0 + 10; x <= x1 - 14; x += 64) rect(img, x, 150, 4, 60, timber);
  for (int k = 0; k < 4; ++k) {
    // The four windows start at x 128, 192, 256 and 320, one inside each gap between posts.
    int wx = x0 + 24 + 64 * k;
    rect(img, wx, 162, 40, 34, timberDark);
    rect(img, wx + 2, 164, 36, 30, 0xffe8d8a8u);
    // Vertical lattice bars are spaced 5 pixels apart, with one horizontal bar across the middle
    // row.
    for (int i = wx + 2; i < wx + 38; i += 5) rect(img, i, 164, 1, 30, timber);
    rect(img, wx + 2, 178, 36, 1, timber);
  }
  // Top roof.
  poly(img, {{x0 - 4, 152}, {x0 + 22, 122}, {x1 - 22, 122}, {x1 + 4, 152}}, roof);
  // Each highlight line starts one pixel further left per row below y 122 and grows two pixels
  // wider, following the outward slope of the roof.
  for (int y = 126; y < 152; y += 5)
    rect(img, x0 + 22 - (y - 122), y, x1 - x0 - 44 + 2 * (y - 122), 1, roofLight);
  rect(img, x0 + 18, 118, x1 - x0 - 36, 5, 0xff3a4456u);
  // Eave over the shop front.
  poly(img, {{x0 - 12, 232}, {x0 + 4, 210}, {x1 - 4, 210}, {x1 + 12, 232}}, roof);
  // Each line widens by 16/22 of a pixel per row on each side, which is the eave's 16-pixel
  // overhang spread over 22 rows. At y 221 the offset is 11 × 16 / 22 = 8, so the line runs from
  // x0 - 4, exactly on the eave's edge.
  for (int y = 214; y < 232; y += 5)
    rect(img, x0 + 4 - (y - 210) * 16 / 22, y, x1 - x0 - 8 + (y - 210) * 32 / 22, 1, roofLight);
  // Ground floor.
  rect(img, x0, 232, x1 - x0, 86, wall);
  rect(img, x0, 232, 6, 86, timber);
  rect(img, x1 - 6, 232, 6, 86, timber);
  rect(img, x0, 312, x1 - x0, 6, timberDark);
  // Sign board.
  rect(img, 170, 186, 140, 30, timberDark);
  rect(img, 173, 189, 134, 24, 0xffe8c890u);
  text(img, QRect(173, 189, 134, 24), Qt::AlignCenter, QStringLiteral("古本 ヒバリ堂"),
       font(Face::Mincho, 20, true), 0xff3a1c0cu);
  // Sliding glass doors under a curtain.
  rect(img, 176, 240, 128, 72, timberDark);
  // The four door panels sit 31 pixels apart from x 179; the last one ends at x 301, inside the
  // 128-pixel frame that ends at 304.
  for (int k = 0; k < 4; ++k) {
    int dx = 179 + 31 * k;
    rect(img, dx, 243, 29, 66, timber);
    rect(img, dx + 3, 246, 23, 60, 0xffa9c7d0u);
    rect(img, dx + 3, 276, 23, 2, timber);
    line(img, dx + 6, 262, dx + 14, 250, 0xffd4e8ee);
  }
  // The curtain is painted over the top 24 rows of the doors after the glass. It has three dark
  // slits at 32-pixel intervals.
  rect(img, 176, 240, 128, 24, 0xff2a3a6au);
  for (int k = 1; k < 4; ++k) rect(img, 176 + 32 * k, 246, 1, 18, 0xff1c2848u);
  text(img, QRect(176, 240, 128, 24), Qt::AlignCenter, QStringLiteral("本"),
       font(Face::Mincho, 18, true), 0xfff4f0e4u);
  // Bargain carts in front, full of books.
  const QRgb books[] = {0xffb0302cu, 0xff2c4f8cu, 0xff2f7a45u, 0xffd9a62cu,
                        0xffe8dcc0u, 0xff6a3f7au, 0xffd0662au, 0xff2a7a7au};
  // Book heights are 12 + (7i mod 6), which repeats 12..17 every six spines. The colour index (5i
  // mod 8) visits all eight colours before repeating. Each two-pixel spine ends at row 281, so the
  // books stand up from the cart's top edge at 282.
  auto cart = [&](int cx) {
    rect(img, cx, 282, 56, 24, 0xff9a6434u);
    rect(img, cx, 282, 56, 3, 0xffc8935au);
    for (int i = 0; i < 26; ++i) {
      int h = 12 + (i * 7) % 6;
      rect(img, cx + 2 + 2 * i, 282 - h + 2, 2, h - 2, books[(i * 5) % 8]);
    }
    // Two legs hang below the cart, and a white price card sits above the books.
    rect(img, cx + 4, 306, 4, 10, 0xff54321au);
    rect(img, cx + 48, 306, 4, 10, 0xff54321au);
    rect(img, cx + 18, 258, 20, 12, kWhite);
    text(img, QRect(cx + 18, 258, 20, 12), Qt::AlignCenter, QStringLiteral("100円"),
         font(Face::Gothic, 8), pal::red);
  };
  // The 56-pixel carts start at x 112 and 312, so they flank the doors at x 176..303 without
  // overlapping them.
  cart(112);
  cart(312);
  // Potted plant by the door.
  rect(img, 158, 296, 12, 16, 0xffa0522du);
  ellipse(img, 152, 276, 24, 24, 0xff3f8a3au);
  ellipse(img, 156, 280, 10, 10, 0xff56a850u);
}

}  // namespace

// The Sheets argument is not used. The layers are drawn in a fixed order: the street goes after
// the shop so the kerb overlaps its base, and the people, bird and title go last so they sit on
// top.
QImage titlePicture(const Sheets&) {
  QImage img(kW, kH, QImage::Format_ARGB32);
  img.fill(0xffffffffu);
  sky(img);
  neighbours(img);
  shop(img);
  street(img);
  // Passers-by, drawn at twice the size of the store view's people.
  blit(img, person(slotLook(2), 32, 1).scaled(32, 64), 56, 258);
  blit(img, person(slotLook(12), 0, 2).scaled(32, 64), 404, 258);
  blit(img, person(slotLook(11), 32, 0).scaled(32, 64), 440, 258);
  skylark(img, 404, 136);
  title(img);
  // Nothing drawn here leaves transparent pixels over the white fill, so dropping the alpha
  // channel loses nothing.
  return img.convertToFormat(QImage::Format_RGB32);
}

}  // namespace art

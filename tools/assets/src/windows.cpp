// Pictures of the dialogs and small windows: comic cover, part-timer portraits,
// advertising pictures, opinion figures, magazine pages, palette buttons, icon.
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "canvas.h"
#include "compose.h"
#include "outputs.h"
#include "people.h"

namespace art {
namespace {

// Draws the pictures for the game's dialogs and small windows and gathers them, with their file
// names, in windowPictures. Each picture is painted with the canvas primitives on a fresh image.
// The newspaper, magazine page and magazine strip also render small store views through
// composeStore and shrink them into photographs, and the strip reuses the title picture for its
// last page. Pictures with words are made twice, chosen by words(), and the English files get an
// "_en" suffix. Window pictures are made opaque by opaqueCopy, while portraits, opinion figures
// and icons are returned without that conversion.
QImage opaqueCopy(const QImage& img) {
  return img.convertToFormat(QImage::Format_RGB32);
}

QImage filled(int w, int h, QRgb c) {
  QImage img(w, h, QImage::Format_ARGB32);
  img.fill(c);
  return img;
}

// Draws a one-pixel border of colour c along all four edges, over whatever is already there.
void frame(QImage& img, QRgb c) {
  rect(img, 0, 0, img.width(), 1, c);
  rect(img, 0, img.height() - 1, img.width(), 1, c);
  rect(img, 0, 0, 1, img.height(), c);
  rect(img, img.width() - 1, 0, 1, img.height(), c);
}

// Grey bars standing for lines of small print.
void printLines(QImage& img, int x, int y, int w, int rows, int seed) {
  // The Rng is seeded, so the same seed always gives the same speckle. Rows are three pixels
  // apart. The last row is half the width, the others are w minus a random 0..6, and each pixel is
  // skipped wherever below(9) returns 0, so the bars look broken.
  Rng rng(seed);
  for (int r = 0; r < rows; ++r) {
    int len = r == rows - 1 ? w / 2 : w - rng.range(0, 6);
    for (int i = 0; i < len; ++i)
      if (rng.below(9) != 0) px(img, x + i, y + 3 * r, 0xff8a8680u);
  }
}

// A small store view as a printed photograph.
QImage photo(const Sheets& sh, const Scene& scene, QRect crop, int w, int h) {
  // Renders the whole store view for the scene, crops it, then scales it to w x h, ignoring the
  // aspect ratio and smoothing. It converts back to ARGB32 so the canvas helpers can draw on the
  // result.
  QImage v = composeStore(sh, scene).copy(crop);
  return v.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
      .convertToFormat(QImage::Format_ARGB32);
}

// ---------------------------------------------------------------------------

QImage comicCover() {
  QImage img = filled(64, 64, 0xfff4d040u);
  // Speed lines behind the hero.
  for (int k = 0; k < 16; ++k) {
    double a = k * 3.14159 / 8;
    line(img, 32, 36, 32 + int(std::cos(a) * 50), 36 + int(std::sin(a) * 50), 0xfff8e890u);
  }
  rect(img, 0, 0, 64, 14, 0xffd03020u);
  text(img, QRect(0, 0, 64, 14), Qt::AlignCenter, QStringLiteral("まんが"),
       font(Face::Gothic, 12, true), kWhite);
  // Hero: round face, spiky hair, big eyes.
  ellipse(img, 20, 24, 24, 24, pal::skin);
  // Six hair spikes sit 5 pixels apart with tips alternating between y 16 and y 20. The band at y
  // 26 then closes the fringe over their bases.
  for (int i = 0; i < 6; ++i)
    poly(img, {{18 + 5 * i, 30}, {21 + 5 * i, 16 + (i % 2) * 4}, {25 + 5 * i, 30}}, 0xff2a2a3au);
  rect(img, 20, 26, 24, 5, 0xff2a2a3au);
  rect(img, 25, 33, 5, 6, kWhite);
  rect(img, 34, 33, 5, 6, kWhite);
  rect(img, 27, 34, 3, 4, 0xff2a3a8au);
  rect(img, 36, 34, 3, 4, 0xff2a3a8au);
  line(img, 29, 43, 35, 43, 0xffa03020u);
  rect(img, 22, 48, 20, 8, 0xff2a60c0u);
  rect(img, 0, 56, 64, 8, 0xff2a2a3au);
  text(img, QRect(2, 55, 60, 9), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("第1巻"),
       font(Face::Gothic, 9), kWhite);
  frame(img, pal::ink);
  return opaqueCopy(img);
}

// Thin round glasses over the doubled-size eyes of a portrait.
void glasses(QImage& img, QRgb eye) {
  const QRgb rim = 0xff707880u, lens = 0xffeef4f6u;
  // The lenses start at x 15 and 19. Each is a 3 x 4 light block from y 11, with rims on its top
  // and bottom rows, two side pixels at ex - 1 and ex + 3, and a 1 x 2 pupil in the middle column.
  for (int ex : {15, 19}) {
    rect(img, ex, 11, 3, 4, lens);
    rect(img, ex, 11, 3, 1, rim);
    rect(img, ex, 14, 3, 1, rim);
    px(img, ex - 1, 12, rim);
    px(img, ex - 1, 13, rim);
    px(img, ex + 3, 12, rim);
    px(img, ex + 3, 13, rim);
    rect(img, ex + 1, 12, 1, 2, eye);
  }
}

QImage portrait(int n) {
  // Case 4 adjusts slot 6's look in place, while cases 5 and 6 and the default first switch to
  // another slot and then override fields. Any n other than 4, 5 or 6 gets the suit;
  // windowPictures passes 7 for it.
  Look L = slotLook(6);
  switch (n) {
    case 4:  // easy-going young man with bleached hair and headphones
      L.hair = 0xffd8b050u, L.hairStyle = Look::Hair::Spiky, L.top = 0xff8a4aa0u,
      L.bottom = 0xff4060a0u;
      break;
    case 5:  // quick young woman with glasses
      L = slotLook(9);
      L.glasses = true, L.top = 0xff5aa080u;
      break;
    case 6:  // big man with a stern face who likes books
      L = slotLook(13);
      L.cap = 0, L.glasses = false, L.hairStyle = Look::Hair::Short, L.hair = 0xff181410u,
      L.top = 0xff5a4a3au, L.beard = false;
      break;
    default:  // earnest man in a suit
      L = slotLook(4);
      L.top = 0xff2e3a5au, L.bottom = 0xff2e3a5au, L.accent = 0xff3a8a4au;
      break;
  }
  QImage img = person(L, 0, 0).scaled(32, 64);
  // Finer faces at the doubled size. The face spans x 14..21, y 10..19; the
  // eyes sit at x 16..17 and 20..21, y 12..13.
  const QRgb skin = L.skin, eye = pal::ink, brow = shade(L.hair, 70);
  // The skin rectangle covers the whole face of the scaled sprite, so its enlarged features
  // disappear before the finer ones are drawn.
  rect(img, 14, 10, 8, 10, skin);
  rect(img, 12, 12, 2, 4, skin);  // ear
  px(img, 13, 13, pal::skinShade);
  rect(img, 19, 15, 1, 2, pal::skinShade);  // nose
  if (n == 4) {
    // Sleepy eyes, a slack mouth and headphones.
    rect(img, 16, 13, 2, 1, eye);
    rect(img, 20, 13, 2, 1, eye);
    rect(img, 16, 12, 2, 1, pal::skinShade);
    rect(img, 20, 12, 2, 1, pal::skinShade);
    rect(img, 18, 18, 3, 1, 0xffb06050u);
    // The headphones are a band across the top of the head, running down the left side to an ear
    // cup at x 11..13, y 11..15, with a red inner pad.
    rect(img, 11, 4, 9, 2, 0xff303030u);
    rect(img, 11, 4, 2, 8, 0xff303030u);
    rect(img, 11, 11, 3, 5, 0xff303030u);
    rect(img, 12, 12, 1, 3, 0xffd04040u);
  } else if (n == 5) {
    // Bright eyes behind round glasses, a smile.
    glasses(img, eye);
    rect(img, 17, 18, 3, 1, 0xffc06060u);
  } else if (n == 6) {
    // Heavy frowning brows, narrow eyes, a scar and a turned-down mouth.
    line(img, 15, 10, 18, 11, brow);
    line(img, 15, 11, 18, 12, brow);
    line(img, 22, 10, 20, 11, brow);
    line(img, 22, 11, 20, 12, brow);
    rect(img, 16, 13, 2, 1, eye);
    rect(img, 20, 13, 2, 1, eye);
    line(img, 14, 14, 16, 17, 0xffb0604eu);
    rect(img, 18, 18, 3, 1, 0xff8a4038u);
    px(img, 17, 19, 0xff8a4038u);
    px(img, 21, 19, 0xff8a4038u);
    rect(img, 22, 34, 8, 10, 0xff2c4f8cu);  // a book under the arm
    rect(img, 22, 34, 1, 10, pal::paper);
  } else {
    // Straight brows, calm eyes with glasses, a closed mouth.
    rect(img, 15, 10, 3, 1, brow);
    rect(img, 20, 10, 3, 1, brow);
    glasses(img, eye);
    rect(img, 17, 18, 3, 1, 0xffa05a4au);
  }
  // Hair over the forehead again.
  rect(img, 14, 8, 8, 2, L.hair);
  harden(img);
  return img;
}

// `english`: the words a player reads on the pictures, in English (the game in
// English loads NAME_en.png where it exists).
QString words(bool english, const char* japanese, const char* inEnglish) {
  // The chosen string is decoded as UTF-8, which lets callers pass the Japanese text as plain
  // literals.
  return QString::fromUtf8(english ? inEnglish : japanese);
}

QImage poster(int n, bool english) {
  // n == 1 gives the cream design with red-brown ink; any other n gives the navy design with white
  // ink.
  QImage img = filled(96, 128, n == 1 ? 0xfff6e7b8u : 0xff2f5a8cu);
  const QRgb ink = n == 1 ? 0xff7a2418u : kWhite;
  if (n == 1) {
    // Sunburst, a skylark and the shop's name.
    for (int k = 0; k < 24; k += 2) {
      double a0 = k * 3.14159 / 12, a1 = (k + 1) * 3.14159 / 12;
      QPainter p(&img);
      p.setRenderHint(QPainter::Antialiasing, false);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0xf4, 0xd0, 0x80));
      p.drawPolygon(QPolygon({QPoint(48, 54),
                              QPoint(48 + int(std::cos(a0) * 90), 54 + int(std::sin(a0) * 90)),
                              QPoint(48 + int(std::cos(a1) * 90), 54 + int(std::sin(a1) * 90))}));
    }
    ellipse(img, 34, 40, 28, 18, 0xff8a5a30u);  // bird body
    ellipse(img, 54, 34, 12, 12, 0xff8a5a30u);  // head
    poly(img, {{64, 39}, {70, 41}, {64, 42}}, 0xffe89030u);
    px(img, 60, 38, pal::ink);
    poly(img, {{56, 34}, {58, 27}, {60, 34}}, 0xff6a4020u);  // crest
    poly(img, {{38, 44}, {22, 30}, {50, 42}}, 0xff6a4020u);  // wing
    poly(img, {{36, 52}, {24, 58}, {38, 56}}, 0xff6a4020u);  // tail
    // English text is set in smaller fonts throughout because the English phrases are longer.
    text(img, QRect(0, 4, 96, 26), Qt::AlignCenter, words(english, "ヒバリ堂", "Hibaridou"),
         font(Face::Mincho, english ? 15 : 22, true), ink);
    rect(img, 8, 74, 80, 2, ink);
    text(img, QRect(0, 78, 96, 18), Qt::AlignCenter,
         words(english, "古本 高価買取", "Top prices paid"),
         font(Face::Gothic, english ? 10 : 13, true), ink);
    text(img, QRect(0, 96, 96, 16), Qt::AlignCenter, words(english, "本棚いっぱい", "Shelves full"),
         font(Face::Gothic, english ? 10 : 12), 0xff3a2a20u);
    text(img, QRect(0, 110, 96, 14), Qt::AlignCenter, words(english, "駅前すぐ", "By the station"),
         font(Face::Gothic, english ? 9 : 11), 0xff3a2a20u);
  } else {
    // A tall stack of books under the slogan.
    text(img, QRect(0, 4, 96, 22), Qt::AlignCenter,
         words(english, "本を売るなら", "Selling books?"),
         font(Face::Gothic, english ? 11 : 14, true), 0xfff4e070u);
    const QRgb books[] = {0xffc0392bu, 0xfff0e0b0u, 0xff3f9a4cu,
                          0xffe8b830u, 0xff8a4aa0u, 0xffd0662au};
    for (int i = 0; i < 6; ++i) {
      // Widths are 40 + (7i mod 13), which gives 40, 47, 41, 48, 42 and 49. Books shift
      // alternately 3 pixels left and right, and each sits 9 pixels above the last, from y 82 up
      // to 37. Each gets a darker bottom row and a lighter stripe.
      int w = 40 + (i * 7) % 13, x = 48 - w / 2 + (i % 2 ? 3 : -3), y = 82 - 9 * i;
      rect(img, x, y, w, 8, books[i]);
      rect(img, x, y + 7, w, 1, shade(books[i], 65));
      rect(img, x + 3, y + 3, w - 6, 1, shade(books[i], 120));
    }
    text(img, QRect(0, 92, 96, 22), Qt::AlignCenter, words(english, "ヒバリ堂", "Hibaridou"),
         font(Face::Mincho, english ? 14 : 20, true), kWhite);
    text(img, QRect(0, 112, 96, 14), Qt::AlignCenter,
         words(english, "売ります 買います", "We buy and sell"),
         font(Face::Gothic, english ? 9 : 11), 0xfff4e070u);
  }
  frame(img, pal::ink);
  return opaqueCopy(img);
}

QImage newspaper(const Sheets& sh, bool english) {
  QImage img = filled(128, 96, 0xfff2eee2u);
  text(img, QRect(4, 2, 80, 16), Qt::AlignLeft | Qt::AlignVCenter,
       words(english, "ヒバリ新聞", "Hibari News"), font(Face::Mincho, english ? 12 : 14, true),
       pal::ink);
  rect(img, 4, 18, 120, 1, pal::ink);
  rect(img, 4, 20, 120, 1, pal::ink);
  printLines(img, 88, 6, 36, 4, 5);
  // Columns of print around an advertisement box.
  for (int c = 0; c < 2; ++c) printLines(img, 4 + 30 * c, 25, 26, 22, 10 + c);
  rect(img, 64, 24, 60, 68, pal::red);
  rect(img, 66, 26, 56, 64, kWhite);
  text(img, QRect(66, 27, 56, 14), Qt::AlignCenter, words(english, "ヒバリ堂", "Hibaridou"),
       font(Face::Mincho, english ? 9 : 12, true), pal::red);
  Scene s;
  s.shelves = 12;
  s.people = {{2, 140, 60, 0, 0}, {4, 200, 100, 32, 0, true}};
  // The 200 x 150 crop and the 48 x 36 photo are both 4:3, so the view shrinks without distortion.
  blit(img, photo(sh, s, QRect(60, 20, 200, 150), 48, 36), 70, 42);
  text(img, QRect(66, 78, 56, 12), Qt::AlignCenter, words(english, "古本 売買", "Used books"),
       font(Face::Gothic, english ? 9 : 10), pal::ink);
  frame(img, 0xff8a8680u);
  return opaqueCopy(img);
}

QImage magazinePage(const Sheets& sh, bool english) {
  QImage img = filled(96, 128, pal::paper);
  rect(img, 0, 0, 96, 20, 0xffd05a2au);
  text(img, QRect(0, 1, 96, 18), Qt::AlignCenter, words(english, "月刊 本の虫", "Bookworm"),
       font(Face::Gothic, 13, true), kWhite);
  Scene s;
  s.shelves = 20;
  s.door = 3;
  s.people = {{1, 144, 14, 0, 1}, {5, 120, 120, 32, 0, true}, {10, 200, 100, 0, 2, true}};
  // The 260 x 200 crop is shrunk to 84 x 64, close to the same 1.3 ratio.
  blit(img, photo(sh, s, QRect(40, 0, 260, 200), 84, 64), 6, 24);
  frame(img, 0xff3a2a20u);
  text(img, QRect(4, 90, 88, 14), Qt::AlignLeft | Qt::AlignVCenter,
       words(english, "話題の本屋", "Shop in the news"), font(Face::Gothic, english ? 9 : 10, true),
       0xffd05a2au);
  printLines(img, 6, 106, 84, 7, 21);
  frame(img, 0xff8a8680u);
  return opaqueCopy(img);
}

QImage opinionFigure(int n) {
  // n must be 1..8, since it indexes this table as n - 1. The other person arguments depend only
  // on whether n is odd and whether n is 3 or 6.
  static const int figureSlots[8] = {1, 2, 3, 4, 5, 10, 11, 12};
  QImage img = blank(32, 32);
  blit(img, person(slotLook(figureSlots[n - 1]), n % 2 ? 0 : 32, n == 3 || n == 6 ? 3 : 0), 8, 0);
  return img;
}

// ---------------------------------------------------------------------------
// The magazine strip: seven pages at fixed x origins; a feature shows a
// 153-pixel-wide block from its origin, so every page keeps a plain paper margin
// on its left that may show at the right of the page before it.

QImage magazineStrip(const Sheets& sh, const QImage& title, bool english) {
  // These eight boundaries bound seven pages, and the last one, 1041, is also the strip's width.
  // Page i is placed at xs[i] + 10 and is min(gap, 153) - 14 wide. Page 0 therefore spans x
  // 10..148 (139 wide), page 1 starts at 163 and is 130 wide, and page 6 is 137 wide from x 900,
  // ending inside the strip.
  static const int xs[8] = {0, 153, 297, 446, 594, 742, 890, 1041};
  struct Page {
    const char* head;
    const char* english;
    QRgb colour;
  };
  static const Page pages[7] = {
      {"きれいな店", "A clean shop", 0xff3a9ac0u}, {"本棚いっぱい", "Full shelves", 0xff3f9a4cu},
      {"品揃え豊富", "Great range", 0xff8a4aa0u},  {"来客千人", "1000 visitors", 0xffd08a20u},
      {"汚い店", "A dirty shop", 0xff6a6458u},     {"火事だ!", "On fire!", 0xffc0392bu},
      {"新規開店", "Now open", 0xffd05a2au}};
  QImage strip = filled(1041, 114, pal::paper);
  for (int i = 0; i < 7; ++i) {
    const int x0 = xs[i] + 10, w = std::min(xs[i + 1] - xs[i], 153) - 14;
    QImage page = filled(w, 114, pal::paper);
    rect(page, 0, 2, w, 13, pages[i].colour);
    text(page, QRect(2, 2, w - 4, 13), Qt::AlignLeft | Qt::AlignVCenter,
         words(english, "月刊 本の虫", "Bookworm Monthly"),
         font(Face::Gothic, english ? 9 : 10, true), kWhite);
    Scene s;
    // This is the default crop. Cases 1 to 3 replace it, and page 6 uses no scene at all.
    QRect crop(40, 0, 280, 190);
    switch (i) {
      case 0:
        s.shelves = 8;
        break;
      case 1:
        s.shelves = 24;
        crop = QRect(0, 0, 352, 218);
        break;
      case 2:
        s.shelves = 24;
        crop = QRect(190, 0, 150, 100);
        break;
      case 3:
        crop = QRect(60, 0, 230, 150);
        s.shelves = 12;
        s.door = 3;
        s.people = {
            {1, 144, 14, 0, 1},         {2, 96, -10, 0, 2},         {3, 176, 30, 32, 0},
            {4, 152, 22, 32, 0},        {5, 230, 96, 32, 1, true},  {6, 262, 80, 96, 3, true},
            {9, 120, 60, 0, 1},         {10, 60, 120, 0, 2, true},  {11, 120, 150, 32, 0, true},
            {12, 200, 130, 0, 1, true}, {13, 280, 110, 32, 2, true}};
        break;
      case 4:
        s.shelves = 8;
        s.dirty = true;
        break;
      case 5:
        s.shelves = 16;
        s.fireStage = 24;
        s.fireTicks = 15;
        break;
      default:
        break;
    }
    const int ph = 62;
    // For page 6 the photo is a 288 x 206 cut from the title picture at (96, 112), covering the
    // shop from above its roof (x 104..375 from y 118) down to the street. It is scaled to the
    // photo size and converted so it can be drawn on like the others.
    QImage ph1 = i == 6 ? title.copy(96, 112, 288, 206)
                              .scaled(w, ph, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_ARGB32)
                        : photo(sh, s, crop, w, ph);
    if (i == 0) {
      // Sparkles on the clean floor.
      for (int k = 0; k < 9; ++k) {
        // Sparkle positions step by 37 and 23 modulo the usable width and a 40-row band. On page 0
        // (w 139), k 1 lands at (49, 37). Each sparkle is a five-pixel white plus.
        int cx = 12 + (k * 37) % (w - 20), cy = 14 + (k * 23) % 40;
        for (int d = -2; d <= 2; ++d) {
          px(ph1, cx + d, cy, kWhite);
          px(ph1, cx, cy + d, kWhite);
        }
      }
    }
    if (i == 4) {
      // Flies over the dirt.
      for (int k = 0; k < 7; ++k) {
        // Each fly is a 2 x 2 black body with two grey wing pixels at its upper corners.
        int cx = 10 + (k * 29) % (w - 20), cy = 12 + (k * 17) % 40;
        rect(ph1, cx, cy, 2, 2, pal::ink);
        px(ph1, cx - 1, cy - 1, 0xffc0c0c0u);
        px(ph1, cx + 2, cy - 1, 0xffc0c0c0u);
      }
    }
    if (i == 6) {
      // A ribbon across the front and congratulation wreaths on stands.
      rect(ph1, 0, 30, w, 2, 0xffd03030u);
      for (int k = 0; k < 2; ++k) {
        // The wreaths stand at the left edge (x 2) and the right edge (w - 18). Each stand runs
        // from the ribbon at y 30 down 32 rows to the photo's bottom at 62.
        int cx = k ? w - 18 : 2;
        rect(ph1, cx + 7, 30, 2, 32, pal::woodDark);
        ellipse(ph1, cx, 14, 16, 16, 0xffe04060u);
        ellipse(ph1, cx + 3, 17, 10, 10, kWhite);
        ellipse(ph1, cx + 5, 19, 6, 6, 0xfff8d040u);
      }
    }
    // The page layout runs from top to bottom: header band on rows 2..14, photo on 17..78, a rule
    // on 79, the headline on 81..95, and five print rows from 99 to 111, all within the 114-pixel
    // height.
    blit(page, ph1, 0, 17);
    rect(page, 0, 17 + ph, w, 1, pal::ink);
    text(page, QRect(0, 81, w, 15), Qt::AlignLeft | Qt::AlignVCenter,
         words(english, pages[i].head, pages[i].english),
         font(Face::Gothic, english ? 11 : 13, true), pages[i].colour);
    printLines(page, 0, 99, w, 5, 40 + i);
    blit(strip, page, x0, 0);
  }
  // Between pages, and at the left of each page, the strip shows only its paper fill.
  return opaqueCopy(strip);
}

// ---------------------------------------------------------------------------
// Tool palette buttons: 23 x 22, raised when released, sunk when pressed.

void iconFor(QImage& g, const QString& cmd) {
  const QRgb brown = pal::woodDark;
  auto personIcon = [&](int x, int y, QRgb shirt) {
    ellipse(g, x + 2, y, 6, 6, pal::skin);
    rect(g, x + 2, y, 6, 2, 0xff3a2a20u);
    rect(g, x, y + 7, 10, 7, shirt);
    rect(g, x + 2, y + 6, 6, 1, shirt);
  };
  if (cmd == "TUIKA") {
    rect(g, 1, 1, 11, 14, brown);
    for (int r = 0; r < 3; ++r)
      for (int i = 0; i < 4; ++i)
        rect(g, 2 + 2 * i + (i > 1), 2 + 4 * r, 2, 3,
             (r + i) % 3 == 0   ? 0xffc0392bu
             : (r + i) % 3 == 1 ? 0xff2c4f8cu
                                : 0xffe8b830u);
    rect(g, 11, 8, 6, 2, 0xff2f9a45u);
    rect(g, 13, 6, 2, 6, 0xff2f9a45u);
  } else if (cmd == "ARUBAITO") {
    personIcon(1, 1, 0xff3a78c0u);
    rect(g, 11, 8, 6, 2, 0xff2f9a45u);
    rect(g, 13, 6, 2, 6, 0xff2f9a45u);
  } else if (cmd == "YAME") {
    personIcon(1, 1, 0xff3a78c0u);
    line(g, 10, 6, 16, 12, 0xffd02020u);
    line(g, 11, 6, 17, 12, 0xffd02020u);
    line(g, 16, 6, 10, 12, 0xffd02020u);
    line(g, 17, 6, 11, 12, 0xffd02020u);
  } else if (cmd == "ASETUP") {
    personIcon(0, 1, 0xff3a78c0u);
    ellipse(g, 9, 6, 8, 8, 0xff707880u);
    ellipse(g, 11, 8, 4, 4, 0xffd8d0c0u);
    rect(g, 12, 5, 2, 10, 0xff707880u);
    rect(g, 8, 9, 10, 2, 0xff707880u);
    // The light hub is painted again after the spokes so that it sits on top of them.
    ellipse(g, 11, 8, 4, 4, 0xffd8d0c0u);
  } else if (cmd == "SOUZI") {
    line(g, 14, 1, 7, 10, brown);
    line(g, 15, 1, 8, 10, brown);
    poly(g, {{3, 10}, {10, 8}, {12, 14}, {4, 15}}, 0xffd8b050u);
    px(g, 14, 13, 0xff909090u);
    px(g, 16, 11, 0xff909090u);
    px(g, 15, 14, 0xff909090u);
  } else if (cmd == "SENDEN") {
    poly(g, {{3, 6}, {11, 2}, {11, 14}, {3, 10}}, 0xffd03a2au);
    rect(g, 1, 6, 3, 5, 0xff903020u);
    line(g, 13, 4, 15, 2, 0xff505050u);
    line(g, 13, 8, 16, 8, 0xff505050u);
    line(g, 13, 12, 15, 14, 0xff505050u);
  } else if (cmd == "GURAFU") {
    rect(g, 1, 14, 16, 1, pal::ink);
    rect(g, 1, 1, 1, 14, pal::ink);
    line(g, 2, 12, 6, 8, 0xffd02020u);
    line(g, 6, 8, 10, 10, 0xffd02020u);
    line(g, 10, 10, 16, 2, 0xffd02020u);
  } else if (cmd == "IKEN") {
    ellipse(g, 1, 1, 16, 11, kWhite);
    poly(g, {{4, 10}, {3, 15}, {8, 10}}, kWhite);
    rect(g, 5, 6, 2, 2, pal::ink);
    rect(g, 8, 6, 2, 2, pal::ink);
    rect(g, 11, 6, 2, 2, pal::ink);
  } else if (cmd == "URIAGEg") {
    rect(g, 3, 0, 12, 16, kWhite);
    for (int r = 0; r < 4; ++r) rect(g, 5, 2 + 3 * r, 8, 1, 0xff808080u);
    rect(g, 5, 13, 8, 1, 0xffd02020u);
    rect(g, 9, 1, 1, 11, 0xffb0b0b0u);
  } else if (cmd == "HI11") {
    line(g, 3, 15, 11, 7, 0xffe8c890u);
    line(g, 4, 15, 12, 7, 0xffd8b070u);
    ellipse(g, 10, 5, 4, 4, 0xffa02020u);
    poly(g, {{10, 6}, {13, 0}, {16, 6}, {13, 9}}, 0xfff08020u);
    poly(g, {{12, 6}, {13, 3}, {15, 6}}, 0xffffe060u);
  } else if (cmd == "YOBU") {
    rect(g, 1, 6, 15, 7, 0xffd02020u);
    rect(g, 11, 3, 5, 4, 0xffd02020u);
    rect(g, 12, 4, 3, 2, 0xffb0d8f0u);
    line(g, 2, 4, 10, 4, 0xffc0c0c0u);
    line(g, 2, 5, 10, 5, 0xff909090u);
    ellipse(g, 2, 12, 4, 4, pal::ink);
    ellipse(g, 11, 12, 4, 4, pal::ink);
  } else if (cmd == "KASAI") {
    poly(g, {{2, 1}, {15, 1}, {15, 8}, {9, 15}, {8, 15}, {2, 8}}, 0xff2a60b0u);
    poly(g, {{8, 4}, {11, 8}, {10, 12}, {7, 12}, {6, 8}}, 0xfff08020u);
    poly(g, {{8, 8}, {9, 10}, {8, 11}, {7, 10}}, 0xffffe060u);
  }
}

// A released button has light top and left edges and dark bottom and right edges with an inner
// shade. A pressed button swaps them, has a darker face, and shifts the glyph one pixel right and
// down so the icon looks pushed in.
QImage paletteButton(const QString& cmd, bool pressed) {
  const QRgb face = pressed ? 0xffc8bea8u : 0xffe2d8c2u;
  QImage img = filled(23, 22, face);
  const QRgb light = kWhite, dark = 0xff6a6258u, darker = 0xff2e2a24u;
  if (pressed) {
    rect(img, 0, 0, 23, 1, darker);
    rect(img, 0, 0, 1, 22, darker);
    rect(img, 1, 1, 21, 1, dark);
    rect(img, 1, 1, 1, 20, dark);
    rect(img, 0, 21, 23, 1, light);
    rect(img, 22, 0, 1, 22, light);
  } else {
    rect(img, 0, 0, 23, 1, light);
    rect(img, 0, 0, 1, 22, light);
    rect(img, 0, 21, 23, 1, darker);
    rect(img, 22, 0, 1, 22, darker);
    rect(img, 1, 20, 21, 1, dark);
    rect(img, 21, 1, 1, 20, dark);
  }
  QImage glyph = blank(18, 16);
  iconFor(glyph, cmd);
  blit(img, glyph, pressed ? 3 : 2, pressed ? 4 : 3);
  return opaqueCopy(img);
}

// The program icon, an open book with a skylark standing on it. The design
// lives on a 32-pixel grid; at 22 and 24 pixels its shapes are drawn on the
// smaller grid (not resampled), so every size has a one-pixel outline.
QImage iconArt(int size) {
  // k maps the 32-pixel design grid onto size. s rounds each coordinate to the nearest pixel, and
  // len never returns less than 1, so thin details survive. At size 22, k is 0.6875: s(15) is 10,
  // len(3) is 2, and len(1) stays 1.
  const double k = size / 32.0;
  auto s = [k](int v) { return static_cast<int>(std::lround(v * k)); };
  auto p = [&](int x, int y) { return QPoint(s(x), s(y)); };
  auto len = [&](int v) { return std::max(1, s(v)); };
  QImage img = blank(size, size);
  poly(img, {p(1, 22), p(15, 26), p(15, 31), p(1, 27)}, pal::woodDark);
  poly(img, {p(30, 22), p(16, 26), p(16, 31), p(30, 27)}, pal::woodDark);
  poly(img, {p(2, 20), p(15, 24), p(15, 28), p(2, 25)}, pal::paper);
  poly(img, {p(29, 20), p(16, 24), p(16, 28), p(29, 25)}, pal::paper);
  ellipse(img, s(8), s(10), len(16), len(11), 0xff9a6434u);
  ellipse(img, s(19), s(5), len(9), len(9), 0xff9a6434u);
  poly(img, {p(21, 5), p(22, 0), p(24, 5)}, 0xff6a4020u);
  poly(img, {p(27, 8), p(31, 10), p(27, 11)}, 0xffe89030u);
  px(img, s(24), s(8), pal::ink);
  poly(img, {p(10, 13), p(2, 8), p(16, 14)}, 0xff6a4020u);
  rect(img, s(14), s(20), len(1), len(3), 0xffe89030u);
  rect(img, s(18), s(20), len(1), len(3), 0xffe89030u);
  outline(img, pal::ink);
  harden(img);
  return img;
}

// Redrawn rather than scaled, so the smallest icon stays crisp.
QImage icon16() {
  QImage img = blank(16, 16);
  poly(img, {{0, 11}, {7, 13}, {7, 15}, {0, 13}}, pal::woodDark);
  poly(img, {{15, 11}, {8, 13}, {8, 15}, {15, 13}}, pal::woodDark);
  poly(img, {{1, 10}, {7, 12}, {7, 13}, {1, 11}}, pal::paper);
  poly(img, {{14, 10}, {8, 12}, {8, 13}, {14, 11}}, pal::paper);
  ellipse(img, 3, 5, 8, 6, 0xff9a6434u);
  ellipse(img, 9, 2, 5, 5, 0xff9a6434u);
  px(img, 11, 1, 0xff6a4020u);
  px(img, 11, 0, 0xff6a4020u);
  px(img, 14, 4, 0xffe89030u);
  px(img, 12, 3, pal::ink);
  rect(img, 4, 6, 4, 2, 0xff6a4020u);
  outline(img, pal::ink);
  harden(img);
  return img;
}

// Large sizes enlarge a small drawing by whole pixels, like the game's pixel art
// on a high-density screen.
QImage enlarged(const QImage& img, int factor) {
  return img.scaled(img.width() * factor, img.height() * factor, Qt::IgnoreAspectRatio,
                    Qt::FastTransformation);
}

// Size 16 uses the hand-drawn version, and 48 doubles the 24-pixel drawing. Any other size above
// 32 enlarges the 32-pixel drawing by the whole factor size / 32, so 64 gives 2 and 128 gives 4.
// Sizes up to 32 are drawn directly on their own grid.
QImage icon(int size) {
  if (size == 16) return icon16();
  if (size == 48) return enlarged(iconArt(24), 2);
  if (size > 32) return enlarged(iconArt(32), size / 32);
  return iconArt(size);
}

}  // namespace

// Portraits are made for n 4..7. Each wordy picture is made once per language, and each of the
// twelve commands gets a released and a pressed button.
std::vector<PictureFile> windowPictures(const Sheets& sh) {
  std::vector<PictureFile> out;
  out.push_back({"comic.png", comicCover()});
  for (int n = 4; n <= 7; ++n)
    out.push_back({QStringLiteral("portrait%1.png").arg(n), portrait(n)});
  for (bool english : {false, true}) {
    const QString en = english ? QStringLiteral("_en") : QString();
    out.push_back({"poster1" + en + ".png", poster(1, english)});
    out.push_back({"poster2" + en + ".png", poster(2, english)});
    out.push_back({"newspaper" + en + ".png", newspaper(sh, english)});
    out.push_back({"magazine" + en + ".png", magazinePage(sh, english)});
  }
  for (int n = 1; n <= 8; ++n)
    out.push_back({QStringLiteral("opinion%1.png").arg(n), opinionFigure(n)});
  // The strip's last page is cut from the title picture, so the title is rendered here once for
  // each language's strip.
  out.push_back({"HON1.png", magazineStrip(sh, titlePicture(sh), false)});
  out.push_back({"HON1_en.png", magazineStrip(sh, titlePicture(sh), true)});
  static const char* cmds[12] = {"TUIKA",  "ARUBAITO", "YAME",    "ASETUP", "SOUZI", "SENDEN",
                                 "GURAFU", "IKEN",     "URIAGEg", "HI11",   "YOBU",  "KASAI"};
  for (const char* c : cmds) {
    QString cmd = QString::fromLatin1(c);
    out.push_back({QStringLiteral("palette_%1_released.png").arg(cmd), paletteButton(cmd, false)});
    out.push_back({QStringLiteral("palette_%1_pressed.png").arg(cmd), paletteButton(cmd, true)});
  }
  // The program icon in every size of the desktop's icon theme (also the window icon).
  for (int size : kIconSizes) out.push_back({QStringLiteral("icon%1.png").arg(size), icon(size)});
  return out;
}

}  // namespace art

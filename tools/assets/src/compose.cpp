/*
 * Builds one 352 by 243 store view by painting layers back to front onto a black image. The layers
 * are a background band of Picture2, the door or counter piece, then shelves and people in an
 * interleaved order that sets what overlaps what. Flames, the wall beside the door and whole-view
 * overlays go on last. Most sprites come from sheets that hold image and mask side by side and are
 * drawn with Painter::masked; doors and wall edges use separate mask images through masked2.
 */
#include "compose.h"

#include <QPainter>

namespace art {
namespace {

// Where shelf n is placed in the view, and the x in HONDANAg of its image; its mask sits 48 rows
// lower.
struct ShelfPlace {
  int x, y, style;
};
const ShelfPlace kShelves[27] = {
    {0, 0, 0},      {100, 30, 0},   {74, 43, 0},    {48, 56, 0},    {22, 69, 0},    {170, 65, 38},
    {144, 78, 38},  {118, 91, 38},  {92, 104, 38},  {180, 70, 0},   {154, 83, 0},   {128, 96, 0},
    {102, 109, 0},  {268, 114, 76}, {242, 127, 76}, {216, 140, 76}, {190, 153, 76}, {207, 14, 114},
    {233, 27, 114}, {259, 40, 114}, {285, 53, 114}, {1, 144, 152},  {27, 157, 152}, {53, 170, 152},
    {79, 183, 152}, {164, 166, 76}, {138, 179, 76}};

// A flame shows once the scene has at least shelfMin shelves and fireStage reaches stage1 on floor
// 1 or stage2 on floor 2; odd swaps which of the two frames it shows in each tick window.
struct FlamePlace {
  int x, y, shelfMin, stage1, stage2;
  bool odd;
};
const FlamePlace kFlames[27] = {
    {70, -6, 1, 24, 26, false},   {44, 4, 2, 24, 26, false},    {18, 20, 3, 23, 25, true},
    {-8, 25, 4, 22, 24, false},   {145, 30, 5, 21, 23, true},   {115, 35, 6, 20, 22, false},
    {85, 40, 7, 19, 21, true},    {57, 60, 8, 18, 20, false},   {155, 40, 9, 17, 19, true},
    {125, 44, 10, 16, 18, false}, {95, 50, 11, 15, 17, true},   {70, 68, 12, 14, 16, false},
    {57, 60, 13, 13, 15, true},   {225, 60, 14, 12, 14, false}, {195, 72, 15, 11, 13, true},
    {168, 85, 16, 10, 12, false}, {150, 100, 17, 9, 11, true},  {175, -15, 18, 8, 10, false},
    {205, -1, 19, 7, 9, true},    {230, 15, 20, 6, 8, false},   {250, 15, 21, 5, 7, true},
    {-30, 90, 22, 4, 6, false},   {0, 100, 23, 3, 5, true},     {25, 110, 24, 2, 4, false},
    {60, 130, 24, 1, 3, true},    {140, 110, 25, 99, 2, false}, {110, 120, 26, 99, 1, true}};

class Painter {
 public:
  Painter(QImage& target) : p_(&target) {}
  // Source mode replaces the destination pixels outright, so whatever was drawn there is lost.
  void copy(const QImage& src, QRect from, QPoint to) {
    p_.setCompositionMode(QPainter::CompositionMode_Source);
    p_.drawImage(to, src, from);
  }
  // After the AND, mask pixels with every bit set keep the background and zero pixels clear it to
  // black; the XOR then writes the image into the cleared spots. The mask must go first, and image
  // pixels over kept background must be zero or they tint it.
  void masked(const QImage& sheet, QPoint to, QSize size, QPoint image, QPoint mask) {
    p_.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    p_.drawImage(to, sheet, QRect(mask, size));
    p_.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p_.drawImage(to, sheet, QRect(image, size));
  }
  void masked2(const QImage& image, const QImage& mask, QPoint to) {
    p_.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    p_.drawImage(to, mask);
    p_.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p_.drawImage(to, image);
  }

 private:
  QPainter p_;
};

}  // namespace

QImage composeStore(const Sheets& sh, const Scene& sc) {
  QImage view(352, 243, QImage::Format_RGB32);
  view.fill(0xff000000u);
  Painter p(view);
  const QImage& hondana = sh["HONDANAg"];
  auto shelf = [&](int n) {
    // Shelves above sc.shelves are not built yet; on floor 1 shelves 25 and 26 are skipped even
    // when shelves is 26.
    if (n > sc.shelves) return;
    if (sc.floor == 1 && n > 24) return;
    const ShelfPlace& s = kShelves[n];
    p.masked(hondana, {s.x, s.y}, {37, 48}, {s.style, 0}, {s.style, 48});
  };
  auto shelves = [&](int from, int to) {
    for (int n = from; n <= to; ++n) shelf(n);
  };
  auto people = [&](bool front) {
    for (const Walker& w : sc.people) {
      if (w.front != front) continue;
      // Slot 8 reads HITO7g. Sheets uses at(), so a missing name throws. Each pose has a 32-pixel
      // column pair of image then mask: pose 2 reads the image at x 64 and the mask at x 80.
      const QImage& s = sh["HITO" + std::to_string(w.slot == 8 ? 7 : w.slot) + "g"];
      int fx = w.pose * 32;
      p.masked(s, {w.x, w.y}, {16, 32}, {fx, w.row}, {fx + 16, w.row});
    }
  };
  // Floor 1 takes its band at y 0 when clean and 218 when dirty; floor 2 takes 435 and 653. The
  // courtroom band at 876 is used near the end.
  int bgY = sc.floor == 1 ? (sc.dirty ? 218 : 0) : (sc.dirty ? 653 : 435);
  p.copy(sh["Picture2"], QRect(0, bgY, 352, 243), {0, 0});
  if (sc.floor == 1) {
    p.masked2(sh["DOOR" + std::to_string(sc.door)], sh["DOORm"], {132, 14});
    p.masked(hondana, {170, 10}, {37, 45}, {152, 96}, {190, 96});
    // Call order is paint order: back shelves, back people over shelves 17 to 20, middle shelves,
    // front people, then the front row 21 to 24 over everything.
    shelves(1, 4);
    p.masked(sh["Picture3"], {-8, 94}, {43, 41}, {127, 0}, {171, 0});
    shelves(17, 20);
    people(false);
    shelves(5, 16);
    people(true);
    shelves(21, 24);
  } else {
    if (sc.clerk)
      p.masked(hondana, {140, 24}, {37, 45}, {76, 96}, {114, 96});
    else
      p.masked(hondana, {140, 24}, {37, 45}, {0, 96}, {38, 96});
    shelves(1, 4);
    p.masked(sh["Picture3"], {-8, 94}, {43, 41}, {127, 42}, {171, 42});
    // Floor 2 puts shelves 17 to 20 over the back people instead, and adds shelves 25 and 26
    // before the front row.
    people(false);
    shelves(17, 20);
    shelves(5, 16);
    people(true);
    shelves(25, 26);
    shelves(21, 24);
  }
  if (sc.fireStage > 0) {
    const QImage& p3 = sh["Picture3"];
    int t = sc.fireTicks;
    for (int e = 0; e < 27; ++e) {
      const FlamePlace& f = kFlames[e];
      int stageMin = sc.floor == 1 ? f.stage1 : f.stage2;
      if (sc.shelves < f.shelfMin || sc.fireStage < stageMin) continue;
      bool a, b;
      if (e == 0) {
        // The first flame runs its own cycle: frame a for ticks 2 to 24 and frame b for 26 to 49,
        // with neither at 25 or from 50.
        a = t > 1 && t<25, b = t> 25 && t < 50;
      } else {
        // The windows share their ends, so at ticks 10, 20, 30 and 40 both frames are drawn. With
        // t = 15 only second holds, so even flames show frame b and odd flames frame a.
        bool first = (t >= 0 && t <= 10) || (t >= 20 && t <= 30) || (t >= 40 && t <= 50);
        bool second = (t >= 10 && t <= 20) || (t >= 30 && t <= 40);
        a = f.odd ? second : first;
        b = f.odd ? first : second;
      }
      if (a) p.masked(p3, {f.x, f.y}, {61, 69}, {0, 0}, {62, 0});
      if (b) p.masked(p3, {f.x, f.y}, {61, 69}, {0, 70}, {62, 70});
    }
  }
  // The wall edge goes on after the people so it covers those still outside; the piece depends
  // only on whether any shelf is built.
  if (sc.floor == 1) {
    if (sc.shelves == 0)
      p.masked2(sh["HEI1c"], sh["HEI1m"], {124, 0});
    else
      p.masked2(sh["HEI2"], sh["HEI2m"], {119, 4});
  }
  // The courtroom band overwrites the whole view, but the banners below still go on top.
  if (sc.courtroom) p.copy(sh["Picture2"], QRect(0, 876, 352, 243), {0, 0});
  if (sc.suspended) p.masked(sh["HASAN"], {0, 50}, {318, 142}, {0, 308}, {0, 450});
  if (sc.bankruptY > -150) p.masked(sh["HASAN"], {0, sc.bankruptY}, {318, 150}, {0, 0}, {0, 150});
  return view;
}

}  // namespace art

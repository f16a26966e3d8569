/*
 * Builds the contact sheet from hand-made Scenes rendered through composeStore, the title picture
 * and every generated picture. Each tile is scaled three times under a caption of its name and
 * size and packed onto one 3300-pixel-wide page. main also calls composedViews for its views
 * folder, so both show the same scenes. Every tile is placed before the page is allocated, because
 * the page height is known only once the lowest tile is placed.
 */
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "canvas.h"
#include "compose.h"
#include "outputs.h"

namespace art {
namespace {

// Each source pixel becomes a 3 by 3 block.
constexpr int kScale = 3;
constexpr int kPageW = 3300;
// Space between tiles, and the margin at the page's top and left.
constexpr int kGap = 24;
// Height of the caption band above each image.
constexpr int kLabelH = 34;

struct Tile {
  QString label;
  QImage image;
};

}  // namespace

// The hand-composed views: the pieces seen together as the game would draw them.
std::vector<PictureFile> composedViews(const Sheets& sh) {
  std::vector<PictureFile> out;
  Scene busy;
  busy.shelves = 12;
  busy.door = 3;
  // Fields run slot, x, y, facing row, pose, front; where front is left out it is false, so those
  // walkers are drawn behind the middle shelves.
  busy.people = {{1, 144, 14, 0, 1},          // coming in through the door
                 {2, 64, -6, 0, 2},           // still outside
                 {3, 176, 30, 32, 0},         // at the counter
                 {4, 100, 60, 64, 3, false},  // reaching into a shelf on the back wall
                 {5, 230, 96, 32, 1, true},   // walking in front of the middle shelves
                 {6, 262, 80, 96, 3, true},   // reaching into shelf 18
                 {7, 180, 130, 32, 2, true},  // the cleaner
                 {12, 60, 120, 0, 1, true},   // a child
                 {11, 120, 150, 32, 0, true}};
  out.push_back(
      {QStringLiteral("composed: floor 1, 12 shelves, door open"), composeStore(sh, busy)});
  // Later scenes copy earlier ones and keep any field they do not reset: fire keeps busy's open
  // door, and broke keeps busy's nine people.
  Scene full = busy;
  full.shelves = 24;
  full.door = 1;
  full.people = {{9, 30, 70, 64, 1}, {10, 150, 40, 32, 0}, {13, 168, 140, 0, 2, true}};
  out.push_back(
      {QStringLiteral("composed: floor 1, 24 shelves, door shut"), composeStore(sh, full)});
  Scene dirty = full;
  dirty.dirty = true;
  dirty.shelves = 6;
  dirty.door = 2;
  dirty.people = {{7, 150, 90, 0, 1, true}};
  out.push_back(
      {QStringLiteral("composed: floor 1 dirty, door half open"), composeStore(sh, dirty)});
  Scene two;
  two.floor = 2;
  two.shelves = 26;
  two.clerk = true;
  two.people = {{9, 40, 100, 0, 1}, {12, 120, 60, 64, 3}, {13, 200, 170, 32, 1, true}};
  out.push_back({QStringLiteral("composed: floor 2, 26 shelves, clerk"), composeStore(sh, two)});
  Scene fire = busy;
  fire.people.clear();
  // With 24 shelves this lights every flame with shelfMin up to 24 and a floor-1 stage up to 20;
  // tick 15 falls in the second window.
  fire.fireStage = 20;
  fire.fireTicks = 15;
  fire.shelves = 24;
  out.push_back({QStringLiteral("composed: floor 1 burning"), composeStore(sh, fire)});
  // People walking in through the door, one every second step, with the wall
  // beside the door drawn over those still outside.
  for (int shelves : {0, 1}) {
    Scene in;
    in.shelves = shelves;
    in.door = 3;
    const int who[] = {2, 5, 9, 3, 12, 1};
    for (int k = 0; k < 6; ++k) {
      // Each step moves a walker 8 right and 4 down: k = 0 (step 4) stands at (88, -14), k = 5
      // (step 14) at (168, 26); poses alternate 2, 1.
      int step = 4 + 2 * k;
      in.people.push_back({who[k], 56 + 8 * step, -30 + 4 * step, 0, k % 2 ? 1 : 2});
    }
    out.push_back({shelves ? QStringLiteral("composed: walking in, 1 shelf (HEI2)")
                           : QStringLiteral("composed: walking in, no shelf (HEI1c)"),
                   composeStore(sh, in)});
  }
  Scene trial;
  trial.courtroom = true;
  trial.suspended = true;
  out.push_back({QStringLiteral("composed: trial, business suspended"), composeStore(sh, trial)});
  Scene broke = busy;
  broke.bankruptY = 30;
  out.push_back({QStringLiteral("composed: bankrupt"), composeStore(sh, broke)});
  return out;
}

QImage contactSheet(const std::vector<PictureFile>& pictures, const QImage& title,
                    const Sheets& sheets) {
  std::vector<Tile> tiles;
  for (const PictureFile& v : composedViews(sheets)) tiles.push_back({v.name, v.image});
  tiles.push_back({"Title1.rle", title});
  // Tallest first keeps the rows of the page full.
  std::vector<Tile> files;
  for (const PictureFile& f : pictures) files.push_back({f.name, f.image});
  // stable_sort keeps equal heights in input order, so each run gives the same layout.
  std::stable_sort(files.begin(), files.end(), [](const Tile& a, const Tile& b) {
    return a.image.height() > b.image.height();
  });
  tiles.insert(tiles.end(), files.begin(), files.end());

  // Skyline packing: each tile goes where its top ends highest, leftmost on ties.
  struct Placed {
    int x, y;
  };
  std::vector<Placed> at;
  constexpr int kStep = 8;
  // sky[c] is the lowest used y over 8-pixel column c; 3300 / 8 leaves 412 columns, all starting
  // at kGap.
  std::vector<int> sky(kPageW / kStep, kGap);
  int bottom = 0;
  const QFont labelFont = font(Face::Gothic, 20, false, true);
  const QFontMetrics metrics(labelFont);
  auto label = [](const Tile& t) {
    return QStringLiteral("%1  %2×%3").arg(t.label).arg(t.image.width()).arg(t.image.height());
  };
  for (const Tile& t : tiles) {
    // A tile takes the wider of its scaled image and its caption, plus the gap. A 352 by 243 view
    // with a shorter caption needs 1080 by 763, which is 135 columns.
    int w = std::max(t.image.width() * kScale, metrics.horizontalAdvance(label(t)) + 8) + kGap;
    int h = t.image.height() * kScale + kLabelH;
    int cols = (w + kStep - 1) / kStep, bestX = 0, bestY = 1 << 30;
    // Starting at column 3 keeps the left margin. A span's top is the highest skyline under it,
    // and strict < keeps the leftmost of equal tops.
    for (int c = kGap / kStep; c + cols <= static_cast<int>(sky.size()); ++c) {
      int top = *std::max_element(sky.begin() + c, sky.begin() + c + cols);
      if (top < bestY) bestY = top, bestX = c;
    }
    at.push_back({bestX * kStep, bestY});
    // The whole span is raised to the tile's bottom plus the gap, so any lower gaps under it are
    // given up.
    for (int c = bestX; c < bestX + cols; ++c) sky[c] = bestY + h + kGap;
    bottom = std::max(bottom, bestY + h + kGap);
  }
  QImage page(kPageW, bottom, QImage::Format_RGB32);
  page.fill(0xff5a6068u);
  QPainter p(&page);
  p.setFont(labelFont);
  for (size_t i = 0; i < tiles.size(); ++i) {
    const Tile& t = tiles[i];
    p.setPen(QColor(0xf0, 0xf0, 0xe8));
    // The caption box is a fixed 1400 wide and may run past a narrower image.
    p.drawText(QRect(at[i].x, at[i].y, 1400, kLabelH), Qt::AlignLeft | Qt::AlignVCenter, label(t));
    // scaled uses Qt's default fast transformation, so pixels stay sharp blocks.
    QImage big = t.image.scaled(t.image.width() * kScale, t.image.height() * kScale);
    // Transparent pictures sit on a checker so their edges show.
    QRect r(at[i].x, at[i].y + kLabelH, big.width(), big.height());
    // The checker uses 12-pixel squares clipped to the image rectangle, coloured by the parity of
    // their column plus row index.
    for (int cy = r.top(); cy <= r.bottom(); cy += 12)
      for (int cx = r.left(); cx <= r.right(); cx += 12)
        p.fillRect(QRect(cx, cy, 12, 12).intersected(r),
                   ((cx - r.left()) / 12 + (cy - r.top()) / 12) % 2 ? QColor(0xc8, 0xc8, 0xc8)
                                                                    : QColor(0xe8, 0xe8, 0xe8));
    // Default source-over drawing lets the checker show through transparent pixels.
    p.drawImage(r.topLeft(), big);
  }
  return page;
}

}  // namespace art

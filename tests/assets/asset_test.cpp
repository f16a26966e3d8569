// The committed pictures and sounds: sizes the store view and windows rely on,
// the AND/XOR mask convention of every sprite cell, the run-length title
// bitmap and the wave headers.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRect>
#include <QString>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

// HIBARI_ASSET_DIR must be a string literal, because it is pasted before "/" at compile time.
QString assetPath(const QString& name) {
  return QStringLiteral(HIBARI_ASSET_DIR "/") + name;
}

// Converting to RGB32 lets pixel reads and QImage equality ignore the stored file format; a
// missing file stays a null image.
QImage load(const QString& name) {
  QImage img(assetPath(name));
  return img.convertToFormat(QImage::Format_RGB32);
}

QByteArray readAll(const QString& name) {
  QFile f(assetPath(name));
  // A file that cannot be opened reads as empty, which the size assertions in the tests then
  // catch.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Little-endian 32-bit read at byte `at`. Each byte goes through uint8_t so a negative char cannot
// sign-extend into the high bits; bytes 36 00 00 00 give 54.
uint32_t le32(const QByteArray& b, int at) {
  auto u = [&](int i) { return static_cast<uint32_t>(static_cast<uint8_t>(b[at + i])); };
  return u(0) | u(1) << 8 | u(2) << 16 | u(3) << 24;
}
uint16_t le16(const QByteArray& b, int at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}

struct Size {
  const char* file;
  int w, h;
};

// Sizes fixed by the game's cell coordinates and window layouts.
const Size kSizes[] = {
    {"Picture2.png", 352, 1119}, {"HONDANAg.png", 228, 142}, {"Picture3.png", 215, 140},
    {"HASAN.png", 319, 592},     {"HASAN_en.png", 319, 592}, {"DOOR1.png", 28, 43},
    {"DOOR2.png", 28, 43},       {"DOOR3.png", 28, 43},      {"DOORm.png", 28, 43},
    {"HEI1c.png", 57, 32},       {"HEI1m.png", 57, 32},      {"HEI2.png", 51, 41},
    {"HEI2m.png", 51, 41},       {"HITO1g.png", 128, 128},   {"HITO2g.png", 128, 128},
    {"HITO3g.png", 128, 128},    {"HITO4g.png", 128, 128},   {"HITO5g.png", 128, 128},
    {"HITO6g.png", 128, 128},    {"HITO7g.png", 127, 128},   {"HITO9g.png", 128, 128},
    {"HITO10g.png", 128, 128},   {"HITO11g.png", 128, 128},  {"HITO12g.png", 128, 128},
    {"HITO13g.png", 128, 128},   {"NINGEN1.png", 16, 32},    {"NINGEN2.png", 16, 32},
    {"NINGEN3.png", 16, 32},     {"NINGEN4.png", 16, 32},    {"NINGEN5.png", 16, 32},
    {"NINGEN6.png", 16, 32},     {"NINGEN7.png", 16, 32},    {"NINGEN9.png", 16, 32},
    {"NINGEN10.png", 16, 32},    {"NINGEN11.png", 16, 32},   {"NINGEN12.png", 16, 32},
    {"NINGEN13.png", 16, 32},    {"HON1.png", 1041, 114},    {"comic.png", 64, 64},
    {"opinion1.png", 32, 32},    {"opinion2.png", 32, 32},   {"opinion3.png", 32, 32},
    {"opinion4.png", 32, 32},    {"opinion5.png", 32, 32},   {"opinion6.png", 32, 32},
    {"opinion7.png", 32, 32},    {"opinion8.png", 32, 32},   {"icon32.png", 32, 32},
    {"icon16.png", 16, 16},      {"icon22.png", 22, 22},     {"icon24.png", 24, 24},
    {"icon48.png", 48, 48},      {"icon64.png", 64, 64},     {"icon128.png", 128, 128},
    {"icon256.png", 256, 256},
};

// Each palette command has a pressed and a released picture, both 23 by 22, checked below.
const char* kPaletteCommands[] = {"TUIKA",  "ARUBAITO", "YAME",    "ASETUP", "SOUZI", "SENDEN",
                                  "GURAFU", "IKEN",     "URIAGEg", "HI11",   "YOBU",  "KASAI"};

TEST(AssetSizes, EveryPictureHasItsLayoutSize) {
  for (const Size& s : kSizes) {
    QImage img(assetPath(QString::fromLatin1(s.file)));
    ASSERT_FALSE(img.isNull()) << s.file;
    EXPECT_EQ(img.width(), s.w) << s.file;
    EXPECT_EQ(img.height(), s.h) << s.file;
  }
  for (const char* cmd : kPaletteCommands)
    for (const char* look : {"pressed", "released"}) {
      QString name =
          QStringLiteral("palette_%1_%2.png").arg(QLatin1String(cmd), QLatin1String(look));
      QImage img(assetPath(name));
      ASSERT_FALSE(img.isNull()) << name.toStdString();
      EXPECT_EQ(img.size(), QSize(23, 22)) << name.toStdString();
    }
}

TEST(AssetSizes, PaletteButtonsChangeWhenPressed) {
  for (const char* cmd : kPaletteCommands) {
    QString base = QStringLiteral("palette_%1_").arg(QLatin1String(cmd));
    // Both sides come through load, so the comparison is of RGB32 pixels only.
    EXPECT_NE(load(base + "pressed.png"), load(base + "released.png")) << cmd;
  }
}

// ---------------------------------------------------------------------------
// Masked cells: the mask is black where the sprite is opaque and white elsewhere;
// the image is black wherever the mask is white, so AND then XOR leaves the
// background untouched around the sprite.

struct Cell {
  const char* imageFile;
  QPoint image;
  const char* maskFile;
  QPoint mask;
  QSize size;
};

std::vector<Cell> maskedCells() {
  std::vector<Cell> cells;
  // Image and mask are cells of the same sheet, at their own offsets.
  auto same = [&](const char* f, QPoint i, QPoint m, QSize s) { cells.push_back({f, i, f, m, s}); };
  // Five shelf cells 38 px apart, each 37 wide, with each mask 48 rows below its image.
  for (int x : {0, 38, 76, 114, 152}) same("HONDANAg.png", {x, 0}, {x, 48}, {37, 48});
  // In this row the mask is the next 38 px slot to the right, on the same rows.
  for (int x : {0, 76, 152}) same("HONDANAg.png", {x, 96}, {x + 38, 96}, {37, 45});
  same("Picture3.png", {0, 0}, {62, 0}, {61, 69});
  same("Picture3.png", {0, 70}, {62, 70}, {61, 69});
  same("Picture3.png", {127, 0}, {171, 0}, {43, 41});
  same("Picture3.png", {127, 42}, {171, 42}, {43, 41});
  for (const char* banners : {"HASAN.png", "HASAN_en.png"}) {
    same(banners, {0, 0}, {0, 150}, {318, 150});
    same(banners, {0, 308}, {0, 450}, {318, 142});
  }
  // The three doors share one separate mask sheet, DOORm.
  for (const char* door : {"DOOR1.png", "DOOR2.png", "DOOR3.png"})
    cells.push_back({door, {0, 0}, "DOORm.png", {0, 0}, {28, 43}});
  cells.push_back({"HEI1c.png", {0, 0}, "HEI1m.png", {0, 0}, {57, 32}});
  cells.push_back({"HEI2.png", {0, 0}, "HEI2m.png", {0, 0}, {51, 41}});
  // Static so the strings outlive this call, since Cell keeps raw const char* into them; the empty
  // check fills the list only on the first call.
  static std::vector<std::string> hito;
  if (hito.empty())
    for (int k = 1; k <= 13; ++k)
      if (k != 8) hito.push_back("HITO" + std::to_string(k) + "g.png");
  for (const std::string& f : hito)
    for (int row = 0; row < 128; row += 32)
      for (int col = 0; col < 128; col += 32)
        same(f.c_str(), {col, row}, {col + 16, row}, {16, 32});
  return cells;
}

TEST(AssetMasks, EveryCellFollowsTheAndXorConvention) {
  for (const Cell& c : maskedCells()) {
    SCOPED_TRACE(std::string(c.imageFile) + " image cell at " + std::to_string(c.image.x()) + "," +
                 std::to_string(c.image.y()));
    const QImage img = load(QString::fromLatin1(c.imageFile));
    const QImage mask = load(QString::fromLatin1(c.maskFile));
    ASSERT_FALSE(img.isNull());
    ASSERT_FALSE(mask.isNull());
    // The image cell must lie fully on its sheet; the mask may run off its sheet, which is counted
    // as cutOff.
    ASSERT_TRUE(img.rect().contains(QRect(c.image, c.size)));
    int opaque = 0, badMask = 0, leaks = 0, cutOff = 0;
    for (int y = 0; y < c.size.height(); ++y)
      for (int x = 0; x < c.size.width(); ++x) {
        // Alpha is dropped so that only colour bits are compared with black and white.
        const QRgb pixel = img.pixel(c.image.x() + x, c.image.y() + y) & 0xffffff;
        const QPoint mp(c.mask.x() + x, c.mask.y() + y);
        if (!mask.rect().contains(mp)) {
          // A mask column the sheet does not have cannot clear the view, so the
          // image must leave it alone too.
          if (pixel != 0) ++cutOff;
          continue;
        }
        const QRgb m = mask.pixel(mp) & 0xffffff;
        // A black mask pixel is opaque sprite, where any image colour is allowed.
        if (m == 0) {
          ++opaque;
        } else if (m == 0xffffff) {
          if (pixel != 0) ++leaks;
        } else {
          ++badMask;
        }
      }
    EXPECT_EQ(badMask, 0) << "mask pixels must be pure black or white";
    EXPECT_EQ(leaks, 0) << "image pixels outside the mask would tint the view";
    EXPECT_EQ(cutOff, 0);
    EXPECT_GT(opaque, 0) << "the sprite is empty";
  }
}

TEST(AssetMasks, WalkingPosesDifferFromStanding) {
  for (int k : {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13}) {
    const QImage sheet = load(QStringLiteral("HITO%1g.png").arg(k));
    for (int row = 0; row < 128; row += 32) {
      // The standing pose is column 0 of each 32-row band; columns 32, 64 and 96 must each differ
      // from it.
      QImage stand = sheet.copy(0, row, 16, 32);
      for (int col : {32, 64, 96})
        EXPECT_NE(stand, sheet.copy(col, row, 16, 32))
            << "HITO" << k << " row " << row << " col " << col;
    }
  }
}

TEST(AssetMasks, SlotsLookDifferent) {
  std::set<std::vector<QRgb>> seen;
  for (int k : {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13}) {
    // The top-left standing cell of each sheet. An identical pixel vector fails the insert into
    // the set.
    const QImage cell = load(QStringLiteral("HITO%1g.png").arg(k)).copy(0, 0, 16, 32);
    std::vector<QRgb> pixels;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 16; ++x) pixels.push_back(cell.pixel(x, y));
    EXPECT_TRUE(seen.insert(pixels).second) << "HITO" << k << " repeats another slot";
  }
}

// ---------------------------------------------------------------------------
// Backgrounds: five view-sized blocks; each dirty floor differs clearly from
// its clean one in the rows the window shows.

TEST(AssetBackgrounds, DirtyFloorsAreVisiblyDirty) {
  const QImage bg = load("Picture2.png");
  struct Pair {
    int clean, dirty;
  };
  // The clean blocks start at rows 0 and 435, each dirty block 218 rows lower. Rows 40 to 209 are
  // compared: 352 × 170 = 59840 pixels, of which more than 14960 must differ.
  for (Pair p : {Pair{0, 218}, Pair{435, 653}}) {
    int changed = 0, total = 0;
    for (int y = 40; y < 210; ++y)
      for (int x = 0; x < 352; ++x, ++total)
        if (bg.pixel(x, p.clean + y) != bg.pixel(x, p.dirty + y)) ++changed;
    EXPECT_GT(changed, total / 4) << "dirty block at " << p.dirty;
  }
  // Floor 1, floor 2 and the courtroom are different pictures.
  EXPECT_NE(bg.copy(0, 0, 352, 218), bg.copy(0, 435, 352, 218));
  // The block at 876 is the courtroom, so it is compared with floor 2.
  EXPECT_NE(bg.copy(0, 435, 352, 218), bg.copy(0, 876, 352, 218));
}

// The wall-edge overlays are drawn last over floor 1; where they are opaque they
// must repaint exactly the wall, door frame and shelf 1 beneath them, or the
// wall would visibly jump whenever nobody stands behind it.

void maskedDraw(QImage& view, const QImage& image, QPoint imageAt, const QImage& mask,
                QPoint maskAt, QSize size, QPoint to) {
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x) {
      QPoint d(to.x() + x, to.y() + y);
      if (!view.rect().contains(d)) continue;
      // Mirrors composeStoreView's AND then XOR. Opaque alphas AND to 0xff, and XOR with the
      // image's 0xff gives 0, hence the OR restores alpha afterwards. Targets outside the view are
      // skipped.
      QRgb v = view.pixel(d) & mask.pixel(maskAt.x() + x, maskAt.y() + y);
      view.setPixel(d, (v ^ image.pixel(imageAt.x() + x, imageAt.y() + y)) | 0xff000000u);
    }
}

TEST(AssetBackgrounds, WallEdgeOverlaysMatchWhatTheyCover) {
  const QImage bg = load("Picture2.png"), hondana = load("HONDANAg.png");
  const QImage door = load("DOOR1.png"), doorMask = load("DOORm.png");
  struct Overlay {
    const char *image, *mask;
    QPoint at;
    bool shelf;
  };
  // HEI1c at (124, 0) covers only the door; HEI2 at (119, 4) also covers shelf 1, so that shelf
  // cell is drawn first.
  for (const Overlay o : {Overlay{"HEI1c.png", "HEI1m.png", {124, 0}, false},
                          Overlay{"HEI2.png", "HEI2m.png", {119, 4}, true}})
    for (int block : {0, 218}) {
      SCOPED_TRACE(std::string(o.image) + (block ? " on the dirty floor" : " on the clean floor"));
      // A view-sized copy of the clean block at row 0 or the dirty block at row 218, with the door
      // then drawn at (132, 14).
      QImage view = bg.copy(0, block, 352, 243);
      maskedDraw(view, door, {0, 0}, doorMask, {0, 0}, {28, 43}, {132, 14});
      // HONDANAg's first shelf cell, with its mask 48 rows below, drawn at (100, 30).
      if (o.shelf) maskedDraw(view, hondana, {0, 0}, hondana, {0, 48}, {37, 48}, {100, 30});
      const QImage image = load(o.image), mask = load(o.mask);
      int differ = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
          if ((mask.pixel(x, y) & 0xffffff) == 0 &&
              (image.pixel(x, y) & 0xffffff) != (view.pixel(o.at.x() + x, o.at.y() + y) & 0xffffff))
            ++differ;
      EXPECT_EQ(differ, 0);
    }
}

// ---------------------------------------------------------------------------
// Title1.rle: a bitmap file with 8-bit run-length compression that Qt reads.

TEST(AssetTitle, IsAnRle8BitmapThatQtLoads) {
  const QByteArray b = readAll("Title1.rle");
  ASSERT_GE(b.size(), 54);
  EXPECT_EQ(b.left(2), QByteArray("BM"));
  // The file-size field must equal the real length of the file.
  EXPECT_EQ(le32(b, 2), static_cast<uint32_t>(b.size()));
  EXPECT_EQ(le32(b, 14), 40u);  // BITMAPINFOHEADER
  EXPECT_EQ(le16(b, 28), 8);    // bits per pixel
  EXPECT_EQ(le32(b, 30), 1u);   // BI_RLE8
  const uint32_t colours = le32(b, 46);
  EXPECT_GE(colours, 16u);
  EXPECT_LE(colours, 256u);
  // Pixel data follows the 14-byte file header, the 40-byte info header and 4 bytes per palette
  // entry; 256 colours put it at 54 + 1024 = 1078.
  EXPECT_EQ(le32(b, 10), 54 + 4 * colours);
  // The image-size field must count exactly the compressed bytes after that offset.
  EXPECT_EQ(le32(b, 34), b.size() - le32(b, 10));
  // The data ends with the end-of-bitmap escape.
  EXPECT_EQ(b.right(2), QByteArray("\x00\x01", 2));

  QImageReader reader(assetPath("Title1.rle"));
  // The format is read from the bytes, so the .rle suffix plays no part.
  reader.setDecideFormatFromContent(true);
  EXPECT_EQ(reader.format(), QByteArray("bmp"));
  QImage img = reader.read();
  ASSERT_FALSE(img.isNull()) << reader.errorString().toStdString();
  EXPECT_EQ(img.width(), static_cast<int>(le32(b, 18)));
  EXPECT_EQ(img.height(), static_cast<int>(le32(b, 22)));
  // Walk the run-length stream: every row must come out exactly as wide as the
  // picture, end with an end-of-line escape, and the rows must match Qt's decode.
  const int w = img.width(), h = img.height();
  const int offset = static_cast<int>(le32(b, 10));
  auto colour = [&](int index) {
    // Palette entries are stored blue, green, red, reserved, hence the reversed byte order.
    const int at = 54 + 4 * index;
    return qRgb(static_cast<uint8_t>(b[at + 2]), static_cast<uint8_t>(b[at + 1]),
                static_cast<uint8_t>(b[at]));
  };
  const QImage decoded = img.convertToFormat(QImage::Format_RGB32);
  int pos = offset, row = 0, mismatches = 0;
  std::vector<int> pixels;
  bool ended = false;
  while (pos + 1 < b.size() && !ended) {
    // An RLE8 pair is a count and a value. A nonzero count repeats the value; a zero count makes
    // the value an escape.
    const int n = static_cast<uint8_t>(b[pos]), v = static_cast<uint8_t>(b[pos + 1]);
    pos += 2;
    if (n > 0) {
      pixels.insert(pixels.end(), n, v);
    } else if (v == 0 || v == 1) {
      // End of line, or end of bitmap (which may close the last row itself).
      if (v == 0 || !pixels.empty()) {
        ASSERT_EQ(static_cast<int>(pixels.size()), w) << "row " << row;
        ASSERT_LT(row, h);
        for (int x = 0; x < w; ++x)
          if ((decoded.pixel(x, h - 1 - row) & 0xffffff) != (colour(pixels[x]) & 0xffffff))
            ++mismatches;
        pixels.clear();
        ++row;
      }
      ended = v == 1;
    } else {
      // Escape 2 would be a delta; values 3 to 255 start an absolute run of that many literal
      // bytes.
      ASSERT_GE(v, 3) << "deltas are not used";
      ASSERT_LE(pos + v, b.size());
      for (int i = 0; i < v; ++i) pixels.push_back(static_cast<uint8_t>(b[pos + i]));
      // Absolute runs are padded to an even length, so v = 5 consumes 6 bytes.
      pos += v + (v % 2);
    }
  }
  EXPECT_TRUE(ended);
  EXPECT_EQ(row, h);
  EXPECT_EQ(mismatches, 0);
  // A title picture, not a flat fill.
  std::set<QRgb> used;
  // Every third pixel in each direction is sampled, and more than 20 distinct colours are
  // required.
  for (int y = 0; y < img.height(); y += 3)
    for (int x = 0; x < img.width(); x += 3) used.insert(img.pixel(x, y));
  EXPECT_GT(used.size(), 20u);
}

// ---------------------------------------------------------------------------
// Sounds: canonical 16-bit PCM wave files, short and audible.

TEST(AssetSounds, AreShortAudible16BitPcm) {
  for (const char* name : {"gold.wav", "saiban.wav"}) {
    SCOPED_TRACE(name);
    const QByteArray b = readAll(QString::fromLatin1(name));
    ASSERT_GE(b.size(), 44);
    EXPECT_EQ(b.left(4), QByteArray("RIFF"));
    // The RIFF size leaves out the 8 bytes of the RIFF id and the size itself.
    EXPECT_EQ(le32(b, 4), static_cast<uint32_t>(b.size() - 8));
    EXPECT_EQ(b.mid(8, 8), QByteArray("WAVEfmt "));
    // A 16-byte fmt chunk is the plain PCM form, which puts the data header at 36 and the samples
    // at 44.
    EXPECT_EQ(le32(b, 16), 16u);
    EXPECT_EQ(le16(b, 20), 1);  // PCM
    const int channels = le16(b, 22), bits = le16(b, 34);
    const uint32_t rate = le32(b, 24);
    EXPECT_TRUE(channels == 1 || channels == 2);
    EXPECT_EQ(bits, 16);
    EXPECT_GE(rate, 8000u);
    EXPECT_LE(rate, 48000u);
    // The byte rate is rate × channels × 2, so 22050 Hz mono gives 44100; the block align at 32 is
    // channels × 2.
    EXPECT_EQ(le32(b, 28), rate * channels * 2);
    EXPECT_EQ(le16(b, 32), channels * 2);
    EXPECT_EQ(b.mid(36, 4), QByteArray("data"));
    const uint32_t bytes = le32(b, 40);
    ASSERT_EQ(bytes, static_cast<uint32_t>(b.size() - 44));
    // For example, 88200 data bytes at 22050 Hz mono last 2.0 seconds.
    const double seconds = double(bytes) / (rate * channels * 2);
    EXPECT_GT(seconds, 0.2);
    EXPECT_LT(seconds, 3.0);
    int peak = 0, clipped = 0;
    // Samples of all channels are read alike as signed 16-bit values; the i + 1 bound keeps a
    // final odd byte from being read as half a sample.
    for (uint32_t i = 44; i + 1 < static_cast<uint32_t>(b.size()); i += 2) {
      int v = static_cast<int16_t>(le16(b, static_cast<int>(i)));
      peak = std::max(peak, std::abs(v));
      // Both 32767 and −32768 reach the threshold, since the absolute value is taken.
      if (std::abs(v) >= 32767) ++clipped;
    }
    EXPECT_GT(peak, 8000) << "too quiet";
    EXPECT_LT(clipped, 10) << "clipping";
  }
}

// ---------------------------------------------------------------------------
// The resource list names exactly the pictures in the folder.

TEST(AssetResources, QrcListsEveryPicture) {
  const QString qrc = QString::fromUtf8(readAll("assets.qrc"));
  ASSERT_FALSE(qrc.isEmpty());
  EXPECT_TRUE(qrc.contains(QStringLiteral("prefix=\"/assets\"")));
  std::set<QString> listed;
  for (const QString& line : qrc.split('\n')) {
    QString t = line.trimmed();
    if (t.startsWith("<file>")) listed.insert(t.mid(6, t.indexOf("</file>") - 6));
  }
  std::set<QString> present;
  for (const QString& f : QDir(QStringLiteral(HIBARI_ASSET_DIR)).entryList({"*.png"}, QDir::Files))
    if (f != "contact-sheet.png") present.insert(f);
  // Set equality fails both ways: a listed name with no file, or a picture that is not listed.
  EXPECT_EQ(listed, present);
}

}  // namespace

// Small pixel-art toolkit shared by every picture of the generator.
//
// Sprites are drawn on transparent ARGB images where a pixel is either fully
// opaque or fully transparent; putMasked() then splits a sprite into the image
// cell (sprite on black) and the mask cell (black where opaque, white elsewhere)
// that the game combines with AND and XOR.
#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <initializer_list>

namespace art {

// xorshift32: fixed sequence on every platform, unlike the standard distributions.
class Rng {
 public:
  explicit Rng(uint32_t seed) : s_(seed ? seed : 0x9e3779b9u) {}
  uint32_t next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
  }
  int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }
  int range(int lo, int hi) { return lo + below(hi - lo + 1); }
  bool chance(int percent) { return below(100) < percent; }

 private:
  uint32_t s_;
};

constexpr QRgb kBlack = 0xff000000u;
constexpr QRgb kWhite = 0xffffffffu;
constexpr QRgb kClear = 0x00000000u;

// Shared palette: warm wood, paper and plaster.
namespace pal {
constexpr QRgb ink = 0xff2e1d14u;  // outlines
constexpr QRgb woodLight = 0xffd2a26au;
constexpr QRgb wood = 0xffb07a44u;
constexpr QRgb woodDark = 0xff7c5030u;
constexpr QRgb woodDeep = 0xff54341eu;
constexpr QRgb plaster = 0xfff0e2c2u;
constexpr QRgb plasterShade = 0xffdcc8a0u;
constexpr QRgb paper = 0xfff7f0dcu;
constexpr QRgb steelLight = 0xffc3c7cbu;
constexpr QRgb steel = 0xff9da2a8u;
constexpr QRgb steelDark = 0xff6f747au;
constexpr QRgb skin = 0xfff2c8a0u;
constexpr QRgb skinShade = 0xffd9a47cu;
constexpr QRgb red = 0xffc0392bu;
constexpr QRgb gold = 0xffe8b830u;
}  // namespace pal

QRgb shade(QRgb c, int percent);           // percent < 100 darkens, > 100 lightens
QRgb mix(QRgb a, QRgb b, int percentOfB);  // linear blend, opaque result

QImage blank(int w, int h);  // transparent ARGB32
QImage sheet(int w, int h);  // opaque RGB32, black
bool opaque(const QImage& img, int x, int y);
void px(QImage& img, int x, int y, QRgb c);  // ignores points outside
void rect(QImage& img, int x, int y, int w, int h, QRgb c);
void line(QImage& img, int x0, int y0, int x1, int y1, QRgb c);
void poly(QImage& img, std::initializer_list<QPoint> pts, QRgb c);
void ellipse(QImage& img, int x, int y, int w, int h, QRgb c);
// A one-pixel outline on every transparent pixel that touches the sprite.
void outline(QImage& img, QRgb c);
// Copies the opaque pixels of src onto dst at (x, y).
void blit(QImage& dst, const QImage& src, int x, int y);
QImage flipped(const QImage& img);  // mirror left-right
// Forces every pixel fully opaque or fully transparent.
void harden(QImage& img);

// Writes sprite as an image cell at `image` and a mask cell at `mask` of `sheet`.
void putMasked(QImage& sheet, const QImage& sprite, QPoint image, QPoint mask);
// Copies an opaque picture into the sheet.
void putPlain(QImage& sheet, const QImage& pic, QPoint at);

// The Japanese fonts come from Debian's IPA font packages, loaded by file so that
// the output does not depend on the font configuration.
enum class Face { Gothic, Mincho };
QFont font(Face face, int pixelSize, bool bold = false, bool smooth = false);
// Draws text into rect with the given alignment flags; aliased fonts keep every
// pixel opaque or transparent.
void text(QImage& img, const QRect& r, int flags, const QString& s, const QFont& f, QRgb c);

// Isometric axes of the store: "down-left" moves (-2, +1), "down-right" (+2, +1).
// a = y + x/2 is constant along down-left lines, b = y - x/2 along down-right ones.
inline double isoA(double x, double y) {
  return y + x / 2;
}
inline double isoB(double x, double y) {
  return y - x / 2;
}

}  // namespace art

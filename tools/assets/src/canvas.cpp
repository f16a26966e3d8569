/*
 * Pixel-art drawing helpers over QImage, for building sprite sheets. Most writes go through px(),
 * which drops points outside the image, and reads go through opaque(), which treats outside points
 * as transparent. A sprite is drawn on a blank() ARGB image, outlined and hardened, then copied
 * with putMasked() or putPlain() into an opaque sheet() image. Fonts are loaded from fixed files
 * once per face and then reused from a cache.
 */
#include "canvas.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace art {

QRgb shade(QRgb c, int percent) {
  // Each channel is scaled and clamped, and alpha is dropped. For example, 176 at 50 gives 88, and
  // 176 at 150 gives 264, which is clamped to 255.
  auto ch = [&](int v) { return std::clamp(v * percent / 100, 0, 255); };
  return qRgb(ch(qRed(c)), ch(qGreen(c)), ch(qBlue(c)));
}

QRgb mix(QRgb a, QRgb b, int p) {
  // With p at 0 the result is a, and with p at 100 it is b. For red 200 and 100 at p 25, the
  // result is (200*75 + 100*25)/100 = 175.
  auto ch = [&](int x, int y) { return (x * (100 - p) + y * p) / 100; };
  return qRgb(ch(qRed(a), qRed(b)), ch(qGreen(a), qGreen(b)), ch(qBlue(a), qBlue(b)));
}

QImage blank(int w, int h) {
  QImage img(w, h, QImage::Format_ARGB32);
  img.fill(kClear);
  return img;
}

QImage sheet(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(kBlack);
  return img;
}

bool opaque(const QImage& img, int x, int y) {
  return x >= 0 && y >= 0 && x < img.width() && y < img.height() && qAlpha(img.pixel(x, y)) != 0;
}

void px(QImage& img, int x, int y, QRgb c) {
  if (x >= 0 && y >= 0 && x < img.width() && y < img.height()) img.setPixel(x, y, c);
}

// A width or height of zero or less draws nothing.
void rect(QImage& img, int x, int y, int w, int h, QRgb c) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) px(img, i, j, c);
}

// Integer Bresenham with both ends included. From (0,0) to (2,1): dx=2, dy=-1, err=1, and it plots
// (0,0), (1,1) and (2,1).
void line(QImage& img, int x0, int y0, int x1, int y1, QRgb c) {
  int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    px(img, x0, y0, c);
    // The test runs after plotting, so the end point is drawn, and equal ends draw a single pixel.
    if (x0 == x1 && y0 == y1) break;
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

void poly(QImage& img, std::initializer_list<QPoint> pts, QRgb c) {
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor::fromRgba(c));
  // Source mode makes the brush colour, including its alpha, replace pixels instead of blending
  // with them.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawPolygon(QPolygon(QList<QPoint>(pts)));
}

void ellipse(QImage& img, int x, int y, int w, int h, QRgb c) {
  // Midpoint test per pixel: symmetric and free of painter rounding.
  double cx = x + (w - 1) / 2.0, cy = y + (h - 1) / 2.0, rx = w / 2.0, ry = h / 2.0;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) {
      double u = (i - cx) / rx, v = (j - cy) / ry;
      if (u * u + v * v <= 1.0) px(img, i, j, c);
    }
}

void outline(QImage& img, QRgb c) {
  // The test reads a copy, so new outline pixels don't count as opaque for later neighbours and
  // the edge stays one pixel thick. Diagonal neighbours are not checked.
  QImage src = img;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      if (opaque(src, x, y)) continue;
      if (opaque(src, x - 1, y) || opaque(src, x + 1, y) || opaque(src, x, y - 1) ||
          opaque(src, x, y + 1))
        img.setPixel(x, y, c);
    }
}

void blit(QImage& dst, const QImage& src, int x, int y) {
  for (int j = 0; j < src.height(); ++j)
    for (int i = 0; i < src.width(); ++i)
      if (opaque(src, i, j)) px(dst, x + i, y + j, src.pixel(i, j) | 0xff000000u);
}

QImage flipped(const QImage& img) {
  return img.mirrored(true, false);
}

void harden(QImage& img) {
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      QRgb c = img.pixel(x, y);
      // Alpha 128 and above keeps its RGB at full alpha, and lower alpha becomes kClear.
      img.setPixel(x, y, qAlpha(c) >= 128 ? (c | 0xff000000u) : kClear);
    }
}

// Both cells take the sprite's size, and each pixel writes one point in each.
void putMasked(QImage& sh, const QImage& sprite, QPoint image, QPoint mask) {
  for (int y = 0; y < sprite.height(); ++y)
    for (int x = 0; x < sprite.width(); ++x) {
      bool on = opaque(sprite, x, y);
      // Premultiplied colours would leak through partially transparent pixels;
      // harden() has already removed those, so the colour is the sprite's own.
      px(sh, image.x() + x, image.y() + y, on ? (sprite.pixel(x, y) | 0xff000000u) : kBlack);
      px(sh, mask.x() + x, mask.y() + y, on ? kBlack : kWhite);
    }
}

void putPlain(QImage& sh, const QImage& pic, QPoint at) {
  for (int y = 0; y < pic.height(); ++y)
    for (int x = 0; x < pic.width(); ++x)
      px(sh, at.x() + x, at.y() + y, pic.pixel(x, y) | 0xff000000u);
}

namespace {
QString familyFor(Face face) {
  // The cache adds each face's font file once per process.
  static std::map<Face, QString> loaded;
  auto it = loaded.find(face);
  if (it != loaded.end()) return it->second;
  const char* path = face == Face::Gothic ? "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"
                                          : "/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf";
  int id = QFontDatabase::addApplicationFont(QString::fromLatin1(path));
  if (id < 0) {
    std::fprintf(stderr, "cannot load %s (install fonts-ipafont-gothic and -mincho)\n", path);
    // A missing font ends the whole tool with status 1.
    std::exit(1);
  }
  // value(0) yields an empty family if the file reports none.
  QString family = QFontDatabase::applicationFontFamilies(id).value(0);
  loaded[face] = family;
  return family;
}
}  // namespace

QFont font(Face face, int pixelSize, bool bold, bool smooth) {
  QFont f(familyFor(face));
  f.setPixelSize(pixelSize);
  f.setBold(bold);
  f.setHintingPreference(QFont::PreferFullHinting);
  f.setStyleStrategy(smooth ? QFont::PreferAntialias : QFont::NoAntialias);
  f.setKerning(false);
  return f;
}

void text(QImage& img, const QRect& r, int flags, const QString& s, const QFont& f, QRgb c) {
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, false);
  // Follows the font's own strategy, so a non-smooth font from font() draws only fully set or
  // unset pixels.
  p.setRenderHint(QPainter::TextAntialiasing, f.styleStrategy() != QFont::NoAntialias);
  p.setFont(f);
  p.setPen(QColor::fromRgba(c));
  p.drawText(r, flags, s);
}

}  // namespace art

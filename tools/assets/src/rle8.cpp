// A device-independent bitmap with 8-bit run-length compression (BI_RLE8).
#include <QImage>
#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "outputs.h"

namespace art {
namespace {

// Writes little-endian, low byte first: 0x1234 becomes 0x34 then 0x12. put32 writes its low half
// first, so the whole value comes out little-endian.
void put16(QByteArray& b, uint16_t v) {
  b.append(static_cast<char>(v & 0xff));
  b.append(static_cast<char>(v >> 8));
}
void put32(QByteArray& b, uint32_t v) {
  put16(b, static_cast<uint16_t>(v & 0xffff));
  put16(b, static_cast<uint16_t>(v >> 16));
}

// The 256 most used colours (ties broken by value, so the order is fixed); any
// other colour maps to its nearest entry.
std::vector<QRgb> paletteOf(const QImage& img) {
  std::map<QRgb, int> counts;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) ++counts[img.pixel(x, y) | 0xff000000u];
  std::vector<std::pair<QRgb, int>> v(counts.begin(), counts.end());
  // The sort is stable and the map is already in ascending QRgb order, so colours with equal
  // counts keep ascending value order.
  std::stable_sort(v.begin(), v.end(), [](auto& a, auto& b) { return a.second > b.second; });
  std::vector<QRgb> pal;
  // Capped at 256 so every index fits in one byte.
  for (size_t i = 0; i < v.size() && i < 256; ++i) pal.push_back(v[i].first);
  return pal;
}

int nearest(const std::vector<QRgb>& pal, QRgb c) {
  // Only a strictly smaller distance replaces the best, so on a tie the lower index wins. An empty
  // palette returns 0.
  int best = 0, bestD = 1 << 30;
  for (size_t i = 0; i < pal.size(); ++i) {
    int dr = qRed(pal[i]) - qRed(c), dg = qGreen(pal[i]) - qGreen(c), db = qBlue(pal[i]) - qBlue(c);
    int d = dr * dr + dg * dg + db * db;
    if (d < bestD) bestD = d, best = static_cast<int>(i);
  }
  return best;
}

int runAt(const std::vector<uint8_t>& row, size_t i) {
  size_t j = i + 1;
  while (j < row.size() && row[j] == row[i] && j - i < 255) ++j;
  return static_cast<int>(j - i);
}

// One row: runs of three or more equal bytes as encoded pairs, the rest in
// absolute mode (at least three bytes, padded to a word); short leftovers as
// encoded pairs of count 1 or 2.
void encodeRow(const std::vector<uint8_t>& row, QByteArray& out) {
  size_t i = 0;
  while (i < row.size()) {
    int r = runAt(row, i);
    if (r >= 3) {
      out.append(static_cast<char>(r));
      out.append(static_cast<char>(row[i]));
      i += r;
      continue;
    }
    size_t j = i;
    while (j < row.size() && j - i < 255 && runAt(row, j) < 3) j += 1;
    size_t n = j - i;
    // Absolute mode needs at least three bytes, because 0 followed by 0, 1 or 2 are escape codes.
    if (n < 3) {
      for (size_t k = i; k < j; ++k) {
        out.append(static_cast<char>(1));
        out.append(static_cast<char>(row[k]));
      }
    } else {
      out.append(static_cast<char>(0));
      out.append(static_cast<char>(n));
      for (size_t k = i; k < j; ++k) out.append(static_cast<char>(row[k]));
      // An odd absolute run is padded so the next code starts on a 16-bit boundary.
      if (n % 2) out.append(static_cast<char>(0));
    }
    i = j;
  }
  out.append(static_cast<char>(0));
  out.append(static_cast<char>(0));  // end of line
}

}  // namespace

QByteArray encodeRle8Bitmap(const QImage& source) {
  const QImage img = source.convertToFormat(QImage::Format_RGB32);
  const std::vector<QRgb> pal = paletteOf(img);
  std::map<QRgb, int> index;
  // Maps each palette colour to its index for exact matches. Colours beyond the 256th fall back to
  // nearest().
  for (size_t i = 0; i < pal.size(); ++i) index[pal[i]] = static_cast<int>(i);

  QByteArray data;
  // Rows are written bottom row first because the header stores a positive height.
  for (int y = img.height() - 1; y >= 0; --y) {  // bottom-up
    std::vector<uint8_t> row(img.width());
    for (int x = 0; x < img.width(); ++x) {
      QRgb c = img.pixel(x, y) | 0xff000000u;
      auto it = index.find(c);
      row[x] = static_cast<uint8_t>(it != index.end() ? it->second : nearest(pal, c));
    }
    encodeRow(row, data);
  }
  data.append(static_cast<char>(0));
  data.append(static_cast<char>(1));  // end of bitmap

  // The headers are 14 bytes of file header, 40 of info header and 4 per palette entry. With 256
  // colours that comes to 1078.
  const uint32_t headers = 14 + 40 + 4 * static_cast<uint32_t>(pal.size());
  QByteArray file;
  file.append("BM");
  // The total file size, followed by a reserved zero and the offset where the pixel data starts.
  put32(file, headers + static_cast<uint32_t>(data.size()));
  put32(file, 0);
  put32(file, headers);
  put32(file, 40);
  put32(file, static_cast<uint32_t>(img.width()));
  put32(file, static_cast<uint32_t>(img.height()));
  put16(file, 1);
  put16(file, 8);
  put32(file, 1);  // BI_RLE8
  put32(file, static_cast<uint32_t>(data.size()));
  put32(file, 2835);  // 72 dpi
  put32(file, 2835);
  // Colours used equals the palette size. The following 0 means all colours are important.
  put32(file, static_cast<uint32_t>(pal.size()));
  put32(file, 0);
  for (QRgb c : pal) {
    // Each palette entry is stored as blue, green, red, then a zero byte.
    file.append(static_cast<char>(qBlue(c)));
    file.append(static_cast<char>(qGreen(c)));
    file.append(static_cast<char>(qRed(c)));
    file.append(static_cast<char>(0));
  }
  file.append(data);
  return file;
}

}  // namespace art

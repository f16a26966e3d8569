// hibari2-assets: draws every picture and sound of the game into one folder.
//
//   hibari2-assets <outdir> [<viewsdir>]
//
// With a second folder, the composed store views of the contact sheet are also
// written there one by one, for a closer look.
// The output depends only on this code and the IPA fonts, so running it twice
// gives identical files.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <cstdio>

#include "compose.h"
#include "outputs.h"
#include "people.h"
#include "store.h"

using namespace art;

namespace {

bool writeBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return f.write(bytes) == bytes.size();
}

bool writePng(const QString& path, const QImage& img) {
  QImageWriter w(path, "png");
  w.setQuality(0);  // for PNG: strongest compression
  // Opaque sheets are stored without alpha; sprites for windows keep theirs.
  QImage out = img.hasAlphaChannel() ? img.convertToFormat(QImage::Format_ARGB32)
                                     : img.convertToFormat(QImage::Format_RGB32);
  return w.write(out);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: %s <outdir> [<viewsdir>]\n", argv[0]);
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(out);

  Sheets sheets;
  auto add = [&](const std::string& name, const QImage& img) { sheets.byName[name] = img; };
  add("Picture2", picture2());
  add("Picture2_en", picture2(true));  // for the game in English
  add("HONDANAg", hondana());
  add("Picture3", picture3());
  add("HASAN", hasan());
  add("HASAN_en", hasan(true));  // for the game in English
  for (int s = 1; s <= 3; ++s) add("DOOR" + std::to_string(s), doorPicture(s));
  add("DOORm", doorMask());
  add("HEI1c", imageOf(wallEdge(false)));
  add("HEI1m", maskOf(wallEdge(false)));
  add("HEI2", imageOf(wallEdge(true)));
  add("HEI2m", maskOf(wallEdge(true)));
  for (int k = 1; k <= 13; ++k) {
    if (k == 8) continue;
    add("HITO" + std::to_string(k) + "g", hitoSheet(k));
    add("NINGEN" + std::to_string(k), ningenPicture(k));
  }

  std::vector<PictureFile> pictures;
  for (const auto& [name, img] : sheets.byName)
    pictures.push_back({QString::fromStdString(name) + ".png", img});
  for (PictureFile& f : windowPictures(sheets)) pictures.push_back(std::move(f));

  bool ok = true;
  QByteArray qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/assets\">\n";
  for (const PictureFile& f : pictures) {
    ok &= writePng(out + "/" + f.name, f.image);
    qrc += "  <file>" + f.name.toUtf8() + "</file>\n";
  }
  qrc += "</qresource>\n</RCC>\n";
  ok &= writeBytes(out + "/assets.qrc", qrc);

  const QImage title = titlePicture(sheets);
  ok &= writeBytes(out + "/Title1.rle", encodeRle8Bitmap(title));
  ok &= writeBytes(out + "/gold.wav", goldWav());
  ok &= writeBytes(out + "/saiban.wav", saibanWav());
  ok &= writePng(out + "/contact-sheet.png", contactSheet(pictures, title, sheets));
  if (argc == 3) {
    const QString views = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(views);
    int n = 0;
    for (const PictureFile& v : composedViews(sheets))
      ok &= writePng(QStringLiteral("%1/view%2.png").arg(views).arg(++n, 2, 10, QLatin1Char('0')),
                     v.image);
  }
  if (!ok) {
    std::fprintf(stderr, "could not write everything to %s\n", argv[1]);
    return 1;
  }
  std::printf("wrote %zu pictures, Title1.rle, gold.wav, saiban.wav to %s\n", pictures.size(),
              argv[1]);
  return 0;
}

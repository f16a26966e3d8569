// Everything the generator writes, collected by name before anything is saved.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <vector>

#include "compose.h"

namespace art {

struct PictureFile {
  QString name;  // file name without folder, e.g. "HITO1g.png"
  QImage image;
};

struct DataFile {
  QString name;
  QByteArray bytes;
};

// Sizes of the program icon (iconN.png), those of the desktop's icon theme.
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// Windows' pictures (everything that is not part of the store view).
std::vector<PictureFile> windowPictures(const Sheets& sheets);
QImage titlePicture(const Sheets& sheets);
QByteArray encodeRle8Bitmap(const QImage& image);  // any image; quantised to 256 colours
QByteArray goldWav();
QByteArray saibanWav();
// The hand-composed store views shown on the contact sheet, with their captions.
std::vector<PictureFile> composedViews(const Sheets& sheets);
QImage contactSheet(const std::vector<PictureFile>& pictures, const QImage& title,
                    const Sheets& sheets);

}  // namespace art

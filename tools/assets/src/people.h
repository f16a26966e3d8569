// People: the customer sheets, the customer-window pictures and every figure
// that other pictures borrow (shopkeeper, clerk, portraits).
#pragma once

#include <QImage>

namespace art {

struct Look {
  enum class Hair { Short, Long, Bob, Pony, Spiky, Bald, Bun, Pigtails };
  enum class Bottom { Trousers, Skirt, Shorts };
  QRgb skin;
  QRgb hair;
  QRgb top;
  QRgb bottom;
  QRgb shoes;
  Hair hairStyle = Hair::Short;
  Bottom bottomKind = Bottom::Trousers;
  int size = 0;  // 0 adult, 1 elderly (shorter, stooped), 2 child
  bool glasses = false;
  bool tie = false;           // white collar and tie on the top colour
  bool sailorCollar = false;  // school uniform collar and scarf
  bool buttons = false;       // row of gold buttons (school jacket)
  bool randoseru = false;     // school satchel
  bool bag = false;           // shoulder bag
  bool cane = false;
  bool broom = false;
  bool beard = false;
  QRgb cap = 0;    // cap or hat colour, 0 for none
  QRgb apron = 0;  // apron colour, 0 for none
  QRgb accent = 0;
};

// Facing rows of a sheet: 0 down-right, 32 down-left, 64 up-left, 96 up-right.
// Poses: 0 standing, 1 first walking pose, 2 second walking pose, 3 reaching.
QImage person(const Look& look, int row, int pose);  // 16 x 32, transparent

Look slotLook(int slot);  // customer slots 1..13 (8 looks as 7)
Look shopkeeperLook();
Look clerkLook();

QImage hitoSheet(int slot);      // 128 x 128 (127 x 128 for slot 7)
QImage ningenPicture(int slot);  // 16 x 32 on a plain backdrop

}  // namespace art

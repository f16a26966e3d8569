#include "people.h"

#include "canvas.h"

namespace art {
namespace {

struct Body {
  int headTop, headH, neck, torsoH, legH, shoeH, lean;
  int torsoTop() const { return headTop + headH + neck; }
  int legTop() const { return torsoTop() + torsoH; }
  int shoeTop() const { return legTop() + legH; }
};

// Feet end on row 30 so that the outline still fits in the 32-row cell.
Body bodyFor(int size) {
  switch (size) {
    case 1:
      return {5, 7, 1, 8, 8, 2, 1};
    case 2:
      return {12, 7, 0, 6, 5, 1, 0};
    default:
      return {3, 7, 1, 9, 9, 2, 0};
  }
}

constexpr QRgb kLens = 0xffe8f0f4u;
constexpr QRgb kStraw = 0xffd8b050u;

// Draws the person facing down-right (back = false) or up-left (back = true).
QImage draw(const Look& L, bool back, int pose) {
  QImage img = blank(16, 32);
  const Body b = bodyFor(L.size);
  const int side = back ? -1 : 1;      // the side the person faces
  const int frontCol = back ? 3 : 12;  // arm column on the facing side
  const int rearCol = back ? 12 : 3;   // arm column on the far side
  const int lean = b.lean * side;      // stooped elderly lean forward
  const int tt = b.torsoTop(), lt = b.legTop(), st = b.shoeTop();
  const QRgb topShade = shade(L.top, 78);
  const QRgb bottomShade = shade(L.bottom, 78);

  // Satchel behind the body first, so arms and torso overlap it.
  if (L.randoseru && !back) rect(img, rearCol, tt, 1, 5, L.accent);

  // Legs and shoes.
  int legA = 5, legB = 8, liftA = 0, liftB = 0;
  if (pose == 1) {
    legA = 4, legB = 9, liftA = 1;
  } else if (pose == 2) {
    legA = 4, legB = 9, liftB = 1;
  }
  auto leg = [&](int x, int lift) {
    int h = b.legH - lift;
    if (L.bottomKind == Look::Bottom::Trousers) {
      rect(img, x, lt, 3, h, L.bottom);
      px(img, back ? x + 2 : x, lt + h - 1, bottomShade);
    } else {
      // Skirt and shorts leave the lower leg bare.
      int covered = L.bottomKind == Look::Bottom::Skirt ? b.legH / 2 + 1 : b.legH / 3;
      rect(img, x + 1, lt, 2, h, L.skin);
      if (L.bottomKind == Look::Bottom::Shorts) rect(img, x, lt, 3, covered, L.bottom);
    }
    int toe = back ? x - 1 : x + 1;
    rect(img, x, st - lift, 3, b.shoeH, L.shoes);
    rect(img, toe, st - lift + b.shoeH - 1, 3, 1, L.shoes);
  };
  leg(legA, liftA);
  leg(legB, liftB);
  if (L.bottomKind == Look::Bottom::Skirt) {
    int h = b.legH / 2 + 1;
    rect(img, 4, lt, 8, h, L.bottom);
    rect(img, 3, lt + h - 1, 10, 1, bottomShade);
  }

  // Torso.
  rect(img, 4 + lean, tt, 8, b.torsoH, L.top);
  rect(img, back ? 11 + lean : 4 + lean, tt + 1, 1, b.torsoH - 1, topShade);
  if (L.tie && !back) {
    rect(img, 7 + lean, tt, 3, 1, kWhite);
    rect(img, 8 + lean, tt + 1, 1, 4, L.accent);
    px(img, 8 + lean, tt + 5, shade(L.accent, 70));
  }
  if (L.buttons && !back)
    for (int r = tt + 2; r < lt; r += 2) px(img, 8 + lean, r, pal::gold);
  if (L.sailorCollar) {
    if (back) {
      rect(img, 4 + lean, tt, 8, 4, L.top);
      rect(img, 4 + lean, tt + 3, 8, 1, kWhite);
    } else {
      rect(img, 5 + lean, tt, 6, 1, kWhite);
      rect(img, 8 + lean, tt + 1, 2, 2, L.accent);
      px(img, 8 + lean, tt + 3, L.accent);
    }
  }
  if (L.apron) {
    if (back) {
      rect(img, 4 + lean, tt + 3, 1, lt - tt + 2, L.apron);
      rect(img, 11 + lean, tt + 3, 1, lt - tt + 2, L.apron);
      rect(img, 7 + lean, lt - 2, 2, 1, L.apron);
      px(img, 6 + lean, lt - 1, L.apron);
      px(img, 9 + lean, lt - 1, L.apron);
    } else {
      rect(img, 6 + lean, tt + 1, 4, 2, L.apron);
      rect(img, 5 + lean, tt + 3, 6, lt - tt - 3 + 4, L.apron);
      rect(img, 5 + lean, lt + 3, 6, 1, shade(L.apron, 85));
      px(img, 6 + lean, tt, shade(L.apron, 70));
      px(img, 9 + lean, tt, shade(L.apron, 70));
    }
  }
  if (L.randoseru) {
    if (back) {
      rect(img, 4, tt, 8, 5, L.accent);
      rect(img, 4, tt + 2, 8, 1, shade(L.accent, 70));
      px(img, 8, tt + 3, pal::gold);
    } else {
      rect(img, 5, tt, 1, 4, L.accent);
      rect(img, 10, tt, 1, 4, L.accent);
    }
  }
  if (L.bag && !back) {
    line(img, 10 + lean, tt, 5 + lean, tt + 5, shade(L.accent, 70));
    rect(img, 2, lt - 1, 3, 3, L.accent);
  }

  // Arms: sleeve then a hand pixel; walking swings them, reaching raises the front one.
  const int armLen = b.torsoH - 2;
  auto arm = [&](int col, int len) {
    rect(img, col + lean, tt + 1, 1, len, topShade);
    px(img, col + lean, tt + 1 + len, L.skin);
  };
  int frontLen = armLen, rearLen = armLen;
  if (pose == 1) frontLen += 1, rearLen -= 1;
  if (pose == 2) frontLen -= 1, rearLen += 1;
  arm(rearCol, rearLen);
  if (pose == 3) {
    int col = frontCol + lean;
    int out = col + side;
    line(img, col, tt + 2, col, tt - 1, topShade);
    line(img, col, tt - 1, out, b.headTop + 1, topShade);
    rect(img, out, b.headTop - 1, 1, 2, L.skin);
    px(img, out + side, b.headTop - 1, L.skin);
  } else {
    arm(frontCol, frontLen);
  }

  // Things held on the facing side.
  if (L.broom) {
    int x = back ? 2 : 13;
    line(img, x, tt, x, 26, pal::woodDark);
    rect(img, back ? 1 : 12, 27, 3, 4, kStraw);
    rect(img, back ? 1 : 12, 29, 3, 1, shade(kStraw, 75));
    px(img, back ? 3 : 12, tt + 4, L.skin);
  }
  if (L.cane) {
    int x = back ? 2 : 13;
    line(img, x, tt + b.torsoH - 1, x, 30, pal::woodDark);
    px(img, back ? x + 1 : x - 1, tt + b.torsoH - 1, pal::woodDark);
  }

  // Neck and head.
  const int hx = 5 + lean, ht = b.headTop;
  if (b.neck) rect(img, 7 + lean, tt - 1, 2, 1, L.skin);
  rect(img, hx, ht, 6, b.headH, L.skin);
  px(img, hx, ht, kClear);
  px(img, hx + 5, ht, kClear);
  const QRgb hairShade = shade(L.hair, 80);
  if (back) {
    // Seen from behind: hair covers the head but for a sliver of cheek on the facing side.
    rect(img, hx, ht, 6, b.headH - 1, L.hair);
    px(img, hx, ht, kClear);
    px(img, hx + 5, ht, kClear);
    rect(img, hx, ht + 3, 1, 2, L.skin);
    if (L.hairStyle == Look::Hair::Bald) {
      rect(img, hx + 1, ht, 4, 3, L.skin);
      rect(img, hx, ht + 3, 6, 2, L.hair);
      px(img, hx, ht + 3, L.skin);
    }
    rect(img, hx + 1, ht + b.headH - 2, 4, 1, hairShade);
    if (L.hairStyle == Look::Hair::Long) rect(img, hx, ht + b.headH - 1, 6, 5, L.hair);
    if (L.hairStyle == Look::Hair::Bob) rect(img, hx, ht + b.headH - 1, 6, 2, L.hair);
    if (L.hairStyle == Look::Hair::Pony) rect(img, hx + 2, ht + b.headH - 1, 2, 4, L.hair);
    if (L.hairStyle == Look::Hair::Bun) rect(img, hx + 2, ht - 1, 2, 2, hairShade);
    if (L.hairStyle == Look::Hair::Pigtails) {
      rect(img, hx - 1, ht + 3, 1, 5, L.hair);
      rect(img, hx + 6, ht + 3, 1, 5, L.hair);
    }
    if (L.hairStyle == Look::Hair::Spiky) {
      px(img, hx + 1, ht - 1, L.hair);
      px(img, hx + 3, ht - 1, L.hair);
      px(img, hx + 5, ht - 1, L.hair);
    }
  } else {
    // Face turned to the right: eyes on the right half, hair falling at the back.
    const QRgb eye = pal::ink;
    switch (L.hairStyle) {
      case Look::Hair::Bald:
        rect(img, hx, ht + 1, 2, 3, L.hair);
        break;
      default:
        rect(img, hx, ht, 6, 2, L.hair);
        px(img, hx, ht, kClear);
        px(img, hx + 5, ht, kClear);
        rect(img, hx, ht + 2, 2, 2, L.hair);
        px(img, hx + 2, ht + 2, L.hair);
        break;
    }
    switch (L.hairStyle) {
      case Look::Hair::Long:
        rect(img, hx - 1, ht + 2, 2, 8, L.hair);
        rect(img, hx, ht + 4, 1, 2, L.hair);
        break;
      case Look::Hair::Bob:
        rect(img, hx - 1, ht + 2, 2, 4, L.hair);
        rect(img, hx, ht + 4, 1, 2, L.hair);
        break;
      case Look::Hair::Pony:
        rect(img, hx - 1, ht + 2, 1, 5, L.hair);
        break;
      case Look::Hair::Pigtails:
        rect(img, hx - 1, ht + 3, 1, 5, L.hair);
        rect(img, hx + 6, ht + 3, 1, 4, L.hair);
        break;
      case Look::Hair::Spiky:
        px(img, hx + 1, ht - 1, L.hair);
        px(img, hx + 3, ht - 1, L.hair);
        px(img, hx + 5, ht - 1, L.hair);
        break;
      case Look::Hair::Bun:
        rect(img, hx, ht - 1, 2, 2, hairShade);
        break;
      default:
        break;
    }
    px(img, hx + 1, ht + 3, L.skin);  // ear
    px(img, hx + 1, ht + 4, pal::skinShade);
    px(img, hx + 3, ht + 3, eye);
    px(img, hx + 5, ht + 3, eye);
    px(img, hx + 4, ht + 5, pal::skinShade);
    if (L.glasses) {
      px(img, hx + 2, ht + 3, pal::ink);
      px(img, hx + 4, ht + 3, pal::ink);
      px(img, hx + 3, ht + 3, kLens);
      px(img, hx + 5, ht + 3, kLens);
    }
    if (L.beard) {
      rect(img, hx + 2, ht + 5, 4, 2, L.hair);
      px(img, hx + 4, ht + 5, pal::skinShade);
    }
  }
  if (L.cap) {
    rect(img, hx, ht - 1, 6, 3, L.cap);
    px(img, hx, ht - 1, kClear);
    px(img, hx + 5, ht - 1, kClear);
    if (back)
      rect(img, hx - 1, ht + 1, 1, 1, shade(L.cap, 75));
    else
      rect(img, hx + 5, ht + 1, 2, 1, shade(L.cap, 75));
  }

  outline(img, pal::ink);
  harden(img);
  return img;
}

}  // namespace

QImage person(const Look& look, int row, int pose) {
  const bool back = row >= 64;
  QImage img = draw(look, back, pose);
  // Rows 32 and 96 are the mirror images of rows 0 and 64.
  if (row == 32 || row == 96) img = flipped(img);
  return img;
}

Look slotLook(int slot) {
  using H = Look::Hair;
  using B = Look::Bottom;
  const QRgb skin = pal::skin;
  Look L{skin, 0xff201814u, 0xff3050a0u, 0xff404858u, 0xff302820u};
  switch (slot) {
    case 1:  // schoolboy in a black school jacket
      L.top = 0xff28283au, L.bottom = 0xff28283au, L.buttons = true;
      break;
    case 2:  // young woman with a bob and a shoulder bag
      L.hair = 0xff6a3a1eu, L.hairStyle = H::Bob, L.top = 0xffe890a8u, L.bottom = 0xff3a5fa8u,
      L.bottomKind = B::Skirt, L.bag = true, L.accent = 0xffd8b070u, L.shoes = 0xff8a2a2au;
      break;
    case 3:  // student in a red cap and green T-shirt
      L.cap = 0xffc83a30u, L.top = 0xff3f9a4cu, L.bottom = 0xff3a5a90u, L.shoes = 0xfff0f0f0u;
      break;
    case 4:  // office worker: grey suit, tie, glasses
      L.top = 0xff6a6e78u, L.bottom = 0xff5a5e68u, L.tie = true, L.accent = 0xffb02830u,
      L.glasses = true, L.shoes = 0xff1c1410u;
      break;
    case 5:  // woman with long black hair, yellow sweater, long brown skirt
      L.hairStyle = H::Long, L.hair = 0xff141018u, L.top = 0xffe8c040u, L.bottom = 0xff8a5a34u,
      L.bottomKind = B::Skirt;
      break;
    case 6:  // young man with spiky hair and an orange hoodie
      L.hairStyle = H::Spiky, L.hair = 0xff8a5a2au, L.top = 0xffe0782au, L.bottom = 0xff30343cu,
      L.shoes = 0xff5a80c0u;
      break;
    case 7:
    case 8:  // the cleaner: headscarf, apron and broom
      L.cap = 0xfff4f4f0u, L.hair = 0xff4a2c1cu, L.top = 0xff7aa8d0u, L.bottom = 0xff4a5a78u,
      L.apron = 0xfff2a0b8u, L.broom = true;
      break;
    case 9:  // office worker with a ponytail and lavender cardigan
      L.hairStyle = H::Pony, L.hair = 0xff3a2418u, L.top = 0xffa890d0u, L.bottom = 0xff585a64u,
      L.bottomKind = B::Skirt, L.shoes = 0xff202020u;
      break;
    case 10:  // schoolgirl in a sailor uniform with pigtails
      L.hairStyle = H::Pigtails, L.top = 0xff243a6eu, L.bottom = 0xff243a6eu,
      L.bottomKind = B::Skirt, L.sailorCollar = true, L.accent = 0xffd83838u;
      break;
    case 11:  // elderly man: bald with white hair, brown cardigan, cane
      L.size = 1, L.hairStyle = H::Bald, L.hair = 0xffe8e4dcu, L.skin = 0xffe8bc98u,
      L.top = 0xff8a6a48u, L.bottom = 0xff6a6458u, L.cane = true, L.glasses = true;
      break;
    case 12:  // small child: yellow cap, red satchel, shorts
      L.size = 2, L.cap = 0xfff0d030u, L.top = 0xfff4f4f4u, L.bottom = 0xff2a3a70u,
      L.bottomKind = B::Shorts, L.randoseru = true, L.accent = 0xffc02828u, L.shoes = 0xffd05030u;
      break;
    case 13:  // bearded man in a brown hat and green jacket
      L.cap = 0xff7a5232u, L.beard = true, L.hair = 0xff3a2a20u, L.top = 0xff4e7a4au,
      L.bottom = 0xff6a5a48u, L.glasses = true;
      break;
    default:
      break;
  }
  return L;
}

Look shopkeeperLook() {
  Look L{pal::skin, 0xff807870u, 0xfff0ece0u, 0xff404450u, 0xff302820u};
  L.glasses = true;
  L.apron = 0xff2e4e7au;
  return L;
}

Look clerkLook() {
  Look L{pal::skin, 0xff3a2216u, 0xfff4f0e8u, 0xff404450u, 0xff302820u};
  L.hairStyle = Look::Hair::Pony;
  L.apron = 0xff3e7a4au;
  return L;
}

QImage hitoSheet(int slot) {
  const Look look = slotLook(slot);
  QImage sh = sheet(slot == 7 ? 127 : 128, 128);
  for (int row = 0; row < 128; row += 32)
    for (int pose = 0; pose < 4; ++pose) {
      QImage cell = person(look, row, pose);
      if (slot == 7) {
        // The last mask column of this sheet does not exist; keep column 15 empty.
        for (int y = 0; y < 32; ++y) cell.setPixel(15, y, kClear);
      }
      putMasked(sh, cell, QPoint(pose * 32, row), QPoint(pose * 32 + 16, row));
    }
  return sh;
}

QImage ningenPicture(int slot) {
  QImage img(16, 32, QImage::Format_RGB32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 16; ++x) img.setPixel(x, y, y < 26 ? 0xffeadcc0u : 0xffc89c64u);
  blit(img, person(slotLook(slot), 0, 0), 0, 0);
  return img;
}

}  // namespace art

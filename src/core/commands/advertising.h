#pragma once

// Advertising: the choice dialog Form11 and the four media dialogs (Form12
// posters, Form17 magazine, Form15 newspaper, Form18 television).

#include <string_view>

#include "state/game.h"

namespace hibari {

// Form11's options: Option4 posters, Option1 magazine, Option2 newspaper,
// Option3 television.
enum class Medium { None, Posters, Magazine, Newspaper, Television };

struct AdPurchase {
  Money price;
  int fame;
  int popularity;
  std::string_view message;
};

// Posters by level 1 (500 sheets) .. 5 (50000 sheets); index 0 unused.
extern const AdPurchase kPosterPurchases[6];
extern const AdPurchase kMagazineAd;
extern const AdPurchase kNewspaperAd;
extern const AdPurchase kTelevisionAd;

// 宣伝する: stops the tick and shows Form11; the tick runs again when it closes.
void openAdvertising(Game& g);
// Form11 決定: shows the selected medium's dialog; Form11 stays open.
void form11Decide(Game& g, Medium selected);
// Form11 閉じる.
void form11Close(Game& g);

// Form12: KINGAKU's text for level 1..5 ("" for none).
std::string_view posterPriceText(int level);
// Form12 決定 with level 1..5 selected (0: none): asks, and on Yes buys and
// closes the dialog. Returns true when bought.
bool form12Decide(Game& g, int level);
// はい of Form15, Form17 and Form18: buys that medium and closes its dialog.
void buyAdvertisement(Game& g, Medium medium);
// やめる / いいえ of a media dialog: closes it without buying.
void cancelAdvertisement(Game& g, Medium medium);

}  // namespace hibari

#pragma once

// Part-timers: hiring (Form5), settings (Form6) and dismissal, each on the
// floor shown in the store view.

#include <array>
#include <string_view>

#include "state/game.h"

namespace hibari {

struct HireOffer {
  int kind;  // 1..9, stored in partTimer
  std::string_view text;
  Money wage;
  std::string_view confirmation;
  int popularityBonus;  // floor 1 only
  int portrait;         // Image4..Image7 of Form5
};

// Offers 1..9; set s shows offers 3s+1 .. 3s+3 as Option1..Option3.
extern const std::array<HireOffer, 10> kHireOffers;
const HireOffer& hireOffer(int set, int option);

// アルバイトを募集: refusals, the question, the offer-set draw, then Form5.
void hirePartTimer(Game& g);
// Form5 決定 with option 1..3 selected (0: none). Returns true when the dialog
// is to close: an offer was confirmed and the settings dialog has been closed.
bool form5Decide(Game& g, int option);

// Form6's three frames, by option number: buy price 1..5, cleaning 6..11,
// shelf purchase 12..16; 0 where nothing is selected.
struct SettingsSelection {
  int buy = 0;
  int clean = 0;
  int shelf = 0;
  bool operator==(const SettingsSelection&) const = default;
};

// アルバイト設定: refuses without a part-timer, else shows Form6.
void partTimerSettings(Game& g);
// Form6 on loading: the options matching the floor's current values.
SettingsSelection form6Selection(const GameState& s);
// Form6 決定: stores the selected frames' values and closes the dialog.
void form6Decide(Game& g, const SettingsSelection& sel);
// Opens Form6 for the floor shown (used by settings and by hiring).
void showSettingsDialog(Game& g);

// アルバイト解雇.
void dismissPartTimer(Game& g);

}  // namespace hibari

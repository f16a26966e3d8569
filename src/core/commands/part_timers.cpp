/*
 * Drives part-timer hiring, settings and dismissal on the floor shown. hirePartTimer draws one of
 * three offer sets and runs Form5 modally with the tick stopped. form5Decide confirms an offer,
 * pays the first wage and opens Form6 before closing Form5. Form6 maps its option numbers onto the
 * floor's buy factor, cleaning level and shelf threshold through three parallel value tables, both
 * ways: form6Selection reads the current values in, and form6Decide writes the chosen ones back.
 */
#include "commands/part_timers.h"

#include "platform/texts.h"

namespace hibari {

// Entry 0 is empty so that offer kind n sits at index n; the fields are kind, text, wage,
// confirmation, floor-1 popularity bonus and portrait.
const std::array<HireOffer, 10> kHireOffers = {{
    {0, "", 0, "", 0, 0},
    {1, HIBARI_TR_NOOP("hibari", "計算がはやくてよく働く人、月１５万円で雇ってくれと言っている。"),
     150000, HIBARI_TR_NOOP("hibari", "月１５万円で雇います。"), 2, 5},
    {2, HIBARI_TR_NOOP("hibari", "本が好きなので雇ってほしい、月１２万円でいいと言っている。"),
     120000, HIBARI_TR_NOOP("hibari", "月１２万円で雇います。"), 1, 6},
    {3, HIBARI_TR_NOOP("hibari", "あまり働きそうにない人、月８万円くれと言っている。"), 80000,
     HIBARI_TR_NOOP("hibari", "月８万円で雇います。"), 1, 4},
    {4,
     HIBARI_TR_NOOP("hibari", "金がほしいから月１０万円で雇ってくれといっている、あまり働かなそう"),
     100000, HIBARI_TR_NOOP("hibari", "月１０万円で雇います。"), 1, 4},
    {5, HIBARI_TR_NOOP("hibari", "まじめそうな人、月１６万円で雇ってほしいと言っている。"), 160000,
     HIBARI_TR_NOOP("hibari", "月１６万円で雇います。"), 2, 7},
    {6,
     HIBARI_TR_NOOP("hibari",
                    "よく働きそうな人だが、計算間違えをする、９万円で雇って欲しいと言っている。"),
     90000, HIBARI_TR_NOOP("hibari", "月９万円で雇います。"), 1, 5},
    {7,
     HIBARI_TR_NOOP("hibari",
                    "絶対計算間違えをしなくて、とてもよく働く人、月２０万円欲しいと言ってる。"),
     200000, HIBARI_TR_NOOP("hibari", "月２０万円で雇います。"), 3, 7},
    {8,
     HIBARI_TR_NOOP("hibari",
                    "月６万円で雇って欲しいと言っているが仕事の途中で漫画を読んだりする。"),
     60000, HIBARI_TR_NOOP("hibari", "月６万円で雇います。"), 1, 4},
    {9, HIBARI_TR_NOOP("hibari", "恐い顔をしているがよく働く人、月１０万円欲しいと言っている。"),
     100000, HIBARI_TR_NOOP("hibari", "月１０万円で雇います。"), 1, 6},
}};

// Set 0..2 and option 1..3 give index 3*set+option: set 1, option 2 is offer 5.
const HireOffer& hireOffer(int set, int option) {
  return kHireOffers[3 * set + option];
}

namespace {

// Form6's options in order; each frame's value list.
constexpr double kBuyFactors[] = {1, 1.1, 1.3, 0.9, 0.7};                  // Option1..5
// Cleaning option n selects kCleanLevels[n-6], so option 11 holds level 6.
constexpr int kCleanLevels[] = {1, 2, 3, 4, 5, 6};                         // Option6..11
// A threshold of 0 is option 16, the last choice in the frame.
constexpr Money kShelfThresholds[] = {200000, 400000, 600000, 800000, 0};  // Option12..16

// Form5 is modal: its Load stops the tick, its Unload restarts it.
void showHiringDialog(Game& g) {
  setMainTickOn(g, false);
  runModal(g, Window::Form5);
  resumeMainTick(g, Window::Form5);
}

}  // namespace

void hirePartTimer(Game& g) {
  GameState& s = g.s;
  if (s.floors[s.currentFloor].partTimer != 0) {
    g.platform.notify({HIBARI_TR_NOOP("hibari", "アルバイトは雇っています。"), ""});
    return;
  }
  if (!g.platform.ask({HIBARI_TR_NOOP("hibari", "アルバイトを募集します。"),
                       HIBARI_TR_NOOP("hibari", "アルバイト募集")}))
    return;
  g.platform.notify({HIBARI_TR_NOOP("hibari", "３人来ました。"), ""});
  // The set is kept in ui rather than in the game state; form5Decide reads it to map the clicked
  // option back to an offer.
  g.ui.hireOfferSet = g.rng.draw(3);
  showHiringDialog(g);
}

bool form5Decide(Game& g, int option) {
  // Returning false leaves Form5 open: either no option was chosen or the confirmation was
  // refused.
  if (option < 1 || option > 3) return false;
  GameState& s = g.s;
  const int f = s.currentFloor;
  const HireOffer& offer = hireOffer(g.ui.hireOfferSet, option);
  // The wage field takes the offer's wage when it is asked about, whatever the
  // answer; the monthly sheet shows that field.
  s.floors[f].partTimerWage = offer.wage;
  if (!g.platform.ask({std::string(offer.confirmation), ""})) return false;
  s.floors[f].partTimer = offer.kind;
  if (f == 1) countUp(s.popularity, offer.popularityBonus);
  spend(s, offer.wage);  // the first month's wage at once
  // Form6 runs modally inside Form5's handler, so the new part-timer's settings are chosen before
  // Form5 closes.
  showSettingsDialog(g);
  closeWindow(g, Window::Form5);
  return true;
}

void partTimerSettings(Game& g) {
  if (g.s.floors[g.s.currentFloor].partTimer == 0) {
    g.platform.notify({HIBARI_TR_NOOP("hibari", "アルバイトを雇っていません。"), ""});
    return;
  }
  showSettingsDialog(g);
}

void showSettingsDialog(Game& g) {
  setMainTickOn(g, false);
  runModal(g, Window::Form6);
  resumeMainTick(g, Window::Form6);
}

SettingsSelection form6Selection(const GameState& s) {
  const FloorState& fl = s.floors[s.currentFloor];
  SettingsSelection sel;
  // The match is an exact comparison against the table's doubles; a factor not in the table leaves
  // buy at 0, so no option is preselected.
  for (int i = 0; i < 5; ++i)
    if (fl.buyPriceFactor == kBuyFactors[i]) sel.buy = 1 + i;
  for (int i = 0; i < 6; ++i)
    if (fl.cleanLevel == kCleanLevels[i]) sel.clean = 6 + i;
  if (fl.cleanLevel == 0) sel.clean = 11;  // unset counts as never
  for (int i = 0; i < 5; ++i)
    if (fl.shelfBuyThreshold == kShelfThresholds[i]) sel.shelf = 12 + i;
  return sel;
}

void form6Decide(Game& g, const SettingsSelection& sel) {
  FloorState& fl = g.s.floors[g.s.currentFloor];
  // Each frame is written only when its option lies in that frame's own range, so a 0 keeps the
  // floor's current value.
  if (sel.buy >= 1 && sel.buy <= 5) fl.buyPriceFactor = kBuyFactors[sel.buy - 1];
  if (sel.clean >= 6 && sel.clean <= 11) fl.cleanLevel = kCleanLevels[sel.clean - 6];
  if (sel.shelf >= 12 && sel.shelf <= 16) fl.shelfBuyThreshold = kShelfThresholds[sel.shelf - 12];
  closeWindow(g, Window::Form6);
}

void dismissPartTimer(Game& g) {
  GameState& s = g.s;
  FloorState& fl = s.floors[s.currentFloor];
  if (fl.partTimer == 0) {
    g.platform.notify({HIBARI_TR_NOOP("hibari", "アルバイトを雇っていません。"), ""});
    return;
  }
  if (!g.platform.ask({HIBARI_TR_NOOP("hibari", "アルバイトを辞めさせます。"), ""})) return;
  // Dismissal costs one popularity point on either floor; partTimerWage is left as it was.
  countUp(s.popularity, -1);
  fl.partTimer = 0;
}

}  // namespace hibari

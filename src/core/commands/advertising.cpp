/*
 * Advertising: Form11 picks a medium and opens its dialog, whose answer either buys or just closes
 * it. Each purchase goes through buy(), which spends the price, adds it to the month's advertising
 * total, raises fame and popularity by the entry's amounts, shows its message and closes its
 * dialog.
 */
#include "commands/advertising.h"

#include "platform/texts.h"

namespace hibari {

// Indexed by level, so form12Decide uses the level as it is; entry 0 is never reached past its
// range check. Level 3, for example, costs 1000000 and adds 3 fame and 3 popularity.
const AdPurchase kPosterPurchases[6] = {
    {0, 0, 0, ""},
    {100000, 1, 1, HIBARI_TR_NOOP("hibari", "ポスターを貼りました")},
    {200000, 2, 2, HIBARI_TR_NOOP("hibari", "ポスターを貼りました")},
    {1000000, 3, 3, HIBARI_TR_NOOP("hibari", "ポスターを貼りました")},
    {2000000, 4, 4, HIBARI_TR_NOOP("hibari", "ポスターを貼りました")},
    {10000000, 5, 5, HIBARI_TR_NOOP("hibari", "ポスターを貼りました")},
};
const AdPurchase kMagazineAd = {200000, 2, 1, HIBARI_TR_NOOP("hibari", "雑誌に載せました")};
const AdPurchase kNewspaperAd = {350000, 2, 2, HIBARI_TR_NOOP("hibari", "広告に載せました")};
const AdPurchase kTelevisionAd = {2000000, 4, 2, HIBARI_TR_NOOP("hibari", "ＣＭを作りました")};

namespace {

constexpr std::string_view kPosterPriceTexts[6] = {"",        "100000",  "200000",
                                                   "1000000", "2000000", "10000000"};
constexpr std::string_view kPosterQuestions[6] = {
    "",
    HIBARI_TR_NOOP("hibari", "５００枚作ります。１０００００円です"),
    HIBARI_TR_NOOP("hibari", "１０００枚作ります。２０００００円です"),
    HIBARI_TR_NOOP("hibari", "５０００枚作ります。１００００００円です"),
    HIBARI_TR_NOOP("hibari", "１００００枚作ります。２００００００円です"),
    HIBARI_TR_NOOP("hibari", "５００００枚作ります。１０００００００円です"),
};

// Medium::None gives Window::Count, which the callers test as "no dialog".
Window dialogOf(Medium m) {
  switch (m) {
    case Medium::Posters:
      return Window::Form12;
    case Medium::Magazine:
      return Window::Form17;
    case Medium::Newspaper:
      return Window::Form15;
    case Medium::Television:
      return Window::Form18;
    case Medium::None:
      break;
  }
  return Window::Count;
}

// Posters have no single entry here, since their price depends on the level chosen in
// form12Decide.
const AdPurchase* purchaseOf(Medium m) {
  switch (m) {
    case Medium::Magazine:
      return &kMagazineAd;
    case Medium::Newspaper:
      return &kNewspaperAd;
    case Medium::Television:
      return &kTelevisionAd;
    case Medium::Posters:
    case Medium::None:
      break;
  }
  return nullptr;
}

void buy(Game& g, const AdPurchase& p, Window dialog) {
  GameState& s = g.s;
  spend(s, p.price);
  s.monthAdvertising += p.price;
  countUp(s.fame, p.fame);
  countUp(s.popularity, p.popularity);
  g.platform.notify({std::string(p.message)});
  closeWindow(g, dialog);
}

}  // namespace

void openAdvertising(Game& g) {
  setMainTickOn(g, false);
  setMainTickOn(g, false);  // Form11's own Load stops it again
  runModal(g, Window::Form11);
  resumeMainTick(g, Window::Form11);
}

void form11Decide(Game& g, Medium selected) {
  const Window dialog = dialogOf(selected);
  if (dialog == Window::Count) return;
  // The design is drawn before the dialog opens: 2 when draw(4) returns 0, otherwise 1.
  if (selected == Medium::Posters) g.ui.posterDesign = g.rng.draw(4) == 0 ? 2 : 1;
  runModal(g, dialog);
}

void form11Close(Game& g) {
  closeWindow(g, Window::Form11);
}

std::string_view posterPriceText(int level) {
  // Any other level, 0 included, gives empty text rather than reading outside the table.
  return level >= 1 && level <= 5 ? kPosterPriceTexts[level] : "";
}

bool form12Decide(Game& g, int level) {
  if (level < 1 || level > 5) return false;
  // On No, nothing is spent, the dialog stays open and the result is false.
  if (!g.platform.ask({std::string(kPosterQuestions[level]), ""})) return false;
  buy(g, kPosterPurchases[level], Window::Form12);
  return true;
}

void buyAdvertisement(Game& g, Medium medium) {
  // Posters and None get no entry, so nothing happens for them here.
  if (const AdPurchase* p = purchaseOf(medium)) buy(g, *p, dialogOf(medium));
}

void cancelAdvertisement(Game& g, Medium medium) {
  const Window dialog = dialogOf(medium);
  if (dialog != Window::Count) closeWindow(g, dialog);
}

}  // namespace hibari

/*
 * Runs magazine features. magazineTriggers tests each condition in the main tick and calls
 * showMagazineFeature, which stores the number and then runs form9Load, the modal Form9 and
 * form9Unload in that order. kFeatures supplies headline, page x and article for numbers 1..6 and
 * 10, and shownFlag names the state field that stops a feature from showing twice. While Form9 is
 * open its timer counts featureWindowTicks and closes it at the limit. Its buttons change fame and
 * popularity or open the Form10 reader.
 */
#include "reports/magazine.h"

#include "platform/texts.h"

namespace hibari {

namespace {

struct Feature {
  int number;
  std::string_view headline;
  int pageX;
  std::string_view article;
};

constexpr Feature kFeatures[] = {
    {1, HIBARI_TR_NOOP("hibari", "本棚が多いので本に載りました"), 153,
     HIBARI_TR_NOOP("hibari",
                    "           本棚が多い本屋              "
                    "ここの本屋はほんの種類がたくさんありすばらしい。      "
                    "                "
                    "しかも、定員が親切にしてくれるし、本がいっぱいあるのでみつからなかった本もここ"
                    "に行けばあるか"
                    "もしれない。ぜひ行った見るといいだろう。")},
    {2, HIBARI_TR_NOOP("hibari", "店がきれいなので本に載りました"), 0,
     HIBARI_TR_NOOP("hibari",
                    "        部屋がきれいな本屋        "
                    "ここで紹介する本屋は部屋がきれいで評判がいい本屋だ。       "
                    "     店に行った人に聞いてみてもきれいでよかったといっている。            "
                    "ぜひ、ずっときれいにしてもらいたい。")},
    {3, HIBARI_TR_NOOP("hibari", "品揃えが豊富なので本に載りました"), 297,
     HIBARI_TR_NOOP(
         "hibari",
         "           品揃えのいい店               この本屋は品揃えがよく評判のいい本屋だ。         "
         "    "
         "                 昔発売した本から、今人気の本までとにかく品揃えがいい。             "
         "行ってみて損はないだろう。")},
    {4, HIBARI_TR_NOOP("hibari", "来客が１０００人超えたので本に載りました"), 446,
     HIBARI_TR_NOOP("hibari",
                    "             来客が多い店               "
                    "なんと、来客人数が１０００人も来たというこの店。     "
                    "                     一度行ってみたがとってもすてきな店であった "
                    "。駅から近いのも人気のひけつだとおもう。                   "
                    "しかも、定員が親切にしてくれる。")},
    {5, HIBARI_TR_NOOP("hibari", "汚い店の代表として本に載りました"), 594,
     HIBARI_TR_NOOP("hibari",
                    "                 汚い店                    "
                    "この店は、すみずみまで汚れていて、しかも、掃除の人まで嫌がっている。その上本棚"
                    "が汚いため本も"
                    "きたなくなっている、これはこまるのでで早くきれいにしてもらいたいものだ。早く掃"
                    "除しないと信用"
                    "がなくなりますよ。")},
    {6, HIBARI_TR_NOOP("hibari", "燃えてる店として、ほんに載りました"), 742,
     HIBARI_TR_NOOP("hibari",
                    "              燃えてる店                   この店は、燃えています。           "
                    "本棚が燃えて一人が病院にはこばれました。                               "
                    "今現在も、燃えているので消してもらいたいものです。                    "
                    "早く消さないと、もっと被害が、大きくなります。")},
    {10, HIBARI_TR_NOOP("hibari", "新しい店として本に載りました"), 890,
     HIBARI_TR_NOOP("hibari",
                    "                オープン                    "
                    "４月１日ついにヒバリ堂がオープンした。みんなたのしみにしているのでぜひ本をいっ"
                    "ぱい置いてもら"
                    "いたい。この付近にはほかに本屋がないのでこんごがたのしみである。なお本誌では今"
                    "後もこの本屋を"
                    "紹介する。")},
};

// A linear search that returns nullptr for any number not in the table. The public lookups then
// give the default headline, page -1 or an empty article.
const Feature* findFeature(int n) {
  for (const Feature& f : kFeatures)
    if (f.number == n) return &f;
  return nullptr;
}

// Any number outside 1..6 lands on featureNewShopShown. form9Load calls this only for numbers in
// the table, so in practice that is 10. The fire flag lives on floor 1.
int& shownFlag(GameState& s, int feature) {
  switch (feature) {
    case 1:
      return s.featureShelvesShown;
    case 2:
      return s.featureCleanShown;
    case 3:
      return s.featureVarietyShown;
    case 4:
      return s.featureVisitorsShown;
    case 5:
      return s.featureDirtyShown;
    case 6:
      return s.floors[1].fireFeatureShown;
    default:
      return s.featureNewShopShown;
  }
}

// Form9 on loading: pauses the tick, marks the feature shown, starts the timer.
void form9Load(Game& g) {
  // The tick stays off while Form9 is open; form9Unload resumes it.
  setMainTickOn(g, false);
  // The flag is set on loading, so once the window returns, magazineTriggers's later tests see the
  // feature as shown.
  if (findFeature(g.s.magazineFeature)) shownFlag(g.s, g.s.magazineFeature) = 1;
  g.ui.form9TimerOn = true;
}

// Form9 closing, however it closes.
void form9Unload(Game& g) {
  g.ui.form9TimerOn = false;
  resumeMainTick(g, Window::Form9);
  // This fame change applies however the window closed, on top of whatever the close button did.
  countUp(g.s.fame, 3);
}

}  // namespace

std::string_view featureHeadline(int feature) {
  const Feature* f = findFeature(feature);
  return f ? f->headline : kDefaultHeadline;
}

int featurePageX(int feature) {
  const Feature* f = findFeature(feature);
  return f ? f->pageX : -1;
}

std::string_view featureArticle(int feature) {
  const Feature* f = findFeature(feature);
  return f ? f->article : std::string_view{};
}

void showMagazineFeature(Game& g, int feature) {
  // Nothing opens over a window or a panel that holds the tick: a feature that
  // comes due meanwhile waits, its flag still 0, for the next tick or frame
  // after.
  if (mainTickHeld(g)) return;
  // Stored first, because form9Load reads the number from the state.
  g.s.magazineFeature = feature;
  form9Load(g);
  runModal(g, Window::Form9);
  form9Unload(g);
}

void magazineTriggers(Game& g) {
  GameState& s = g.s;
  auto shelves = [&s] { return s.floors[1].shelfCount + s.floors[2].shelfCount; };
  // The tests run in this order, and each feature's window closes before the next test, so one
  // tick can show several features. Feature 1 needs 12 shelves over both floors; feature 3 needs
  // 32.
  if (s.featureShelvesShown == 0 && shelves() >= 12) showMagazineFeature(g, 1);
  if (s.featureCleanShown == 0 && s.floors[1].cleanWeeks >= 9 && s.floors[1].tooDirty == 0)
    showMagazineFeature(g, 2);
  if (s.featureVisitorsShown == 0 && s.visitorCount >= 1000) showMagazineFeature(g, 4);
  if (s.featureDirtyShown == 0 && s.floors[1].dirtyWeeks >= 2) showMagazineFeature(g, 5);
  if (s.featureVarietyShown == 0 && shelves() >= 32) showMagazineFeature(g, 3);
  // Both fire tests look at floor 1's flag.
  if (s.floors[1].fireFeatureShown == 0 && s.floors[1].onFire == 1) showMagazineFeature(g, 6);
  // A burning floor 2 also checks floor 1's flag. That flag is already set if floor 1's fire was
  // just shown, so two burning floors give one fire feature.
  if (s.floors[1].fireFeatureShown == 0 && s.floors[2].onFire == 1) showMagazineFeature(g, 6);
}

bool form9TimerOn(const Game& g) {
  return g.ui.form9TimerOn;
}

void form9Timer(Game& g) {
  if (!g.ui.form9TimerOn) return;
  countUp(g.s.featureWindowTicks);
  // At or past the end: a count saved above it must still close the window.
  if (g.s.featureWindowTicks >= kFeatureWindowCloseTicks) {
    // Reset so the next feature window starts its count from 0.
    g.s.featureWindowTicks = 0;
    closeWindow(g, Window::Form9);
  }
}

void form9CloseButton(Game& g) {
  GameState& s = g.s;
  resumeMainTick(g, Window::Form9);
  countUp(s.fame, 2);
  countUp(s.popularity, 2);
  // Feature 5 also passes -8 to popularity, after the 2 every feature gets.
  if (s.magazineFeature == 5) countUp(s.popularity, -8);
  closeWindow(g, Window::Form9);
}

void form9Read(Game& g) {
  runModal(g, Window::Form10);
}

void form10Close(Game& g) {
  closeWindow(g, Window::Form10);
}

}  // namespace hibari

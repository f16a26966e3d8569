#include "commands/fire.h"

#include <algorithm>

#include "platform/texts.h"
#include "sim/fires.h"

namespace hibari {

namespace {

constexpr const char* kJudge = HIBARI_TR_NOOP("hibari", "裁判官");

void acquit(Game& g) {
  g.platform.notify({HIBARI_TR_NOOP("hibari", "判決をいいわたします"), kJudge});
  g.platform.notify({HIBARI_TR_NOOP("hibari", "無罪"), HIBARI_TR_NOOP("hibari", "判決")});
  g.s.onTrial = 0;
  resumeMainTick(g);
}

// A guilty verdict ends the game for good: no tick, no frame, only 終了 and
// help remain; the store view keeps the courtroom with the closing banner.
void convict(Game& g) {
  g.platform.notify({HIBARI_TR_NOOP("hibari", "判決をいいわたします"), kJudge});
  g.platform.notify({HIBARI_TR_NOOP("hibari", "有罪"), HIBARI_TR_NOOP("hibari", "判決")});
  g.ui.gameOver = true;
  setMainTickOn(g, false);
  g.ui.frameTimerOn = false;
  disableGameMenus(g);
  for (Window w : {Window::Form2, Window::Form3, Window::Form4, Window::Form5, Window::Form6,
                   Window::Form7, Window::Form8, Window::Form9, Window::Form10, Window::Form11,
                   Window::Form12, Window::Form14, Window::Form15, Window::Form16, Window::Form17})
    if (g.ui.open(w)) closeWindow(g, w);
  g.ui.suspendedBannerShown = true;
  g.platform.refreshWindow(Window::Form1);
}

}  // namespace

void callFireBrigade(Game& g) {
  GameState& s = g.s;
  const int f = s.currentFloor;
  FloorState& fl = s.floors[f];
  if (fl.onFire == 0) {
    g.platform.notify({HIBARI_TR_NOOP("hibari", "火事はおこっていません")});
    return;
  }
  const char* question = f == 1 ? HIBARI_TR_NOOP("hibari", "消防車を呼びます、５００万円です")
                                : HIBARI_TR_NOOP("hibari", "消防車を呼びます、５００万円ですです");
  if (!g.platform.ask({question, HIBARI_TR_NOOP("hibari", "消防車")})) return;
  spend(s, kFireBrigadePrice);
  s.monthOtherExpense += kFireBrigadePrice;
  // The shelves that were already burning are lost; the others stay. Shelves
  // bought during the fire count among those standing (addShelfToFloor). A
  // call never adds shelves, whatever a loaded game's stage says.
  const int standing = std::min(fl.shelfCount, kFinalFireStage[f] - fl.fireStage);
  endFire(g, f, standing, kFireBrigadeInsurancePayout,
          HIBARI_TR_NOOP("hibari", "保険に入っていたので４５０万円入りました"));
}

void commitArson(Game& g) {
  GameState& s = g.s;
  const int f = s.currentFloor;
  FloorState& fl = s.floors[f];
  if (fl.onFire == 1) {
    g.platform.notify({HIBARI_TR_NOOP("hibari", "今火事がおこっています")});
    return;
  }
  if (fl.shelfCount == 0) {
    g.platform.notify({HIBARI_TR_NOOP("hibari", "本棚がありません")});
    return;
  }
  if (!g.platform.ask({HIBARI_TR_NOOP("hibari", "自分の店を放火します。５０００円です。"),
                       HIBARI_TR_NOOP("hibari", "放火")}))
    return;
  spend(s, kArsonPrice);
  s.monthOtherExpense += kArsonPrice;
  fl.onFire = 1;
  // On floor 1 an arson fire starts one stage further on than a chance fire.
  fl.fireStage = (f == 1 ? 26 : 27) - fl.shelfCount;
  fl.dirt = 5;
  fl.tooDirty = 1;
  countUp(s.fame, 10);
  countUp(s.popularity, -6);
  s.randomDraw = g.rng.draw(3);
  if (s.randomDraw != 0) return;  // not found out: it burns like any fire

  g.platform.notify({HIBARI_TR_NOOP("hibari", "放火がばれてしまいました")});
  setMainTickOn(g, false);
  s.arsonExposed = 1;
  s.onTrial = 1;
  fl.onFire = 0;
  fl.fireStage = 0;
  fl.fireTicks = 0;
  runTrial(g);
}

void runTrial(Game& g) {
  g.platform.notify({HIBARI_TR_NOOP("hibari", "これから裁判を始めます"), kJudge});
  bool guilty = g.platform.ask(
      {HIBARI_TR_NOOP("hibari", "あなたは自分の店を放火したことを見とめますか"), kJudge});
  if (!guilty) guilty = g.rng.draw(3) == 0;
  g.platform.playSound(Sound::Saiban);  // whatever the sound setting
  if (guilty)
    convict(g);
  else
    acquit(g);
}

}  // namespace hibari

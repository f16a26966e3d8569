/*
 * Runs the logic of one store-view frame around its drawing. With funds at or below zero it plays
 * the bankruptcy sequence: it moves the banner, ends the game, stops the main tick and menus, and
 * closes windows. The passed drawing then runs, and the new-shop feature opens while
 * featureNewShopShown is 0.
 */
#include "view/frame_routine.h"

#include "reports/magazine.h"  // up a layer: the frame routine opens the new-shop feature

namespace hibari {

namespace {

constexpr int kBannerStep = 12;

// The banner falls in frames 1-15, rises in 17-23, falls again in 25-31 and
// then rests.
int bannerMove(int frame) {
  // Frames 16 and 24 hold still; the banner moves +12 on 15 frames, −12 on 7 and +12 on 7, for a
  // net of +180.
  if (frame > 0 && frame < 16) return kBannerStep;
  if (frame > 16 && frame < 24) return -kBannerStep;
  if (frame > 24 && frame < 32) return kBannerStep;
  return 0;
}

void closeIfOpen(Game& g, std::initializer_list<Window> windows) {
  for (Window w : windows)
    if (g.ui.open(w)) closeWindow(g, w);
}

void shopClosingSequence(Game& g) {
  GameState& s = g.s;
  s.bankrupt = 1;
  countUp(s.bankruptBannerFrame);
  countUp(s.bankruptBannerY, bannerMove(s.bankruptBannerFrame));
  g.ui.gameOver = true;
  setMainTickOn(g, false);
  disableGameMenus(g);
  // The first eleven forms close only on the sequence's first frame, but Form14..Form17 are closed
  // again on every frame while funds stay at or below zero.
  if (s.bankruptBannerFrame == 1)
    closeIfOpen(g, {Window::Form2, Window::Form3, Window::Form4, Window::Form5, Window::Form6,
                    Window::Form7, Window::Form8, Window::Form9, Window::Form10, Window::Form11,
                    Window::Form12});
  closeIfOpen(g, {Window::Form14, Window::Form15, Window::Form16, Window::Form17});
}

}  // namespace

void frameRoutine(Game& g, void (*drawAndPresent)(Game&)) {
  if (!g.ui.open(Window::Form1) || !g.ui.frameTimerOn) return;
  if (g.s.funds <= 0) shopClosingSequence(g);
  if (drawAndPresent) drawAndPresent(g);
  if (g.s.featureNewShopShown == 0) showMagazineFeature(g, kNewShopFeature);
}

}  // namespace hibari

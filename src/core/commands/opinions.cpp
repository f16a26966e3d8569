/*
 * Picks the customers' opinion sentence from the shelf counts on both floors and from floor 1's
 * part-timer, dirt and fire state, then shows it in the modal Form3 while the main tick is
 * stopped.
 */
#include "commands/opinions.h"

#include "platform/texts.h"

namespace hibari {

std::string_view opinionSentence(const GameState& s) {
  const FloorState& f1 = s.floors[1];
  const int shelves = f1.shelfCount + s.floors[2].shelfCount;
  // Every test that holds replaces the sentence, so later tests take precedence.
  std::string_view sentence;
  if (shelves == 0) sentence = HIBARI_TR_NOOP("hibari", "本棚がない、本棚をふやしてほしい。");
  // Example: 12 shelves pass the 1, 4 and 10 tests, so the 10-shelf sentence is the one that
  // stands.
  if (shelves >= 1)
    sentence = HIBARI_TR_NOOP("hibari", "本棚が少ない、もっと本棚をふやしてほしい。");
  if (shelves >= 4) sentence = HIBARI_TR_NOOP("hibari", "もうちょっと本棚をふやしてほしい。");
  if (shelves >= 10) sentence = HIBARI_TR_NOOP("hibari", "けっこう本棚があっていい。");
  if (shelves >= 16) sentence = HIBARI_TR_NOOP("hibari", "かなり本棚があってうれしい。");
  if (shelves >= 24) sentence = HIBARI_TR_NOOP("hibari", "本棚とてもたくさんあってすばらしい。");
  // A floor-1 part-timer buying at factor 0.7 outranks every shelf sentence; the dirt tests and
  // then the fire test outrank it in turn.
  if (f1.partTimer != 0 && f1.buyPriceFactor == 0.7)
    sentence = HIBARI_TR_NOOP("hibari", "本を安い値段でしか買い取ってくれないからやだ。");
  if (f1.dirt == 4)
    sentence = HIBARI_TR_NOOP("hibari", "部屋がけっこう汚れているのできれいにしてほしい。");
  if (f1.tooDirty == 1) sentence = HIBARI_TR_NOOP("hibari", "部屋が汚れているから行きたくない。");
  if (f1.onFire == 1 || s.floors[2].onFire == 1)
    sentence = HIBARI_TR_NOOP("hibari", "部屋が燃えてる。");
  return sentence;
}

void askOpinions(Game& g) {
  setMainTickOn(g, false);
  // The sentence is copied before runModal, so Form3 shows the shop as it stood when the window
  // opened.
  g.ui.opinion = std::string(opinionSentence(g.s));
  runModal(g, Window::Form3);
  resumeMainTick(g, Window::Form3);
}

void form3Close(Game& g) {
  closeWindow(g, Window::Form3);
}

}  // namespace hibari

#pragma once

// Magazine features: the triggers in the main tick, the feature window (Form9)
// and the article reader (Form10).

#include <string_view>

#include "platform/texts.h"
#include "state/game.h"

namespace hibari {

inline constexpr int kNewShopFeature = 10;
inline constexpr int kFeatureWindowCloseTicks = 1500;
inline constexpr std::string_view kDefaultHeadline = HIBARI_TR_NOOP("hibari", "本にのりました");

// Step 8 of the main tick: each feature whose condition holds opens the
// magazine window; the tick goes on when it closes.
void magazineTriggers(Game& g);

// Feature 1..6 or 10: sets magazineFeature and shows Form9 modal; returns
// when it has closed (its closing effects done). Nothing while a feature
// window is open: the feature stays due.
void showMagazineFeature(Game& g, int feature);

// What Form9 and Form10 show for a feature; any other number gives the
// default headline, no page (x -1) and an empty article.
std::string_view featureHeadline(int feature);
int featurePageX(int feature);
std::string_view featureArticle(int feature);

// Form9's timer (100 ms): counts featureWindowTicks and closes the window at
// 1500. Nothing while the timer is off.
void form9Timer(Game& g);
bool form9TimerOn(const Game& g);
// Form9 閉じる.
void form9CloseButton(Game& g);
// Form9 読む: the article reader, modal.
void form9Read(Game& g);
// Any click or key in Form10 closes it.
void form10Close(Game& g);

}  // namespace hibari

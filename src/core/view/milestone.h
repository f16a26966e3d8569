#pragma once

// The visitor milestone panels SEN (1000), GOSEN (5000) and ITIMAN (10000),
// numbered 1..3, each moved by its own 10 ms timer (Timer6..Timer8 of the
// store view). The three share one animation count.

#include "state/game.h"

namespace hibari {

inline constexpr int kMilestoneVisitors[4] = {0, 1000, 5000, 10000};
inline constexpr int kMilestonePanelLeft = 72;
inline constexpr int kMilestonePanelStartTop = -104;
inline constexpr int kMilestonePanelHiddenTop = 10000;

// Places panel 1..3 above the view, sets milestoneStage, pauses the tick and
// the store view's presenting, and starts the panel's timer.
void showMilestonePanel(Game& g, int panel);

// One firing of panel 1..3's timer; nothing while that timer is off.
void milestoneTimer(Game& g, int panel);
bool milestoneTimerOn(const Game& g, int panel);
// The store view closed while a panel ran: the panel is over, as if it had
// slid to its end, and the tick's switch is on again without showing the
// view, so the view reopened from the menu runs at the checked speed.
void settleMilestonePanels(Game& g);
// One firing of every running panel timer, in the order Timer6, Timer7, Timer8.
void milestoneTimer(Game& g);
bool milestoneTimerOn(const Game& g);

}  // namespace hibari

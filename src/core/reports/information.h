#pragma once

#include <string>

#include "state/game.h"

namespace hibari {

// The information window's Timer1 (30 ms): clamping, milestone triggers and
// the values its labels show. Does nothing while the window is closed.
void refreshInfo(Game& g);

// The ten value labels of the information window.
struct InfoLabels {
  std::string SHIKIN, NEN, GATU, HI, KONSYUU, KITAHITO, KONGETU, PERSENT, KOTOSHI, NINKI;
};
InfoLabels infoLabels(const GameState& s);

inline constexpr Money kPercentClickBonus = 10000000000.0;
// A click on the "％" after 人気度: funds only, nothing else.
void onPercentLabelClick(Game& g);

}  // namespace hibari

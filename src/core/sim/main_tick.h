#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/texts.h"
#include "state/game.h"

namespace hibari {

// The store view's Timer1: one step of the whole simulation. Returns at once
// if a tick is already running (a modal window opened by a step is waiting).
void mainTick(Game& g);

// Step 6: the spawn draw's range from fame, then the draw.
int spawnRangeFor(int fame);

// The frame's Timer1 (200 ms): date and funds in the caption. The pattern's
// %1..%4 are the year, month, week and funds (captionNumbers).
inline constexpr std::string_view kCaptionPattern =
    HIBARI_TR_NOOP("hibari", "ヒバリ堂弐  %1年 %2月 第 %3週 資金 %4円");
std::array<double, 4> captionNumbers(const GameState& s);
std::string captionText(const GameState& s);
void captionTick(Game& g);

}  // namespace hibari

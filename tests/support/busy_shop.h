#pragma once

// A busy shop as a file holds it (fame 70, ten shelves on floor 1, 3 000 000
// yen, 超高速), written by the rules' own start-up and save codec: the one
// saved game the core, window and player-path tests start from, with what a
// test needs changed.

#include <string>

#include "platform/headless_platform.h"
#include "state/game.h"
#include "state/save_file.h"
#include "state/startup.h"

namespace hibari::testing {

struct BusyShop {
  int visitors = 990;                // the 1000th visitor near
  bool newShopFeatureShown = false;  // the new shop's feature behind it
  bool everyFeatureShown = false;    // every magazine feature and the three panels behind it
  bool partTimerBuys = false;        // a floor-1 part-timer, so no seller waits for the player
  int cleanWeeks = 0;                // floor 1's clean weeks
  int speed = 1;                     // 1 超高速 … 5 停止
  int year = 1, month = 4, week = 1;
};

inline std::string busyShopSave(const BusyShop& shop) {
  HeadlessPlatform p;
  Game g(p);
  startUp(g);
  g.rng.seed(7);
  newGame(g);
  GameState& s = g.s;
  s.fame = 70;
  s.popularity = 60;
  s.visitorCount = shop.visitors;
  s.floors[1].shelfCount = 10;
  s.floors[1].cleanWeeks = shop.cleanWeeks;
  s.funds = 3000000;
  s.year = shop.year;
  s.month = shop.month;
  s.week = shop.week;
  if (shop.newShopFeatureShown || shop.everyFeatureShown) s.featureNewShopShown = 1;
  if (shop.everyFeatureShown) {
    s.milestoneStage = 3;
    s.featureShelvesShown = s.featureCleanShown = 1;
    s.featureVarietyShown = s.featureVisitorsShown = s.featureDirtyShown = 1;
    s.floors[1].fireFeatureShown = 1;
  }
  if (shop.partTimerBuys) s.floors[1].partTimer = 1;
  chooseSpeed(g, shop.speed);
  return encodeSave(s, currentSaveFlags(g)).value();
}

// A shop where nothing waits for a player: every feature and panel behind it
// and a part-timer buying from the sellers on floor 1.
inline BusyShop calmShop() {
  return {.visitors = 2000, .everyFeatureShown = true, .partTimerBuys = true};
}

inline std::string busyShopSave(int visitors = 990) {
  return busyShopSave(BusyShop{.visitors = visitors});
}

}  // namespace hibari::testing

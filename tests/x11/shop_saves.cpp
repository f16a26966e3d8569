/*
 * Builds a saved game for tests: it starts a headless game, forces a busy shop's state from the
 * ShopSave fields, and returns the text the game's own save encoder produces from that state.
 */
#include "x11/shop_saves.h"

#include "platform/headless_platform.h"
#include "state/game.h"
#include "state/save_file.h"
#include "state/startup.h"

namespace hibari::x11 {

std::string shopSave(const ShopSave& shop) {
  HeadlessPlatform p;
  Game g(p);
  startUp(g);
  // Seeded after startUp and before newGame, so whatever newGame draws from g.rng follows the same
  // sequence on every run.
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
  if (shop.featuresShown) {
    s.milestoneStage = 3;
    s.featureNewShopShown = s.featureShelvesShown = s.featureCleanShown = 1;
    s.featureVarietyShown = s.featureVisitorsShown = s.featureDirtyShown = 1;
    s.floors[1].fireFeatureShown = 1;
  }
  if (shop.partTimerBuys) s.floors[1].partTimer = 1;
  // Called after all the fields are set, and before the flags are read from g for encoding.
  chooseSpeed(g, shop.speed);
  return encodeSave(s, currentSaveFlags(g)).value();
}

}  // namespace hibari::x11

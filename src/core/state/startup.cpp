#include "state/startup.h"

#include "customers/slots.h"  // up a layer: a new game empties the shop as eviction does
#include "platform/texts.h"

namespace hibari {

namespace {

// Values shared by start-up and new game. Fields a new game keeps are not
// touched here; start-up sets or clears them itself.
void assignCommonValues(GameState& s) {
  s.weekProfit = 0;
  s.monthProfit = 0;
  s.yearProfit = 0;
  s.profitHistory.fill(0);
  s.year = 1;
  s.month = 4;
  s.week = 1;
  s.fame = 0;
  s.popularity = 0;
  s.visitorCount = 0;
  s.walkStep = 4;
  s.fireInsured = 0;
  s.monthBookSales = 0;
  s.monthBookPurchases = 0;
  s.monthAdvertising = 0;
  s.monthOtherExpense = 0;
  s.monthOtherIncome = 0;
  s.milestoneStage = 0;
  s.milestonePanelTicks = 0;
  s.featureShelvesShown = 0;
  s.featureCleanShown = 0;
  s.featureVarietyShown = 0;
  s.featureVisitorsShown = 0;
  s.featureDirtyShown = 0;
  s.featureWindowTicks = 0;
  s.bankrupt = 0;
  s.bankruptBannerY = -150;
  s.bankruptBannerFrame = 0;
  s.onTrial = 0;
  s.arsonExposed = 0;
  s.speedSetting = 3;
  s.currentFloor = 1;
  s.priceButtonHeld = 0;
  s.priceButtonTicks = 0;
  s.spare8_8 = 0;
  s.spare8_9 = 0;

  for (int f = 1; f <= kFloorCount; ++f) {
    FloorState& fl = s.floors[f];
    const auto spare = fl.spare;  // spare items keep their values except those zeroed below
    fl = FloorState{};
    fl.spare = spare;
  }
  s.floors[1].buyPriceFactor = 1;
  // Floor-2 record items that mirror whole-game counters start at 0.
  for (int item : {5, 8, 9, 13, 15, 19, 20, 21, 23, 28, 29, 33, 34}) s.floors[2].spare[item] = 0;

  for (int k = 1; k <= kSlotCount; ++k) {
    s.customers[k].scriptStep = 0;
    s.customers[k].regularIndex = 0;
  }
  for (auto& pool : s.regulars)
    for (auto& person : pool) person.visits = 0;
  for (auto& line : s.tailSpare)
    for (auto& item : line) item = 0;
}

}  // namespace

void assignStartUpValues(GameState& s) {
  s = GameState{};
  assignCommonValues(s);
  s.funds = kNoGameFunds;
  s.featureNewShopShown = 0;
  for (int k : {7, 8, 9}) s.customers[k].stepSize = 4;
}

void startUp(Game& g) {
  g.rng.seed(Random::clockSeed());
  for (Menu m : {Menu::MENU, Menu::ZYOU, Menu::WINDOW, Menu::SETUP111, Menu::SAVE})
    enableMenu(g, m, false);
  for (Menu m : {Menu::NEW, Menu::LOAD, Menu::ENDg, Menu::HELPb}) enableMenu(g, m, true);
  assignStartUpValues(g.s);
  for (Menu m : {Menu::ARI, Menu::NOH, Menu::midi}) checkMenu(g, m, true);
  for (Menu m : {Menu::NASI, Menu::HYO, Menu::KOUSOKU, Menu::fast, Menu::osoii, Menu::stopp})
    checkMenu(g, m, false);
  setCaptionTimerOn(g, false);
  setBackgroundPicture(g, true);  // the title picture
}

void newGame(Game& g) {
  if (g.s.funds != kNoGameFunds) {
    if (!g.platform.ask({HIBARI_TR_NOOP("hibari", "ゲームをはじめからしまか"), "", Icon::None}))
      return;
  }
  setBackgroundPicture(g, false);
  for (Window w : {Window::Form1, Window::Form2, Window::Form8}) showWindow(g, w);
  for (Menu m : {Menu::MENU, Menu::ZYOU, Menu::WINDOW, Menu::SETUP111, Menu::SAVE})
    enableMenu(g, m, true);
  setCaptionTimerOn(g, true);
  resetGameState(g);
}

void resetGameState(Game& g) {
  // Nobody of the last game stays in the shop: each slot that has seen a visit
  // is emptied as eviction empties it. A slot never used keeps its unset fields.
  for (int k = 1; k <= kSlotCount; ++k) {
    const Customer& c = g.s.customers[k];
    if (c.active.isSet() || c.started.isSet() || c.direction.isSet() || c.walkFrame.isSet() ||
        c.route.isSet() || c.scriptStep != 0)
      vacateSlot(g.s, k);
  }
  // Nobody stands in the doorway any more: the door is shut.
  g.s.doorPicture = DoorPicture::Closed;
  g.s.doorMaskShown = true;
  assignCommonValues(g.s);
  g.s.funds = kNewGameFunds;

  checkMenu(g, Menu::ARI, true);
  checkMenu(g, Menu::NASI, false);
  checkMenu(g, Menu::NOH, true);
  checkMenu(g, Menu::HYO, false);
  g.s.speedSetting = 3;
  applySpeed(g, 3);

  for (Menu m : {Menu::MENU, Menu::ZYOU, Menu::WINDOW, Menu::SETUP111, Menu::SAVE})
    enableMenu(g, m, true);
}

void requestExit(Game& g) {
  if (g.platform.ask({HIBARI_TR_NOOP("hibari", "ゲームを終了します"),
                      HIBARI_TR_NOOP("hibari", "終了"), Icon::None}))
    g.platform.exitProgram();
}

}  // namespace hibari

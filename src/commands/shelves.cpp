/*
 * Two store-view commands for the current floor, adding a shelf and ordering cleaning; each first
 * refuses with a notice, then asks the player and acts only on Yes.
 */
#include "commands/shelves.h"

#include "customers/slots.h"
#include "sim/fires.h"

namespace hibari {

void addShelf(Game& g) {
  GameState& s = g.s;
  FloorState& fl = s.floors[s.currentFloor];
  if (fl.shelfCount == kMaxShelves[s.currentFloor]) {
    g.platform.notify({"これ以上本棚を追加できません"});
    return;
  }
  if (!g.platform.ask({"本棚を追加します。１棚１０万円です。", "本棚追加"})) return;
  spend(s, kShelfPrice);
  fl.monthShelves += kShelfPrice;
  s.shelfBought = 1;
  addShelfToFloor(s, s.currentFloor);
  countUp(s.fame);
  countUp(s.popularity);
}

void orderCleaning(Game& g) {
  GameState& s = g.s;
  const int slot = cleanerSlot(s.currentFloor);
  // An active cleaner slot means a visit is under way, so none starts twice.
  if (s.customers[slot].active == 1) {
    g.platform.notify({"掃除しています"});
    return;
  }
  if (!g.platform.ask({"掃除させます、５万円かかります。", "掃除"})) return;
  startCleaningVisit(s, slot);
}

}  // namespace hibari

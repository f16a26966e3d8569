/*
 * Adds a shelf on the floor shown, and sends that floor's cleaner by starting a visit in its
 * customer slot.
 */
#include "commands/shelves.h"

#include "customers/slots.h"
#include "platform/texts.h"
#include "sim/calendar.h"
#include "sim/fires.h"

namespace hibari {

void addShelf(Game& g) {
  GameState& s = g.s;
  FloorState& fl = s.floors[s.currentFloor];
  // The check refuses only at exactly the floor's maximum, and it runs before any question or
  // charge.
  if (fl.shelfCount == kMaxShelves[s.currentFloor]) {
    g.platform.notify({HIBARI_TR_NOOP("hibari", "これ以上本棚を追加できません")});
    return;
  }
  if (!g.platform.ask({HIBARI_TR_NOOP("hibari", "本棚を追加します。１棚１０万円です。"),
                       HIBARI_TR_NOOP("hibari", "本棚追加")}))
    return;
  spend(s, kShelfPrice);
  // The shelf's price goes into the floor's monthly shelf sum, not into the month's other
  // expenses.
  fl.monthShelves += kShelfPrice;
  s.shelfBought = 1;
  addShelfToFloor(s, s.currentFloor);
  countUp(s.fame);
  countUp(s.popularity);
}

void orderCleaning(Game& g) {
  GameState& s = g.s;
  const int slot = cleanerSlot(s.currentFloor);
  if (s.customers[slot].active == 1) {
    g.platform.notify({HIBARI_TR_NOOP("hibari", "掃除しています")});
    return;
  }
  if (!g.platform.ask({HIBARI_TR_NOOP("hibari", "掃除させます、５万円かかります。"),
                       HIBARI_TR_NOOP("hibari", "掃除")}))
    return;
  startCleaningVisit(s, slot);
}

}  // namespace hibari

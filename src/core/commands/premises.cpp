/*
 * Handles the one-way premises decisions: renting floor 2, buying floor 1 or 2, and taking fire
 * insurance. Each one refuses when it is already done and asks before acting. Buying and insurance
 * spend at once and add the sum to the month's other expenses; renting does neither.
 */
#include "commands/premises.h"

#include "platform/texts.h"
#include "sim/calendar.h"

namespace hibari {

void rentSecondFloor(Game& g) {
  FloorState& fl = g.s.floors[2];
  // Owning floor 2 blocks renting it, but buyFloor does not clear a rent flag that was set
  // earlier.
  if (fl.owned == 1) {
    g.platform.notify({HIBARI_TR_NOOP("hibari", "２階は買い取っています")});
    return;
  }
  if (fl.rented == 1) {
    g.platform.notify({HIBARI_TR_NOOP("hibari", "もう２階は借りています")});
    return;
  }
  // Rent is charged at each month end, nothing now.
  if (g.platform.ask({HIBARI_TR_NOOP("hibari", "２階も借ります、月１５万円です"),
                      HIBARI_TR_NOOP("hibari", "借りる")}))
    fl.rented = 1;
}

void buyFloor(Game& g, int floor) {
  if (floor != 1 && floor != 2) return;
  GameState& s = g.s;
  if (s.floors[floor].owned == 1) {
    g.platform.notify({HIBARI_TR_NOOP("hibari", "もう買い取っています")});
    return;
  }
  const char* question = floor == 1
                             ? HIBARI_TR_NOOP("hibari", "１階を買い取ります、４０００万円です")
                             : HIBARI_TR_NOOP("hibari", "２階を買い取ります、４０００万円です");
  if (!g.platform.ask({question, HIBARI_TR_NOOP("hibari", "部屋買い取り")})) return;
  spend(s, kFloorPrice);
  s.monthOtherExpense += kFloorPrice;
  s.floors[floor].owned = 1;
}

void takeFireInsurance(Game& g) {
  GameState& s = g.s;
  if (s.fireInsured == 1) {
    g.platform.notify({HIBARI_TR_NOOP("hibari", "もう保健に入っています")});
    return;
  }
  if (!g.platform.ask({HIBARI_TR_NOOP("hibari", "保健に入ります、月１万円ですです。"),
                       HIBARI_TR_NOOP("hibari", "保険")}))
    return;
  spend(s, kInsurancePremium);
  s.monthOtherExpense += kInsurancePremium;
  g.platform.notify({HIBARI_TR_NOOP("hibari", "保険に入りました")});
  // The flag is set only after the premium has been spent, so refusing the question charges
  // nothing.
  s.fireInsured = 1;
}

}  // namespace hibari

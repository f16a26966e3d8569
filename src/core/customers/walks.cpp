/*
 * Carries out the rules of one step of a walk other than its look, in the order the table stored
 * them. Each rule acts on slot k and the shared game state: it moves the person, sets a trade
 * request, clears dirt, pays the cleaning fee, advances or ends the visit, or works the door.
 */
#include "customers/walks.h"

#include "customers/slots.h"
#include "sim/condition.h"  // up a layer: the cleaning fee the cleaner charges

namespace hibari::walks {

void applyOthers(Game& g, int k, const StepRules& at, bool ownStairStep) {
  GameState& s = g.s;
  Customer& c = s.customers[k];
  for (int i = 0; i < at.count; ++i) {
    const StepRule& r = at.others[static_cast<std::size_t>(i)];
    // Look acts never reach `others`, because table() folds them into StepLook; these cases only
    // keep the switch complete.
    switch (r.act) {
      case Act::Walk:
      case Act::Stand:
      case Act::Cell:
      case Act::Stop:
        break;  // part of the step's look
      case Act::Nudge:
        countUp(c.x, -6);
        countUp(c.y, 3);
        break;
      case Act::Shift:
        countUp(c.x, 6);
        countUp(c.y, 4);
        break;
      case Act::StairStep: {
        // With a size of 4, a stair step moves x by -4 and y by -8.
        const int size = ownStairStep ? c.stepSize.get() : s.walkStep;
        countUp(c.x, -static_cast<long long>(size));
        countUp(c.y, -2LL * size);
        break;
      }
      case Act::MoveDown:
        countUp(c.y, r.a);
        break;
      case Act::StepSize:
        c.stepSize = r.a;
        break;
      case Act::Pay:
        c.tradeRequest = 1;
        break;
      case Act::Sell:
        c.tradeRequest = 2;
        break;
      case Act::ClearDirt:
        s.floors[r.a].dirt = 0;
        s.floors[r.a].tooDirty = 0;
        break;
      case Act::CleaningFee:
        spend(s, kCleaningFee);
        s.floors[r.a].monthCleaning += kCleaningFee;
        playGold(g);
        break;
      case Act::NextRoute:
        c.route += 1;
        if (r.a != 0) c.scriptStep = r.a;
        break;
      case Act::Finish:
        // table() refuses any rule after a Finish or End on the same step, so the freed slot is
        // not touched again by this loop.
        freeCustomer(s, k);
        c.route = 0;
        c.stepSize = kCleanerWalkStep;
        countUp(s.fame, 2);
        if (r.a == 1) s.floors[1].dirtyWeeks = 0;
        break;
      case Act::End:
        freeCustomer(s, k);
        break;
      case Act::DoorMask:
        doorMask(s);
        break;
      case Act::DoorHalf:
        doorHalf(s);
        break;
      case Act::DoorOpen:
        doorOpen(s);
        break;
      case Act::DoorShut:
        doorShut(s);
        break;
    }
  }
}

}  // namespace hibari::walks

#include "sim/fires.h"

#include "platform/texts.h"

namespace hibari {

namespace {

const char* const kOutbreakMessage[kFloorCount + 1] = {
    "", HIBARI_TR_NOOP("hibari", "１階が火事です"), HIBARI_TR_NOOP("hibari", "２階が火事です")};

void outbreak(Game& g, int f) {
  GameState& s = g.s;
  igniteFloor(s, f);
  g.platform.notify({kOutbreakMessage[f]});
  s.floors[f].dirt = 5;
  s.floors[f].tooDirty = 1;
  s.currentFloor = f;  // the store view turns to the burning floor
}

void burn(FloorState& fl) {
  if (fl.fireStage == 0) return;
  countUp(fl.fireTicks);
  if (fl.fireTicks >= kTicksPerFireStage) {
    fl.fireStage += 1;
    fl.fireTicks = 0;
  }
}

void burntOut(Game& g, int f) {
  // At or past the end: a loaded game may hold the final stage with a full
  // stage's ticks, which steps past it before this test runs.
  if (g.s.floors[f].fireStage < kFinalFireStage[f]) return;
  endFire(g, f, 0, kFireInsurancePayout,
          HIBARI_TR_NOOP("hibari", "保険に入っていたので５０万円入りました"));
}

}  // namespace

void endFire(Game& g, int f, int shelvesLeft, Money payout, const char* payoutMessage) {
  GameState& s = g.s;
  FloorState& fl = s.floors[f];
  g.platform.notify({HIBARI_TR_NOOP("hibari", "火事は消えました")});
  fl.shelfCount = shelvesLeft;
  fl.onFire = 0;
  fl.fireStage = 0;
  fl.fireTicks = 0;
  countUp(s.fame, 2);
  countUp(s.popularity, -4);
  // Each floor clears its own record's flag; only floor 1's is read by the
  // magazine trigger.
  fl.fireFeatureShown = 0;
  if (s.fireInsured == 1) {
    g.platform.notify({payoutMessage});
    earn(s, payout);
    s.monthOtherIncome += payout;
  }
}

void addShelfToFloor(GameState& s, int f) {
  FloorState& fl = s.floors[f];
  fl.shelfCount += 1;
  if (fl.onFire == 1 && fl.fireStage > 1) fl.fireStage -= 1;
}

void igniteFloor(GameState& s, int f) {
  s.floors[f].onFire = 1;
  s.floors[f].fireStage = kFinalFireStage[f] - s.floors[f].shelfCount;
}

void fireStep(Game& g) {
  GameState& s = g.s;
  s.randomDraw = g.rng.draw(kFireDrawRange);

  const FloorState& f1 = s.floors[1];
  if (s.randomDraw == 0 && f1.shelfCount != 0 && f1.fireStage == 0 && f1.onFire == 0)
    outbreak(g, 1);
  burn(s.floors[1]);
  burntOut(g, 1);

  const FloorState& f2 = s.floors[2];
  if (s.randomDraw == 1 && (f2.rented == 1 || f2.owned == 1) && f2.shelfCount != 0 &&
      f2.fireStage == 0 && f2.onFire == 0)
    outbreak(g, 2);
  burn(s.floors[2]);
  burntOut(g, 2);
}

}  // namespace hibari

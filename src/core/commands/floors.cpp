/*
 * Floor navigation for the tool palette, plus the dirt-level label that the palette shows.
 */
#include "commands/floors.h"

#include "platform/texts.h"

namespace hibari {

void goUp(Game& g) {
  GameState& s = g.s;
  if (s.floors[2].rented == 0 && s.floors[2].owned == 0) {
    g.platform.notify({HIBARI_TR_NOOP("hibari", "２階は借りていません")});
    return;
  }
  if (s.currentFloor != 2) s.currentFloor += 1;
}

void goDown(Game& g) {
  if (g.s.currentFloor != 1) g.s.currentFloor -= 1;
}

DirtLabel dirtLabel(int dirt) {
  // Dirt 3 gives 60 %, not red; dirt 4 gives 80 %, red; dirt 7 stays at 100 %.
  const int percent = dirt >= 5 ? 100 : dirt * 20;
  return {percent, percent >= 80};
}

}  // namespace hibari

/*
 * Maps a menu item's name to the game command it runs. The name is looked up in a fixed table, and
 * the matching command runs on the game. An unknown name runs nothing and returns false, so the
 * caller can handle that item some other way.
 */
#include "shell/menu_commands.h"

#include <functional>
#include <map>

#include "commands/commands.h"
#include "reports/detail_sheet.h"
#include "state/game.h"

namespace hibari {

bool runMenuCommand(Game& g, std::string_view item) {
  // Built once, on the first call. The keys point at string literals, so every later call compares
  // against the same text.
  static const std::map<std::string_view, std::function<void(Game&)>> kCommands = {
      {"TUIKA", addShelf},
      {"SOUZI", orderCleaning},
      {"ARUBAITO", hirePartTimer},
      {"ASETUP", partTimerSettings},
      {"YAME", dismissPartTimer},
      {"IKEN", askOpinions},
      {"SENDEN", openAdvertising},
      {"HI11", commitArson},
      {"YOBU", callFireBrigade},
      {"KARIRU2KAI", rentSecondFloor},
      {"KASAI", takeFireInsurance},
      {"KAU1kai", [](Game& g) { buyFloor(g, 1); }},
      {"nikaiwoka", [](Game& g) { buyFloor(g, 2); }},
      {"URIAGEg",
       [](Game& g) {
         // The detail sheet is shown first and then refreshed, as the sheet itself does when it
         // opens.
         showWindow(g, Window::Form14);
         refreshDetailSheet(g.s);  // the sheet's refresh on opening
       }},
      {"GURAFU", [](Game& g) { showWindow(g, Window::Form7); }},
  };
  auto it = kCommands.find(item);
  if (it == kCommands.end()) return false;
  it->second(g);
  return true;
}

}  // namespace hibari

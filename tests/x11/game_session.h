#pragma once

// The game program as a player runs it on a Desktop: started with the
// player's own folders, read through its windows (the caption's date and
// funds, its dialogs, its menus' pictures) and through the journals it
// writes; the runner replays a journal to say where a game stood.

#include <ostream>
#include <string>
#include <vector>

#include "x11/desktop.h"

namespace hibari::x11 {

// The date and funds the frame's caption shows.
struct Date {
  int year = 0, month = 0, week = 0;
  double funds = 0;
  // Weeks since year 0, for distances between dates.
  int weeks() const { return (year * 12 + month) * 4 + week; }
  std::string text() const;
};
// The caption's date, in either language; nothing before a game runs.
std::optional<Date> dateInCaption(const std::string& caption);

enum class Lang { Japanese, English };
inline void PrintTo(Lang lang, std::ostream* os) {
  *os << (lang == Lang::English ? "English" : "Japanese");
}

// The keys that reach the menu items the tests use, by their accelerator
// marks (the frame's menus and the English catalogue).
struct Mnemonics {
  std::string menu, newGame, load, exit;  // メニュー and its items
  std::string settings, speed;            // 設定 → スピード
  std::string veryFast, stop;             // 超高速, 停止
};
const Mnemonics& mnemonics(Lang lang);

// The state of one item of an open menu, as its picture shows it.
struct MenuItemLook {
  bool enabled = false;  // its text stands out from the menu (a disabled one is greyed)
  int markInk = 0;       // dark pixels where a check mark goes
};

class GameSession {
 public:
  GameSession(Desktop& desktop, const std::vector<std::string>& args, const Env& extra = {},
              Lang lang = Lang::Japanese);
  // Ends the game by its pid; a report of the sanitizers in its output fails the test.
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  Child& process() { return game_; }
  pid_t pid() const { return game_.pid(); }
  Lang lang() const { return lang_; }
  const Mnemonics& keys() const { return mnemonics(lang_); }

  // The frame window, once it is on screen.
  std::optional<WindowInfo> frame(Ms limit = 30000ms);
  std::string caption();
  std::optional<Date> date();
  // Waits for the caption to show a date satisfying `pred`; the last date seen.
  std::optional<Date> waitForDate(const std::function<bool(const Date&)>& pred, Ms limit);
  // The game's dialogs and message boxes on screen.
  std::vector<WindowInfo> dialogs();
  std::optional<WindowInfo> waitForDialog(const std::function<bool(const WindowInfo&)>& pred,
                                          Ms limit);

  // Menu items chosen with the keyboard: the Alt combination, then the
  // items' letters.
  void menuKeys(const std::vector<std::string>& keys);
  // A speed item (1 超高速 … 5 停止) chosen with the mouse: 設定, スピード, the item.
  bool chooseSpeedByMouse(int item);
  // Opens 設定 → スピード with the mouse and reads its five items from the
  // screen; the menus are closed again after.
  std::vector<MenuItemLook> lookAtSpeedMenu();

  // Clicks a point of a dialog given in the dialog's own pixels at scale 1.
  void clickIn(const WindowInfo& dialog, int x, int y, int scale);

  std::string log() { return game_.log(); }

 private:
  // 設定 → スピード opened with the mouse (where 設定 is on the menu bar is
  // found by opening it once with its key); the submenu, if it opened.
  std::optional<Rect> openSpeedMenuByMouse();
  void closeMenus();

  Desktop& desktop_;
  Lang lang_;
  Child game_;
  fs::path log_;
};

// A journal replayed by the runner: its report's key: value lines.
std::map<std::string, std::string> replayReport(const fs::path& journal, std::string* output);

// The journals in a state folder's hibari2 folder.
std::vector<fs::path> recoveryJournals(const fs::path& stateHome);

}  // namespace hibari::x11

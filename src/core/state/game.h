#pragma once

// The running program as the rules see it: the game record, the state of the
// menus and clocks that rules read or change, the random source and the
// platform boundary. Every rule is a function taking a Game&.

#include <array>
#include <optional>

#include "platform/platform.h"
#include "state/game_state.h"
#include "state/input_observer.h"
#include "state/random.h"

namespace hibari {

struct PurchaseDialog;

inline constexpr int kTicksPerWeek = 400;
inline constexpr int kSpeedIntervalsMs[6] = {0, 1, 30, 100, 160, 0};  // by speedSetting 1..5
inline constexpr int kStoreViewStartIntervalMs = 100;

// The settings' items: the rules check and uncheck them, never disable them.
inline constexpr Menu kAlwaysEnabledMenus[] = {Menu::ARI,  Menu::NASI,    Menu::HYO,
                                               Menu::NOH,  Menu::KOUSOKU, Menu::fast,
                                               Menu::midi, Menu::osoii,   Menu::stopp};

// Menu marks, clocks and open windows: what the shell shows, mirrored here so
// rules and the headless runner can read it.
struct UiState {
  // Every item starts enabled, as the frame builds its menus; only the rules
  // disable one.
  std::array<bool, static_cast<int>(Menu::Count)> menuEnabled = [] {
    std::array<bool, static_cast<int>(Menu::Count)> all{};
    all.fill(true);
    return all;
  }();
  std::array<bool, static_cast<int>(Menu::Count)> menuChecked{};
  std::array<bool, static_cast<int>(Window::Count)> windowOpen{};
  // The store view has been created once: showing it again after the player
  // closed it must not move anyone or reset the speed.
  bool storeViewCreated = false;
  bool mainTickOn = false;
  int mainTickIntervalMs = kStoreViewStartIntervalMs;
  bool captionTimerOn = false;
  bool backgroundShown = false;
  std::string caption = std::string(kAppTitle);

  // Set once the game is over (bankruptcy or a guilty verdict): nothing may
  // switch the main tick on again.
  bool gameOver = false;
  // The store view's frame timer (Timer5); only a guilty verdict stops it.
  bool frameTimerOn = true;
  // False while a milestone panel slides over the store view: frames are
  // composed but not shown.
  bool storeViewPresenting = true;
  // After a guilty verdict the store view keeps the courtroom with the
  // business-suspended banner.
  bool suspendedBannerShown = false;
  // Milestone panels SEN, GOSEN, ITIMAN ([1..3]): their timers (Timer6..8) and
  // the panel's top edge in store-view pixels.
  std::array<bool, 4> milestoneTimers{};
  std::array<int, 4> milestonePanelTop{0, 10000, 10000, 10000};
  // The magazine feature window's timer (Form9 Timer1).
  bool form9TimerOn = false;
  // What open command dialogs show, set when they load: Form5's offer set
  // (0..2), Form12's poster design (1 or 2: Image1 or Image2), Form3's sentence.
  int hireOfferSet = 0;
  // The open purchase dialog's offer and labels, which its repeat timer moves.
  PurchaseDialog* purchase = nullptr;
  // The customer window has loaded and not yet unloaded.
  bool customerWindowLoaded = false;
  int posterDesign = 1;
  std::string opinion;

  bool enabled(Menu m) const { return menuEnabled[static_cast<int>(m)]; }
  bool checked(Menu m) const { return menuChecked[static_cast<int>(m)]; }
  bool open(Window w) const { return windowOpen[static_cast<int>(w)]; }
  // The main tick runs only while the store view exists, its switch is on and
  // its interval is above 0.
  bool mainTickRunning() const {
    return open(Window::Form1) && mainTickOn && mainTickIntervalMs > 0;
  }
};

struct Game {
  explicit Game(Platform& p) : platform(p) {}

  GameState s;
  UiState ui;
  Random rng;
  Platform& platform;
  bool inTick = false;  // a modal window opened inside the tick must not start another
  // Inputs being applied, one inside another while modal windows wait: while
  // any is, a window the game closes may still have its own handler running.
  int applying = 0;
  // Told of every input the dispatcher applies (src/core/door/input.h); empty
  // when nobody records the game.
  InputObservers observers;
};

// Menu and window effects: update the mirror and tell the platform.
void enableMenu(Game& g, Menu m, bool enabled);
void checkMenu(Game& g, Menu m, bool checked);
void setMainTickOn(Game& g, bool on);
void setMainTickInterval(Game& g, int ms);
// The windows the rules show modal: each stops the main tick while it is open,
// or opens from one that does.
bool isModal(Window w);
// Something that stops the main tick has not finished: a modal window other
// than `closing` is open, or a milestone panel runs. Each holds the tick off
// until it is over, whatever else ends meanwhile.
bool mainTickHeld(const Game& g, std::optional<Window> closing = std::nullopt);
// What a closing window or a finished panel does to restart the tick: nothing
// once the game is over, so a window closed by the game-over sequence cannot
// revive the shop; nothing while another window or panel still holds it (that
// one restarts it when it ends).
inline void resumeMainTick(Game& g, std::optional<Window> closing = std::nullopt) {
  if (!g.ui.gameOver && !mainTickHeld(g, closing)) setMainTickOn(g, true);
}
void setCaptionTimerOn(Game& g, bool on);
void setBackgroundPicture(Game& g, bool shown);
// Shows a modeless window, creating it if needed (creating the store view sets
// its start values and starts its clock).
void showWindow(Game& g, Window w);
void closeWindow(Game& g, Window w);
// Runs a modal window; returns when it has closed.
void runModal(Game& g, Window w);

// The speed menu: checks the item of setting 1..5, unchecks the others and sets
// the main tick's interval. Any other value changes nothing.
void applySpeed(Game& g, int speedSetting);
// 停止 checked and the main tick's interval 0, as 停止 leaves them, without
// loading the store view as a chosen speed does: a restored game stands, and a
// store view closed before (by the player, or at a game over) stays closed.
void standStill(Game& g);
// The settings menu: speed 1..5 (also stored in speedSetting), sound effects
// on or off, wallpaper shown or hidden. Each checks its item and unchecks the rest.
void chooseSpeed(Game& g, int speedSetting);
void chooseSound(Game& g, bool on);
void chooseWallpaper(Game& g, bool shown);

// The game's sound effects obey the sound menu; the trial's does not.
bool soundOn(const Game& g);
void playGold(Game& g);

// Disables every menu but 終了 and ヘルプ: the game is over.
void disableGameMenus(Game& g);

}  // namespace hibari

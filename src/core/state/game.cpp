/*
 * Keeps the UI mirror and the platform in step: each setter writes UiState first, then tells the
 * platform. The store view (Form1) is created lazily by showWindow, setMainTickOn or
 * setMainTickInterval. Its first creation places slot 1 and starts the clock; later ones keep
 * everyone in place and restore the checked speed. Speed, sound and wallpaper are held as checked
 * menu items, which soundOn and checkedSpeedInterval read back. mainTickHeld decides whether a
 * modal window or milestone panel still holds the tick off.
 */
#include "state/game.h"

namespace hibari {

void enableMenu(Game& g, Menu m, bool enabled) {
  g.ui.menuEnabled[static_cast<int>(m)] = enabled;
  g.platform.setMenuEnabled(m, enabled);
}

void checkMenu(Game& g, Menu m, bool checked) {
  g.ui.menuChecked[static_cast<int>(m)] = checked;
  g.platform.setMenuChecked(m, checked);
}

namespace {

// The speed menu's items by speedSetting 1..5.
constexpr Menu kSpeedItems[6] = {Menu::Count, Menu::KOUSOKU, Menu::fast,
                                 Menu::midi,  Menu::osoii,   Menu::stopp};

// The interval of the checked speed item; ふつう's if none is checked.
int checkedSpeedInterval(const Game& g) {
  // Scans settings 1..5; the first checked item wins.
  for (int i = 1; i <= 5; ++i)
    if (g.ui.checked(kSpeedItems[i])) return kSpeedIntervalsMs[i];
  return kStoreViewStartIntervalMs;
}

// The store view's Load: its start values and its clock. Only its first
// showing places slot 1 and starts the clock at ふつう; shown again after the
// player closed it, it keeps everyone where they are and runs at the checked
// speed, its clock switched as it was.
void createStoreView(Game& g) {
  // Read before the flag is set, so only the very first creation counts as new.
  const bool again = g.ui.storeViewCreated;
  g.ui.storeViewCreated = true;
  g.ui.windowOpen[static_cast<int>(Window::Form1)] = true;
  if (!again) {
    g.s.customers[1].x = 72;
    g.s.customers[1].y = -32;
  }
  g.s.bankruptBannerX = 0;
  g.s.bankruptBannerY = -150;
  g.s.doorPicture = DoorPicture::Closed;
  g.s.doorMaskShown = true;
  // On later creations mainTickOn keeps its earlier value.
  if (!again) g.ui.mainTickOn = true;
  g.ui.mainTickIntervalMs = again ? checkedSpeedInterval(g) : kStoreViewStartIntervalMs;
  g.platform.showWindow(Window::Form1);
  g.platform.setMainTickInterval(g.ui.mainTickIntervalMs);
  g.platform.setMainTickOn(g.ui.mainTickOn);
}

void ensureStoreView(Game& g) {
  if (!g.ui.open(Window::Form1)) createStoreView(g);
}

}  // namespace

void setMainTickOn(Game& g, bool on) {
  // Creating the view sets the switch and a 100 ms interval, so the assignment must come after to
  // prevail.
  ensureStoreView(g);
  g.ui.mainTickOn = on;
  g.platform.setMainTickOn(on);
}

bool isModal(Window w) {
  switch (w) {
    case Window::Form1:
    case Window::Form2:
    case Window::Form7:
    case Window::Form8:
    case Window::Form14:
    case Window::Form19:
    // Count is treated as modeless, so it never holds the tick.
    case Window::Count:
      return false;
    default:
      return true;
  }
}

// A closing window is still marked open, so passing it as `closing` keeps it from holding itself.
bool mainTickHeld(const Game& g, std::optional<Window> closing) {
  for (int i = 0; i < static_cast<int>(Window::Count); ++i) {
    const auto w = static_cast<Window>(i);
    if (w != closing && isModal(w) && g.ui.open(w)) return true;
  }
  for (bool panel : g.ui.milestoneTimers)
    if (panel) return true;
  return false;
}

void setMainTickInterval(Game& g, int ms) {
  ensureStoreView(g);
  g.ui.mainTickIntervalMs = ms;
  g.platform.setMainTickInterval(ms);
}

void setCaptionTimerOn(Game& g, bool on) {
  g.ui.captionTimerOn = on;
  g.platform.setCaptionTimerOn(on);
}

void setBackgroundPicture(Game& g, bool shown) {
  g.ui.backgroundShown = shown;
  g.platform.setBackgroundPicture(shown);
}

void showWindow(Game& g, Window w) {
  // Showing a closed store view goes through creation so its start values and clock are set.
  if (w == Window::Form1 && !g.ui.open(w)) {
    createStoreView(g);
    return;
  }
  g.ui.windowOpen[static_cast<int>(w)] = true;
  g.platform.showWindow(w);
}

void closeWindow(Game& g, Window w) {
  g.ui.windowOpen[static_cast<int>(w)] = false;
  g.platform.closeWindow(w);
}

// The open flag stays true for the whole modal run and is cleared before observers hear of the
// end.
void runModal(Game& g, Window w) {
  g.ui.windowOpen[static_cast<int>(w)] = true;
  g.platform.runModal(w);
  g.ui.windowOpen[static_cast<int>(w)] = false;
  g.observers.modalEnded(w);
}

void applySpeed(Game& g, int speedSetting) {
  // Out-of-range settings leave the menus and the interval untouched.
  if (speedSetting < 1 || speedSetting > 5) return;
  for (int i = 1; i <= 5; ++i) checkMenu(g, kSpeedItems[i], i == speedSetting);
  setMainTickInterval(g, kSpeedIntervalsMs[speedSetting]);
}

// Writes the interval directly rather than through setMainTickInterval, which would create the
// store view. The interval 0 stops the tick through mainTickRunning.
void standStill(Game& g) {
  for (int i = 1; i <= 5; ++i) checkMenu(g, kSpeedItems[i], i == 5);
  g.ui.mainTickIntervalMs = kSpeedIntervalsMs[5];
  g.platform.setMainTickInterval(g.ui.mainTickIntervalMs);
}

void chooseSpeed(Game& g, int speedSetting) {
  if (speedSetting < 1 || speedSetting > 5) return;
  applySpeed(g, speedSetting);
  // Stored only after the menus and interval have been applied, and only for a valid setting.
  g.s.speedSetting = speedSetting;
}

void chooseSound(Game& g, bool on) {
  // The two items are kept mutually exclusive; soundOn reads ARI.
  checkMenu(g, Menu::ARI, on);
  checkMenu(g, Menu::NASI, !on);
}

void chooseWallpaper(Game& g, bool shown) {
  checkMenu(g, Menu::HYO, shown);
  checkMenu(g, Menu::NOH, !shown);
  setBackgroundPicture(g, shown);
}

bool soundOn(const Game& g) {
  return g.ui.checked(Menu::ARI);
}

void playGold(Game& g) {
  if (soundOn(g)) g.platform.playSound(Sound::Gold);
}

void disableGameMenus(Game& g) {
  // The settings items are not in this list, so they stay enabled.
  for (Menu m :
       {Menu::MENU, Menu::ZYOU, Menu::WINDOW, Menu::SETUP111, Menu::SAVE, Menu::NEW, Menu::LOAD})
    enableMenu(g, m, false);
}

}  // namespace hibari

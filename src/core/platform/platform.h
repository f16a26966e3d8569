#pragma once

// The platform boundary: everything the game core needs from the outside
// world. The Qt front end implements it with real windows; the headless
// implementation answers from a script and records what was shown.

#include <string>
#include <string_view>

#include "platform/texts.h"

namespace hibari {

inline constexpr std::string_view kAppTitle = HIBARI_TR_NOOP("hibari", "The ヒバリ堂 弐");
// The version box's text (バージョン, and the game's --version).
inline constexpr std::string_view kVersionText =
    HIBARI_TR_NOOP("hibari", "The ヒバリ堂 Version 2.00");

enum class Icon { None, Question, Exclamation, Information, Critical };
enum class DefaultButton { First, Second };  // Yes/OK is the first button, No the second

struct Message {
  std::string text;
  std::string title = std::string(kAppTitle);
  Icon icon = Icon::None;
  DefaultButton defaultButton = DefaultButton::First;
};

// Windows by their names in the game. Modeless ones are shown and closed;
// modal ones are run by runModal and return when closed.
enum class Window {
  Form1,   // store view (modeless)
  Form2,   // information window (modeless)
  Form3,   // customer opinions (modal)
  Form4,   // purchase-price dialog (modal)
  Form5,   // part-timer hiring (modal)
  Form6,   // part-timer settings (modal)
  Form7,   // profit graph (modeless)
  Form8,   // tool palette (modeless)
  Form9,   // magazine feature (modal)
  Form11,  // advertising (modal)
  Form12,  // posters (modal)
  Form14,  // monthly detail sheet (modeless)
  Form15,  // newspaper advertisement (modal)
  Form16,  // customer information window (modal)
  Form17,  // magazine advertisement (modal)
  Form18,  // television commercial (modal)
  Form19,  // how to play (modeless)
  Form10,  // magazine article reader (modal)
  Count
};

// Menu items whose enabled or checked state the rules change.
enum class Menu {
  NEW,
  SAVE,
  LOAD,
  ENDg,
  MENU,
  ZYOU,
  WINDOW,
  SETUP111,
  HELPb,
  ARI,
  NASI,
  HYO,
  NOH,
  KOUSOKU,
  fast,
  midi,
  osoii,
  stopp,
  Count
};

enum class Sound { Gold, Saiban };

class Platform {
 public:
  virtual ~Platform() = default;

  // A notice with an OK button; returns when the player has closed it.
  virtual void notify(const Message& m) = 0;
  // A Yes/No question; true on Yes.
  virtual bool ask(const Message& m) = 0;

  virtual void showWindow(Window w) = 0;
  virtual void closeWindow(Window w) = 0;
  // Opens a modal window and returns when it has closed. The window's own
  // logic (its Load, buttons and timers) lives in the core and is driven by
  // the implementation.
  virtual void runModal(Window w) = 0;

  virtual void playSound(Sound s) = 0;

  // The main tick's switch and interval; it ticks only when on and interval > 0.
  virtual void setMainTickOn(bool on) = 0;
  virtual void setMainTickInterval(int ms) = 0;
  virtual void setCaptionTimerOn(bool on) = 0;
  // The frame window's caption.
  virtual void setCaption(const std::string& text) = 0;

  virtual void setMenuEnabled(Menu m, bool enabled) = 0;
  virtual void setMenuChecked(Menu m, bool checked) = 0;
  // The frame's background picture (title picture or wallpaper).
  virtual void setBackgroundPicture(bool shown) = 0;
  // A window shows what the state says now: its labels, or for the store
  // view its milestone panels and closing banner. Called by the timers that
  // refresh windows.
  virtual void refreshWindow(Window) {}
  // The store view's frame routine has reached its drawing step.
  virtual void drawStoreView() {}
  // A timer's switch changed in a window's load or unload (a dialog's own
  // timer came on or went off): a clock re-reads the timer table.
  virtual void timersChanged() {}
  // Ends the program at once, without saving and without a question.
  virtual void exitProgram() = 0;
};

}  // namespace hibari

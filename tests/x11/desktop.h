#pragma once

// A private X server (Xvfb) with a window manager (openbox), and a player's
// hands and eyes on it: real input events through XTest, and only what a
// player sees (the windows on screen, their titles, the screen's pixels).
// Every process started here is ended by its pid when its guard goes, however
// the test ends; the scratch folders are removed with all they hold.

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct _XDisplay;

namespace hibari::x11 {

// An X window id (Xlib's Window), kept out of this header: Xlib's macros
// clash with Qt's names.
using XWindow = unsigned long;

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Ms = std::chrono::milliseconds;

// A folder of its own under the system's temporary folder, removed whole.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Changes to the test's own environment for a child: a value sets the
// variable, nothing removes it.
using Env = std::map<std::string, std::optional<std::string>>;

// A child process, its output in a log file. Its guard ends it by its pid
// (SIGTERM, then SIGKILL) and reaps it.
class Child {
 public:
  // `keepFd` is passed on as the child's descriptor 3; `cwd`, when given, is
  // its working folder.
  Child(const std::vector<std::string>& argv, const Env& env, const fs::path& log, int keepFd = -1,
        const fs::path& cwd = {});
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  pid_t pid() const { return pid_; }
  // Reaps it if it has ended.
  bool running();
  // Waits up to `limit` for it to end; its wait status, or nothing.
  std::optional<int> waitFor(Ms limit);
  // When it was found ended (by running() or waitFor()).
  Clock::time_point endedAt() const { return endedAt_; }
  void signal(int sig);
  // Ends it: SIGTERM, then SIGKILL after a grace period.
  void stop();
  std::string log() const;

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
  Clock::time_point endedAt_;
  fs::path log_;
};

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
  int right() const { return x + width; }
  int bottom() const { return y + height; }
  bool within(const Rect& o) const {
    return x >= o.x && y >= o.y && right() <= o.right() && bottom() <= o.bottom();
  }
  std::string text() const;
};

// Pixels as 0xRRGGBB.
struct Image {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  // Whether `part` appears at (x, y) pixel for pixel.
  bool holdsAt(const Image& part, int x, int y) const;
  // Where `part` appears, if anywhere.
  std::optional<std::pair<int, int>> find(const Image& part) const;
  bool savePng(const fs::path& file) const;
  static Image loadPng(const fs::path& file);
  Image enlarged(int factor) const;
  Image cut(const Rect& r) const;
};

struct WindowInfo {
  XWindow id = 0;
  pid_t pid = 0;
  std::string title;
  bool dialog = false;  // a dialog or message box rather than a main window
  bool modal = false;
  Rect client;  // on the screen
  Rect frame;   // with the window manager's decorations
};

class Desktop {
 public:
  // An X server of this size on one of the display numbers the tests may
  // use, and openbox on it.
  Desktop(int width, int height);
  ~Desktop();
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  const std::string& display() const { return display_; }
  Rect screen() const { return {0, 0, width_, height_}; }
  // The environment of a program the player starts here: this display, its
  // own home and folders, nothing of the caller's desktop.
  Env playerEnv() const;
  const fs::path& home() const { return scratch_.path(); }

  // The windows the window manager shows (mapped, managed), those of `pid`
  // only when given.
  std::vector<WindowInfo> windows(pid_t pid = 0);
  // Open menus (override-redirect popup windows on screen), lowest first.
  std::vector<Rect> popupMenus();
  // Waits for a window that satisfies `pred`.
  std::optional<WindowInfo> waitForWindow(const std::function<bool(const WindowInfo&)>& pred,
                                          Ms limit);
  std::optional<WindowInfo> window(XWindow id);
  XWindow activeWindow();

  // Input, as the X server delivers a player's: keys by their names as
  // xdotool writes them ("alt+s", "Return", "shift+Tab").
  void key(const std::string& combo);
  void keyDown(const std::string& name);
  void keyUp(const std::string& name);
  void type(const std::string& ascii);
  void moveTo(int x, int y);
  void click(int x, int y, int button = 1);
  void buttonDown(int button = 1);
  void buttonUp(int button = 1);
  // Clicks the window's title bar, so it has the keyboard.
  void focus(const WindowInfo& w);
  // The close box of a window's decorations.
  void clickCloseBox(const WindowInfo& w);

  Image grab(const Rect& r);
  Image grabScreen() { return grab(screen()); }

 private:
  unsigned keycodeOf(const std::string& name, bool* shifted = nullptr);
  void sync();

  ScratchDir scratch_;
  int width_, height_;
  std::string display_;
  std::optional<Child> xvfb_;
  std::optional<Child> wm_;
  _XDisplay* x_ = nullptr;
};

// Polls `done` every 20 ms until it holds or `limit` has passed.
bool waitUntil(const std::function<bool()>& done, Ms limit);
void pause(Ms ms);

}  // namespace hibari::x11

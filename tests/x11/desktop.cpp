/*
 * Runs the GUI tests' own X desktop: Desktop starts Xvfb on the first display number it can get
 * from the allowed list, connects, checks for XTest, then starts openbox with the player
 * environment and waits until it announces itself on the root window. Child forks a process whose
 * output is appended to a log file, notices its end with non-blocking waitpid and stops it with
 * SIGTERM, then SIGKILL. ScratchDir is the desktop's temporary home, removed with it. Window
 * queries read EWMH properties, input is faked through XTest with a sync after each event, and
 * grab copies screen pixels into Image for comparing, searching, scaling, cutting and PNG storage.
 */
#include "x11/desktop.h"

// Qt before Xlib, whose macros (Status, CursorShape …) would break its headers.
// clang-format off
#include <QImage>
// clang-format on

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

// The process environment, copied by Child as the base of each child's variables.
extern char** environ;

namespace hibari::x11 {

namespace {

// Display numbers the tests may take, one a test: HIBARI_X11_DISPLAYS when
// set, else the build's list.
std::vector<int> allowedDisplays() {
  // An empty variable counts as unset; the list is read as whitespace-separated integers up to the
  // first non-number, so "5 6 7" gives {5, 6, 7}.
  const char* listed = std::getenv("HIBARI_X11_DISPLAYS");
  std::istringstream in(listed && *listed ? listed : HIBARI_X11_DISPLAYS);
  std::vector<int> out;
  for (int n; in >> n;) out.push_back(n);
  return out;
}

// Windows come and go while they are looked at: an error about one that has
// just gone is no fault of the test.
int ignoreErrors(::Display*, XErrorEvent*) {
  // Returning 0 makes Xlib go on after the error instead of running its default handler, which
  // ends the process.
  return 0;
}

}  // namespace

void pause(Ms ms) {
  std::this_thread::sleep_for(ms);
}

// done is checked again after every 20 ms pause before the deadline is, so a condition met during
// the last pause still counts, and a zero limit still checks once.
bool waitUntil(const std::function<bool()>& done, Ms limit) {
  const auto end = Clock::now() + limit;
  while (!done()) {
    if (Clock::now() > end) return false;
    pause(20ms);
  }
  return true;
}

ScratchDir::ScratchDir() {
  const char* tmp = std::getenv("TMPDIR");
  // mkdtemp replaces the six X characters in the buffer itself, so pattern becomes the created
  // directory's path.
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/hibari-x11-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

ScratchDir::~ScratchDir() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  fs::remove_all(path_, ec);
}

Child::Child(const std::vector<std::string>& argv, const Env& env, const fs::path& log, int keepFd,
             const fs::path& cwd)
    : log_(log) {
  // Entries without '=' are dropped; a name given in env with a value replaces the inherited one
  // and one given with nullopt removes it.
  std::map<std::string, std::string> vars;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const auto eq = entry.find('=');
    if (eq != std::string::npos) vars[entry.substr(0, eq)] = entry.substr(eq + 1);
  }
  for (const auto& [name, value] : env) {
    if (value)
      vars[name] = *value;
    else
      vars.erase(name);
  }
  std::vector<std::string> entries;
  for (const auto& [name, value] : vars) entries.push_back(name + "=" + value);
  // envp and args point into entries and argvCopy, which must stay alive until execvpe; everything
  // is built before fork so the child only makes system calls.
  std::vector<char*> envp, args;
  for (std::string& e : entries) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<std::string> argvCopy = argv;
  for (std::string& a : argvCopy) args.push_back(a.data());
  args.push_back(nullptr);

  const pid_t parent = getpid();
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    // Ended with the test, however the test ends.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // If the parent died before prctl took effect, no signal would come, so a changed parent pid
    // ends the child at once.
    if (getppid() != parent) _exit(127);
    // O_CLOEXEC only marks this descriptor; the copies made on 1 and 2 survive exec, so stdout and
    // stderr go to the log, appended after any earlier output.
    const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (out >= 0) {
      dup2(out, 1);
      dup2(out, 2);
    }
    const int in = open("/dev/null", O_RDONLY);
    if (in >= 0) dup2(in, 0);
    // The kept descriptor always becomes fd 3, which is what Xvfb is told to write to with
    // -displayfd 3.
    if (keepFd >= 0) dup2(keepFd, 3);
    if (!cwd.empty() && chdir(cwd.c_str()) != 0) _exit(127);
    // Closes every other inherited descriptor below 1024, including the originals of out, in and
    // keepFd, so the child holds no pipe ends of the test.
    for (int fd = keepFd >= 0 ? 4 : 3; fd < 1024; ++fd) close(fd);
    execvpe(args[0], args.data(), envp.data());
    // Reached only when exec fails; 127 is the exit status shells use for a command that cannot
    // run.
    _exit(127);
  }
}

Child::~Child() {
  stop();
}

// Once reaped, the status is cached and waitpid is never called again, so a reused pid cannot be
// mistaken for this child.
bool Child::running() {
  if (status_) return false;
  int status = 0;
  if (waitpid(pid_, &status, WNOHANG) == pid_) {
    status_ = status;
    endedAt_ = Clock::now();
    return false;
  }
  return true;
}

// Polls every 5 ms; returns the raw wait status, or nullopt when the child is still running at the
// limit.
std::optional<int> Child::waitFor(Ms limit) {
  const auto end = Clock::now() + limit;
  while (running()) {
    if (Clock::now() > end) return std::nullopt;
    pause(5ms);
  }
  return status_;
}

void Child::signal(int sig) {
  if (running()) ::kill(pid_, sig);
}

// SIGTERM gets five seconds; after SIGKILL the wait blocks, so on return the child is always
// reaped.
void Child::stop() {
  if (!running()) return;
  ::kill(pid_, SIGTERM);
  if (waitFor(5000ms)) return;
  ::kill(pid_, SIGKILL);
  int status = 0;
  waitpid(pid_, &status, 0);
  status_ = status;
}

std::string Child::log() const {
  std::ifstream in(log_, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// X geometry notation, width x height + x + y, e.g. 640x480+10+20.
std::string Rect::text() const {
  return std::to_string(width) + "x" + std::to_string(height) + "+" + std::to_string(x) + "+" +
         std::to_string(y);
}

// Parts reaching past any edge never match; otherwise every pixel must be equal.
bool Image::holdsAt(const Image& part, int x, int y) const {
  if (x < 0 || y < 0 || x + part.width > width || y + part.height > height) return false;
  for (int j = 0; j < part.height; ++j)
    for (int i = 0; i < part.width; ++i)
      if (at(x + i, y + j) != part.at(i, j)) return false;
  return true;
}

// Scans rows top to bottom and left to right, so the first match found is the topmost, then
// leftmost; the first-pixel test skips most full comparisons.
std::optional<std::pair<int, int>> Image::find(const Image& part) const {
  for (int y = 0; y + part.height <= height; ++y)
    for (int x = 0; x + part.width <= width; ++x)
      if (at(x, y) == part.at(0, 0) && holdsAt(part, x, y)) return std::make_pair(x, y);
  return std::nullopt;
}

// Pixels hold 24-bit RGB, so full alpha is added to make them opaque.
bool Image::savePng(const fs::path& file) const {
  QImage out(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) out.setPixel(x, y, 0xff000000u | at(x, y));
  return out.save(QString::fromStdString(file.string()), "PNG");
}

// Alpha is masked off so loaded images compare equal to grabbed ones; a file Qt cannot read gives
// a 0x0 image.
Image Image::loadPng(const fs::path& file) {
  const QImage in =
      QImage(QString::fromStdString(file.string())).convertToFormat(QImage::Format_RGB32);
  Image out{in.width(), in.height(), {}};
  out.pixels.reserve(static_cast<size_t>(in.width()) * in.height());
  for (int y = 0; y < in.height(); ++y)
    for (int x = 0; x < in.width(); ++x) out.pixels.push_back(in.pixel(x, y) & 0xffffffu);
  return out;
}

// Nearest-neighbour scaling: with factor 2, output pixel (3, 1) takes source pixel (1, 0).
Image Image::enlarged(int factor) const {
  Image out{width * factor, height * factor, {}};
  out.pixels.resize(static_cast<size_t>(out.width) * out.height);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x)
      out.pixels[static_cast<size_t>(y) * out.width + x] = at(x / factor, y / factor);
  return out;
}

Image Image::cut(const Rect& r) const {
  Image out{r.width, r.height, {}};
  for (int y = r.y; y < r.bottom(); ++y)
    for (int x = r.x; x < r.right(); ++x) out.pixels.push_back(at(x, y));
  return out;
}

Desktop::Desktop(int width, int height) : width_(width), height_(height) {
  const std::string size = std::to_string(width) + "x" + std::to_string(height) + "x24";
  for (int number : allowedDisplays()) {
    int ready[2];
    if (pipe(ready) != 0) throw std::runtime_error("pipe failed");
    const std::string name = ":" + std::to_string(number);
    // The pipe's write end is passed as keepFd and so arrives as fd 3 for -displayfd.
    xvfb_.emplace(std::vector<std::string>{"Xvfb", name, "-screen", "0", size, "-nolisten", "tcp",
                                           "-noreset", "-displayfd", "3"},
                  Env{}, scratch_.path() / ("xvfb" + std::to_string(number) + ".log"), ready[1]);
    // With the parent's write end closed, read returns 0 as soon as Xvfb exits without writing,
    // ending the loop instead of waiting 30 seconds.
    close(ready[1]);
    // The server writes its number and a line end once it takes
    // connections (the read end must stay open for both); one that cannot
    // have the display (another test's) ends at once.
    std::string said;
    // Reads one byte at a time, each waiting up to 30 s, until a line end or a failure.
    for (char c = 0; c != '\n';) {
      pollfd p{ready[0], POLLIN, 0};
      if (poll(&p, 1, 30000) != 1 || read(ready[0], &c, 1) != 1) break;
      said += c;
    }
    const bool up = !said.empty() && said.back() == '\n';
    close(ready[0]);
    // Both a full line and a live server are required before the display is taken.
    if (up && xvfb_->running()) {
      display_ = name;
      break;
    }
    // Stops the failed server before the next number is tried.
    xvfb_.reset();
  }
  if (display_.empty()) throw std::runtime_error("no free display for Xvfb");
  x_ = XOpenDisplay(display_.c_str());
  if (!x_) throw std::runtime_error("cannot open " + display_ + ": " + xvfb_->log());
  // The handler is process-wide and applies to every later request on this connection.
  XSetErrorHandler(ignoreErrors);
  int event, error, major, minor;
  if (!XTestQueryExtension(x_, &event, &error, &major, &minor))
    throw std::runtime_error("the X server has no XTest");

  // openbox gets the player environment, so it runs on this display with the scratch home.
  wm_.emplace(std::vector<std::string>{"openbox", "--sm-disable"}, playerEnv(),
              scratch_.path() / "openbox.log");
  // Ready once it names itself on the root window.
  const Atom check = XInternAtom(x_, "_NET_SUPPORTING_WM_CHECK", False);
  const bool managed = waitUntil(
      [&] {
        Atom type;
        int format;
        unsigned long n, after;
        unsigned char* data = nullptr;
        const bool has =
            XGetWindowProperty(x_, DefaultRootWindow(x_), check, 0, 1, False, XA_WINDOW, &type,
                               &format, &n, &after, &data) == Success &&
            n == 1;
        if (data) XFree(data);
        return has;
      },
      20000ms);
  if (!managed) throw std::runtime_error("openbox did not start");
}

// The connection is closed before openbox and then Xvfb are stopped.
Desktop::~Desktop() {
  if (x_) XCloseDisplay(x_);
  wm_.reset();
  xvfb_.reset();
}

Env Desktop::playerEnv() const {
  const fs::path& h = scratch_.path();
  // The runtime directory is owner-only because the XDG base directory rules require that mode.
  for (const char* sub : {"config", "data", "cache", "state"}) fs::create_directories(h / sub);
  fs::create_directories(h / "run");
  fs::permissions(h / "run", fs::perms::owner_all);
  // nullopt entries remove host settings such as scaling, Wayland, the session bus and locale
  // overrides, so every player starts under the same display and locale.
  return {{"DISPLAY", display_},
          {"HOME", h.string()},
          {"XDG_CONFIG_HOME", (h / "config").string()},
          {"XDG_DATA_HOME", (h / "data").string()},
          {"XDG_CACHE_HOME", (h / "cache").string()},
          {"XDG_STATE_HOME", (h / "state").string()},
          {"XDG_RUNTIME_DIR", (h / "run").string()},
          {"QT_QPA_PLATFORM", "xcb"},
          {"QT_SCALE_FACTOR", std::nullopt},
          {"QT_SCREEN_SCALE_FACTORS", std::nullopt},
          {"QT_AUTO_SCREEN_SCALE_FACTOR", std::nullopt},
          {"QT_ACCESSIBILITY", std::nullopt},
          {"WAYLAND_DISPLAY", std::nullopt},
          {"DBUS_SESSION_BUS_ADDRESS", std::nullopt},
          {"XAUTHORITY", std::nullopt},
          {"LANGUAGE", std::nullopt},
          {"LC_ALL", std::nullopt},
          {"LC_MESSAGES", std::nullopt},
          {"LANG", "C.UTF-8"}};
}

namespace {

// Xlib returns format-32 properties as an array of longs; a missing property or any other format
// gives an empty vector.
std::vector<unsigned long> longs(::Display* x, Window w, const char* property, Atom type) {
  Atom actual;
  int format;
  unsigned long n = 0, after;
  unsigned char* data = nullptr;
  std::vector<unsigned long> out;
  if (XGetWindowProperty(x, w, XInternAtom(x, property, False), 0, 4096, False, type, &actual,
                         &format, &n, &after, &data) == Success &&
      data && format == 32) {
    const auto* v = reinterpret_cast<unsigned long*>(data);
    out.assign(v, v + n);
  }
  if (data) XFree(data);
  return out;
}

// The UTF-8 window title, empty when the window has none.
std::string text(::Display* x, Window w) {
  Atom actual;
  int format;
  unsigned long n = 0, after;
  unsigned char* data = nullptr;
  std::string out;
  if (XGetWindowProperty(x, w, XInternAtom(x, "_NET_WM_NAME", False), 0, 4096, False,
                         XInternAtom(x, "UTF8_STRING", False), &actual, &format, &n, &after,
                         &data) == Success &&
      data)
    out.assign(reinterpret_cast<char*>(data), n);
  if (data) XFree(data);
  return out;
}

bool hasAtom(::Display* x, Window w, const char* property, const char* value) {
  const Atom wanted = XInternAtom(x, value, False);
  for (unsigned long a : longs(x, w, property, XA_ATOM))
    if (a == wanted) return true;
  return false;
}

}  // namespace

// Only viewable windows are described; pid is 0 without _NET_WM_PID. Example: client origin (100,
// 50), 200x100, extents 1 1 20 1 give frame (99, 30) 202x122.
std::optional<WindowInfo> Desktop::window(XWindow id) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(x_, id, &a) || a.map_state != IsViewable) return std::nullopt;
  WindowInfo w;
  w.id = id;
  const auto pid = longs(x_, id, "_NET_WM_PID", XA_CARDINAL);
  w.pid = pid.empty() ? 0 : static_cast<pid_t>(pid[0]);
  w.title = text(x_, id);
  w.dialog = hasAtom(x_, id, "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_DIALOG");
  w.modal = hasAtom(x_, id, "_NET_WM_STATE", "_NET_WM_STATE_MODAL");
  int rx = 0, ry = 0;
  Window child;
  XTranslateCoordinates(x_, id, DefaultRootWindow(x_), 0, 0, &rx, &ry, &child);
  w.client = {rx, ry, a.width, a.height};
  const auto e = longs(x_, id, "_NET_FRAME_EXTENTS", XA_CARDINAL);  // left right top bottom
  w.frame = w.client;
  if (e.size() == 4) {
    const int l = static_cast<int>(e[0]), r = static_cast<int>(e[1]), t = static_cast<int>(e[2]),
              b = static_cast<int>(e[3]);
    w.frame = {rx - l, ry - t, a.width + l + r, a.height + t + b};
  }
  return w;
}

// pid 0 keeps every managed window, in the order of the window manager's client list.
std::vector<WindowInfo> Desktop::windows(pid_t pid) {
  std::vector<WindowInfo> out;
  for (unsigned long id : longs(x_, DefaultRootWindow(x_), "_NET_CLIENT_LIST", XA_WINDOW)) {
    auto w = window(id);
    if (w && (pid == 0 || w->pid == pid)) out.push_back(*w);
  }
  return out;
}

std::vector<Rect> Desktop::popupMenus() {
  std::vector<Rect> out;
  Window root, parent, *children = nullptr;
  unsigned n = 0;
  // Only direct children of the root are looked at; override-redirect windows bypass the window
  // manager, as popups do.
  if (!XQueryTree(x_, DefaultRootWindow(x_), &root, &parent, &children, &n)) return out;
  for (unsigned i = 0; i < n; ++i) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(x_, children[i], &a) || a.map_state != IsViewable ||
        !a.override_redirect)
      continue;
    // Qt names a menu's type only the first time it opens: anything that
    // pops up but a tooltip (and Qt's tiny helper windows) is a menu.
    if (a.width <= 8 || a.height <= 8 ||
        hasAtom(x_, children[i], "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_TOOLTIP"))
      continue;
    out.push_back({a.x, a.y, a.width, a.height});
  }
  if (children) XFree(children);
  return out;
}

// Returns the first window matching pred, or nullopt after the limit.
std::optional<WindowInfo> Desktop::waitForWindow(const std::function<bool(const WindowInfo&)>& pred,
                                                 Ms limit) {
  std::optional<WindowInfo> found;
  waitUntil(
      [&] {
        for (const WindowInfo& w : windows())
          if (pred(w)) {
            found = w;
            return true;
          }
        return false;
      },
      limit);
  return found;
}

XWindow Desktop::activeWindow() {
  const auto v = longs(x_, DefaultRootWindow(x_), "_NET_ACTIVE_WINDOW", XA_WINDOW);
  // 0 when no window is active.
  return v.empty() ? 0 : v[0];
}

void Desktop::sync() {
  XSync(x_, False);
}

unsigned Desktop::keycodeOf(const std::string& name, bool* shifted) {
  static const std::map<std::string, std::string> aliases = {
      {"alt", "Alt_L"}, {"shift", "Shift_L"}, {"ctrl", "Control_L"}, {" ", "space"}};
  const auto alias = aliases.find(name);
  const std::string keysymName = alias != aliases.end() ? alias->second : name;
  KeySym sym = XStringToKeysym(keysymName.c_str());
  // A single character with no keysym name, such as "!", falls back to its character code as the
  // keysym.
  if (sym == NoSymbol && keysymName.size() == 1) sym = static_cast<unsigned char>(keysymName[0]);
  const KeyCode code = XKeysymToKeycode(x_, sym);
  if (!code) throw std::runtime_error("no key for " + name);
  // A key needs shift when its unshifted keysym differs: "A" maps to the keycode of "a", whose
  // level-0 keysym is "a".
  if (shifted) *shifted = XkbKeycodeToKeysym(x_, code, 0, 0) != sym;
  return code;
}

void Desktop::keyDown(const std::string& name) {
  XTestFakeKeyEvent(x_, keycodeOf(name), True, CurrentTime);
  sync();
}

void Desktop::keyUp(const std::string& name) {
  XTestFakeKeyEvent(x_, keycodeOf(name), False, CurrentTime);
  sync();
}

void Desktop::key(const std::string& combo) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  // Searching from position 1 lets a leading '+' be a key itself, so "ctrl++" splits into "ctrl"
  // and "+".
  for (auto plus = combo.find('+', 1); plus != std::string::npos;
       plus = combo.find('+', start + 1)) {
    parts.push_back(combo.substr(start, plus - start));
    start = plus + 1;
  }
  parts.push_back(combo.substr(start));
  for (const std::string& p : parts) {
    keyDown(p);
    pause(15ms);
  }
  // Keys are released in reverse order, so modifiers pressed first are held until the last key is
  // up.
  for (auto p = parts.rbegin(); p != parts.rend(); ++p) {
    keyUp(*p);
    pause(15ms);
  }
  pause(60ms);
}

void Desktop::type(const std::string& ascii) {
  for (char c : ascii) {
    bool shifted = false;
    const std::string name(1, c);
    const unsigned code = keycodeOf(name, &shifted);
    // keyDown and keyUp sync on their own, so shift reaches the server before the character key.
    if (shifted) keyDown("shift");
    XTestFakeKeyEvent(x_, code, True, CurrentTime);
    XTestFakeKeyEvent(x_, code, False, CurrentTime);
    if (shifted) keyUp("shift");
    sync();
    pause(15ms);
  }
}

void Desktop::moveTo(int x, int y) {
  XTestFakeMotionEvent(x_, DefaultScreen(x_), x, y, CurrentTime);
  sync();
}

void Desktop::buttonDown(int button) {
  XTestFakeButtonEvent(x_, static_cast<unsigned>(button), True, CurrentTime);
  sync();
}

void Desktop::buttonUp(int button) {
  XTestFakeButtonEvent(x_, static_cast<unsigned>(button), False, CurrentTime);
  sync();
}

void Desktop::click(int x, int y, int button) {
  moveTo(x, y);
  pause(60ms);
  buttonDown(button);
  pause(40ms);
  buttonUp(button);
  // Past the double-click time, so the next click is a click of its own.
  pause(450ms);
}

void Desktop::focus(const WindowInfo& w) {
  // Title bar height is how far the client area starts below the frame's top.
  const int titleHeight = w.client.y - w.frame.y;
  // Left of the middle, clear of the caption's buttons on the right.
  click(w.frame.x + w.frame.width / 3, w.frame.y + titleHeight / 2);
}

void Desktop::clickCloseBox(const WindowInfo& w) {
  // openbox puts the close box last in the title bar, a square as high as
  // the bar's buttons, a few pixels in from the frame's right edge.
  const int titleHeight = w.client.y - w.frame.y;
  // Aims half a bar height plus 2 pixels left of the frame's right edge, at the bar's vertical
  // middle.
  click(w.frame.right() - titleHeight / 2 - 2, w.frame.y + titleHeight / 2);
}

Image Desktop::grab(const Rect& r) {
  // Flushes pending requests and waits, so earlier faked input has been sent before pixels are
  // read.
  sync();
  XImage* img = XGetImage(x_, DefaultRootWindow(x_), r.x, r.y, static_cast<unsigned>(r.width),
                          static_cast<unsigned>(r.height), AllPlanes, ZPixmap);
  Image out{r.width, r.height, {}};
  // When XGetImage fails, the image keeps its size but holds no pixels.
  if (!img) return out;
  out.pixels.reserve(static_cast<size_t>(r.width) * r.height);
  for (int y = 0; y < r.height; ++y)
    for (int x = 0; x < r.width; ++x)
      out.pixels.push_back(static_cast<std::uint32_t>(XGetPixel(img, x, y)) & 0xffffffu);
  XDestroyImage(img);
  return out;
}

}  // namespace hibari::x11

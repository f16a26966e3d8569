/*
 * Runs the game binary as a child on a Desktop and reads it only as a player could: the frame's
 * caption is parsed into a Date, dialogs are the desktop's dialog windows owned by the game's pid,
 * and menus are driven by keys or by mouse clicks placed from popup menu rectangles. The speed
 * submenu is found by first opening 設定 by its key to learn where it sits, then reopening it with
 * the mouse. lookAtSpeedMenu reads each item's state from grabbed pixels. The destructor saves a
 * screenshot when a test failed, stops the game, and fails the test if its log holds a sanitizer
 * report.
 */
#include "x11/game_session.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <regex>
#include <sstream>

namespace hibari::x11 {

std::string Date::text() const {
  std::ostringstream s;
  s << "year " << year << " month " << month << " week " << week << ", funds "
    << static_cast<long long>(funds);
  return s.str();
}

// The Japanese pattern is tried first, then the English one; both put year, month, week and funds
// in groups 1 to 4. Funds may be negative and fractional: "資金 -1500.5円" gives -1500.5.
std::optional<Date> dateInCaption(const std::string& caption) {
  static const std::regex japanese("(\\d+)年 (\\d+)月 第 (\\d+)週 資金 (-?\\d+(\\.\\d+)?)円");
  static const std::regex english(
      "Year (\\d+)  Month (\\d+)  Week (\\d+)  Funds (-?\\d+(\\.\\d+)?) yen");
  std::smatch m;
  if (!std::regex_search(caption, m, japanese) && !std::regex_search(caption, m, english))
    return std::nullopt;
  return Date{std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stod(m[4])};
}

const Mnemonics& mnemonics(Lang lang) {
  // メニュー(&M) はじめから(&N) 読み込み(&L) 終了(&E); 設定(&S) スピード(&S)
  // 超高速(&K) 停止(&S), and their English: &Menu &New Game &Load &Exit;
  // &Settings S&peed &Very Fast &Stop.
  static const Mnemonics japanese{"m", "n", "l", "e", "s", "s", "k", "s"};
  // Only speed and veryFast differ from the Japanese letters: "p" and "v" against "s" and "k".
  static const Mnemonics english{"m", "n", "l", "e", "s", "p", "v", "s"};
  return lang == Lang::English ? english : japanese;
}

GameSession::GameSession(Desktop& desktop, const std::vector<std::string>& args, const Env& extra,
                         Lang lang)
    : desktop_(desktop),
      lang_(lang),
      game_(
          [&] {
            std::vector<std::string> argv{HIBARI_GAME_BINARY};
            argv.insert(argv.end(), args.begin(), args.end());
            return argv;
          }(),
          [&] {
            Env env = desktop.playerEnv();
            // Set before `extra` is copied in, so a test's own LSAN_OPTIONS (such as
            // detect_leaks=0) replaces it.
            env["LSAN_OPTIONS"] = "suppressions=" HIBARI_SOURCE_DIR "/tests/x11/lsan.supp";
            for (const auto& [k, v] : extra) env[k] = v;
            return env;
          }(),
          [&] {
            // One counter for every session in the process gives each game its own log: game1.log,
            // game2.log, and so on.
            static int count = 0;
            return desktop.home() / ("game" + std::to_string(++count) + ".log");
          }(),
          -1, desktop.home()) {}

GameSession::~GameSession() {
  // A screenshot is only taken while the game still runs; "/" in parameterized test names becomes
  // "_" so the name stays a single file.
  if (::testing::Test::HasFailure() && game_.running()) {
    // The screen as the player last saw it, beside the build's other outputs.
    const fs::path dir = HIBARI_X11_FAILURES;
    fs::create_directories(dir);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    const fs::path shot = dir / (name + "-" + std::to_string(pid()) + ".png");
    desktop_.grabScreen().savePng(shot);
    std::printf("the screen at the end: %s\n", shot.c_str());
  }
  // Stopped before the log is read, so all it wrote up to its end is there.
  game_.stop();
  const std::string out = game_.log();
  const bool sanitizer = out.find("ERROR: AddressSanitizer") != std::string::npos ||
                         out.find("ERROR: LeakSanitizer") != std::string::npos ||
                         out.find("runtime error:") != std::string::npos;
  if (sanitizer) ADD_FAILURE() << "the game's sanitizers reported:\n" << out;
  // Only the last 6000 bytes are printed: a 10000-byte log prints from byte 4000.
  if (::testing::Test::HasFailure() && !sanitizer)
    std::printf("--- the game's output ---\n%s\n",
                out.substr(out.size() > 6000 ? out.size() - 6000 : 0).c_str());
}

std::optional<WindowInfo> GameSession::frame(Ms limit) {
  return desktop_.waitForWindow(
      [&](const WindowInfo& w) {
        // A non-dialog window whose title names the game, or already shows a date, counts as the
        // frame.
        return w.pid == pid() && !w.dialog &&
               (w.title.find("The ヒバリ堂 弐") != std::string::npos ||
                w.title.find("The Hibaridou 2") != std::string::npos ||
                dateInCaption(w.title).has_value());
      },
      limit);
}

std::string GameSession::caption() {
  // A zero limit looks once without waiting; an empty string when no frame is on screen.
  const auto f = frame(0ms);
  return f ? f->title : std::string();
}

std::optional<Date> GameSession::date() {
  return dateInCaption(caption());
}

std::optional<Date> GameSession::waitForDate(const std::function<bool(const Date&)>& pred,
                                             Ms limit) {
  std::optional<Date> last;
  waitUntil(
      [&] {
        // A moment with no readable date keeps the previous one, so on timeout the result is the
        // last date seen, which may fail `pred`.
        if (auto d = date()) last = d;
        return last && pred(*last);
      },
      limit);
  return last;
}

std::vector<WindowInfo> GameSession::dialogs() {
  std::vector<WindowInfo> out;
  for (const WindowInfo& w : desktop_.windows(pid()))
    if (w.dialog) out.push_back(w);
  return out;
}

std::optional<WindowInfo> GameSession::waitForDialog(
    const std::function<bool(const WindowInfo&)>& pred, Ms limit) {
  return desktop_.waitForWindow(
      [&](const WindowInfo& w) { return w.pid == pid() && w.dialog && pred(w); }, limit);
}

void GameSession::menuKeys(const std::vector<std::string>& keys) {
  for (const std::string& k : keys) {
    // Each key opens, closes or moves in a menu: the next waits for the
    // menus to follow (a busy machine draws them late).
    const size_t open = desktop_.popupMenus().size();
    desktop_.key(k);
    waitUntil([&] { return desktop_.popupMenus().size() != open; }, 2000ms);
    pause(100ms);
  }
}

std::optional<Rect> GameSession::openSpeedMenuByMouse() {
  if (!frame(0ms)) return std::nullopt;
  // Where 設定 sits on the menu bar: its menu opens under it.
  desktop_.key("alt+" + keys().settings);
  std::vector<Rect> open;
  waitUntil([&] { return !(open = desktop_.popupMenus()).empty(); }, 3000ms);
  desktop_.key("Escape");
  desktop_.key("Escape");
  waitUntil([&] { return desktop_.popupMenus().empty(); }, 3000ms);
  if (open.size() != 1) return std::nullopt;
  const Rect settings = open[0];

  // 12 px right of the menu's left edge and 8 px above its top lands on the menu bar title that
  // opened it.
  desktop_.click(settings.x + 12, settings.y - 8);
  if (!waitUntil([&] { return (open = desktop_.popupMenus()).size() == 1; }, 3000ms))
    return std::nullopt;
  // Its three items share its height: スピード is the third.
  const Rect menu = open[0];
  // Five sixths down is the middle of the third of three equal bands (4/6 to 6/6), which opens
  // スピード.
  desktop_.moveTo(menu.x + menu.width / 2, menu.y + menu.height * 5 / 6);
  if (!waitUntil([&] { return (open = desktop_.popupMenus()).size() == 2; }, 3000ms))
    return std::nullopt;
  pause(300ms);  // drawn
  // With the menu and its submenu open, the submenu is the one further right.
  return open[0].x > open[1].x ? open[0] : open[1];
}

void GameSession::closeMenus() {
  // At most four Escapes, stopping once no popup is left.
  for (int i = 0; i < 4 && !desktop_.popupMenus().empty(); ++i) desktop_.key("Escape");
  waitUntil([&] { return desktop_.popupMenus().empty(); }, 3000ms);
}

bool GameSession::chooseSpeedByMouse(int item) {
  const auto speed = openSpeedMenuByMouse();
  if (!speed) {
    closeMenus();
    return false;
  }
  // Five items share the submenu's height.
  desktop_.click(speed->x + speed->width / 2, speed->y + speed->height * (2 * item - 1) / 10);
  const bool closed = waitUntil([&] { return desktop_.popupMenus().empty(); }, 3000ms);
  closeMenus();
  return closed;
}

std::vector<MenuItemLook> GameSession::lookAtSpeedMenu() {
  std::vector<MenuItemLook> items;
  // Opened with the mouse, no item is highlighted.
  const auto speed = openSpeedMenuByMouse();
  if (!speed) {
    closeMenus();
    return items;
  }
  const Image shot = desktop_.grab(*speed);
  // Luminance in 0..255 with weights 0.299, 0.587 and 0.114.
  auto lum = [](std::uint32_t c) -> int {
    return static_cast<int>((299 * ((c >> 16) & 255) + 587 * ((c >> 8) & 255) + 114 * (c & 255)) /
                            1000);
  };
  for (int i = 0; i < 5; ++i) {
    // The middle of the item's band, clear of its neighbours.
    const int top = speed->height * (4 * i + 1) / 20, bottom = speed->height * (4 * i + 3) / 20;
    std::map<std::uint32_t, int> counts;
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < speed->width; ++x) ++counts[shot.at(x, y)];
    // The band's most frequent colour is taken as its background.
    std::uint32_t background = 0;
    int most = 0;
    for (auto [c, n] : counts)
      if (n > most) most = n, background = c;
    // A usable item's text is dark on the menu (black on white); a disabled
    // one's is a light grey. Its check box sits in the left sixth.
    const int markRight = speed->width / 6;
    int contrast = 0, ink = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < speed->width - 4; ++x) {
        const int d = std::abs(lum(shot.at(x, y)) - lum(background));
        if (x >= markRight) contrast = std::max(contrast, d);
        if (x < markRight && d > 60) ++ink;
      }
    // An item counts as enabled when its text contrast exceeds 180.
    items.push_back({contrast > 180, ink});
  }
  closeMenus();
  return items;
}

void GameSession::clickIn(const WindowInfo& dialog, int x, int y, int scale) {
  // Both coordinates are multiplied by `scale` before the client area's origin is added.
  desktop_.click(dialog.client.x + x * scale, dialog.client.y + y * scale);
}

std::map<std::string, std::string> replayReport(const fs::path& journal, std::string* output) {
  // Paths go in single quotes for the shell, and stderr is merged into the output read.
  const std::string command =
      std::string("'") + HIBARI_SIM_BINARY + "' --replay '" + journal.string() + "' --report 2>&1";
  std::map<std::string, std::string> out;
  std::string all;
  if (FILE* p = popen(command.c_str(), "r")) {
    char line[4096];
    while (std::fgets(line, sizeof line, p)) {
      all += line;
      std::string s = line;
      if (!s.empty() && s.back() == '\n') s.pop_back();
      const auto colon = s.find(": ");
      // Each "key: value" line becomes an entry, a later duplicate overwriting an earlier one;
      // other lines only reach the raw output.
      if (colon != std::string::npos) out[s.substr(0, colon)] = s.substr(colon + 2);
    }
    // The runner's exit code; when popen fails the map is left empty, with no status.
    out["status"] = std::to_string(WEXITSTATUS(pclose(p)));
  }
  if (output) *output = all;
  return out;
}

std::vector<fs::path> recoveryJournals(const fs::path& stateHome) {
  std::vector<fs::path> out;
  std::error_code ec;
  // The error_code form turns a missing folder into an empty list instead of an exception.
  for (const auto& e : fs::directory_iterator(stateHome / "hibari2", ec))
    if (e.path().extension() == ".journal") out.push_back(e.path());
  return out;
}

}  // namespace hibari::x11

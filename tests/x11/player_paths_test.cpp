// The player's paths through the game program itself, on a private X server
// with a window manager: input only as X events a player's keyboard and mouse
// would send, the game's state only from its caption, its windows, the
// screen's pixels and its journals.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

#include "state/save_file.h"
#include "state/startup.h"
#include "support/busy_shop.h"
#include "x11/desktop.h"
#include "x11/game_session.h"

namespace hibari::x11 {
namespace {

using testing::BusyShop;
using testing::busyShopSave;
using testing::calmShop;

// The calm shop at a speed and a date.
BusyShop calmShop(int speed, int year = 1, int month = 4, int week = 1) {
  BusyShop shop = calmShop();
  shop.speed = speed;
  shop.year = year;
  shop.month = month;
  shop.week = week;
  return shop;
}

// The magazine feature's 閉じる, in the window's own pixels at scale 1.
constexpr int kFeatureCloseX = 193, kFeatureCloseY = 52;

class PlayerPath : public ::testing::Test {
 protected:
  Desktop& desktop(int width = 1280, int height = 1024) {
    if (!desktop_) desktop_.emplace(width, height);
    return *desktop_;
  }
  fs::path writeFile(const std::string& name, const std::string& bytes) {
    const fs::path p = desktop().home() / name;
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }
  std::optional<Desktop> desktop_;
};

// はじめから, the new shop's feature closed, then 超高速 by the keyboard: the
// caption's date runs; 停止 stops it.
TEST_F(PlayerPath, NewGameRunsAtVeryFastAndStops) {
  Desktop& d = desktop();
  GameSession game(d, {"--scale", "1"});
  ASSERT_TRUE(game.frame());
  game.menuKeys({"alt+" + game.keys().menu, game.keys().newGame});
  const auto feature = game.waitForDialog([](const WindowInfo&) { return true; }, 20000ms);
  ASSERT_TRUE(feature) << "no magazine feature for the new shop; caption " << game.caption();
  game.clickIn(*feature, kFeatureCloseX, kFeatureCloseY, 1);
  ASSERT_TRUE(waitUntil([&] { return game.dialogs().empty(); }, 5000ms));
  const auto start = game.waitForDate([](const Date&) { return true; }, 5000ms);
  ASSERT_TRUE(start) << game.caption();

  const auto began = Clock::now();
  game.menuKeys({"alt+" + game.keys().settings, game.keys().speed, game.keys().veryFast});
  const auto ran =
      game.waitForDate([&](const Date& now) { return now.weeks() >= start->weeks() + 2; }, 20000ms);
  ASSERT_TRUE(ran);
  EXPECT_GE(ran->weeks(), start->weeks() + 2) << "the date stood at " << ran->text();
  const double seconds = std::chrono::duration<double>(Clock::now() - began).count();

  game.menuKeys({"alt+" + game.keys().settings, game.keys().speed, game.keys().stop});
  pause(600ms);  // the caption's last update
  const auto stopped = game.date();
  ASSERT_TRUE(stopped);
  pause(2000ms);
  const auto still = game.date();
  ASSERT_TRUE(still);
  EXPECT_EQ(still->weeks(), stopped->weeks())
      << "after 停止: " << stopped->text() << " then " << still->text();
  const std::vector<MenuItemLook> speed = game.lookAtSpeedMenu();
  ASSERT_EQ(speed.size(), 5u) << "スピード did not open";
  for (int i = 0; i < 5; ++i)
    EXPECT_TRUE(speed[i].enabled) << "speed item " << i + 1 << " disabled";
  for (int i = 0; i < 4; ++i)
    EXPECT_GT(speed[4].markInk, speed[i].markInk) << "停止 is not the checked item";
  std::printf("started at %s; 超高速 reached %s in %.1f s; 停止 held %s for 2 s\n",
              start->text().c_str(), ran->text().c_str(), seconds, still->text().c_str());
}

// The date, once `pred` holds of it, while the shop runs on. A notice that
// comes meanwhile (a fire breaks out now and then, and holds the clock till it
// is read) is answered with Return, as a player does.
void answerNotices(Desktop& d, GameSession& game) {
  for (const WindowInfo& w : game.dialogs()) {
    if (d.activeWindow() != w.id) d.focus(w);
    d.key("Return");
    waitUntil([&] { return !d.window(w.id).has_value(); }, 5000ms);
  }
}

std::optional<Date> waitForDateAnswering(Desktop& d, GameSession& game,
                                         const std::function<bool(const Date&)>& pred, Ms limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  std::optional<Date> last;
  while (std::chrono::steady_clock::now() < until) {
    last = game.waitForDate(pred, 500ms);
    if (last && pred(*last)) return last;
    answerNotices(d, game);
  }
  return last;
}

// A speed picked from the menus by the mouse, as a player does: a notice that
// came first (a fire) is read, and a menu that did not open in time on a busy
// machine is tried once more.
bool chooseSpeedByMouse(Desktop& d, GameSession& game, int item) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    answerNotices(d, game);
    if (game.chooseSpeedByMouse(item)) return true;
  }
  return false;
}

// A game killed mid-play (SIGKILL) comes back at the next start: the question
// first, Return restores; the caption shows the date the journal reached,
// within a second of play of the last one shown; the clock stands with 停止
// checked and every speed item usable; 超高速 runs it again, chosen with the
// keyboard and with the mouse.
TEST_F(PlayerPath, AGameKilledMidPlayComesBackAndPlaysOn) {
  Desktop& d = desktop();
  const fs::path save = writeFile("calm.hr2", busyShopSave(calmShop()));
  const fs::path state = d.home() / "state";
  Date lastShown;
  double weeksPerSecond = 0;
  {
    GameSession game(d, {"--scale", "1", save.string()});
    const auto first = game.waitForDate([](const Date&) { return true; }, 30000ms);
    ASSERT_TRUE(first) << game.caption();
    const auto t0 = Clock::now();
    ASSERT_TRUE(game.waitForDate([&](const Date& now) { return now.weeks() >= first->weeks() + 6; },
                                 30000ms));
    const auto shown = game.date();
    const auto t1 = Clock::now();
    game.process().signal(SIGKILL);
    ASSERT_TRUE(game.process().waitFor(5000ms));
    ASSERT_TRUE(shown);
    lastShown = *shown;
    weeksPerSecond =
        (lastShown.weeks() - first->weeks()) / std::chrono::duration<double>(t1 - t0).count();
  }
  const auto left = recoveryJournals(state);
  ASSERT_EQ(left.size(), 1u);
  // Where the journal stands, as the runner replays a copy of it.
  const fs::path copy = d.home() / "killed.journal";
  fs::copy_file(left[0], copy);
  std::string replayed;
  auto report = replayReport(copy, &replayed);
  ASSERT_EQ(report["status"], "0") << replayed;
  const Date journal{std::stoi(report["year"]), std::stoi(report["month"]),
                     std::stoi(report["week"]), std::stod(report["funds"])};

  GameSession game(d, {"--scale", "1"});
  const auto question = game.waitForDialog(
      [](const WindowInfo& w) { return w.title.find("The ヒバリ堂 弐") != std::string::npos; },
      30000ms);
  ASSERT_TRUE(question) << "no restore question";
  d.key("Return");
  const auto restored = game.waitForDate([](const Date&) { return true; }, 30000ms);
  ASSERT_TRUE(restored) << game.caption();
  EXPECT_EQ(restored->weeks(), journal.weeks())
      << "restored " << restored->text() << ", the journal " << journal.text();
  EXPECT_EQ(restored->funds, journal.funds);
  EXPECT_LE(std::abs(restored->weeks() - lastShown.weeks()), weeksPerSecond + 1)
      << "last shown " << lastShown.text() << ", restored " << restored->text() << " ("
      << weeksPerSecond << " weeks a second)";

  pause(1500ms);
  EXPECT_EQ(game.date()->weeks(), restored->weeks()) << "the restored game did not stand";
  const std::vector<MenuItemLook> speed = game.lookAtSpeedMenu();
  ASSERT_EQ(speed.size(), 5u) << "スピード did not open";
  for (int i = 0; i < 5; ++i)
    EXPECT_TRUE(speed[i].enabled) << "speed item " << i + 1 << " disabled";
  for (int i = 0; i < 4; ++i)
    EXPECT_GT(speed[4].markInk, speed[i].markInk) << "停止 is not the checked item";

  game.menuKeys({"alt+" + game.keys().settings, game.keys().speed, game.keys().veryFast});
  const auto byKeys = waitForDateAnswering(
      d, game, [&](const Date& now) { return now.weeks() >= restored->weeks() + 2; }, 20000ms);
  EXPECT_GE(byKeys->weeks(), restored->weeks() + 2)
      << "超高速 by the keyboard: the date stood at " << byKeys->text();

  answerNotices(d, game);
  game.menuKeys({"alt+" + game.keys().settings, game.keys().speed, game.keys().stop});
  pause(600ms);
  answerNotices(d, game);
  const auto held = game.date();
  ASSERT_TRUE(held);
  EXPECT_TRUE(chooseSpeedByMouse(d, game, 1)) << "the speed menu did not open to the mouse";
  const auto byMouse = waitForDateAnswering(
      d, game, [&](const Date& now) { return now.weeks() >= held->weeks() + 2; }, 20000ms);
  EXPECT_GE(byMouse->weeks(), held->weeks() + 2)
      << "超高速 by the mouse: the date stood at " << byMouse->text();
  std::printf(
      "last shown %s (%.1f weeks a second); journal %s; restored %s; 超高速 by keys reached %s; "
      "by the mouse from %s to %s\n",
      lastShown.text().c_str(), weeksPerSecond, journal.text().c_str(), restored->text().c_str(),
      byKeys->text().c_str(), held->text().c_str(), byMouse->text().c_str());
}

// The frame's close box and 終了, each answered はい (Return): the program has
// ended within half a second, and its recovery journal is gone.
TEST_F(PlayerPath, TheCloseBoxAndExitEndTheProgramAtOnce) {
  Desktop& d = desktop();
  const fs::path save = writeFile("calm.hr2", busyShopSave(calmShop()));
  for (bool closeBox : {true, false}) {
    SCOPED_TRACE(closeBox ? "the close box" : "終了");
    // The sanitizer build's leak scan at exit takes seconds: this measures
    // the program's own way out; every other test keeps the scan.
    GameSession game(d, {"--scale", "1", save.string()}, {{"LSAN_OPTIONS", "detect_leaks=0"}});
    ASSERT_TRUE(game.waitForDate([](const Date&) { return true; }, 30000ms)) << game.caption();
    ASSERT_EQ(recoveryJournals(d.home() / "state").size(), 1u);
    if (closeBox)
      d.clickCloseBox(*game.frame());
    else
      game.menuKeys({"alt+" + game.keys().menu, game.keys().exit});
    const auto question = game.waitForDialog(
        [](const WindowInfo& w) { return w.title.find("終了") != std::string::npos; }, 10000ms);
    ASSERT_TRUE(question) << "no question";
    d.key("Return");
    const auto answered = Clock::now();
    const auto status = game.process().waitFor(10000ms);
    ASSERT_TRUE(status) << "still running 10 s after はい";
    const auto ms = std::chrono::duration_cast<Ms>(game.process().endedAt() - answered).count();
    EXPECT_LE(ms, 500) << "ended " << ms << " ms after はい";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "status " << *status;
    EXPECT_TRUE(recoveryJournals(d.home() / "state").empty());
    std::printf("%s: ended %lld ms after はい\n", closeBox ? "close box" : "終了",
                static_cast<long long>(ms));
  }
}

// The purchase dialog's controls, in its own pixels at scale 1: △ and 決定.
constexpr int kRaiseX = 188, kRaiseY = 64;
constexpr int kBuyX = 68, kBuyY = 121;

// What one hold on △ did, from the game's journal: the offer's rise (the
// price paid less the other shops' price) and how many presses the rules saw.
struct HoldResult {
  double rise = 0;
  int presses = 0;
};

// The state a journal's first `lines` lines reach, as the runner replays
// them, read from the save it writes.
std::optional<DecodedSave> stateAfter(const std::vector<std::string>& lines, size_t count,
                                      const fs::path& scratch) {
  const fs::path cut = scratch / "cut.journal", saved = scratch / "cut.hr2";
  {
    std::ofstream out(cut, std::ios::binary);
    for (size_t i = 0; i < count; ++i) out << lines[i] << '\n';
  }
  fs::remove(saved);
  const std::string command = std::string("'") + HIBARI_SIM_BINARY + "' --replay '" + cut.string() +
                              "' --save '" + saved.string() + "' >/dev/null 2>&1";
  if (std::system(command.c_str()) == -1) return std::nullopt;
  std::ifstream in(saved, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  GameState base;
  assignStartUpValues(base);
  return decodeSave(bytes, base);
}

// Each purchase in a journal: the state as its first press of △ came and
// after its 決定, and the presses between.
std::vector<HoldResult> holdsIn(const fs::path& journal, const fs::path& scratch) {
  std::vector<std::string> lines;
  {
    std::ifstream in(journal);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
  }
  std::vector<HoldResult> out;
  std::optional<size_t> firstPress;
  int presses = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find("ctl Form4 Command5 press") != std::string::npos) {
      if (!firstPress) firstPress = i;
      ++presses;
    }
    if (lines[i].find("ctl Form4 Command1 click") != std::string::npos && firstPress) {
      const auto before = stateAfter(lines, *firstPress, scratch);
      const auto after = stateAfter(lines, i + 1, scratch);
      HoldResult r;
      if (before && after)
        r.rise = before->state.funds - after->state.funds - before->state.offerMarketPrice.get();
      r.presses = presses;
      out.push_back(r);
      firstPress.reset();
      presses = 0;
    }
  }
  return out;
}

// The next seller's dialog. A notice that comes first (a fire breaks out now
// and then) is read and answered with Return, as a player does, and the shop
// runs on.
std::optional<WindowInfo> waitForSeller(Desktop& d, GameSession& game, Ms limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < until) {
    const auto w = game.waitForDialog(
        [](const WindowInfo&) { return true; },
        std::chrono::duration_cast<Ms>(until - std::chrono::steady_clock::now()));
    if (!w) return std::nullopt;
    if (w->title.find("買い取る値段") != std::string::npos) return w;
    if (d.activeWindow() != w->id) d.focus(*w);
    d.key("Return");
    waitUntil([&] { return !d.window(w->id).has_value(); }, 5000ms);
  }
  return std::nullopt;
}

// △ held three seconds with the mouse and with a key (Space, after Shift+Tab
// brings the focus from 決定 to △), on a quiet machine and with two busy
// loops keeping both cores busy: the key raises the offer at least 80 % as
// far as the mouse. The X server's auto-repeat reaches the game as it does a
// player's held key.
TEST_F(PlayerPath, AKeyHeldOnRaiseClimbsAsTheMouseDoes) {
  Desktop& d = desktop();
  BusyShop shop = calmShop();
  shop.partTimerBuys = false;
  const fs::path save = writeFile("sellers.hr2", busyShopSave(shop));
  const fs::path journal = d.home() / "game.journal";
  struct Round {
    bool key;
    bool busy;
  };
  const std::vector<Round> rounds = {{false, false}, {true, false}, {false, true}, {true, true}};
  {
    GameSession game(d, {"--scale", "1", "--record", journal.string(), save.string()});
    for (const Round& round : rounds) {
      SCOPED_TRACE(std::string(round.key ? "key" : "mouse") + (round.busy ? ", busy" : ""));
      const auto dialog = waitForSeller(d, game, 90000ms);
      ASSERT_TRUE(dialog) << "no seller came; caption " << game.caption();
      pause(400ms);
      // A player holds the button once the dialog has the keyboard: on a busy
      // machine the window manager gives it a moment later.
      if (d.activeWindow() != dialog->id) d.focus(*dialog);
      ASSERT_TRUE(waitUntil([&] { return d.activeWindow() == dialog->id; }, 5000ms))
          << "the seller's dialog never took the keyboard";
      pause(200ms);
      std::vector<std::unique_ptr<Child>> spinners;
      if (round.busy)
        for (int i = 0; i < 2; ++i)
          spinners.push_back(
              std::make_unique<Child>(std::vector<std::string>{"sh", "-c", "while :; do :; done"},
                                      Env{}, d.home() / "spin.log"));
      if (round.key) {
        d.key("shift+Tab");
        pause(300ms);
        d.keyDown("space");
        pause(3000ms);
        d.keyUp("space");
      } else {
        d.moveTo(dialog->client.x + kRaiseX, dialog->client.y + kRaiseY);
        pause(200ms);
        d.buttonDown();
        pause(3000ms);
        d.buttonUp();
      }
      spinners.clear();
      pause(300ms);
      game.clickIn(*dialog, kBuyX, kBuyY, 1);
      ASSERT_TRUE(waitUntil([&] { return !d.window(dialog->id).has_value(); }, 10000ms))
          << "決定 did not close the dialog";
    }
  }
  const std::vector<HoldResult> holds = holdsIn(journal, d.home());
  ASSERT_EQ(holds.size(), rounds.size());
  for (size_t i = 0; i < holds.size(); ++i)
    std::printf("%s%s: the offer rose %.0f yen in %d press(es)\n", rounds[i].key ? "key" : "mouse",
                rounds[i].busy ? " (cores busy)" : "", holds[i].rise, holds[i].presses);
  for (size_t i = 0; i + 1 < holds.size(); i += 2) {
    EXPECT_GT(holds[i].rise, 0);
    EXPECT_GE(holds[i + 1].rise, 0.8 * holds[i].rise)
        << (rounds[i].busy ? "cores busy: " : "quiet: ") << "key " << holds[i + 1].rise
        << " yen, mouse " << holds[i].rise << " yen";
    EXPECT_EQ(holds[i + 1].presses, 1) << "the held key reached the rules as several presses";
  }
}

// Hiring a part-timer ends in the part-timer settings, which close together
// with the hiring dialog they were opened from. The keyboard must stay with
// the game: a player goes on with the menus' keys. When the two closed at
// once the window manager gave the focus to no window, more often on a busy
// machine, and the keys reached nothing until the player clicked. Hired and
// dismissed three times by the keyboard with both cores kept busy, 設定 then
// opens by its key each time.
TEST_F(PlayerPath, AfterHiringAPartTimerTheKeysStillReachTheGame) {
  Desktop& d = desktop();
  BusyShop shop = calmShop(5);  // 停止: no seller comes in between
  shop.partTimerBuys = false;
  const fs::path save = writeFile("hiring.hr2", busyShopSave(shop));
  GameSession game(d, {"--scale", "1", save.string()});
  ASSERT_TRUE(game.frame());
  ASSERT_TRUE(game.waitForDate([](const Date&) { return true; }, 20000ms)) << game.caption();
  std::vector<std::unique_ptr<Child>> spinners;
  for (int i = 0; i < 2; ++i)
    spinners.push_back(std::make_unique<Child>(
        std::vector<std::string>{"sh", "-c", "while :; do :; done"}, Env{}, d.home() / "spin.log"));
  // The dialog titled `title` once it has the keyboard, then `keys` to it.
  auto answer = [&](const std::string& title, const std::vector<std::string>& keys) {
    const auto w = game.waitForDialog(
        [&](const WindowInfo& w) { return w.title.find(title) != std::string::npos; }, 10000ms);
    if (!w) return false;
    if (!waitUntil([&] { return d.activeWindow() == w->id; }, 5000ms)) d.focus(*w);
    for (const std::string& k : keys) d.key(k);
    return true;
  };
  const std::string nameless = "\u200B";  // the boxes of this command have no caption
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    game.menuKeys({"alt+k", "a"});  // 行動 → アルバイトを募集
    ASSERT_TRUE(answer("アルバイト募集", {"y"}));
    ASSERT_TRUE(answer(nameless, {"Return"}));  // ３人来ました。
    const auto hiring =
        game.waitForDialog([](const WindowInfo& w) { return w.title == "アルバイト"; }, 10000ms);
    ASSERT_TRUE(hiring);
    game.clickIn(*hiring, 60, 38, 1);  // the first applicant
    pause(300ms);
    d.key("Return");                                    // 決定
    ASSERT_TRUE(answer(nameless, {"y"}));               // 月…円で雇います。
    ASSERT_TRUE(answer("アルバイト設定", {"Return"}));  // 決定, as it stands
    ASSERT_TRUE(waitUntil([&] { return game.dialogs().empty(); }, 10000ms));
    pause(500ms);
    d.key("alt+" + game.keys().settings);
    EXPECT_TRUE(waitUntil([&] { return !d.popupMenus().empty(); }, 3000ms))
        << "設定 did not open by its key after hiring";
    for (int i = 0; i < 3 && !d.popupMenus().empty(); ++i) d.key("Escape");
    ASSERT_TRUE(waitUntil([&] { return d.popupMenus().empty(); }, 3000ms));
    if (d.activeWindow() != game.frame()->id) d.focus(*game.frame());
    game.menuKeys({"alt+k", "y", "Return"});  // 行動 → アルバイト解雇 (Y is 消防車 too)
    ASSERT_TRUE(answer(nameless, {"y"}));     // アルバイトを辞めさせます。
    ASSERT_TRUE(waitUntil([&] { return game.dialogs().empty(); }, 10000ms));
  }
}

// A window of the game's that the player closes: a magazine feature by its
// 閉じる, a seller by 決定.
bool closeGameDialog(Desktop& d, GameSession& game, const WindowInfo& w, int scale) {
  if (w.title.find("買い取る値段") != std::string::npos)
    game.clickIn(w, kBuyX, kBuyY, scale);
  else
    game.clickIn(w, kFeatureCloseX, kFeatureCloseY, scale);
  return waitUntil([&] { return !d.window(w.id).has_value(); }, 10000ms);
}

// With --scale 2 the magazine page and the tool palette's pictures are their
// art enlarged by whole pixels: each of its pixels a 2 x 2 block on screen.
TEST_F(PlayerPath, AtScaleTwoPicturesAreWholeTwoByTwoPixels) {
  Desktop& d = desktop(1920, 1080);
  GameSession game(d, {"--scale", "2"});
  ASSERT_TRUE(game.frame());
  game.menuKeys({"alt+" + game.keys().menu, game.keys().newGame});
  const auto feature = game.waitForDialog([](const WindowInfo&) { return true; }, 20000ms);
  ASSERT_TRUE(feature) << "no magazine feature for the new shop";
  pause(500ms);
  // The new shop's page: its block of the strip of pages (the strip ends
  // two columns short of the block, and three rows).
  const Image strip = Image::loadPng(fs::path(HIBARI_SOURCE_DIR) / "assets" / "HON1.png");
  const int pageX = 890;
  const Image page = strip.cut({pageX, 0, std::min(153, strip.width - pageX), strip.height});
  const Image shown = d.grabScreen();
  const auto pageAt = shown.find(page.enlarged(2));
  EXPECT_TRUE(pageAt) << "the page is not on screen as 2 x 2 blocks";
  EXPECT_TRUE(pageAt && feature->client.x <= pageAt->first &&
              pageAt->first < feature->client.right());
  ASSERT_TRUE(closeGameDialog(d, game, *feature, 2));
  pause(500ms);
  const Image screen = d.grabScreen();
  for (const char* name : {"palette_TUIKA_released.png", "palette_KASAI_released.png"}) {
    const Image art = Image::loadPng(fs::path(HIBARI_SOURCE_DIR) / "assets" / name);
    EXPECT_TRUE(screen.find(art.enlarged(2))) << name << " is not on screen as 2 x 2 blocks";
  }
}

// Without --scale on a 1280 x 1024 screen the game picks its own scale: the
// frame and every window it opens from the menus lie wholly on the screen.
TEST_F(PlayerPath, TheAutomaticScaleKeepsEveryWindowOnScreen) {
  Desktop& d = desktop(1280, 1024);
  const fs::path save = writeFile("calm.hr2", busyShopSave(calmShop(5)));
  GameSession game(d, {save.string()});
  ASSERT_TRUE(game.waitForDate([](const Date&) { return true; }, 30000ms)) << game.caption();
  const auto frame = game.frame();
  ASSERT_TRUE(frame);
  EXPECT_TRUE(frame->frame.within(d.screen())) << "the frame at " << frame->frame.text();
  const int scale = frame->client.width >= 1000 ? 2 : 1;
  std::printf("the frame: %s (scale %d)\n", frame->frame.text().c_str(), scale);
  struct Opening {
    const char* what;
    std::vector<std::string> keys;
  };
  // 行動(&K): アルバイト設定 is the first of two &S items, 宣伝する the
  // second; 意見を聞く the second of three &H. ヘルプ(&H): バージョン(&V).
  const std::vector<Opening> openings = {
      {"アルバイト設定", {"alt+k", "s", "Return"}},
      {"宣伝する", {"alt+k", "s", "s", "Return"}},
      {"意見を聞く", {"alt+k", "h", "h", "Return"}},
      {"バージョン", {"alt+h", "v"}},
      {"読み込み", {"alt+m", "l"}},
  };
  for (const Opening& o : openings) {
    SCOPED_TRACE(o.what);
    game.menuKeys(o.keys);
    const auto w = game.waitForDialog([](const WindowInfo&) { return true; }, 10000ms);
    ASSERT_TRUE(w) << "it did not open";
    pause(300ms);
    const auto now = d.window(w->id);
    ASSERT_TRUE(now);
    EXPECT_TRUE(now->frame.within(d.screen())) << "at " << now->frame.text();
    std::printf("%s: %s\n", o.what, now->frame.text().c_str());
    // Escape, as its close box would (which a window off the screen hides).
    d.key("Escape");
    ASSERT_TRUE(waitUntil([&] { return game.dialogs().empty(); }, 10000ms)) << "it did not close";
  }
  // 遊びかた, a window of its own.
  game.menuKeys({"alt+h", "a"});
  const auto help = d.waitForWindow(
      [&](const WindowInfo& w) { return w.pid == game.pid() && w.id != frame->id; }, 10000ms);
  ASSERT_TRUE(help) << "遊びかた did not open";
  EXPECT_TRUE(help->frame.within(d.screen())) << "遊びかた at " << help->frame.text();
  std::printf("遊びかた: %s\n", help->frame.text().c_str());
}

// The caption and the menus speak the language asked for (--lang) or the
// desktop's (LANG): the caption's words, and the menus' own accelerator
// keys reaching 超高速.
struct LanguageCase {
  const char* name;
  std::vector<std::string> args;
  std::string lang;
  Lang expected;
};

void PrintTo(const LanguageCase& c, std::ostream* os) {
  *os << c.name;
}

class LanguagePath : public PlayerPath, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguagePath, CaptionAndMenusSpeakTheGamesLanguage) {
  const LanguageCase& c = GetParam();
  Desktop& d = desktop();
  std::vector<std::string> args = {"--scale", "1"};
  args.insert(args.end(), c.args.begin(), c.args.end());
  GameSession game(d, args, {{"LANG", c.lang}}, c.expected);
  const auto frame = game.frame();
  ASSERT_TRUE(frame);
  const bool english = c.expected == Lang::English;
  EXPECT_NE(frame->title.find(english ? "The Hibaridou 2" : "The ヒバリ堂 弐"), std::string::npos)
      << frame->title;
  game.menuKeys({"alt+" + game.keys().menu, game.keys().newGame});
  const auto feature = game.waitForDialog([](const WindowInfo&) { return true; }, 20000ms);
  ASSERT_TRUE(feature);
  ASSERT_TRUE(closeGameDialog(d, game, *feature, 1));
  const auto start = game.waitForDate([](const Date&) { return true; }, 5000ms);
  ASSERT_TRUE(start);
  const std::string caption = game.caption();
  EXPECT_NE(caption.find(english ? "Hibaridou 2  Year" : "ヒバリ堂弐  "), std::string::npos)
      << caption;
  EXPECT_EQ(caption.find(english ? "資金" : "Funds"), std::string::npos) << caption;
  // 設定 → スピード → 超高速 by this language's letters.
  game.menuKeys({"alt+" + game.keys().settings, game.keys().speed, game.keys().veryFast});
  const auto ran =
      game.waitForDate([&](const Date& now) { return now.weeks() >= start->weeks() + 2; }, 20000ms);
  EXPECT_GE(ran->weeks(), start->weeks() + 2) << "the menu letters did not reach 超高速";
  std::printf("%s: %s\n", c.name, caption.c_str());
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LanguagePath,
    ::testing::Values(LanguageCase{"LangOptionEnglish", {"--lang", "en"}, "C", Lang::English},
                      LanguageCase{"DesktopEnglish", {}, "en_US.UTF-8", Lang::English},
                      LanguageCase{"DesktopC", {}, "C", Lang::Japanese}),
    [](const auto& info) { return std::string(info.param.name); });

// 読み込み from the title screen: the file dialog speaks the game's language,
// the save is chosen by typing its name, and the caption shows its date.
class LoadPath : public PlayerPath, public ::testing::WithParamInterface<Lang> {};

TEST_P(LoadPath, ASaveChosenByTypingItsNameLoads) {
  const Lang lang = GetParam();
  Desktop& d = desktop();
  writeFile("shop.hr2", busyShopSave(calmShop(5, 3, 7, 2)));
  std::vector<std::string> args = {"--scale", "1"};
  if (lang == Lang::English) args.insert(args.end(), {"--lang", "en"});
  GameSession game(d, args, {}, lang);
  ASSERT_TRUE(game.frame());
  game.menuKeys({"alt+" + game.keys().menu, game.keys().load});
  const auto dialog = game.waitForDialog([](const WindowInfo&) { return true; }, 10000ms);
  ASSERT_TRUE(dialog) << "読み込み opened nothing";
  EXPECT_EQ(dialog->title, lang == Lang::English ? "Open" : "開く");
  pause(500ms);
  d.type("shop.hr2");
  d.key("Return");
  const auto loaded = game.waitForDate([](const Date&) { return true; }, 10000ms);
  ASSERT_TRUE(loaded) << game.caption();
  EXPECT_EQ(loaded->year, 3);
  EXPECT_EQ(loaded->month, 7);
  EXPECT_EQ(loaded->week, 2);
  EXPECT_EQ(loaded->funds, 3000000);
  std::printf("file dialog \"%s\"; loaded: %s\n", dialog->title.c_str(), game.caption().c_str());
}

INSTANTIATE_TEST_SUITE_P(Languages, LoadPath, ::testing::Values(Lang::Japanese, Lang::English),
                         [](const auto& info) {
                           return std::string(info.param == Lang::English ? "English" : "Japanese");
                         });

// Three features due (the shop's opening, nine clean weeks, the 1000th
// visitor), the 1000 panel, and no part-timer, so sellers wait at the
// counter: the player leaves each window open three seconds, while the panel
// comes and goes. With 1000 visitors in the save the panel slides in under the
// opening's feature; with a few short it comes later, amid the sellers. Never is
// more than one of the game's modal windows on the screen, and at the end the
// date runs again.
class MilestonePath : public PlayerPath, public ::testing::WithParamInterface<int> {};

TEST_P(MilestonePath, FeaturesPanelAndSellersComeOneWindowAtATime) {
  Desktop& d = desktop(1920, 1080);
  const fs::path save =
      writeFile("milestone.hr2", busyShopSave({.visitors = GetParam(), .cleanWeeks = 9}));
  GameSession game(d, {"--scale", "2", save.string()});
  ASSERT_TRUE(game.frame());
  std::map<XWindow, Clock::time_point> firstSeen;
  std::vector<std::string> stacked;
  int features = 0, sellers = 0;
  std::optional<Date> afterFeatures;  // the date when the third feature had closed
  std::optional<Date> ranTo;
  const auto end = Clock::now() + 90s;
  while (Clock::now() < end && !ranTo) {
    const std::vector<WindowInfo> open = game.dialogs();
    if (open.size() > 1) {
      std::string titles;
      for (const WindowInfo& w : open) titles += "[" + w.title + "] ";
      stacked.push_back(titles);
    }
    for (const WindowInfo& w : open) {
      // Features stay long enough for the panel to come and go under them;
      // sellers are sent on sooner.
      const bool seller = w.title.find("買い取る値段") != std::string::npos;
      const auto seen = firstSeen.emplace(w.id, Clock::now()).first->second;
      if (Clock::now() - seen < (seller ? 1500ms : 3000ms)) continue;
      ASSERT_TRUE(closeGameDialog(d, game, w, 2)) << "[" << w.title << "] did not close";
      ++(seller ? sellers : features);
    }
    if (features >= 3) {
      const auto now = game.date();
      if (!afterFeatures)
        afterFeatures = now;
      else if (now && now->weeks() > afterFeatures->weeks())
        ranTo = now;
    }
    pause(30ms);
  }
  EXPECT_TRUE(stacked.empty()) << stacked.size() << " moments with windows stacked, first "
                               << stacked.front();
  EXPECT_GE(features, 3) << "features seen: " << features;
  EXPECT_TRUE(ranTo) << "the date stood after the features: " << game.caption();
  std::printf("%d feature windows and %d sellers came one at a time; the date ran on to %s\n",
              features, sellers, ranTo ? ranTo->text().c_str() : "-");
}

INSTANTIATE_TEST_SUITE_P(Visitors, MilestonePath, ::testing::Values(1000, 996),
                         [](const auto& info) { return "Visitors" + std::to_string(info.param); });

}  // namespace
}  // namespace hibari::x11

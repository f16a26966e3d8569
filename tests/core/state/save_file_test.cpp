/*
 * Tests the save file: its 118-line Shift_JIS layout and the field each item holds, round trips
 * back to identical bytes, the checks a load applies, and how files are written. Most tests encode
 * the fixture's game with bytesOf, edit single items with withItem, and load into the same game or
 * into a fresh Game that startUp leaves at the title screen. A rejected load must leave state and
 * UI exactly as they were. Tests therefore compare re-encoded bytes and UiState copies taken
 * before the load.
 */
#include "state/save_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <csignal>
#include <cstring>

#include "commands/part_timers.h"
#include "core/state/save_test_support.h"
#include "platform/files.h"
#include "platform/headless_platform.h"
#include "reports/detail_sheet.h"
#include "sim/calendar.h"
#include "sim/main_tick.h"
#include "state/save_layout.h"
#include "state/shift_jis.h"
#include "state/startup.h"
#include "support/fixture.h"

namespace hibari {
namespace {

using testing::GameTest;
using testing::itemOf;
using testing::readBytes;
using testing::ScratchDir;
using testing::withItem;
using testing::writeBytes;

// Encodes s together with flags read from the game's current settings; most tests compare this
// before and after a load.
std::string bytesOf(const Game& g) {
  return encodeSave(g.s, currentSaveFlags(g)).value();
}

// A game deep in play: every kind of value in many fields, customers mid-route.
void makeBusy(GameState& s) {
  // Values span fractions, negatives, tiny and huge magnitudes, and text outside ASCII, so every
  // kind of item is written and read back. Each floor is mid-fire with its largest accepted shelf
  // count and fire stage.
  s.funds = 12345678901.5;
  s.weekProfit = -50000;
  s.monthProfit = 0.1;
  s.yearProfit = -1e-7;
  s.profitHistory[1] = 3.3;
  s.profitHistory[12] = -99999999999.25;
  s.year = 7;
  s.month = 11;
  s.week = 3;
  s.tickCount = 123;
  s.fame = 57;
  s.popularity = -3;
  s.visitorCount = 4321;
  s.randomDraw = 5;
  s.monthBookNet = 1.1;
  s.magazineFeature = 6;
  s.milestoneStage = 2;
  s.selectedCustomer = 11;
  s.currentFloor = 2;
  s.offerMarketPrice = 2468;
  s.graphScale = 100000;
  s.sellerOfferIndex = 15;
  s.offerListPrice = 9870;
  // Characters of the Windows Shift_JIS code page, plus a space, exercise the quoting and
  // conversion of text items.
  s.offerDescription = "～①髙 の全集";
  s.shelfBought = 1;
  s.spare4_3 = -0.5;
  s.spare15_4 = 1e20;
  s.tailSpare[89][3] = 42;
  s.tailSpare[1][1] = -7.75;
  for (int f = 1; f <= 2; ++f) {
    auto& fl = s.floors[f];
    fl.shelfCount = f == 1 ? 24 : 26;
    fl.dirt = 9 + f;
    fl.onFire = 1;
    fl.fireStage = f == 1 ? 25 : 27;
    fl.fireTicks = 39;
    fl.partTimer = 9;
    fl.partTimerWage = 180000 + f;
    fl.buyPriceFactor = f == 1 ? 1.3 : 0.7;
    fl.cleanLevel = 6;
    fl.shelfBuyThreshold = 800000;
    fl.monthRent = 150000;
  }
  s.floors[2].spare[1] = 3;
  s.floors[1].spare[17] = 17.5;
  // Every slot is active mid-route with each field inside its accepted range: walkFrame 0 to 7,
  // direction 0 to 4, regularIndex 1 to 6.
  for (int k = 1; k <= kSlotCount; ++k) {
    auto& c = s.customers[k];
    c.active = 1;
    c.x = 100 + k;
    c.y = -30 + k;
    c.walkFrame = k % 8;
    c.direction = k % 5;
    c.started = 1;
    c.draw = k % 6;
    c.route = k == 4 ? 23 : k <= 6 ? 21 : k == 7 ? 1 : k == 8 ? 3 : 48;  // the last of each table
    c.frameX = 96;
    c.frameY = 64;
    c.maskX = 112;
    c.maskY = 64;
    c.name = "山田 太郎" + std::to_string(k);
    c.age = 20 + k;
    c.wantedGenre = "漫画";
    c.spare[12] = k;
    c.scriptStep = 30 + k;
    c.regularIndex = 1 + k % 6;
  }
  s.customers[1].sellerDraw = 0;
  s.customers[9].stepSize = 4;
  for (int k = 1; k <= kSlotCount; ++k)
    for (int p = 1; p <= kRegularsPerSlot; ++p) s.regulars[k][p].visits = k * 10 + p;
}

// ---- The layout ------------------------------------------------------------

TEST_F(GameTest, NewGameSavesAs118CrLfLinesOf737ItemsWithUnsetFieldsEmpty) {
  const std::string bytes = bytesOf(g);
  const std::string text = shiftJisToUtf8(bytes).value();
  // The whole file must convert from Shift_JIS and end in CR LF.
  ASSERT_EQ(text.substr(text.size() - 2), "\r\n");
  auto lines = testing::fileLines(bytes);
  ASSERT_EQ(lines.size(), 118u);

  static constexpr int kItemsPerLine[] = {2, 34, 34, 6, 2, 8, 13, 10, 1, 1, 4, 2, 13, 1, 6};
  int total = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const int n = static_cast<int>(testing::lineItems(lines[i]).size());
    total += n;
    const int expected = i < 15 ? kItemsPerLine[i] : i < 22 ? 25 : i < 28 ? 26 : i < 117 ? 3 : 2;
    EXPECT_EQ(n, expected) << "line " << i + 1;
  }
  EXPECT_EQ(total, kSaveFileItems);

  EXPECT_EQ(lines[0], "#FALSE#,#FALSE#");
  EXPECT_EQ(itemOf(bytes, 2, 1), "1000000");  // funds
  EXPECT_EQ(itemOf(bytes, 2, 12), "");        // magazineFeature: unset
  EXPECT_EQ(itemOf(bytes, 3, 5), "0");        // floor-2 spare set to 0
  EXPECT_EQ(itemOf(bytes, 3, 1), "");         // floor-2 spare left unset
  EXPECT_EQ(itemOf(bytes, 4, 1), "0");        // floors[2].buyPriceFactor
  EXPECT_EQ(itemOf(bytes, 4, 5), "3");        // speedSetting
  EXPECT_EQ(itemOf(bytes, 11, 1) + itemOf(bytes, 11, 2), "14");
  EXPECT_EQ(itemOf(bytes, 15, 2), "1");  // floors[1].buyPriceFactor
  EXPECT_EQ(itemOf(bytes, 16, 23), "");  // slot 1's name: never drawn
  // Every visit-record line of a new game holds zeros, spare lines included.
  for (int line = 29; line <= 117; ++line)
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(itemOf(bytes, line, i), "0") << line << "," << i;
  // Both check items derive from funds, so editing funds alone makes the load fail.
  EXPECT_EQ(lines[117], std::to_string(static_cast<long long>(1000000 - kCheckOffset1)) + "," +
                            std::to_string(static_cast<long long>(1000000 - kCheckOffset2)));
}

// Lines 2 to 15 with every item a value of its own, set field by field as the
// layout names them: item i of line n holds 100 n + i. A field written to
// another item (two floors' fields swapped, a line in another order) shows.
TEST_F(GameTest, EachItemOfLines2To15HoldsTheFieldTheLayoutNames) {
  // Line 2: the floor-1 record, whole-game fields among the floor's own.
  FloorState& f1 = s.floors[1];
  s.funds = 201, s.weekProfit = 202, s.monthProfit = 203, s.yearProfit = 204;
  s.visitorCount = 205, s.fame = 206, f1.rentWaived = 207, s.milestoneStage = 208;
  s.milestonePanelTicks = 209, f1.dirt = 210, f1.tooDirty = 211, s.magazineFeature = 212;
  s.featureShelvesShown = 213, f1.cleanWeeks = 214, s.featureCleanShown = 215;
  f1.cleanLevel = 216, f1.spare[17] = 217, f1.spare[18] = 218, s.featureVarietyShown = 219;
  s.featureVisitorsShown = 220, s.featureDirtyShown = 221, f1.dirtyWeeks = 222;
  s.bankrupt = 223, f1.onFire = 224, f1.fireStage = 225, f1.fireTicks = 226;
  s.monthOtherExpense = 227, s.fireInsured = 228, s.monthOtherIncome = 229;
  f1.fireFeatureShown = 230, f1.rented = 231, f1.owned = 232, s.onTrial = 233;
  s.arsonExposed = 234;
  // Line 3: the floor-2 record, spare where floor 1 holds whole-game fields.
  FloorState& f2 = s.floors[2];
  for (int item : {1, 2, 3, 4, 5, 6, 8, 9, 12, 13, 15, 17, 18, 19, 20, 21, 23, 27, 28, 29, 33, 34})
    f2.spare[item] = 300 + item;
  f2.rentWaived = 307, f2.dirt = 310, f2.tooDirty = 311, f2.cleanWeeks = 314;
  f2.cleanLevel = 316, f2.dirtyWeeks = 322, f2.onFire = 324, f2.fireStage = 325;
  f2.fireTicks = 326, f2.fireFeatureShown = 330, f2.rented = 331, f2.owned = 332;
  // Lines 4 to 15.
  f2.buyPriceFactor = 401, f2.shelfBuyThreshold = 402, s.spare4_3 = 403, s.spare4_4 = 404;
  s.speedSetting = 405, s.offerMarketPrice = 406;
  s.walkStep = 501, s.randomDraw = 502;
  s.bankruptBannerX = 601, s.bankruptBannerY = 602, s.bankruptBannerFrame = 603;
  s.selectedCustomer = 604, s.popularity = 605, s.monthBookSales = 606;
  s.monthBookPurchases = 607, s.monthBookNet = 608;
  for (int k = 1; k <= kSlotCount; ++k) s.customers[k].scriptStep = 700 + k;
  f1.monthCleaning = 801, f2.monthCleaning = 802, f1.monthRent = 803, f2.monthRent = 804;
  f1.monthShelves = 805, f2.monthShelves = 806, s.monthAdvertising = 807, s.spare8_8 = 808;
  s.spare8_9 = 809, s.featureNewShopShown = 810;
  f1.shelfBuyThreshold = 901;
  f2.shelfCount = 1001;
  s.year = 1101, s.month = 1102, s.week = 1103, s.tickCount = 1104;
  s.priceButtonHeld = 1201, s.priceButtonTicks = 1202;
  for (int i = 1; i <= 12; ++i) s.profitHistory[i] = 1300 + i;
  s.graphScale = 1313;
  s.shelfBought = 1401;
  f1.shelfCount = 1501, f1.buyPriceFactor = 1502, s.spawnRange = 1503, s.spare15_4 = 1504;
  s.currentFloor = 1505, s.featureWindowTicks = 1506;

  const auto lines = testing::fileLines(bytesOf(g));
  static constexpr int kItems[] = {2, 34, 34, 6, 2, 8, 13, 10, 1, 1, 4, 2, 13, 1, 6};
  for (int n = 2; n <= 15; ++n) {
    std::string expected;
    for (int i = 1; i <= kItems[n - 1]; ++i)
      expected += (i > 1 ? "," : "") + std::to_string(100 * n + i);
    EXPECT_EQ(lines[n - 1], expected) << "line " << n;
  }
}

TEST_F(GameTest, VisitCountsFollowTheFileOrderAndSlot9SecondPersonIsNotSaved) {
  for (int k = 1; k <= kSlotCount; ++k)
    for (int p = 1; p <= kRegularsPerSlot; ++p) s.regulars[k][p].visits = k * 10 + p;
  const std::string bytes = bytesOf(g);
  EXPECT_EQ(itemOf(bytes, 29, 2), "11");    // j 1: slot 1 person 1
  EXPECT_EQ(itemOf(bytes, 41, 2), "41");    // j 13: slot 4 comes before slot 3
  EXPECT_EQ(itemOf(bytes, 47, 2), "31");    // j 19: slot 3
  EXPECT_EQ(itemOf(bytes, 77, 2), "91");    // j 49: slot 9 person 1
  EXPECT_EQ(itemOf(bytes, 78, 2), "93");    // j 50: slot 9 person 3
  EXPECT_EQ(itemOf(bytes, 105, 2), "136");  // j 77: slot 13 person 6
  EXPECT_EQ(itemOf(bytes, 106, 2), "0");    // j 78: spare

  // The loading game's slot 9, person 2 holds 555, which shows the load leaves that person alone
  // because the file has no item for them.
  HeadlessPlatform p2;
  Game other(p2);
  startUp(other);
  other.s.regulars[9][2].visits = 555;
  ASSERT_EQ(loadGameFromBytes(other, bytes), LoadResult::Loaded);
  EXPECT_EQ(other.s.regulars[9][2].visits, 555);
  EXPECT_EQ(other.s.regulars[9][3].visits, 93);
  EXPECT_EQ(other.s.regulars[3][1].visits, 31);
}

// Slot records also carry whole-game fields at fixed items. The name's item depends on the record:
// 23 for slot 1, 22 for slot 7, 24 for slots 10 to 13. Text items are written in double quotes.
TEST_F(GameTest, CustomerRecordsPlaceTheirPerSlotFields) {
  makeBusy(s);
  const std::string bytes = bytesOf(g);
  EXPECT_EQ(itemOf(bytes, 16, 5), "15");                 // sellerOfferIndex
  EXPECT_EQ(itemOf(bytes, 16, 10), "180001");            // floors[1].partTimerWage
  EXPECT_EQ(itemOf(bytes, 17, 10), "180002");            // floors[2].partTimerWage
  EXPECT_EQ(itemOf(bytes, 16, 22), "\"～①髙 の全集\"");  // offerDescription
  EXPECT_EQ(itemOf(bytes, 22, 22), "\"山田 太郎7\"");    // slot 7: name at 22
  EXPECT_EQ(itemOf(bytes, 22, 25), "4");                 // slot 7: stepSize
  EXPECT_EQ(itemOf(bytes, 24, 26), "4");                 // slot 9: stepSize
  EXPECT_EQ(itemOf(bytes, 25, 24), "\"山田 太郎10\"");   // slots 10..13: name at 24
  EXPECT_EQ(itemOf(bytes, 25, 26), "\"漫画\"");
  EXPECT_EQ(itemOf(bytes, 41, 3), "2");  // regularIndex of slot 13
}

// ---- Round trips -----------------------------------------------------------

TEST_F(GameTest, NewGameSavedLoadedAndSavedAgainGivesTheSameBytes) {
  // A new game saved to disk, loaded into a title-screen game and saved again must give the same
  // bytes, so nothing is lost or added on the way.
  ScratchDir dir;
  ASSERT_EQ(saveGame(g, dir / "a.hr2"), SaveResult::Saved);
  HeadlessPlatform p2;
  Game other(p2);
  startUp(other);
  ASSERT_EQ(loadGame(other, dir / "a.hr2"), LoadResult::Loaded);
  ASSERT_EQ(saveGame(other, dir / "b.hr2"), SaveResult::Saved);
  EXPECT_EQ(readBytes(dir / "a.hr2"), readBytes(dir / "b.hr2"));
}

TEST_F(GameTest, BusyGameRoundTripsEveryFieldAndUnsetness) {
  makeBusy(s);
  s.customers[1].x = 72;  // a load from the title screen would put it here anyway
  s.customers[1].y = -32;
  // A load from the title screen also puts the bankruptcy banner at 0, -150, so these values keep
  // the re-encoded bytes equal.
  s.bankruptBannerX = 0;
  s.bankruptBannerY = -150;
  // An unset number is written as an empty item and must come back unset, not as 0.
  s.monthBookNet.unset();
  chooseWallpaper(g, true);
  chooseSound(g, false);
  const std::string bytes = bytesOf(g);

  HeadlessPlatform p2;
  Game other(p2);
  startUp(other);
  ASSERT_EQ(loadGameFromBytes(other, bytes), LoadResult::Loaded);
  EXPECT_EQ(bytesOf(other), bytes);
  EXPECT_FALSE(other.s.monthBookNet.isSet());
  EXPECT_EQ(other.s.offerDescription.get(), "～①髙 の全集");
  EXPECT_EQ(other.s.funds, 12345678901.5);
  EXPECT_EQ(other.s.spare15_4.get(), 1e20);
  EXPECT_EQ(other.s.customers[13].route, 48);
}

// A file whose ledger line holds wages in its two spare items (an earlier build
// wrote the wages paid there) loads; the values stay spare: hiring, a month's
// end and a dismissal leave them, the sheet shows the wage field, and saving
// writes them back as they were.
TEST_F(GameTest, LedgerLineSpareItemsKeepWhatTheFileHeld) {
  s.floors[1].partTimerWage = 80000;
  const std::string bytes = withItem(withItem(bytesOf(g), 8, 8, "120000"), 8, 9, "-0.5");
  ASSERT_EQ(loadGameFromBytes(g, bytes), LoadResult::Loaded);
  EXPECT_EQ(refreshDetailSheet(s).rows[7].expense, 80000);

  s.funds = 10000000;
  g.rng.script(0.5 / 3);  // offer set 0
  // The platform answers yes to up to three questions; form 5 settles on its offer and form 6
  // closes at once, so hiring runs with no one at the keyboard.
  platform.answers = {true, true, true};
  platform.modalDrivers[Window::Form5] = [&] { form5Decide(g, 2); };  // 120000
  platform.modalDrivers[Window::Form6] = [&] { closeWindow(g, Window::Form6); };
  hirePartTimer(g);
  closeMonth(g);
  dismissPartTimer(g);
  ASSERT_EQ(s.floors[1].partTimer, 0);
  // After the dismissal, row 7 still shows the hired wage and row 8 shows nothing; the spare items
  // are never touched.
  EXPECT_EQ(refreshDetailSheet(s).rows[7].expense, 120000);
  EXPECT_EQ(refreshDetailSheet(s).rows[8].expense, 0);

  const std::string again = bytesOf(g);
  EXPECT_EQ(itemOf(again, 8, 8), "120000");
  EXPECT_EQ(itemOf(again, 8, 9), "-0.5");
}

// Each double must be written with no exponent, comma or space and read back with the same bits,
// including -0.0, the smallest subnormal and DBL_MAX. The literal 9007199254740993.0 is already
// the nearest double, 2^53.
TEST(SaveNumbers, WriteInPlainDecimalAndReadBackBitForBit) {
  const double cases[] = {0.0,          -0.0,          1.0,     0.1,        -0.7,
                          1.1,          1e22,          1e-300,  5e-324,     DBL_MAX,
                          -DBL_MAX,     12345678901.5, 1.0 / 3, 2.0e15 + 1, 9007199254740993.0,
                          123456.789e10};
  for (double v : cases) {
    const std::string t = formatSaveNumber(v);
    EXPECT_EQ(t.find_first_of("eE, "), std::string::npos) << t;
    double back = 0;
    ASSERT_EQ(std::sscanf(t.c_str(), "%lf", &back), 1);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(v)) << t;
  }
  EXPECT_EQ(formatSaveNumber(1000000), "1000000");
  EXPECT_EQ(formatSaveNumber(-50000), "-50000");
  EXPECT_EQ(formatSaveNumber(1.1), "1.1");
}

// The check items must hold for any funds, fractional, subnormal or beyond 2^53, and loading never
// makes the platform exit.
TEST_F(GameTest, FilesWeWritePassTheirCheckWhateverTheFunds) {
  for (double funds : {0.1, -0.3, 1e17 + 0.5, 123456789.123, 5e-324, -1e300, 7351962.0}) {
    s.funds = funds;
    HeadlessPlatform p2;
    Game other(p2);
    startUp(other);
    EXPECT_EQ(loadGameFromBytes(other, bytesOf(g)), LoadResult::Loaded) << funds;
    EXPECT_FALSE(p2.exited);
  }
}

// Fame 90, shelves on both floors and a part-timer on floor 2 bring customers in within 300 ticks.
// After the load both games are seeded alike and must stay byte-equal for 200 ticks, so the file
// holds all the state a visit needs.
TEST_F(GameTest, AVisitContinuesAtTheSameStepAfterALoad) {
  s.fame = 90;
  s.floors[1].shelfCount = 24;
  s.floors[2].shelfCount = 10;
  s.floors[2].partTimer = 1;
  s.floors[1].cleanLevel = 1;
  s.featureNewShopShown = 1;
  for (int i = 0; i < 300; ++i) mainTick(g);
  int active = 0;
  for (int k = 1; k <= kSlotCount; ++k) active += s.customers[k].active;
  ASSERT_GT(active, 0);
  const std::string bytes = bytesOf(g);

  HeadlessPlatform p2;
  Game other(p2);
  startUp(other);
  // The game is already running before this load, so the load must replace every field to
  // reproduce the saved bytes.
  newGame(other);
  ASSERT_EQ(loadGameFromBytes(other, bytes), LoadResult::Loaded);
  EXPECT_EQ(bytesOf(other), bytes);
  g.rng.seed(99);
  other.rng.seed(99);
  for (int i = 0; i < 200; ++i) {
    mainTick(g);
    mainTick(other);
  }
  EXPECT_EQ(bytesOf(other), bytesOf(g)) << active << " slots were active when saved";
}

// ---- Loading: the steps after reading ---------------------------------------

TEST_F(GameTest, LineOneFlagsSetWallpaperAndSoundOnlyWhenExactlyTrue) {
  // Only the exact text #TRUE# counts as true. Lower case, 1, -1, an empty item or a quoted #TRUE#
  // all read as false, and item 2 being true turns the sound off.
  struct Case {
    const char* wallpaper;
    const char* soundOff;
    bool wallpaperShown;
    bool soundOn;
  } cases[] = {
      {"#TRUE#", "#TRUE#", true, false}, {"#FALSE#", "#FALSE#", false, true},
      {"#true#", "1", false, true},      {"", "\"#TRUE#\"", false, true},
      {"-1", "#TRUE#", false, false},
  };
  const std::string base = bytesOf(g);
  for (const Case& c : cases) {
    std::string bytes = withItem(withItem(base, 1, 1, c.wallpaper), 1, 2, c.soundOff);
    ASSERT_EQ(loadGameFromBytes(g, bytes), LoadResult::Loaded) << c.wallpaper << c.soundOff;
    EXPECT_EQ(g.ui.checked(Menu::HYO), c.wallpaperShown);
    EXPECT_EQ(g.ui.checked(Menu::NOH), !c.wallpaperShown);
    EXPECT_EQ(g.ui.backgroundShown, c.wallpaperShown);
    EXPECT_EQ(g.ui.checked(Menu::ARI), c.soundOn);
    EXPECT_EQ(g.ui.checked(Menu::NASI), !c.soundOn);
  }
}

// Speeds 1, 2, 4 and 5 each check one speed menu and set intervals of 1, 30, 160 and 0 ms, with
// speed 5 stopping the clock. Speed 3 is chosen before each load so that every change shows.
TEST_F(GameTest, SpeedSettingOfTheFileSetsTheMenuAndTheTick) {
  const std::string base = bytesOf(g);
  struct Case {
    int speed;
    Menu checked;
    int interval;
  } cases[] = {
      {1, Menu::KOUSOKU, 1}, {2, Menu::fast, 30}, {4, Menu::osoii, 160}, {5, Menu::stopp, 0}};
  for (const Case& c : cases) {
    chooseSpeed(g, 3);
    ASSERT_EQ(loadGameFromBytes(g, withItem(base, 4, 5, std::to_string(c.speed))),
              LoadResult::Loaded);
    for (Menu m : {Menu::KOUSOKU, Menu::fast, Menu::midi, Menu::osoii, Menu::stopp})
      EXPECT_EQ(g.ui.checked(m), m == c.checked) << c.speed;
    EXPECT_EQ(g.ui.mainTickIntervalMs, c.interval);
    EXPECT_EQ(g.ui.mainTickRunning(), c.speed != 5);
  }
  // Any other value leaves menu and interval alone.
  chooseSpeed(g, 2);
  ASSERT_EQ(loadGameFromBytes(g, withItem(base, 4, 5, "9")), LoadResult::Loaded);
  EXPECT_TRUE(g.ui.checked(Menu::fast));
  EXPECT_EQ(g.ui.mainTickIntervalMs, 30);
  // The unknown value is still kept in the state.
  EXPECT_EQ(s.speedSetting, 9);
}

// A load from the title screen opens forms 1, 2 and 8, enables the game menus and starts the
// caption timer. Slot 1 and the banner move to fixed places, while slot 2 keeps its saved x of
// 102.
TEST(SaveLoadFromTitle, OpensTheGameAndPutsSlot1AtItsStartingPlace) {
  HeadlessPlatform p1;
  Game g1(p1);
  startUp(g1);
  newGame(g1);
  makeBusy(g1.s);
  const std::string bytes = encodeSave(g1.s, currentSaveFlags(g1)).value();

  for (int speed : {3, 7}) {  // the store view is created by step 5, or by step 8
    HeadlessPlatform p;
    Game g(p);
    startUp(g);
    ASSERT_EQ(loadGameFromBytes(g, withItem(bytes, 4, 5, std::to_string(speed))),
              LoadResult::Loaded);
    EXPECT_EQ(g.s.customers[1].x, 72);
    EXPECT_EQ(g.s.customers[1].y, -32);
    EXPECT_EQ(g.s.bankruptBannerX, 0);
    EXPECT_EQ(g.s.bankruptBannerY, -150);
    EXPECT_EQ(g.s.customers[2].x, 102);
    for (Window w : {Window::Form1, Window::Form2, Window::Form8}) EXPECT_TRUE(g.ui.open(w));
    for (Menu m : {Menu::MENU, Menu::ZYOU, Menu::WINDOW, Menu::SETUP111, Menu::SAVE})
      EXPECT_TRUE(g.ui.enabled(m));
    EXPECT_TRUE(g.ui.captionTimerOn);
  }
}

// ---- Loading: failures ------------------------------------------------------

TEST(SaveLoadFromTitle, ABadFileLeavesTheTitleScreenAsItWas) {
  HeadlessPlatform p;
  Game g(p);
  startUp(g);
  newGame(g);
  const std::string good = encodeSave(g.s, currentSaveFlags(g)).value();

  HeadlessPlatform p2;
  Game title(p2);
  startUp(title);
  const UiState before = title.ui;
  // A third of a file is unreadable; the title screen keeps its disabled menus, its windows, its
  // stopped caption timer and kNoGameFunds.
  EXPECT_EQ(loadGameFromBytes(title, good.substr(0, good.size() / 3)), LoadResult::Unreadable);
  for (Menu m : {Menu::MENU, Menu::ZYOU, Menu::WINDOW, Menu::SETUP111, Menu::SAVE})
    EXPECT_FALSE(title.ui.enabled(m));
  EXPECT_EQ(title.ui.windowOpen, before.windowOpen);
  EXPECT_FALSE(title.ui.captionTimerOn);
  EXPECT_EQ(title.s.funds, kNoGameFunds);
}

// A file whose check items do not fit its funds is refused as a bad file is:
// the message, and the running game or the title screen kept exactly as it was.
TEST_F(GameTest, EditedFundsAreRefusedAndChangeNothing) {
  // Funds changed to 99999999 while the check line is left as it was makes the check fail. Fame 12
  // and speed 5 make the running game differ from the file, so any part of the load that took
  // effect would show.
  const std::string bytes = withItem(bytesOf(g), 2, 1, "99999999");
  HeadlessPlatform titlePlatform;
  Game title(titlePlatform);
  startUp(title);
  s.fame = 12;
  chooseSpeed(g, 5);
  for (Game* game : {&g, &title}) {
    HeadlessPlatform& p = game == &g ? platform : titlePlatform;
    p.clear();
    const std::string before = bytesOf(*game);
    const UiState ui = game->ui;
    EXPECT_EQ(loadGameFromBytes(*game, bytes), LoadResult::CheckFailed);
    EXPECT_FALSE(p.exited);
    ASSERT_EQ(p.texts(), std::vector<std::string>{std::string(kLoadErrorText)});
    // The load error carries an empty title, while the save messages carry kAppTitle.
    EXPECT_EQ(p.events.back().message.title, "");
    EXPECT_EQ(p.events.back().message.icon, Icon::Exclamation);
    EXPECT_EQ(bytesOf(*game), before);
    EXPECT_EQ(game->ui.windowOpen, ui.windowOpen);
    EXPECT_EQ(game->ui.menuEnabled, ui.menuEnabled);
    EXPECT_EQ(game->ui.menuChecked, ui.menuChecked);
    EXPECT_EQ(game->ui.mainTickOn, ui.mainTickOn);
    EXPECT_EQ(game->ui.mainTickIntervalMs, ui.mainTickIntervalMs);
    EXPECT_EQ(game->ui.captionTimerOn, ui.captionTimerOn);
    EXPECT_EQ(game->ui.backgroundShown, ui.backgroundShown);
  }
}

TEST_F(GameTest, EitherCheckItemAloneFailsTheLoad) {
  const std::string base = bytesOf(g);
  for (int i : {1, 2}) {
    HeadlessPlatform p;
    Game other(p);
    startUp(other);
    EXPECT_EQ(loadGameFromBytes(other, withItem(base, 118, i, "1")), LoadResult::CheckFailed);
  }
}

// Each bad file shows the opening-error message (exclamation, empty title)
// and leaves the game exactly as it was: state, menus, windows.
class BadFileTest : public GameTest {
 protected:
  // Takes the encoded state and the UI before the load, then requires exactly one message and
  // unchanged bytes and menus after it; what labels the case in failure output.
  void expectRejected(const std::string& bytes, const std::string& what) {
    const std::string before = bytesOf(g);
    const UiState ui = g.ui;
    platform.clear();
    EXPECT_EQ(loadGameFromBytes(g, bytes), LoadResult::Unreadable) << what;
    ASSERT_EQ(platform.texts().size(), 1u) << what;
    const auto& e = platform.events.back();
    EXPECT_EQ(e.message.text, kLoadErrorText);
    EXPECT_EQ(e.message.title, "");
    EXPECT_EQ(e.message.icon, Icon::Exclamation);
    EXPECT_EQ(bytesOf(g), before) << what;
    EXPECT_EQ(g.ui.menuEnabled, ui.menuEnabled) << what;
    EXPECT_EQ(g.ui.menuChecked, ui.menuChecked) << what;
    EXPECT_FALSE(platform.exited);
  }
};

TEST_F(BadFileTest, ItemsOfTheWrongKindOrOutOfRange) {
  makeBusy(s);
  const std::string good = bytesOf(g);
  // Changing fame makes the running game differ from the good file, so a rejected load that copied
  // any field would show.
  s.fame = 1;  // the running game differs from the file
  // The cases mark each field's range. Floor 1 allows at most 24 shelves and fire stage 25, floor
  // 2 at most 26 and 27. currentFloor is 1 or 2, selectedCustomer 1 to 13, and walkFrame below 8.
  // Steps stay within ±1000 and counts within ±1000000000, so a walkStep of 1000000000 fails while
  // a count of that size loads.
  struct Case {
    int line, item;
    const char* value;
    const char* what;
  } cases[] = {
      {2, 1, "\"funds\"", "text where a number belongs"},
      {2, 1, "12abc", "number with garbage"},
      {2, 1, "nan", "NaN"},
      {2, 1, "inf", "infinity"},
      {2, 1, "1e999", "overflow"},
      {2, 1, " 5", "a space"},
      {2, 1, "#TRUE#", "flag where a number belongs"},
      {2, 6, "1.5", "a count with a fraction"},
      {2, 6, "3000000000", "a count beyond int"},
      {11, 4, "2147483647", "a count that would overflow on the next tick"},
      {2, 5, "-1000000001", "a count below the bound"},
      {16, 23, "12", "a number where a text belongs"},
      {16, 23, "\"unclosed", "an unclosed quote"},
      {16, 23, "\"a\"b", "text after the closing quote"},
      {17, 23, "\"a\rb\"", "a line break inside a text"},
      {15, 5, "3", "currentFloor 3"},
      {15, 5, "0", "currentFloor 0"},
      {15, 5, "", "currentFloor unset"},
      {6, 4, "14", "selectedCustomer 14"},
      {6, 4, "-1", "selectedCustomer -1"},
      {6, 4, "0", "selectedCustomer 0"},
      {16, 4, "8", "walkFrame 8"},
      {29, 3, "7", "regularIndex 7"},
      {41, 3, "-1", "regularIndex -1"},
      {16, 9, "2", "slot 1 route 2"},
      {16, 9, "22", "slot 1 route 22"},
      {16, 9, "24", "slot 1 route 24"},
      {22, 9, "2", "cleaner 7 route 2"},
      {23, 9, "4", "cleaner 8 route 4"},
      {24, 9, "49", "slot 9 route 49"},
      {28, 9, "-1", "slot 13 route -1"},
      {16, 6, "5", "direction 5"},
      {15, 1, "25", "floor-1 shelves 25"},
      {10, 1, "27", "floor-2 shelves 27"},
      {15, 1, "-1", "floor-1 shelves -1"},
      {2, 25, "26", "floor-1 fire stage 26"},
      {3, 25, "28", "floor-2 fire stage 28"},
      {16, 11, "10", "part-timer 10"},
      {2, 16, "7", "clean level 7"},
      {2, 8, "4", "milestone stage 4"},
      {2, 12, "7", "magazine feature 7"},
      {5, 1, "1001", "walkStep past the step bound"},
      {5, 1, "-1001", "walkStep below the step bound"},
      {5, 1, "1000000000", "walkStep at the whole-number bound"},
      {22, 25, "1001", "cleaner 7 stepSize past the step bound"},
      {23, 26, "-1000000000", "cleaner 8 stepSize at the whole-number bound"},
      {24, 26, "1001", "slot 9 stepSize past the step bound"},
      {16, 9, "23", "slot 1 route 23"},
      {17, 9, "23", "slot 2 route 23"},
      {18, 9, "23", "slot 3 route 23"},
      {20, 9, "23", "slot 5 route 23"},
      {21, 9, "23", "slot 6 route 23"},
  };
  // Route 23 is refused for slots 1, 2, 3, 5 and 6; the next test shows that slot 4 accepts it.
  for (const Case& c : cases) expectRejected(withItem(good, c.line, c.item, c.value), c.what);
}

// The edges of the step and route ranges still load.
TEST_F(BadFileTest, StepsWithinTheirBoundAndSlot4sSellerWalkLoad) {
  makeBusy(s);
  const std::string good = bytesOf(g);
  struct Case {
    int line, item;
    const char* value;
  } cases[] = {{5, 1, "1000"},   {5, 1, "-1000"},   {22, 25, "1"},
               {23, 26, "1000"}, {24, 26, "-1000"}, {19, 9, "23"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.value) + " at line " + std::to_string(c.line));
    std::string why;
    // decodeSave runs first only to fill why with the decoder's reason, in case the load fails.
    decodeSave(withItem(good, c.line, c.item, c.value), s, &why);
    EXPECT_EQ(loadGameFromBytes(g, withItem(good, c.line, c.item, c.value)), LoadResult::Loaded)
        << why;
  }
}

// Every file the game writes loads again, from any state the loader accepts:
// counters and positions at the bound stop there, and the largest steps walk
// no one past it.
TEST_F(GameTest, CountersAndPositionsAtTheBoundStayLoadable) {
  // Counters, positions and visit counts are set to ±1000000000 and the steps to 1000, with every
  // slot active. Week 4 with tickCount 399 makes the very first tick close a week. Each of the
  // 2000 ticks must then encode to a file that decodes again.
  makeBusy(s);
  std::string bytes = bytesOf(g);
  const std::string b = "1000000000";
  struct Item {
    int line, item;
    std::string value;
  };
  std::vector<Item> items = {
      {2, 5, b},  {2, 14, b},   {3, 14, b},     {2, 22, b},     {3, 22, b}, {11, 1, b},
      {11, 2, b}, {11, 3, "4"}, {11, 4, "399"}, {5, 1, "1000"}, {2, 6, b},  {6, 5, "-" + b},
  };
  for (int k = 1; k <= kSlotCount; ++k) {
    items.push_back({15 + k, 1, "1"});  // active, mid-visit
    // Slots alternate the signs of x and y, and directions 1 to 4 keep each of them walking.
    items.push_back({15 + k, 2, k % 2 ? b : "-" + b});
    items.push_back({15 + k, 3, k % 2 ? "-" + b : b});
    items.push_back({15 + k, 6, std::to_string(1 + k % 4)});
    items.push_back({7, k, b});
  }
  for (int line : {22, 24}) items.push_back({line, line == 22 ? 25 : 26, "1000"});
  for (int j = 1; j <= 77; ++j) items.push_back({28 + j, 2, b});
  for (const Item& i : items) bytes = withItem(bytes, i.line, i.item, i.value);
  ASSERT_EQ(loadGameFromBytes(g, bytes), LoadResult::Loaded);

  for (int tick = 0; tick < 2000; ++tick) {
    mainTick(g);
    const auto written = encodeSave(s, currentSaveFlags(g));
    ASSERT_TRUE(written.has_value());
    std::string why;
    const auto again = decodeSave(*written, s, &why);
    ASSERT_TRUE(again.has_value()) << "tick " << tick << ": " << why;
  }
  // The month and the visitor count stay at the bound instead of passing it.
  EXPECT_EQ(s.month, 1000000000);
  EXPECT_EQ(s.visitorCount, 1000000000);
}

// addCapped adds a long long step and clamps the result to ±kMaxWholeNumber. 2000 past the top
// stays at the top, and -3 from the top moves down normally.
TEST(CountUp, StopsAtTheWholeNumberBoundEitherWay) {
  struct Case {
    int from;
    long long by;
    int to;
  } cases[] = {{0, 1, 1},
               {kMaxWholeNumber - 1, 1, kMaxWholeNumber},
               {kMaxWholeNumber, 1, kMaxWholeNumber},
               {kMaxWholeNumber, 2000, kMaxWholeNumber},
               {-kMaxWholeNumber, -8, -kMaxWholeNumber},
               {kMaxWholeNumber, -3, kMaxWholeNumber - 3}};
  for (const Case& c : cases) EXPECT_EQ(addCapped(c.from, c.by), c.to) << c.from << " + " << c.by;
}

// Spare items accept an exponent form such as -1234.5e300 and an empty item, though the writer
// never writes exponents. The cases cover spares on several kinds of line.
TEST_F(BadFileTest, SpareItemsTakeAnyFiniteNumber) {
  const std::string good = bytesOf(g);
  for (auto [line, item] : {std::pair{3, 1}, {4, 3}, {16, 12}, {117, 3}, {29, 1}, {110, 2}}) {
    EXPECT_EQ(loadGameFromBytes(g, withItem(good, line, item, "-1234.5e300")), LoadResult::Loaded);
    EXPECT_EQ(loadGameFromBytes(g, withItem(good, line, item, "")), LoadResult::Loaded);
  }
}

TEST_F(BadFileTest, MalformedFiles) {
  const std::string good = bytesOf(g);
  auto lines = testing::fileLines(good);
  auto without = [&](size_t line) {
    auto l = lines;
    l.erase(l.begin() + static_cast<long>(line));
    return testing::joinFile(l);
  };
  auto with = [&](const std::string& extra) {
    auto l = lines;
    l.push_back(extra);
    return testing::joinFile(l);
  };
  std::string garbage(4096, '\0');
  for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>((i * 7919) % 251);

  // A trailing empty line, a missing final LF and one extra item each fail, so the layout must
  // match exactly. A lone lead byte and bytes outside the code page fail the Shift_JIS conversion.
  const std::pair<std::string, std::string> cases[] = {
      {"", "empty"},
      {without(117), "no check line"},
      {without(50), "too few items"},
      {with("0"), "too many items"},
      {with(""), "an empty line at the end"},
      {withItem(good, 5, 2, "1,2"), "one item too many on a line"},
      {good + std::string(10 * 1024 * 1024, '1'), "a line of 10 MB"},
      {good.substr(0, good.size() - 1), "missing the last LF"},
      {garbage, "binary garbage"},
      {std::string("\x80") + good, "an invalid lead byte"},
      {good + "\x82", "a lead byte without its second byte"},
      {good.substr(0, 100) + "\xff\xff" + good.substr(100), "bytes outside the code page"},
  };
  for (const auto& [bytes, what] : cases) expectRejected(bytes, what);
  // Lenient where it costs nothing: LF alone ends a line too.
  std::string lf = good;
  for (size_t p; (p = lf.find("\r\n")) != std::string::npos;) lf.erase(p, 1);
  EXPECT_EQ(loadGameFromBytes(g, lf), LoadResult::Loaded);
}

// Every proper prefix must fail to decode, even one that stops just before the final LF. These
// decodes write into s, and the comparison with before afterwards shows that a failed decode
// leaves s unchanged.
TEST_F(BadFileTest, TruncatedAtAnyByte) {
  makeBusy(s);
  const std::string good = bytesOf(g);
  s.fame = 1;
  const std::string before = bytesOf(g);
  for (size_t n = 0; n < good.size(); ++n) {
    ASSERT_FALSE(decodeSave(std::string_view(good).substr(0, n), s).has_value()) << n;
  }
  expectRejected(good.substr(0, good.size() / 2), "cut in half");
  EXPECT_EQ(bytesOf(g), before);
}

// A missing file, a folder, /dev/null and an empty path all count as unreadable and show the one
// error message. A file one byte past kMaxSaveFileBytes is refused too.
TEST_F(BadFileTest, FilesThatCannotBeRead) {
  ScratchDir dir;
  const std::string before = bytesOf(g);
  for (const auto& path : {dir / "missing.hr2", dir.path(), std::filesystem::path("/dev/null"),
                           std::filesystem::path("")}) {
    platform.clear();
    EXPECT_EQ(loadGame(g, path), LoadResult::Unreadable) << path;
    EXPECT_EQ(platform.texts(), std::vector<std::string>{std::string(kLoadErrorText)});
  }
  // Larger than any save could be.
  writeBytes(dir / "big.hr2", std::string(kMaxSaveFileBytes + 1, '0'));
  EXPECT_EQ(loadGame(g, dir / "big.hr2"), LoadResult::Unreadable);
  EXPECT_EQ(bytesOf(g), before);
}

// ---- Saving ----------------------------------------------------------------

TEST_F(GameTest, SaveAsksBeforeReplacingAFileAndNoWritesNothing) {
  // Replacing an existing file asks first, with the second button as the default. A no leaves the
  // old bytes and a yes writes the game's bytes. A new file, or Overwrite::Always, asks nothing.
  ScratchDir dir;
  writeBytes(dir / "old.hr2", "old");
  platform.answers = {false};
  EXPECT_EQ(saveGame(g, dir / "old.hr2"), SaveResult::Declined);
  EXPECT_EQ(readBytes(dir / "old.hr2"), "old");
  ASSERT_EQ(platform.events.size(), 1u);
  const Message& q = platform.events[0].message;
  EXPECT_EQ(q.text, kOverwriteQuestion);
  EXPECT_EQ(q.title, kAppTitle);
  EXPECT_EQ(q.icon, Icon::Question);
  EXPECT_EQ(q.defaultButton, DefaultButton::Second);

  platform.answers = {true};
  EXPECT_EQ(saveGame(g, dir / "old.hr2"), SaveResult::Saved);
  EXPECT_EQ(readBytes(dir / "old.hr2"), bytesOf(g));

  platform.clear();
  EXPECT_EQ(saveGame(g, dir / "new.hr2"), SaveResult::Saved);  // no question for a new file
  EXPECT_EQ(saveGame(g, dir / "new.hr2", Overwrite::Always), SaveResult::Saved);
  EXPECT_TRUE(platform.texts().empty());
  // No temporary files are left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
}

// The first case fails on encoding, since the emoji has no Shift_JIS form. Later cases restore a
// writable name, so only the path fails. Two entries remain, old.hr2 and the folder, so no
// temporary file is left.
TEST_F(GameTest, AFailedSaveLeavesTheOldFileAsItWasAndSaysSo) {
  ScratchDir dir;
  writeBytes(dir / "old.hr2", "the earlier save");
  std::filesystem::create_directory(dir / "folder.hr2");
  s.customers[3].name = "😀";  // outside the code page: the file cannot be written
  struct Case {
    std::filesystem::path path;
    const char* what;
  } cases[] = {
      {dir / "old.hr2", "a text the code page cannot hold"},
      {dir / "folder.hr2", "a folder"},
      {dir / "no" / "such" / "dir.hr2", "a missing folder"},
      {"", "no name"},
  };
  const std::string before = testing::readBytes(dir / "old.hr2");
  for (const Case& c : cases) {
    if (std::string(c.what) != "a text the code page cannot hold") s.customers[3].name = "正";
    platform.clear();
    platform.answers = {true};
    EXPECT_EQ(saveGame(g, c.path), SaveResult::Failed) << c.what;
    ASSERT_FALSE(platform.events.empty());
    const Message& m = platform.events.back().message;
    EXPECT_EQ(m.text, kSaveErrorText) << c.what;
    EXPECT_EQ(m.title, kAppTitle);
    EXPECT_EQ(m.icon, Icon::Exclamation);
  }
  EXPECT_EQ(readBytes(dir / "old.hr2"), before);
  EXPECT_TRUE(std::filesystem::is_directory(dir / "folder.hr2"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
}

TEST(SaveAtomicWrite, AWriteThatFailsHalfwayLeavesTheOldFileWhole) {
  ScratchDir dir;
  const std::string old(4000, 'o');
  writeBytes(dir / "save.hr2", old);
  // A file-size limit makes the write stop short, as a full disk would.
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // With SIGXFSZ ignored, a write past the 1000-byte limit fails with an error instead of ending
  // the process. The limit and the handler are restored before any expectation, so a failure
  // cannot leave them set.
  auto* previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 1000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool ok = writeFileAtomically(dir / "save.hr2", std::string(3000, 'n'));
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);
  EXPECT_FALSE(ok);
  EXPECT_EQ(readBytes(dir / "save.hr2"), old);
  // Only save.hr2 remains, so the partly written temporary file was removed.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// Writing through a link replaces the target's content and keeps both the link and the target's
// 0640 mode; /dev/null cannot be written this way.
TEST(SaveAtomicWrite, FollowsASymlinkAndKeepsTheTargetsMode) {
  ScratchDir dir;
  writeBytes(dir / "real.hr2", "old");
  std::filesystem::permissions(dir / "real.hr2", std::filesystem::perms(0640));
  std::filesystem::create_symlink("real.hr2", dir / "link.hr2");
  ASSERT_TRUE(writeFileAtomically(dir / "link.hr2", "new"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.hr2"));
  EXPECT_EQ(readBytes(dir / "real.hr2"), "new");
  EXPECT_EQ(std::filesystem::status(dir / "real.hr2").permissions(), std::filesystem::perms(0640));
  EXPECT_FALSE(writeFileAtomically("/dev/null", "x"));
}

// ---- Shift_JIS -------------------------------------------------------------

TEST(ShiftJis, WindowsCodePageCharactersRoundTripAndBadBytesFail) {
  // Text items must survive UTF-8 to Shift_JIS and back, with half-width katakana taking one byte.
  // A lone lead byte, 0xFF, an emoji and a cut UTF-8 sequence each fail.
  for (const char* t : {"～①髙", "ﾌｧｲﾙを開くときにｴﾗｰ", "漫画", "abc, 123"}) {
    auto sj = utf8ToShiftJis(t);
    ASSERT_TRUE(sj.has_value()) << t;
    EXPECT_EQ(shiftJisToUtf8(*sj), std::optional<std::string>(t));
  }
  EXPECT_EQ(utf8ToShiftJis("ﾌ")->size(), 1u);  // half-width katakana: one byte
  EXPECT_FALSE(shiftJisToUtf8("\x82").has_value());
  EXPECT_FALSE(shiftJisToUtf8("\xff").has_value());
  EXPECT_FALSE(utf8ToShiftJis("😀").has_value());
  EXPECT_FALSE(utf8ToShiftJis("\xc3").has_value());  // broken UTF-8
}

}  // namespace
}  // namespace hibari

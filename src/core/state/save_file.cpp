#include "state/save_file.h"

#include <array>
#include <charconv>
#include <cmath>
#include <type_traits>
#include <vector>

#include "state/csv.h"
#include "state/shift_jis.h"

namespace hibari {

namespace {

constexpr std::string_view kTrue = "#TRUE#";
constexpr std::string_view kFalse = "#FALSE#";

// Visit counts on lines 29..105: slot and person of item 2 of line 28 + j.
// Slot 4 comes before slot 3, and slot 9's second person has no item.
constexpr auto kVisitOrder = [] {
  std::array<std::array<int, 2>, 78> order{};
  int j = 1;
  for (int k : {1, 2, 4, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13})
    for (int p = 1; p <= kRegularsPerSlot; ++p) {
      if (k == 9 && p == 2) continue;
      order[j++] = {k, p};
    }
  return order;
}();
constexpr int kVisitItems = 77;

// Every saved field in file order, lines 2..117. The same walk writes and
// reads, so the two can never disagree about the layout. `S` is GameState or
// const GameState; `v` is called once per item and `v.endLine()` per line.
template <class S, class V>
void walkLayout(S& s, V& v) {
  for (int f = 1; f <= kFloorCount; ++f) {
    auto& fl = s.floors[f];
    for (int i = 1; i <= kFloorRecordItems; ++i) {
      switch (i) {
        case 7:
          v(fl.rentWaived);
          continue;
        case 10:
          v(fl.dirt);
          continue;
        case 11:
          v(fl.tooDirty);
          continue;
        case 14:
          v(fl.cleanWeeks);
          continue;
        case 16:
          v(fl.cleanLevel);
          continue;
        case 22:
          v(fl.dirtyWeeks);
          continue;
        case 24:
          v(fl.onFire);
          continue;
        case 25:
          v(fl.fireStage);
          continue;
        case 26:
          v(fl.fireTicks);
          continue;
        case 30:
          v(fl.fireFeatureShown);
          continue;
        case 31:
          v(fl.rented);
          continue;
        case 32:
          v(fl.owned);
          continue;
        default:
          break;
      }
      // The floor-1 record carries whole-game fields where floor 2 has spares.
      if (f == 2 || i == 17 || i == 18) {
        v(fl.spare[i]);
        continue;
      }
      switch (i) {
        case 1:
          v(s.funds);
          break;
        case 2:
          v(s.weekProfit);
          break;
        case 3:
          v(s.monthProfit);
          break;
        case 4:
          v(s.yearProfit);
          break;
        case 5:
          v(s.visitorCount);
          break;
        case 6:
          v(s.fame);
          break;
        case 8:
          v(s.milestoneStage);
          break;
        case 9:
          v(s.milestonePanelTicks);
          break;
        case 12:
          v(s.magazineFeature);
          break;
        case 13:
          v(s.featureShelvesShown);
          break;
        case 15:
          v(s.featureCleanShown);
          break;
        case 19:
          v(s.featureVarietyShown);
          break;
        case 20:
          v(s.featureVisitorsShown);
          break;
        case 21:
          v(s.featureDirtyShown);
          break;
        case 23:
          v(s.bankrupt);
          break;
        case 27:
          v(s.monthOtherExpense);
          break;
        case 28:
          v(s.fireInsured);
          break;
        case 29:
          v(s.monthOtherIncome);
          break;
        case 33:
          v(s.onTrial);
          break;
        case 34:
          v(s.arsonExposed);
          break;
        default:
          break;
      }
    }
    v.endLine();
  }

  // Line 4
  v(s.floors[2].buyPriceFactor), v(s.floors[2].shelfBuyThreshold), v(s.spare4_3), v(s.spare4_4),
      v(s.speedSetting), v(s.offerMarketPrice), v.endLine();
  // Line 5
  v(s.walkStep), v(s.randomDraw), v.endLine();
  // Line 6
  v(s.bankruptBannerX), v(s.bankruptBannerY), v(s.bankruptBannerFrame), v(s.selectedCustomer),
      v(s.popularity), v(s.monthBookSales), v(s.monthBookPurchases), v(s.monthBookNet);
  v.endLine();
  // Line 7
  for (int k = 1; k <= kSlotCount; ++k) v(s.customers[k].scriptStep);
  v.endLine();
  // Line 8
  v(s.floors[1].monthCleaning), v(s.floors[2].monthCleaning), v(s.floors[1].monthRent),
      v(s.floors[2].monthRent), v(s.floors[1].monthShelves), v(s.floors[2].monthShelves);
  v(s.monthAdvertising), v(s.spare8_8), v(s.spare8_9), v(s.featureNewShopShown), v.endLine();
  // Lines 9..12
  v(s.floors[1].shelfBuyThreshold), v.endLine();
  v(s.floors[2].shelfCount), v.endLine();
  v(s.year), v(s.month), v(s.week), v(s.tickCount), v.endLine();
  v(s.priceButtonHeld), v(s.priceButtonTicks), v.endLine();
  // Line 13
  for (int i = 1; i <= 12; ++i) v(s.profitHistory[i]);
  v(s.graphScale), v.endLine();
  // Lines 14, 15
  v(s.shelfBought), v.endLine();
  v(s.floors[1].shelfCount), v(s.floors[1].buyPriceFactor), v(s.spawnRange), v(s.spare15_4),
      v(s.currentFloor), v(s.featureWindowTicks), v.endLine();

  // Lines 16..28: one customer record per slot. Items 5, 10, 11 and 20..26
  // hold different fields, or nothing, depending on the slot.
  for (int k = 1; k <= kSlotCount; ++k) {
    auto& c = s.customers[k];
    const int items = k <= 7 ? 25 : 26;
    for (int i = 1; i <= items; ++i) {
      switch (i) {
        case 1:
          v(c.active);
          continue;
        case 2:
          v(c.x);
          continue;
        case 3:
          v(c.y);
          continue;
        case 4:
          v(c.walkFrame);
          continue;
        case 6:
          v(c.direction);
          continue;
        case 7:
          v(c.started);
          continue;
        case 8:
          v(c.draw);
          continue;
        case 9:
          v(c.route);
          continue;
        case 13:
          v(c.tradeRequest);
          continue;
        case 14:
          v(c.shelfRange);
          continue;
        case 16:
          v(c.frameX);
          continue;
        case 17:
          v(c.frameY);
          continue;
        case 18:
          v(c.maskX);
          continue;
        case 19:
          v(c.maskY);
          continue;
        default:
          break;
      }
      if (k == 1 && i == 5) {
        v(s.sellerOfferIndex);
      } else if ((k == 1 || k == 2) && i == 10) {
        v(s.floors[k].partTimerWage);
      } else if ((k == 1 || k == 2) && i == 11) {
        v(s.floors[k].partTimer);
      } else if ((k == 1 || k == 4) && i == 20) {
        v(c.sellerDraw);
      } else if (k == 1 && i == 21) {
        v(s.offerListPrice);
      } else if (k == 1 && i == 22) {
        v(s.offerDescription);
      } else if (i >= 22) {
        // Person fields: name, age, wanted genre (and the cleaners' and slot
        // 9's step), starting at item 23, or 22 for slot 7, or 24 for 10..13.
        const int first = k == 7 ? 22 : k >= 10 ? 24 : 23;
        switch (i - first) {
          case 0:
            v(c.name);
            break;
          case 1:
            v(c.age);
            break;
          case 2:
            v(c.wantedGenre);
            break;
          case 3:
            if (k >= 7 && k <= 9) {
              v(c.stepSize);
              break;
            }
            [[fallthrough]];
          default:
            v(c.spare[i]);
            break;
        }
      } else {
        v(c.spare[i]);
      }
    }
    v.endLine();
  }

  // Lines 29..117
  for (int j = 1; j <= kTailLines; ++j) {
    v(s.tailSpare[j][1]);
    if (j <= kVisitItems)
      v(s.regulars[kVisitOrder[j][0]][kVisitOrder[j][1]].visits);
    else
      v(s.tailSpare[j][2]);
    if (j <= kSlotCount)
      v(s.customers[j].regularIndex);
    else
      v(s.tailSpare[j][3]);
    v.endLine();
  }
}

// ---- Writing ----------------------------------------------------------------

void appendNumber(std::string& out, double v) {
  std::array<char, 400> buf;  // fixed notation of any double fits in 330
  auto r = std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::fixed);
  out.append(buf.data(), r.ptr);
}

void appendNumber(std::string& out, int v) {
  std::array<char, 16> buf;
  auto r = std::to_chars(buf.data(), buf.data() + buf.size(), v);
  out.append(buf.data(), r.ptr);
}

struct Writer {
  CsvWriter csv;
  bool ok = true;

  void operator()(int v) {
    csv.next();
    appendNumber(csv.text(), v);
  }
  void operator()(double v) {
    csv.next();
    appendNumber(csv.text(), v);
  }
  void operator()(const std::string& t) { ok = csv.quoted(t) && ok; }
  template <class T>
  void operator()(const Opt<T>& v) {
    if (v.isSet())
      (*this)(v.get());
    else
      csv.next();  // unset: an empty item
  }
  void endLine() { csv.endLine(); }
  void flag(bool set) {
    csv.next();
    csv.text() += set ? kTrue : kFalse;
  }
};

// The file's text before the code-page conversion. `ok` is false when a text
// cannot be written as an item.
std::string encodeUtf8(const GameState& s, SaveFlags flags, bool& ok) {
  Writer w;
  w.csv.text().reserve(8192);
  w.flag(flags.wallpaperShown);
  w.flag(flags.soundOff);
  w.endLine();
  walkLayout(s, w);
  w(s.funds - kCheckOffset1);
  w(s.funds - kCheckOffset2);
  w.endLine();
  ok = w.ok;
  return w.csv.take();
}

// ---- Reading ----------------------------------------------------------------

std::optional<double> parseNumber(std::string_view t) {
  double v = 0;
  auto r = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
  if (r.ec != std::errc{} || r.ptr != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

struct Reader {
  const std::vector<CsvItem>& items;
  size_t next = 0;
  std::string error;

  bool failed() const { return !error.empty(); }

  // The next item, or nothing once something failed.
  const CsvItem* take() {
    if (failed()) return nullptr;
    return &items[next++];
  }
  void fail(const CsvItem& it, const char* what) {
    error = "item " + std::to_string(next) + " (line " + std::to_string(it.line) + "): " + what +
            ": \"" + std::string(it.text.substr(0, 40)) + "\"";
  }

  // Empty: nothing. Otherwise the number, or a failure.
  template <class T>
  std::optional<T> number(const CsvItem& it, bool& empty) {
    empty = !it.quoted && it.text.empty();
    if (empty) return std::nullopt;
    if (it.quoted) {
      fail(it, "text where a number belongs");
      return std::nullopt;
    }
    auto v = parseNumber(it.text);
    if (!v) {
      fail(it, "not a number");
      return std::nullopt;
    }
    if constexpr (std::is_same_v<T, int>) {
      if (*v != std::trunc(*v) || std::abs(*v) > kMaxSavedWholeNumber) {
        fail(it, "not a whole number in range");
        return std::nullopt;
      }
      return static_cast<int>(*v);
    } else {
      return *v;
    }
  }

  template <class T>
  void plain(T& field) {
    const CsvItem* it = take();
    if (!it) return;
    bool empty = false;
    auto v = number<T>(*it, empty);
    if (v)
      field = *v;
    else if (empty)
      field = T{};  // an empty item reads as 0
  }
  template <class T>
  void optional(Opt<T>& field) {
    const CsvItem* it = take();
    if (!it) return;
    bool empty = false;
    auto v = number<T>(*it, empty);
    if (v)
      field = *v;
    else if (empty)
      field.unset();
  }

  void operator()(int& f) { plain(f); }
  void operator()(double& f) { plain(f); }
  void operator()(Opt<int>& f) { optional(f); }
  void operator()(Opt<double>& f) { optional(f); }
  void operator()(Opt<std::string>& f) {
    const CsvItem* it = take();
    if (!it) return;
    // A lone CR inside quotes could never be written back as one item.
    if (it->quoted && it->text.find('\r') != std::string_view::npos)
      fail(*it, "a line break inside a text");
    else if (it->quoted)
      f = std::string(it->text);
    else if (it->text.empty())
      f.unset();
    else
      fail(*it, "number where a text belongs");
  }
  void endLine() {}
};

bool inRange(int v, int lo, int hi) {
  return v >= lo && v <= hi;
}

bool routeAllowed(int k, int route) {
  if (route == 0) return true;  // the slot has had no visit yet
  // Route 23 is slot 4's seller walk; no other slot has it and would walk on
  // it forever.
  if (k <= 6) return route == 1 || inRange(route, 3, 21) || (k == 4 && route == 23);
  if (k == 7) return route == 1;
  if (k == 8) return inRange(route, 1, 3);
  return inRange(route, 1, 48);
}

}  // namespace

std::string formatSaveNumber(double v) {
  std::string out;
  appendNumber(out, v);
  return out;
}

std::optional<std::string> encodeSave(const GameState& s, SaveFlags flags) {
  bool ok = false;
  const std::string text = encodeUtf8(s, flags, ok);
  if (!ok) return std::nullopt;
  return utf8ToShiftJis(text);
}

bool withinLoaderRanges(const GameState& s, std::string* error) {
  auto bad = [&](const std::string& what) {
    if (error) *error = what + " out of range";
    return false;
  };
  if (!inRange(s.currentFloor, 1, 2)) return bad("currentFloor");
  if (!inRange(s.walkStep, -kMaxSavedStep, kMaxSavedStep)) return bad("walkStep");
  // A click sets it to a slot; before the first click it is unset.
  if (s.selectedCustomer.isSet() && !inRange(s.selectedCustomer, 1, kSlotCount))
    return bad("selectedCustomer");
  if (!inRange(s.milestoneStage, 0, 3)) return bad("milestoneStage");
  if (!inRange(s.magazineFeature, 0, 6) && s.magazineFeature != 10) return bad("magazineFeature");
  static constexpr int kFinalFireStage[kFloorCount + 1] = {0, 25, 27};
  for (int f = 1; f <= kFloorCount; ++f) {
    const FloorState& fl = s.floors[f];
    const std::string name = "floors[" + std::to_string(f) + "].";
    if (!inRange(fl.shelfCount, 0, kMaxShelves[f])) return bad(name + "shelfCount");
    if (!inRange(fl.fireStage, 0, kFinalFireStage[f])) return bad(name + "fireStage");
    if (!inRange(fl.partTimer, 0, 9)) return bad(name + "partTimer");
    if (!inRange(fl.cleanLevel, 0, 6)) return bad(name + "cleanLevel");
  }
  for (int k = 1; k <= kSlotCount; ++k) {
    const Customer& c = s.customers[k];
    const std::string name = "customers[" + std::to_string(k) + "].";
    if (!inRange(c.regularIndex, 0, kRegularsPerSlot)) return bad(name + "regularIndex");
    if (!inRange(c.direction, 0, 4)) return bad(name + "direction");
    if (!inRange(c.walkFrame, 0, 7)) return bad(name + "walkFrame");
    if (!routeAllowed(k, c.route)) return bad(name + "route");
    // Only slots 7 to 9 carry a step size in the file.
    if (k >= 7 && k <= 9 && !inRange(c.stepSize, -kMaxSavedStep, kMaxSavedStep))
      return bad(name + "stepSize");
  }
  return true;
}

std::optional<DecodedSave> decodeSave(std::string_view bytes, const GameState& base,
                                      std::string* error) {
  std::string why;
  auto fail = [&](std::string what) -> std::optional<DecodedSave> {
    if (error) *error = std::move(what);
    return std::nullopt;
  };
  if (bytes.size() > kMaxSaveFileBytes) return fail("file too large");
  auto text = shiftJisToUtf8(bytes);
  if (!text) return fail("bytes outside code page 932");

  // Every line ends with a line end, the last one too: without it the last
  // item may have been cut short, and a cut check item must not pass for a
  // hand-edited file.
  if (text->empty() || text->back() != '\n') return fail("no line end after the last line");

  std::vector<CsvItem> items;
  items.reserve(kSaveFileItems + 1);
  if (!splitCsv(*text, kSaveFileItems, items, why)) return fail(why);
  if (items.size() != static_cast<size_t>(kSaveFileItems))
    return fail(std::to_string(items.size()) + " items instead of " +
                std::to_string(kSaveFileItems));

  DecodedSave d{base, {}, 0, 0};
  // Line 1: anything but #TRUE# counts as not set.
  auto flag = [](const CsvItem& it) { return !it.quoted && it.text == kTrue; };
  d.flags.wallpaperShown = flag(items[0]);
  d.flags.soundOff = flag(items[1]);

  Reader r{items, 2, {}};
  walkLayout(d.state, r);
  r(d.check1);
  r(d.check2);
  if (r.failed()) return fail(r.error);
  if (!withinLoaderRanges(d.state, &why)) return fail(why);
  return d;
}

bool checkItemsMatch(const DecodedSave& d) {
  // The file was written with check = funds - offset. Comparing the same
  // subtraction makes every file we wrote pass, fractions and huge sums
  // included; adding the offset back is the test older files were made for.
  auto fits = [&](double check, double offset) {
    return d.state.funds - offset == check || check + offset == d.state.funds;
  };
  return fits(d.check1, kCheckOffset1) && fits(d.check2, kCheckOffset2);
}

// ---- Files ------------------------------------------------------------------

std::optional<std::string> readSaveFileBytes(const std::filesystem::path& path) {
  return readRegularFile(path, kMaxSaveFileBytes);
}

// ---- The commands' core -----------------------------------------------------

SaveFlags currentSaveFlags(const Game& g) {
  return {g.ui.checked(Menu::HYO), g.ui.checked(Menu::NASI)};
}

SaveResult saveGameTo(Game& g, SaveTarget& target, Overwrite overwrite) {
  if (overwrite == Overwrite::Ask && target.exists()) {
    const Message q{std::string(kOverwriteQuestion), std::string(kAppTitle), Icon::Question,
                    DefaultButton::Second};
    if (!g.platform.ask(q)) return SaveResult::Declined;
  }
  auto bytes = encodeSave(g.s, currentSaveFlags(g));
  if (bytes && target.write(*bytes)) return SaveResult::Saved;
  g.platform.notify({std::string(kSaveErrorText), std::string(kAppTitle), Icon::Exclamation});
  return SaveResult::Failed;
}

bool FileSaveTarget::exists() {
  std::error_code ec;
  facts.existed = std::filesystem::exists(path_, ec);
  return facts.existed;
}

bool FileSaveTarget::write(std::string_view bytes) {
  facts.written = writeFileAtomically(path_, bytes);
  return facts.written;
}

SaveResult saveGame(Game& g, const std::filesystem::path& path, Overwrite overwrite) {
  FileSaveTarget target(path);
  return saveGameTo(g, target, overwrite);
}

LoadResult loadGame(Game& g, const std::filesystem::path& path) {
  auto bytes = readSaveFileBytes(path);
  if (!bytes) {
    g.platform.notify({std::string(kLoadErrorText), "", Icon::Exclamation});
    return LoadResult::Unreadable;
  }
  return loadGameFromBytes(g, *bytes);
}

LoadResult loadGameFromBytes(Game& g, std::string_view bytes) {
  auto d = decodeSave(bytes, g.s);
  // An edited file is refused like an unreadable one: the game being played
  // (or the title screen) stays exactly as it was.
  if (!d || !checkItemsMatch(*d)) {
    g.platform.notify({std::string(kLoadErrorText), "", Icon::Exclamation});
    return d ? LoadResult::CheckFailed : LoadResult::Unreadable;
  }
  g.s = std::move(d->state);

  // A load from the title screen creates the store view here, which puts slot
  // 1 and the bankruptcy banner at their starting places over the file's values.
  applySpeed(g, g.s.speedSetting);
  chooseWallpaper(g, d->flags.wallpaperShown);
  chooseSound(g, !d->flags.soundOff);
  for (Window w : {Window::Form1, Window::Form2, Window::Form8}) showWindow(g, w);
  for (Menu m : {Menu::MENU, Menu::ZYOU, Menu::WINDOW, Menu::SETUP111, Menu::SAVE})
    enableMenu(g, m, true);
  setCaptionTimerOn(g, true);
  return LoadResult::Loaded;
}

std::uint64_t saveStateHash(const Game& g) {
  const SaveFlags flags = currentSaveFlags(g);
  std::optional<std::string> bytes = encodeSave(g.s, flags);
  bool ok = false;
  if (!bytes) bytes = encodeUtf8(g.s, flags, ok);
  return bytesHash(*bytes);
}

std::uint64_t bytesHash(std::string_view bytes) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 0x100000001b3ULL;
  }
  return h;
}

}  // namespace hibari

/*
 * Turns a quiet game into keyed text and back. encodeSnapshot writes the save bytes, door picture
 * and mask, random engine state, menu and window bit strings, the UiState flags in kFlags order,
 * and one line of numbers. decodeSnapshot splits the text into records by their stated lengths,
 * requires the nine known keys exactly once each, then rebuilds and range-checks every part.
 * applySnapshot only swaps the state in; showRestored then pushes menus, background, caption,
 * windows and timer flags to the platform.
 */
#include "door/snapshot.h"

#include <charconv>
#include <map>

#include "sim/main_tick.h"
#include "state/save_file.h"
#include "state/startup.h"

namespace hibari {

// A field added to UiState must be carried by the snapshot too (encode and
// decode below), or a restored game would quietly lose it.
static_assert(sizeof(void*) != 8 || sizeof(UiState) == 176,
              "UiState changed: carry the new field in the snapshot");

namespace {

// The text: a header line, then records "KEY LENGTH\n" followed by LENGTH
// bytes and a line end. Lengths make any bytes safe (the save is Shift_JIS
// with CR LF), and the keys let a reader name what is missing.
constexpr std::string_view kHeader = "hibari2-snapshot 1\n";

// One record; for example key "door" with value "2 1" becomes "door 3\n2 1\n". The closing line
// end is what decodeSnapshot checks at start + length.
void put(std::string& out, std::string_view key, std::string_view value) {
  out += key;
  out += ' ';
  out += std::to_string(value.size());
  out += '\n';
  out += value;
  out += '\n';
}

template <std::size_t N>
std::string bits(const std::array<bool, N>& a) {
  // One character per element, in array order, so the text is always N long.
  std::string t;
  for (bool b : a) t += b ? '1' : '0';
  return t;
}

template <std::size_t N>
bool readBits(std::string_view t, std::array<bool, N>& a) {
  // On a bad character the array may already be partly written; decodeSnapshot then drops the
  // whole snapshot, so no half-read state escapes.
  if (t.size() != N) return false;
  for (std::size_t i = 0; i < N; ++i) {
    if (t[i] != '0' && t[i] != '1') return false;
    a[i] = t[i] == '1';
  }
  return true;
}

// The flags of UiState, in this order.
constexpr bool UiState::*kFlags[] = {
    &UiState::storeViewCreated,
    &UiState::mainTickOn,
    &UiState::captionTimerOn,
    &UiState::backgroundShown,
    &UiState::gameOver,
    &UiState::frameTimerOn,
    &UiState::storeViewPresenting,
    &UiState::suspendedBannerShown,
    &UiState::form9TimerOn,
    &UiState::customerWindowLoaded,
};

// Space-separated integers, exactly `count` of them: "2 1" with count 2 gives {2, 1}. from_chars
// accepts a leading minus, so negative values come back as written. An empty token from a doubled
// or leading space fails the parse.
std::optional<std::vector<int>> numbers(std::string_view t, std::size_t count) {
  std::vector<int> v;
  std::size_t i = 0;
  while (i < t.size()) {
    std::size_t end = t.find(' ', i);
    if (end == std::string_view::npos) end = t.size();
    int n = 0;
    auto r = std::from_chars(t.data() + i, t.data() + end, n);
    // The token must parse and be consumed whole, so "12x" is rejected.
    if (r.ec != std::errc{} || r.ptr != t.data() + end) return std::nullopt;
    v.push_back(n);
    i = end + 1;
  }
  if (v.size() != count) return std::nullopt;
  return v;
}

}  // namespace

std::optional<std::string> encodeSnapshot(const Game& g) {
  // ui.purchase is a pointer the text cannot carry, and decodeSnapshot always sets it null; a
  // half-done tick cannot be carried either.
  if (g.inTick || g.ui.purchase) return std::nullopt;
  // If the record's texts cannot be written as a save, there is no snapshot at all.
  const auto save = encodeSave(g.s, currentSaveFlags(g));
  if (!save) return std::nullopt;
  const UiState& ui = g.ui;
  std::string out(kHeader);
  put(out, "save", *save);
  // Written as "<picture> <0|1>"; decodeSnapshot accepts pictures 1 to 3 only.
  put(out, "door",
      std::to_string(static_cast<int>(g.s.doorPicture)) + " " + (g.s.doorMaskShown ? "1" : "0"));
  put(out, "rng", g.rng.engineState());
  put(out, "menus-enabled", bits(ui.menuEnabled));
  put(out, "menus-checked", bits(ui.menuChecked));
  put(out, "windows", bits(ui.windowOpen));
  std::string flags;
  for (auto f : kFlags) flags += ui.*f ? '1' : '0';
  put(out, "flags", flags);
  // Eleven numbers in all: interval, hire offer set and poster design, then four milestone timer
  // bits and four panel tops, the 3 + 4 + 4 layout decodeSnapshot reads back.
  std::string n = std::to_string(ui.mainTickIntervalMs) + " " + std::to_string(ui.hireOfferSet) +
                  " " + std::to_string(ui.posterDesign);
  for (bool t : ui.milestoneTimers) n += t ? " 1" : " 0";
  for (int top : ui.milestonePanelTop) n += " " + std::to_string(top);
  put(out, "numbers", n);
  put(out, "opinion", ui.opinion);
  return out;
}

std::optional<Snapshot> decodeSnapshot(std::string_view bytes, std::string* why) {
  auto fail = [why](std::string message) -> std::optional<Snapshot> {
    if (why) *why = std::move(message);
    return std::nullopt;
  };
  if (!bytes.starts_with(kHeader)) return fail("not a snapshot of this game's format");
  std::map<std::string, std::string_view, std::less<>> records;
  std::size_t pos = kHeader.size();
  // Each record is KEY, a space, LENGTH, a line end, LENGTH bytes, a line end. The key ends at the
  // first space, so a key can never contain one.
  while (pos < bytes.size()) {
    const std::size_t eol = bytes.find('\n', pos);
    const std::size_t space = bytes.find(' ', pos);
    if (eol == std::string_view::npos || space == std::string_view::npos || space > eol)
      return fail("a record must start with KEY LENGTH");
    std::size_t length = 0;
    auto r = std::from_chars(bytes.data() + space + 1, bytes.data() + eol, length);
    if (r.ec != std::errc{} || r.ptr != bytes.data() + eol)
      return fail("a record's length is not a number");
    const std::size_t start = eol + 1;
    // Comparing length with size - start first keeps start + length from overflowing. With 20
    // bytes and start 15, length 4 passes and bytes[19] must be '\n'; length 5 fails because the
    // closing line end would be past the end.
    if (length > bytes.size() - start || start + length >= bytes.size() ||
        bytes[start + length] != '\n')
      return fail("a record runs past the end");
    const std::string key(bytes.substr(pos, space - pos));
    // A repeated key fails rather than letting the later value win.
    if (!records.emplace(key, bytes.substr(start, length)).second)
      return fail("the record " + key + " comes twice");
    pos = start + length + 1;
  }
  for (const char* key : {"save", "door", "rng", "menus-enabled", "menus-checked", "windows",
                          "flags", "numbers", "opinion"})
    if (!records.contains(key)) return fail(std::string("the record ") + key + " is missing");
  // All nine keys are known to be present here, so any larger count means a key this code does not
  // read.
  if (records.size() != 9) return fail("a record this build does not know");

  Snapshot snap;
  GameState base;
  assignStartUpValues(base);
  std::string saveWhy;
  // The save is read over a GameState holding the start-up values, not a default-constructed one.
  auto d = decodeSave(records["save"], base, &saveWhy);
  if (!d) return fail("its save does not load: " + saveWhy);
  if (!checkItemsMatch(*d)) return fail("its save fails its check items");
  snap.s = std::move(d->state);
  const auto door = numbers(records["door"], 2);
  if (!door || (*door)[0] < 1 || (*door)[0] > 3 || (*door)[1] < 0 || (*door)[1] > 1)
    return fail("the door record is wrong");
  snap.s.doorPicture = static_cast<DoorPicture>((*door)[0]);
  snap.s.doorMaskShown = (*door)[1] == 1;
  // A malformed engine state fails the whole snapshot rather than leaving the source in its
  // start-up state.
  if (!snap.rng.setEngineState(records["rng"])) return fail("the random source's state is wrong");

  UiState& ui = snap.ui;
  if (!readBits(records["menus-enabled"], ui.menuEnabled) ||
      !readBits(records["menus-checked"], ui.menuChecked) ||
      !readBits(records["windows"], ui.windowOpen))
    return fail("the menus or windows record is wrong");
  // Journals of earlier builds hold 0 for the items no rule disables: the
  // player saw them enabled, and must be able to pick a speed again.
  for (Menu m : kAlwaysEnabledMenus) ui.menuEnabled[static_cast<std::size_t>(m)] = true;
  const std::string_view flags = records["flags"];
  if (flags.size() != std::size(kFlags)) return fail("the flags record is wrong");
  for (std::size_t i = 0; i < std::size(kFlags); ++i) {
    if (flags[i] != '0' && flags[i] != '1') return fail("the flags record is wrong");
    ui.*kFlags[i] = flags[i] == '1';
  }
  // Parsed as eleven plain integers before any range check; the range checks follow once they are
  // assigned.
  const auto n = numbers(records["numbers"], 3 + 4 + 4);
  if (!n) return fail("the numbers record is wrong");
  ui.mainTickIntervalMs = (*n)[0];
  ui.hireOfferSet = (*n)[1];
  ui.posterDesign = (*n)[2];
  for (int i = 0; i < 4; ++i) {
    const int t = (*n)[3 + static_cast<std::size_t>(i)];
    // Timer bits must be 0 or 1; panel tops are taken as written.
    if (t != 0 && t != 1) return fail("the numbers record is wrong");
    ui.milestoneTimers[static_cast<std::size_t>(i)] = t == 1;
    ui.milestonePanelTop[static_cast<std::size_t>(i)] = (*n)[7 + static_cast<std::size_t>(i)];
  }
  // Interval 0 to 100000 ms, hire offer set 0 to 2, poster design 1 or 2; anything else fails the
  // whole snapshot.
  if (ui.mainTickIntervalMs < 0 || ui.mainTickIntervalMs > 100000 || ui.hireOfferSet < 0 ||
      ui.hireOfferSet > 2 || ui.posterDesign < 1 || ui.posterDesign > 2)
    return fail("the numbers record is out of range");
  ui.opinion = std::string(records["opinion"]);
  // Matches encodeSnapshot, which refuses while a purchase is open.
  ui.purchase = nullptr;
  return snap;
}

void applySnapshot(Game& g, Snapshot snap) {
  g.s = std::move(snap.s);
  g.ui = std::move(snap.ui);
  g.rng = std::move(snap.rng);
  // A snapshot is taken only outside a tick, so the game resumes outside one.
  g.inTick = false;
}

void showRestored(Game& g) {
  Platform& p = g.platform;
  // Every menu item up to Menu::Count gets both its enabled and its checked mark, so no mark is
  // left from before the restore.
  for (int m = 0; m < static_cast<int>(Menu::Count); ++m) {
    p.setMenuEnabled(static_cast<Menu>(m), g.ui.menuEnabled[static_cast<std::size_t>(m)]);
    p.setMenuChecked(static_cast<Menu>(m), g.ui.menuChecked[static_cast<std::size_t>(m)]);
  }
  p.setBackgroundPicture(g.ui.backgroundShown);
  // The caption is derived from the record rather than carried by the snapshot.
  g.ui.caption = captionText(g.s);
  p.setCaption(g.ui.caption);
  // Only these six windows are reopened, in this order, and only those marked open.
  for (Window w :
       {Window::Form1, Window::Form2, Window::Form8, Window::Form7, Window::Form14, Window::Form19})
    if (g.ui.open(w)) p.showWindow(w);
  standStill(g);
  // The timer flags go to the platform after standStill, so they reflect what it left;
  // timersChanged is called last, once both are set.
  p.setMainTickOn(g.ui.mainTickOn);
  p.setCaptionTimerOn(g.ui.captionTimerOn);
  p.timersChanged();
}

}  // namespace hibari

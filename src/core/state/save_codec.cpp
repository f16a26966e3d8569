#include "state/save_codec.h"

#include <array>
#include <charconv>
#include <cmath>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "state/csv.h"
#include "state/save_layout.h"
#include "state/shift_jis.h"

namespace hibari {

namespace {

constexpr std::string_view kTrue = "#TRUE#";
constexpr std::string_view kFalse = "#FALSE#";

// The table's fields are reached through a record that may be written; writing
// the file and checking ranges only read them.
GameState& fieldsOf(const GameState& s) {
  return const_cast<GameState&>(s);
}

// ---- Writing ----------------------------------------------------------------

void appendSaveNumber(std::string& out, double v) {
  std::array<char, 400> buf;  // fixed notation of any double fits in 330
  auto r = std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::fixed);
  out.append(buf.data(), r.ptr);
}

void appendSaveNumber(std::string& out, int v) {
  std::array<char, 16> buf;
  auto r = std::to_chars(buf.data(), buf.data() + buf.size(), v);
  out.append(buf.data(), r.ptr);
}

struct Writer {
  CsvWriter csv;
  bool ok = true;

  void operator()(int v) {
    csv.next();
    appendSaveNumber(csv.text(), v);
  }
  void operator()(double v) {
    csv.next();
    appendSaveNumber(csv.text(), v);
  }
  void operator()(const std::string& t) { ok = csv.quoted(t) && ok; }
  template <class T>
  void operator()(const Opt<T>& v) {
    if (v.isSet())
      (*this)(v.get());
    else
      csv.next();  // unset: an empty item
  }
  void flag(bool set) {
    csv.next();
    csv.text() += set ? kTrue : kFalse;
  }
};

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
};

// A bounded field's value (an unset one reads as 0) and whether it is set.
std::pair<int, bool> wholeNumber(const SaveFieldRef& field) {
  if (auto* v = std::get_if<Opt<int>*>(&field)) return {(*v)->get(), (*v)->isSet()};
  return {*std::get<int*>(field), true};  // bounds are only on whole numbers
}

}  // namespace

std::string formatSaveNumber(double v) {
  std::string out;
  appendSaveNumber(out, v);
  return out;
}

std::string encodeSaveText(const GameState& s, SaveFlags flags, bool& ok) {
  Writer w;
  w.csv.text().reserve(8192);
  w.flag(flags.wallpaperShown);
  w.flag(flags.soundOff);
  w.csv.endLine();
  int line = 2;
  for (const SaveItem& it : saveLayout()) {
    if (it.line != line) {
      w.csv.endLine();
      line = it.line;
    }
    std::visit([&](auto* field) { w(*field); }, it.field(fieldsOf(s)));
  }
  w.csv.endLine();
  w(s.funds - kCheckOffset1);
  w(s.funds - kCheckOffset2);
  w.csv.endLine();
  ok = w.ok;
  return w.csv.take();
}

std::optional<std::string> encodeSave(const GameState& s, SaveFlags flags) {
  bool ok = false;
  const std::string text = encodeSaveText(s, flags, ok);
  if (!ok) return std::nullopt;
  return utf8ToShiftJis(text);
}

bool withinLoaderRanges(const GameState& s, std::string* error) {
  for (const SaveItem& it : saveLayout()) {
    if (!it.bounds.bounded()) continue;
    const auto [value, set] = wholeNumber(it.field(fieldsOf(s)));
    if (!it.bounds.allows(value, set)) {
      if (error) *error = it.fieldName() + " out of range";
      return false;
    }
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
  for (const SaveItem& it : saveLayout())
    std::visit([&](auto* field) { r(*field); }, it.field(d.state));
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

}  // namespace hibari

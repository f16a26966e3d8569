#include "door/journal.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <span>
#include <utility>
#include <vector>

#include "door/snapshot.h"
#include "platform/files.h"
#include "state/save_file.h"
#include "state/save_layout.h"
#include "state/startup.h"

namespace hibari {

namespace {

struct TimerWord {
  TimerId id;
  std::string_view word;
};

// Main ticks have no word: a line's tick count says how many ran.
constexpr TimerWord kTimerWords[] = {
    {TimerId::Frame, "frame"},           {TimerId::Info, "info"},
    {TimerId::Panel1, "panel1"},         {TimerId::Panel2, "panel2"},
    {TimerId::Panel3, "panel3"},         {TimerId::Feature, "feature"},
    {TimerId::DetailSheet, "sheet"},     {TimerId::Graph, "graph"},
    {TimerId::PurchaseRepeat, "repeat"},
};

struct EventWord {
  ControlEvent event;
  std::string_view word;
};

constexpr EventWord kEventWords[] = {
    {ControlEvent::Click, "click"},
    {ControlEvent::Press, "press"},
    {ControlEvent::Release, "release"},
    {ControlEvent::Close, "close"},
};

// Clicks land in the store view; anything far outside it is not a click.
constexpr int kMaxClick = 100000;
// Options and levels the dialogs carry.
constexpr int kMaxControlValue = 1000;

std::string_view timerWord(TimerId id) {
  for (const TimerWord& t : kTimerWords)
    if (t.id == id) return t.word;
  return {};
}

std::string_view eventWord(ControlEvent e) {
  for (const EventWord& w : kEventWords)
    if (w.event == e) return w.word;
  return {};
}

std::vector<std::string_view> words(std::string_view s) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && s[i] == ' ') ++i;
    const std::size_t start = i;
    while (i < s.size() && s[i] != ' ') ++i;
    if (i > start) out.push_back(s.substr(start, i - start));
  }
  return out;
}

template <class T>
std::optional<T> number(std::string_view t, int base = 10) {
  T v{};
  if (t.empty() || t.front() == '+') return std::nullopt;
  auto r = std::from_chars(t.data(), t.data() + t.size(), v, base);
  if (r.ec != std::errc{} || r.ptr != t.data() + t.size()) return std::nullopt;
  return v;
}

std::optional<int> within(std::string_view t, int lo, int hi) {
  auto v = number<int>(t);
  if (!v || *v < lo || *v > hi) return std::nullopt;
  return v;
}

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

void tellObservers(const Game& g, const HeadlessPlatform::Event& e) {
  if (e.kind == HeadlessPlatform::Event::Question) g.observers.answered(e.flag);
  if (e.kind == HeadlessPlatform::Event::Notice) g.observers.noticeClosed();
}

bool journaledTimer(TimerId id) {
  return id != TimerId::MainTick && id != TimerId::Caption && id != TimerId::Palette;
}

std::string base64Encode(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 |
                       static_cast<unsigned char>(bytes[i + 1]) << 8 |
                       static_cast<unsigned char>(bytes[i + 2]);
    for (int s : {18, 12, 6, 0}) out += kBase64[(v >> s) & 63];
  }
  if (i < bytes.size()) {
    unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out += kBase64[(v >> 18) & 63];
    out += kBase64[(v >> 12) & 63];
    out += i + 1 < bytes.size() ? kBase64[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::optional<std::string> base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    int v[4];
    int pad = 0;
    for (int k = 0; k < 4; ++k) {
      const char c = text[i + static_cast<std::size_t>(k)];
      if (c == '=' && last && k >= 2) {
        v[k] = 0;
        ++pad;
        continue;
      }
      if (pad > 0) return std::nullopt;  // data after padding
      v[k] = base64Value(c);
      if (v[k] < 0) return std::nullopt;
    }
    const unsigned n = static_cast<unsigned>(v[0] << 18 | v[1] << 12 | v[2] << 6 | v[3]);
    out += static_cast<char>((n >> 16) & 0xff);
    if (pad < 2) out += static_cast<char>((n >> 8) & 0xff);
    if (pad < 1) out += static_cast<char>(n & 0xff);
  }
  return out;
}

// --- the entries -------------------------------------------------------------
//
// Each kind of entry keeps its writing and its reading together: its word, the
// text the writer puts after the tick, and how the reader takes that text back.
// The tick and the run count (`TICK TEXT [*N]`) are every line's (lineText,
// JournalReader::parse); a kind sees only the words after its own.

namespace {

// A checkpoint's state hash and a snapshot's sum: 16 hex digits.
std::string hashText(std::uint64_t hash) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

std::optional<std::uint64_t> readHash(std::string_view text) {
  return text.size() == 16 ? number<std::uint64_t>(text, 16) : std::nullopt;
}

// The header's first line, the journal's format.
std::string headerText(int version) {
  return std::string(kJournalMagic) + " " + std::to_string(version);
}

std::string lineText(std::int64_t tick, std::string_view text, int repeat = 1) {
  std::string line = std::to_string(tick) + " " + std::string(text);
  if (repeat > 1) line += " *" + std::to_string(repeat);
  return line;
}

// What a kind reads: the words after its own, and where in the journal it is.
struct EntryWords {
  std::string_view word;
  std::span<const std::string_view> args;
  int version = 0;
  bool first = false;  // no entry came before it
};

// Why a line is refused; none when it is taken.
using Refusal = std::optional<std::string>;

std::string takesNothing(std::string_view word) {
  return std::string(word) + " takes nothing";
}

namespace entries {

struct Kind {
  // The same entry at the same tick may be one line with a run count.
  static constexpr bool kRuns = true;
  // snap and check say where the checkpoints stand; every other entry keeps
  // within them.
  static constexpr bool kSetsCheckpoints = false;
};

// snap BASE64 SUM: the snapshot a format-3 journal starts from (format 2: no SUM).
struct Snapshot : Kind {
  static constexpr std::string_view kWord = "snap";
  static constexpr bool kRuns = false;
  static constexpr bool kSetsCheckpoints = true;
  static std::string write(std::string_view bytes) {
    return std::string(kWord) + " " + base64Encode(bytes) + " " + hashText(bytesHash(bytes));
  }
  static Refusal read(const EntryWords& w, JournalEntry& e) {
    // The game carries on from the snapshot, and the checkpoints go on from its tick.
    if (w.version == kJournalVersion || !w.first)
      return "a snapshot may only be a format-2 or 3 journal's first entry";
    const bool summed = w.version == kSnapshotJournalVersion;
    if (w.args.size() != (summed ? 2u : 1u))
      return summed ? "snap takes the snapshot's bytes in base64 and their sum"
                    : "snap takes the snapshot's bytes in base64";
    auto bytes = base64Decode(w.args[0]);
    if (!bytes) return "snap: the snapshot's bytes are not base64";
    if (summed) {
      const auto sum = readHash(w.args[1]);
      if (!sum) return "snap: the sum is not 16 hex digits";
      if (*sum != bytesHash(*bytes)) return "snap: the snapshot's sum differs (it was changed)";
    }
    std::string why;
    if (!decodeSnapshot(*bytes, &why)) return "snap: the snapshot does not load: " + why;
    e.kind = JournalEntry::Kind::Snapshot;
    e.snapshot = std::move(*bytes);
    return std::nullopt;
  }
};

// check HASH: the saved state's hash every kCheckpointTicks main ticks and at the end.
struct Checkpoint : Kind {
  static constexpr std::string_view kWord = "check";
  static constexpr bool kRuns = false;
  static constexpr bool kSetsCheckpoints = true;
  static std::string write(const Game& g) {
    return std::string(kWord) + " " + hashText(saveStateHash(g));
  }
  static Refusal read(const EntryWords& w, JournalEntry& e) {
    const auto hash = w.args.size() == 1 ? readHash(w.args[0]) : std::nullopt;
    if (!hash) return "check takes a hash of 16 hex digits";
    e.kind = JournalEntry::Kind::Check;
    e.hash = *hash;
    return std::nullopt;
  }
};

// exit: the game ended normally; nothing follows.
struct Exit : Kind {
  static constexpr std::string_view kWord = "exit";
  static constexpr bool kRuns = false;
  static std::string write() { return std::string(kWord); }
  static Refusal read(const EntryWords& w, JournalEntry& e) {
    if (!w.args.empty()) return takesNothing(w.word);
    e.kind = JournalEntry::Kind::Exit;
    return std::nullopt;
  }
};

// yes, no: a question's answer.
struct Answer : Kind {
  static constexpr std::string_view kYes = "yes";
  static constexpr std::string_view kNo = "no";
  static std::string write(bool yes) { return std::string(yes ? kYes : kNo); }
  static Refusal read(const EntryWords& w, JournalEntry& e) {
    if (!w.args.empty()) return takesNothing(w.word);
    e.kind = JournalEntry::Kind::Answer;
    e.yes = w.word == kYes;
    return std::nullopt;
  }
};

// ok: a notice closed.
struct Notice : Kind {
  static constexpr std::string_view kWord = "ok";
  static std::string write() { return std::string(kWord); }
  static Refusal read(const EntryWords& w, JournalEntry& e) {
    if (!w.args.empty()) return takesNothing(w.word);
    e.kind = JournalEntry::Kind::Notice;
    return std::nullopt;
  }
};

// end WINDOW: a modal window's run returned. Windows of one kind may end one
// after another at the same tick (the customer window of each person under one
// click, closed by its box): a run like any other entry's.
struct WindowEnd : Kind {
  static constexpr std::string_view kWord = "end";
  static std::string write(Window w) {
    return std::string(kWord) + " " + std::string(windowName(w));
  }
  static Refusal read(const EntryWords& w, JournalEntry& e) {
    const auto window = w.args.size() == 1 ? windowNamed(w.args[0]) : std::nullopt;
    if (!window) return "end takes a window name (Form3 …)";
    e.kind = JournalEntry::Kind::ModalEnd;
    e.window = *window;
    return std::nullopt;
  }
};

// frame, info, …: a timer of the table fired, by its word in kTimerWords.
struct TimerRun : Kind {
  static std::string write(TimerId id) { return std::string(timerWord(id)); }
  static Refusal read(const EntryWords& w, JournalEntry& e) {
    if (!w.args.empty()) return takesNothing(w.word);
    for (const TimerWord& t : kTimerWords)
      if (w.word == t.word) e.input = Input::fired(t.id);
    e.kind = JournalEntry::Kind::Input;
    return std::nullopt;
  }
};

// cmd ITEM: a menu item or palette button, by the menu item's name.
struct Command : Kind {
  static constexpr std::string_view kWord = "cmd";
  static std::string write(const Input& in) { return std::string(kWord) + " " + in.name; }
  static Refusal read(const EntryWords& w, JournalEntry& e) {
    if (w.args.size() != 1 || !knownCommand(w.args[0]))
      return "cmd takes a menu item's name (TUIKA …)";
    e.kind = JournalEntry::Kind::Input;
    e.input = Input::command(w.args[0]);
    return std::nullopt;
  }
};

// ctl WINDOW CONTROL EVENT [VALUES]: a window's control; `-` for none (the
// window's close box); as many values as the control carries.
struct Control : Kind {
  static constexpr std::string_view kWord = "ctl";
  static constexpr std::string_view kNoControl = "-";
  static std::string write(const Input& in) {
    std::string t = std::string(kWord) + " " + std::string(windowName(in.window)) + " " +
                    (in.name.empty() ? std::string(kNoControl) : in.name) + " " +
                    std::string(eventWord(in.event));
    const int n = controlValueCount(in.window, in.name, in.event);
    for (int i = 0; i < n; ++i) t += " " + std::to_string(in.values[static_cast<std::size_t>(i)]);
    return t;
  }
  static Refusal read(const EntryWords& w, JournalEntry& e) {
    const auto& a = w.args;
    if (a.size() < 3) return "ctl takes WINDOW CONTROL EVENT [VALUES]";
    const auto window = windowNamed(a[0]);
    if (!window) return "ctl: unknown window " + std::string(a[0]);
    const std::string_view control = a[1] == kNoControl ? std::string_view() : a[1];
    std::optional<ControlEvent> event;
    for (const EventWord& ew : kEventWords)
      if (a[2] == ew.word) event = ew.event;
    if (!event || !knownControl(*window, control, *event))
      return "ctl: " + std::string(a[0]) + " has no control " + std::string(a[1]) + " " +
             std::string(a[2]);
    const int n = controlValueCount(*window, control, *event);
    if (static_cast<int>(a.size()) != 3 + n)
      return "ctl " + std::string(a[0]) + " " + std::string(a[1]) + " takes " + std::to_string(n) +
             " values";
    std::array<int, 3> values{};
    for (int i = 0; i < n; ++i) {
      const auto v =
          within(a[3 + static_cast<std::size_t>(i)], -kMaxControlValue, kMaxControlValue);
      if (!v) return "ctl values are whole numbers within ±1000";
      values[static_cast<std::size_t>(i)] = *v;
    }
    e.kind = JournalEntry::Kind::Input;
    e.input = Input::control(*window, control, *event, values);
    return std::nullopt;
  }
};

// click X Y: a click in the store view, in its pixels.
struct Click : Kind {
  static constexpr std::string_view kWord = "click";
  static std::string write(const Input& in) {
    return std::string(kWord) + " " + std::to_string(in.values[0]) + " " +
           std::to_string(in.values[1]);
  }
  static Refusal read(const EntryWords& w, JournalEntry& e) {
    const bool two = w.args.size() == 2;
    const auto x = two ? within(w.args[0], -kMaxClick, kMaxClick) : std::nullopt;
    const auto y = two ? within(w.args[1], -kMaxClick, kMaxClick) : std::nullopt;
    if (!x || !y) return "click takes X Y, whole numbers within ±100000";
    e.kind = JournalEntry::Kind::Input;
    e.input = Input::click(*x, *y);
    return std::nullopt;
  }
};

// load BASE64 | load refused: a file the loader took whole, or one it refused.
// A refused file changes nothing but the message shown, so only the refusal is kept.
struct Load : Kind {
  static constexpr std::string_view kWord = "load";
  static constexpr std::string_view kRefused = "refused";
  static constexpr bool kRuns = false;
  static std::string write(const Game& g, const Input& in) {
    if (in.bytes) {
      const auto d = decodeSave(*in.bytes, g.s);
      if (d && checkItemsMatch(*d)) return std::string(kWord) + " " + base64Encode(*in.bytes);
    }
    return std::string(kWord) + " " + std::string(kRefused);
  }
  static Refusal read(const EntryWords& w, JournalEntry& e) {
    if (w.args.size() != 1) return "load takes the file's bytes in base64, or refused";
    e.kind = JournalEntry::Kind::Input;
    if (w.args[0] == kRefused) {
      e.input = Input::load(std::nullopt);
      return std::nullopt;
    }
    auto bytes = base64Decode(w.args[0]);
    if (!bytes) return "load: the file's bytes are not base64";
    if (bytes->size() > kMaxSaveFileBytes) return "load: the file is larger than a save can be";
    GameState base;
    assignStartUpValues(base);
    std::string why;
    const auto d = decodeSave(*bytes, base, &why);
    if (!d) return "load: the embedded save does not load: " + why;
    if (!checkItemsMatch(*d)) return "load: the embedded save fails its check items";
    e.input = Input::load(std::move(*bytes));
    return std::nullopt;
  }
};

// save EXISTED WRITTEN: 記録, and what it found (each 0 or 1); no path.
struct Save : Kind {
  static constexpr std::string_view kWord = "save";
  static constexpr bool kRuns = false;
  static std::string write(const SaveFacts& f) {
    return std::string(kWord) + " " + (f.existed ? "1" : "0") + " " + (f.written ? "1" : "0");
  }
  static Refusal read(const EntryWords& w, JournalEntry& e) {
    const bool two = w.args.size() == 2;
    const auto existed = two ? within(w.args[0], 0, 1) : std::nullopt;
    const auto written = two ? within(w.args[1], 0, 1) : std::nullopt;
    if (!existed || !written) return "save takes EXISTED WRITTEN, each 0 or 1";
    e.kind = JournalEntry::Kind::Input;
    e.input = Input::replayedSave({*existed == 1, *written == 1});
    return std::nullopt;
  }
};

// seed N: the random source seeded; the header's second line, or an entry when
// it comes later.
struct Seed : Kind {
  static constexpr std::string_view kWord = "seed";
  static std::string write(std::uint64_t seed) {
    return std::string(kWord) + " " + std::to_string(seed);
  }
  static std::optional<std::uint64_t> value(std::span<const std::string_view> args) {
    return args.size() == 1 ? number<std::uint64_t>(args[0]) : std::nullopt;
  }
  static Refusal read(const EntryWords& w, JournalEntry& e) {
    const auto seed = value(w.args);
    if (!seed) return "seed takes a whole number 0..18446744073709551615";
    e.kind = JournalEntry::Kind::Input;
    e.input = Input::seeded(*seed);
    return std::nullopt;
  }
};

// The reader's table of kinds, by word.
struct EntryKind {
  std::string_view word;
  bool runs = true;
  bool setsCheckpoints = false;
  Refusal (*read)(const EntryWords&, JournalEntry&) = nullptr;
};

template <class K>
constexpr EntryKind kindOf(std::string_view word = K::kWord) {
  return {word, K::kRuns, K::kSetsCheckpoints, &K::read};
}

constexpr EntryKind kEntryKinds[] = {
    kindOf<Snapshot>(),
    kindOf<Checkpoint>(),
    kindOf<Exit>(),
    kindOf<Answer>(Answer::kYes),
    kindOf<Answer>(Answer::kNo),
    kindOf<Notice>(),
    kindOf<WindowEnd>(),
    kindOf<Command>(),
    kindOf<Control>(),
    kindOf<Click>(),
    kindOf<Load>(),
    kindOf<Save>(),
    kindOf<Seed>(),
};

// Every timer word reads as a timer's firing.
constexpr EntryKind kTimerRun = kindOf<TimerRun>({});

}  // namespace entries

const entries::EntryKind* entryKind(std::string_view word) {
  for (const entries::EntryKind& k : entries::kEntryKinds)
    if (k.word == word) return &k;
  for (const TimerWord& t : kTimerWords)
    if (t.word == word) return &entries::kTimerRun;
  return nullptr;
}

}  // namespace

// --- writing ---------------------------------------------------------------

JournalWriter::JournalWriter(std::FILE* out) : out_(out) {
  writeLine(headerText(kJournalVersion));
}

JournalWriter::JournalWriter(std::FILE* out, std::int64_t ticks, std::uint64_t seed,
                             std::string_view snapshot)
    : out_(out), seedWritten_(true), seed_(seed), ticks_(ticks) {
  writeLine(headerText(kSnapshotJournalVersion));
  writeLine(entries::Seed::write(seed));
  writeLine(lineText(ticks, entries::Snapshot::write(snapshot)));
}

bool JournalWriter::sync() {
  if (!out_ || failed_) return !failed_;
  if (!syncToDisk(out_)) failed_ = true;
  return !failed_;
}

JournalWriter::~JournalWriter() {
  if (!out_) return;
  flushRun();
  std::fclose(out_);
}

std::optional<std::string> journalPathProblem(const std::string& path) {
  // A journal is a new file or replaces a regular one: opening a pipe would
  // wait for a reader before any window came up, and a device is no journal.
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
    return "cannot write " + path + ": not a regular file";
  return std::nullopt;
}

std::unique_ptr<JournalWriter> JournalWriter::create(const std::string& path, std::string* error) {
  if (auto problem = journalPathProblem(path)) {
    if (error) *error = *problem;
    return nullptr;
  }
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (!f) {
    if (error) *error = "cannot write " + path + ": " + std::strerror(errno);
    return nullptr;
  }
  auto w = std::make_unique<JournalWriter>(f);
  if (w->failed()) {
    if (error) *error = "cannot write " + path;
    return nullptr;
  }
  return w;
}

void JournalWriter::writeLine(const std::string& line) {
  if (!out_ || failed_) return;
  if (saving_ > 0) {
    held_.push_back(line);
    return;
  }
  // Each line goes out whole at once: a game that is killed leaves a journal
  // that replays up to its last line.
  if (std::fputs(line.c_str(), out_) < 0 || std::fputc('\n', out_) == EOF || std::fflush(out_) != 0)
    failed_ = true;
  else
    bytes_ += line.size() + 1;
}

void JournalWriter::flushRun() {
  if (runLength_ == 0) return;
  const int length = std::exchange(runLength_, 0);
  writeLine(lineText(runTick_, run_, length));
}

void JournalWriter::entry(std::string text, bool timer) {
  ++entries_;
  if (runLength_ > 0 && runTick_ == ticks_ && run_ == text && runLength_ < kMaxJournalRepeat) {
    ++runLength_;
    return;
  }
  flushRun();
  run_ = std::move(text);
  runTick_ = ticks_;
  runLength_ = 1;
  runIsTimer_ = timer;
}

void JournalWriter::dispatching(const Game& g, const Input& in) {
  if (finished_) return;
  switch (in.kind) {
    case Input::Kind::Timer:
      if (countsAsTick(g, in))
        ++ticks_;
      else if (journaledTimer(in.timer))
        entry(entries::TimerRun::write(in.timer), true);
      return;
    case Input::Kind::Seed:
      if (!seedWritten_ && ticks_ == 0 && runLength_ == 0) {
        seedWritten_ = true;
        seed_ = in.seed;
        writeLine(entries::Seed::write(in.seed));
      } else {
        entry(entries::Seed::write(in.seed));
      }
      return;
    case Input::Kind::Load:
      entry(entries::Load::write(g, in));
      flushRun();
      return;
    case Input::Kind::Save:
      flushRun();
      ++saving_;
      return;
    case Input::Kind::Command:
      entry(entries::Command::write(in));
      return;
    case Input::Kind::Control:
      entry(entries::Control::write(in));
      return;
    case Input::Kind::Click:
      entry(entries::Click::write(in));
      return;
  }
}

void JournalWriter::dispatched(const Game& g, const Input& in, const SaveFacts* facts) {
  if (finished_) return;
  if (in.kind == Input::Kind::Save) {
    flushRun();
    if (saving_ > 0) --saving_;
    if (saving_ == 0) {
      const SaveFacts f = facts ? *facts : SaveFacts{};
      std::vector<std::string> held;
      held.swap(held_);
      writeLine(lineText(ticks_, entries::Save::write(f)));
      for (const std::string& line : held) writeLine(line);
    }
    return;
  }
  if (in.kind == Input::Kind::Timer && in.timer == TimerId::MainTick && !g.inTick &&
      ticks_ % kCheckpointTicks == 0 && ticks_ > 0) {
    flushRun();
    writeLine(lineText(ticks_, entries::Checkpoint::write(g)));
  }
  // What the player did is on the disk once the outermost input is done: a
  // game killed then must not come back without it (a seller's dialog closed
  // with 決定 came back before the purchase). Only a timer's firings may wait
  // to be counted into a run.
  if (g.applying == 1 && runLength_ > 0 && !runIsTimer_) flushRun();
}

void JournalWriter::answered(bool yes) {
  if (!finished_) entry(entries::Answer::write(yes));
}

void JournalWriter::noticeClosed() {
  if (!finished_) entry(entries::Notice::write());
}

void JournalWriter::modalEnded(Window w) {
  if (!finished_) entry(entries::WindowEnd::write(w));
}

void JournalWriter::finish(const Game& g) {
  if (finished_) return;
  flushRun();
  // A save cannot be open at the end; whatever it held goes out as it is.
  saving_ = 0;
  for (const std::string& line : std::exchange(held_, {})) writeLine(line);
  writeLine(lineText(ticks_, entries::Checkpoint::write(g)));
  writeLine(lineText(ticks_, entries::Exit::write()));
  finished_ = true;
  if (out_) std::fclose(out_);
  out_ = nullptr;
}

// --- reading ---------------------------------------------------------------

JournalReader::JournalReader(std::istream& in) : in_(in) {}

bool JournalReader::readLine(std::string& line) {
  line.clear();
  std::streambuf* buf = in_.rdbuf();
  if (!buf) return false;
  for (;;) {
    const int c = buf->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      // Lines are written whole, each with its end; one without is what a
      // game killed in the middle of writing a long line leaves. Its start
      // may even read as a line (a checkpoint's hash cut short), so it is
      // never read: the journal ends before it.
      if (!line.empty()) {
        tornLine_ = line_ + 1;
        line.clear();
      }
      return false;
    }
    if (c == '\n') {
      ++line_;
      // A journal passed through an editor may have gained CR LF line ends.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return true;
    }
    if (line.size() >= kMaxJournalLineBytes) {
      error_ = JournalError{line_ + 1, "the line is longer than 2 MiB"};
      return false;
    }
    line += static_cast<char>(c);
  }
}

std::optional<JournalEntry> JournalReader::fail(std::string message) {
  if (!error_) error_ = JournalError{line_, std::move(message)};
  return std::nullopt;
}

bool JournalReader::readHeader() {
  std::string line;
  // A journal that ends (or whose line is too long) before a header line is
  // refused at that line.
  auto headerLine = [&](const char* missing) {
    if (readLine(line)) return true;
    ++line_;
    fail(missing);
    return false;
  };
  if (!headerLine("the journal is empty")) return false;
  for (const int version :
       {kJournalVersion, kUncheckedSnapshotJournalVersion, kSnapshotJournalVersion})
    if (line == headerText(version)) version_ = version;
  if (version_ == 0) {
    fail("not a journal of this game's format (the first line must be \"" +
         headerText(kJournalVersion) + "\", \"" + headerText(kUncheckedSnapshotJournalVersion) +
         "\" or \"" + headerText(kSnapshotJournalVersion) + "\")");
    return false;
  }
  if (!headerLine("the seed line is missing")) return false;
  const auto w = words(line);
  const auto seed = !w.empty() && w[0] == entries::Seed::kWord
                        ? entries::Seed::value(std::span<const std::string_view>(w).subspan(1))
                        : std::nullopt;
  if (!seed) {
    fail("the second line must be \"seed N\" with N a whole number 0..18446744073709551615");
    return false;
  }
  seed_ = *seed;
  return true;
}

std::optional<JournalEntry> JournalReader::next() {
  if (error_) return std::nullopt;
  std::string line;
  for (;;) {
    if (!readLine(line)) return std::nullopt;  // the end, or error() says why
    if (line.empty() || line.front() == '#') continue;
    if (exited_) return fail("nothing may follow the exit line");
    JournalEntry e;
    e.line = line_;
    if (auto why = parse(line, e)) return fail(*why);
    ++entries_;
    return e;
  }
}

std::optional<std::string> JournalReader::parse(std::string_view text, JournalEntry& e) {
  auto w = words(text);
  if (w.size() < 2) return "a line is TICK ENTRY [*N]";
  const auto tick = number<std::int64_t>(w[0]);
  if (!tick || *tick < 0) return "the line must start with a tick count 0 or more";
  if (*tick < lastTick_) return "the tick count goes back from " + std::to_string(lastTick_);
  e.tick = *tick;

  if (w.size() > 2 && w.back().starts_with('*')) {
    const auto n = number<long long>(w.back().substr(1));
    if (!n || *n < 1 || *n > kMaxJournalRepeat)
      return "a run count must be 1.." + std::to_string(kMaxJournalRepeat) + ", not " +
             std::string(w.back().substr(1));
    e.repeat = static_cast<int>(*n);
    w.pop_back();
  }
  const std::string_view word = w[1];
  const auto* kind = entryKind(word);
  const auto passesCheckpoint = [&] {
    return "the tick count passes " + std::to_string(nextCheck_) + " without its checkpoint";
  };
  if (!kind || !kind->setsCheckpoints) {
    // At most kCheckpointTicks ticks a line: none passes the next checkpoint.
    if (e.tick > nextCheck_) return passesCheckpoint();
    lastTick_ = e.tick;
  }
  if (!kind) return "unknown entry " + std::string(word);
  if (!kind->runs && e.repeat != 1) return std::string(word) + " takes no run count";
  const EntryWords entryWords{word, std::span<const std::string_view>(w).subspan(2), version_,
                              entries_ == 0};
  if (auto why = kind->read(entryWords, e)) return why;

  switch (e.kind) {
    case JournalEntry::Kind::Snapshot:
      // The checkpoints go on from the snapshot's tick.
      lastTick_ = e.tick;
      nextCheck_ = (e.tick / kCheckpointTicks + 1) * kCheckpointTicks;
      break;
    case JournalEntry::Kind::Check:
      if (e.tick > nextCheck_) return passesCheckpoint();
      if (e.tick == nextCheck_) nextCheck_ += kCheckpointTicks;
      lastTick_ = e.tick;
      break;
    case JournalEntry::Kind::Exit:
      exited_ = true;
      break;
    default:
      break;
  }
  return std::nullopt;
}

}  // namespace hibari

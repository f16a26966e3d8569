#include "door/journal.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <vector>

#include "door/snapshot.h"
#include "state/save_file.h"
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

// The entry's text after the tick, as the writer puts it.
std::string entryText(const Input& in) {
  switch (in.kind) {
    case Input::Kind::Timer:
      return std::string(timerWord(in.timer));
    case Input::Kind::Command:
      return "cmd " + in.name;
    case Input::Kind::Control: {
      std::string t = "ctl " + std::string(windowName(in.window)) + " " +
                      (in.name.empty() ? std::string("-") : in.name) + " " +
                      std::string(eventWord(in.event));
      const int n = controlValueCount(in.window, in.name, in.event);
      for (int i = 0; i < n; ++i) t += " " + std::to_string(in.values[static_cast<std::size_t>(i)]);
      return t;
    }
    case Input::Kind::Click:
      return "click " + std::to_string(in.values[0]) + " " + std::to_string(in.values[1]);
    case Input::Kind::Load:
      return "load";  // completed by the writer, which checks the bytes
    case Input::Kind::Save:
      return "save";
    case Input::Kind::Seed:
      return "seed " + std::to_string(in.seed);
  }
  return {};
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

// --- writing ---------------------------------------------------------------

JournalWriter::JournalWriter(std::FILE* out) : out_(out) {
  writeLine(std::string(kJournalMagic) + " " + std::to_string(kJournalVersion));
}

JournalWriter::JournalWriter(std::FILE* out, std::int64_t ticks, std::uint64_t seed,
                             std::string_view snapshot)
    : out_(out), seedWritten_(true), seed_(seed), ticks_(ticks) {
  writeLine(std::string(kJournalMagic) + " " + std::to_string(kSnapshotJournalVersion));
  writeLine("seed " + std::to_string(seed));
  char sum[17];
  std::snprintf(sum, sizeof sum, "%016llx", static_cast<unsigned long long>(bytesHash(snapshot)));
  writeLine(std::to_string(ticks) + " snap " + base64Encode(snapshot) + " " + sum);
}

bool JournalWriter::sync() {
  if (!out_ || failed_) return !failed_;
  if (std::fflush(out_) != 0 || ::fdatasync(::fileno(out_)) != 0) failed_ = true;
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
  std::string line = std::to_string(runTick_) + " " + run_;
  if (runLength_ > 1) line += " *" + std::to_string(runLength_);
  runLength_ = 0;
  writeLine(line);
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
        entry(entryText(in), true);
      return;
    case Input::Kind::Seed:
      if (!seedWritten_ && ticks_ == 0 && runLength_ == 0) {
        seedWritten_ = true;
        seed_ = in.seed;
        writeLine("seed " + std::to_string(in.seed));
      } else {
        entry(entryText(in));
      }
      return;
    case Input::Kind::Load: {
      // A file the loader refuses changes nothing but the message it shows:
      // the journal keeps only the refusal, and a file it takes whole.
      std::string text = "load refused";
      if (in.bytes) {
        const auto d = decodeSave(*in.bytes, g.s);
        if (d && checkItemsMatch(*d)) text = "load " + base64Encode(*in.bytes);
      }
      entry(std::move(text));
      flushRun();
      return;
    }
    case Input::Kind::Save:
      flushRun();
      ++saving_;
      return;
    default:
      entry(entryText(in));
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
      writeLine(std::to_string(ticks_) + " save " + (f.existed ? "1" : "0") + " " +
                (f.written ? "1" : "0"));
      for (const std::string& line : held) writeLine(line);
    }
    return;
  }
  if (in.kind == Input::Kind::Timer && in.timer == TimerId::MainTick && !g.inTick &&
      ticks_ % kCheckpointTicks == 0 && ticks_ > 0) {
    flushRun();
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(saveStateHash(g)));
    writeLine(std::to_string(ticks_) + " check " + hash);
  }
  // What the player did is on the disk once the outermost input is done: a
  // game killed then must not come back without it (a seller's dialog closed
  // with 決定 came back before the purchase). Only a timer's firings may wait
  // to be counted into a run.
  if (g.applying == 1 && runLength_ > 0 && !runIsTimer_) flushRun();
}

void JournalWriter::answered(bool yes) {
  if (!finished_) entry(yes ? "yes" : "no");
}

void JournalWriter::noticeClosed() {
  if (!finished_) entry("ok");
}

void JournalWriter::modalEnded(Window w) {
  if (!finished_) entry("end " + std::string(windowName(w)));
}

void JournalWriter::finish(const Game& g) {
  if (finished_) return;
  flushRun();
  // A save cannot be open at the end; whatever it held goes out as it is.
  saving_ = 0;
  for (const std::string& line : std::exchange(held_, {})) writeLine(line);
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(saveStateHash(g)));
  writeLine(std::to_string(ticks_) + " check " + hash);
  writeLine(std::to_string(ticks_) + " exit");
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
    if (c == '\n') return true;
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
  if (!readLine(line)) {
    ++line_;
    fail(error_ ? error_->message : "the journal is empty");
    return false;
  }
  ++line_;
  // A journal passed through an editor may have gained CR LF line ends.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  const std::string magic = std::string(kJournalMagic) + " ";
  if (line == magic + std::to_string(kJournalVersion))
    version_ = kJournalVersion;
  else if (line == magic + std::to_string(kUncheckedSnapshotJournalVersion))
    version_ = kUncheckedSnapshotJournalVersion;
  else if (line == magic + std::to_string(kSnapshotJournalVersion))
    version_ = kSnapshotJournalVersion;
  if (version_ == 0) {
    fail("not a journal of this game's format (the first line must be \"" + magic +
         std::to_string(kJournalVersion) + "\", \"" + magic +
         std::to_string(kUncheckedSnapshotJournalVersion) + "\" or \"" + magic +
         std::to_string(kSnapshotJournalVersion) + "\")");
    return false;
  }
  if (!readLine(line)) {
    ++line_;
    fail(error_ ? error_->message : "the seed line is missing");
    return false;
  }
  ++line_;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  const auto w = words(line);
  std::optional<std::uint64_t> seed;
  if (w.size() == 2 && w[0] == "seed") seed = number<std::uint64_t>(w[1]);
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
    if (!readLine(line)) {
      if (error_) return std::nullopt;
      return std::nullopt;  // the end
    }
    ++line_;
    if (!line.empty() && line.back() == '\r') line.pop_back();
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
  const std::size_t args = w.size() - 2;
  auto noRun = [&]() -> std::optional<std::string> {
    if (e.repeat != 1) return std::string(word) + " takes no run count";
    return std::nullopt;
  };

  if (word == "snap") {
    // A snapshot starts a journal of format 2 or 3: the game carries on from
    // it, and the checkpoints go on from its tick.
    if (auto why = noRun()) return why;
    if (version_ == kJournalVersion || entries_ > 0)
      return "a snapshot may only be a format-2 or 3 journal's first entry";
    const bool summed = version_ == kSnapshotJournalVersion;
    if (args != (summed ? 2u : 1u))
      return summed ? "snap takes the snapshot's bytes in base64 and their sum"
                    : "snap takes the snapshot's bytes in base64";
    auto bytes = base64Decode(w[2]);
    if (!bytes) return "snap: the snapshot's bytes are not base64";
    if (summed) {
      const auto sum = w[3].size() == 16 ? number<std::uint64_t>(w[3], 16) : std::nullopt;
      if (!sum) return "snap: the sum is not 16 hex digits";
      if (*sum != bytesHash(*bytes)) return "snap: the snapshot's sum differs (it was changed)";
    }
    std::string why;
    if (!decodeSnapshot(*bytes, &why)) return "snap: the snapshot does not load: " + why;
    e.kind = JournalEntry::Kind::Snapshot;
    e.snapshot = std::move(*bytes);
    lastTick_ = e.tick;
    nextCheck_ = (e.tick / kCheckpointTicks + 1) * kCheckpointTicks;
    return std::nullopt;
  }
  if (word == "check") {
    if (auto why = noRun()) return why;
    const auto hash =
        args == 1 && w[2].size() == 16 ? number<std::uint64_t>(w[2], 16) : std::nullopt;
    if (!hash) return "check takes a hash of 16 hex digits";
    e.kind = JournalEntry::Kind::Check;
    e.hash = *hash;
    if (e.tick > nextCheck_)
      return "the tick count passes " + std::to_string(nextCheck_) + " without its checkpoint";
    if (e.tick == nextCheck_) nextCheck_ += kCheckpointTicks;
    lastTick_ = e.tick;
    return std::nullopt;
  }
  // Every other line keeps within the checkpoints: at most 1000 ticks a line.
  if (e.tick > nextCheck_)
    return "the tick count passes " + std::to_string(nextCheck_) + " without its checkpoint";
  lastTick_ = e.tick;

  if (word == "exit") {
    if (auto why = noRun()) return why;
    if (args != 0) return "exit takes nothing";
    e.kind = JournalEntry::Kind::Exit;
    exited_ = true;
    return std::nullopt;
  }
  if (word == "yes" || word == "no" || word == "ok") {
    if (args != 0) return std::string(word) + " takes nothing";
    e.kind = word == "ok" ? JournalEntry::Kind::Notice : JournalEntry::Kind::Answer;
    e.yes = word == "yes";
    return std::nullopt;
  }
  if (word == "end") {
    // Windows of one kind may end one after another at the same tick (the
    // customer window of each person under one click, closed by its box): the
    // writer runs them on one line like any other entry.
    const auto window = args == 1 ? windowNamed(w[2]) : std::nullopt;
    if (!window) return "end takes a window name (Form3 …)";
    e.kind = JournalEntry::Kind::ModalEnd;
    e.window = *window;
    return std::nullopt;
  }

  e.kind = JournalEntry::Kind::Input;
  for (const TimerWord& t : kTimerWords)
    if (word == t.word) {
      if (args != 0) return std::string(word) + " takes nothing";
      e.input = Input::fired(t.id);
      return std::nullopt;
    }
  if (word == "cmd") {
    if (args != 1 || !knownCommand(w[2])) return "cmd takes a menu item's name (TUIKA …)";
    e.input = Input::command(w[2]);
    return std::nullopt;
  }
  if (word == "ctl") {
    if (args < 3) return "ctl takes WINDOW CONTROL EVENT [VALUES]";
    const auto window = windowNamed(w[2]);
    if (!window) return "ctl: unknown window " + std::string(w[2]);
    const std::string_view control = w[3] == "-" ? std::string_view() : w[3];
    std::optional<ControlEvent> event;
    for (const EventWord& ew : kEventWords)
      if (w[4] == ew.word) event = ew.event;
    if (!event || !knownControl(*window, control, *event))
      return "ctl: " + std::string(w[2]) + " has no control " + std::string(w[3]) + " " +
             std::string(w[4]);
    const int n = controlValueCount(*window, control, *event);
    if (static_cast<int>(args) != 3 + n)
      return "ctl " + std::string(w[2]) + " " + std::string(w[3]) + " takes " + std::to_string(n) +
             " values";
    std::array<int, 3> values{};
    for (int i = 0; i < n; ++i) {
      const auto v =
          within(w[5 + static_cast<std::size_t>(i)], -kMaxControlValue, kMaxControlValue);
      if (!v) return "ctl values are whole numbers within ±1000";
      values[static_cast<std::size_t>(i)] = *v;
    }
    e.input = Input::control(*window, control, *event, values);
    return std::nullopt;
  }
  if (word == "click") {
    const auto x = args == 2 ? within(w[2], -kMaxClick, kMaxClick) : std::nullopt;
    const auto y = args == 2 ? within(w[3], -kMaxClick, kMaxClick) : std::nullopt;
    if (!x || !y) return "click takes X Y, whole numbers within ±100000";
    e.input = Input::click(*x, *y);
    return std::nullopt;
  }
  if (word == "load") {
    if (auto why = noRun()) return why;
    if (args != 1) return "load takes the file's bytes in base64, or refused";
    if (w[2] == "refused") {
      e.input = Input::load(std::nullopt);
      return std::nullopt;
    }
    auto bytes = base64Decode(w[2]);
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
  if (word == "save") {
    if (auto why = noRun()) return why;
    const auto existed = args == 2 ? within(w[2], 0, 1) : std::nullopt;
    const auto written = args == 2 ? within(w[3], 0, 1) : std::nullopt;
    if (!existed || !written) return "save takes EXISTED WRITTEN, each 0 or 1";
    e.input = Input::replayedSave({*existed == 1, *written == 1});
    return std::nullopt;
  }
  if (word == "seed") {
    const auto seed = args == 1 ? number<std::uint64_t>(w[2]) : std::nullopt;
    if (!seed) return "seed takes a whole number 0..18446744073709551615";
    e.input = Input::seeded(*seed);
    return std::nullopt;
  }
  return "unknown entry " + std::string(word);
}

}  // namespace hibari

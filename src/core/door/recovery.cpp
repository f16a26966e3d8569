#include "door/recovery.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <new>
#include <utility>

#include "platform/files.h"
#include "platform/headless_platform.h"
#include "state/save_file.h"
#include "state/shift_jis.h"

namespace hibari {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kJournalSuffix = ".journal";
constexpr std::string_view kTempSuffix = ".journal.tmp";

bool endsWith(const std::string& s, std::string_view end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

fs::path recoveryFolder(const char* (*env)(const char*)) {
  // As the desktop's folder conventions say: a relative XDG_STATE_HOME is ignored.
  if (const char* state = env("XDG_STATE_HOME"); state && state[0] == '/')
    return fs::path(state) / "hibari2";
  if (const char* home = env("HOME"); home && home[0] == '/')
    return fs::path(home) / ".local" / "state" / "hibari2";
  return {};
}

// --- the journal being written ---------------------------------------------

RecoveryJournal::RecoveryJournal(fs::path folder, std::string name)
    : folder_(std::move(folder)),
      path_(folder_ / (name + std::string(kJournalSuffix))),
      temp_(folder_ / (name + std::string(kTempSuffix))),
      writer_(std::make_unique<JournalWriter>(nullptr)) {}

RecoveryJournal::~RecoveryJournal() = default;

std::unique_ptr<RecoveryJournal> RecoveryJournal::open(const fs::path& folder, std::string* error) {
  if (folder.empty()) {
    if (error)
      *error = "no folder for the recovery journal (neither XDG_STATE_HOME nor HOME is set)";
    return nullptr;
  }
  if (!makePrivateFolder(folder, error)) return nullptr;
  // The time, the process and a count: no two journals share a name, even
  // across a power cut that lets a process number come again.
  static int opened = 0;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const std::string name =
      "game-" + std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()) +
      "-" + std::to_string(::getpid()) + "-" + std::to_string(++opened);
  return std::unique_ptr<RecoveryJournal>(new RecoveryJournal(folder, name));
}

void RecoveryJournal::dispatching(const Game& g, const Input& in) {
  if (removed_) return;
  // A new game (or the question before it) and any load: the journal starts
  // afresh once the input is done.
  if ((in.kind == Input::Kind::Command && in.name == "NEW") || in.kind == Input::Kind::Load)
    restartDue_ = true;
  writer_->dispatching(g, in);
}

void RecoveryJournal::dispatched(const Game& g, const Input& in, const SaveFacts* facts) {
  if (removed_) return;
  writer_->dispatched(g, in, facts);
  if (haveFile_ && writer_->failed()) failed_ = true;
  if (failed_) return;
  // A quiet moment: this input was the outermost one, and it is done. Only a
  // game on (the store view made once) is worth keeping.
  if (g.applying != 1 || g.inTick || writer_->saving() || !g.ui.storeViewCreated) return;
  bool due = restartDue_ || !haveFile_;
  if (!due && (g.s.year != year_ || g.s.month != month_) &&
      (g.s.year != failedYear_ || g.s.month != failedMonth_))
    due = true;
  if (!due && (writer_->bytesWritten() > kRecoveryRestartBytes ||
               writer_->entries() > kRecoveryRestartEntries))
    due = true;
  if (due) restart(g);
}

void RecoveryJournal::answered(bool yes) {
  if (!removed_) writer_->answered(yes);
}

void RecoveryJournal::noticeClosed() {
  if (!removed_) writer_->noticeClosed();
}

void RecoveryJournal::modalEnded(Window w) {
  if (!removed_) writer_->modalEnded(w);
}

bool RecoveryJournal::restartNow(const Game& g) {
  if (removed_ || failed_ || g.applying != 0) return false;
  return restart(g);
}

bool RecoveryJournal::restart(const Game& g) {
  restartDue_ = false;
  const auto snapshot = encodeSnapshot(g);
  if (!snapshot) {
    // Texts a save cannot hold: the running journal goes on, and the next
    // month tries again.
    failedYear_ = g.s.year;
    failedMonth_ = g.s.month;
    return false;
  }
  // The new journal is written whole beside the old one, locked, and put on
  // the disk; only then does it take the old one's name. A program killed
  // at any point leaves one journal that replays.
  auto locked = LockedFile::open(temp_, LockedFile::Mode::Replace);
  std::FILE* f = locked ? locked->intoWriteStream() : nullptr;
  if (!f) {
    failed_ = true;
    return false;
  }
  auto next = std::make_unique<JournalWriter>(f, writer_->ticks(), writer_->seed(), *snapshot);
  std::error_code ec;
  if (!next->sync() || (fs::rename(temp_, path_, ec), ec)) {
    next.reset();
    fs::remove(temp_, ec);
    failed_ = true;
    return false;
  }
  syncFolder(folder_);
  if (haveFile_) bytesBefore_ += writer_->bytesWritten();
  writer_ = std::move(next);
  haveFile_ = true;
  year_ = g.s.year;
  month_ = g.s.month;
  ++restarts_;
  return true;
}

void RecoveryJournal::sync() {
  if (removed_ || failed_ || !haveFile_) return;
  if (!writer_->sync()) failed_ = true;
}

void RecoveryJournal::remove() {
  if (removed_) return;
  removed_ = true;
  writer_.reset();
  std::error_code ec;
  if (haveFile_) fs::remove(path_, ec);
  fs::remove(temp_, ec);
}

std::uint64_t RecoveryJournal::bytesWritten() const {
  return bytesBefore_ + (haveFile_ && writer_ ? writer_->bytesWritten() : 0);
}

// --- journals left behind --------------------------------------------------

OrphanJournal::OrphanJournal(fs::path path, std::unique_ptr<std::istream> text)
    : path_(std::move(path)), text_(std::move(text)) {}
OrphanJournal::~OrphanJournal() = default;
OrphanJournal::OrphanJournal(OrphanJournal&&) noexcept = default;
OrphanJournal& OrphanJournal::operator=(OrphanJournal&&) noexcept = default;

std::optional<OrphanJournal> OrphanJournal::claim(const fs::path& path, std::string* machineError) {
  auto locked = LockedFile::open(path, LockedFile::Mode::Read, machineError);
  if (!locked) return std::nullopt;
  // Read through the open file that holds the lock; closing it ends both.
  auto text = locked->intoReadStream();
  if (!text) {
    if (machineError) *machineError = "cannot read " + path.string() + ": no memory";
    return std::nullopt;
  }
  return OrphanJournal(path, std::move(text));
}

std::istream& OrphanJournal::text() {
  return *text_;
}

void OrphanJournal::remove() {
  std::error_code ec;
  fs::remove(path_, ec);
}

fs::path OrphanJournal::moveAside() {
  fs::path aside = path_;
  aside += ".bad";
  std::error_code ec;
  fs::rename(path_, aside, ec);
  return ec ? path_ : aside;
}

std::vector<fs::path> findOrphanJournals(const fs::path& folder, std::string* machineError) {
  std::vector<std::pair<fs::file_time_type, fs::path>> found;
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec && isMachineShortage(ec.value()) && machineError)
    *machineError = "cannot look into " + folder.string() + ": " + ec.message();
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const fs::directory_entry& entry = *it;
    const std::string name = entry.path().filename().string();
    std::error_code typeError;
    if (!entry.is_regular_file(typeError) || !name.starts_with("game-")) continue;
    if (endsWith(name, kTempSuffix)) {
      // A restart its program did not finish: the journal it was to replace
      // is still whole.
      if (const auto held = LockedFile::open(entry.path(), LockedFile::Mode::Read))
        fs::remove(entry.path(), typeError);
      continue;
    }
    if (!endsWith(name, kJournalSuffix)) continue;
    // Only a look: a journal is held (one at a time) once it is offered.
    if (!LockedFile::open(entry.path(), LockedFile::Mode::Read, machineError))
      continue;  // a running game's, or the machine is short
    found.emplace_back(entry.last_write_time(typeError), entry.path());
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<fs::path> out;
  for (auto& f : found) out.push_back(std::move(f.second));
  return out;
}

namespace {

std::optional<RestoredGame> restoreFrom(std::istream& in, std::uintmax_t size, std::string* why,
                                        bool* machineFault) {
  auto fail = [why](std::string message) -> std::optional<RestoredGame> {
    if (why) *why = std::move(message);
    return std::nullopt;
  };
  auto machine = [&](std::string message) {
    if (machineFault) *machineFault = true;
    return fail(std::move(message));
  };
  if (machineFault) *machineFault = false;
  // The same limit as the runner's, so any journal the game restores can be
  // replayed for a bug report.
  if (size > kMaxJournalBytes) return fail("larger than the 256 MiB a replay reads");
  // A save inside the journal could not be judged without the code page.
  if (!shiftJisReady()) return machine("the code page converter cannot be opened");
  try {
    Replay replay(in);
    replay.keepQuietState();
    RestoredGame out;
    out.outcome = replay.run();
    if (in.bad()) return machine("reading the journal failed");
    switch (out.outcome.status) {
      case ReplayOutcome::Status::Matched:
        break;
      case ReplayOutcome::Status::BadJournal:
        return fail("line " + std::to_string(out.outcome.line) + ": " + out.outcome.message);
      case ReplayOutcome::Status::Differs:
        return fail("line " + std::to_string(out.outcome.line) + ", tick " +
                    std::to_string(out.outcome.tick) + ": " + out.outcome.message);
    }
    if (out.outcome.insideWindow) {
      const auto& quiet = replay.quietState();
      if (in.bad()) return machine("reading the journal failed");
      if (!quiet) return fail("the journal ends inside a window before any game");
      out.state = quiet->state;
      out.ticks = quiet->ticks;
    } else {
      const Game& g = replay.game();
      out.state = Snapshot{g.s, g.ui, g.rng};
      out.ticks = out.outcome.ticks;
    }
    if (!out.state.ui.storeViewCreated) return fail("the journal holds no game");
    HeadlessPlatform platform;
    Game g(platform);
    applySnapshot(g, out.state);
    out.hash = saveStateHash(g);
    return out;
  } catch (const std::bad_alloc&) {
    return machine("no memory to replay the journal");
  }
}

}  // namespace

std::optional<RestoredGame> restoreJournal(const fs::path& path, std::string* why,
                                           bool* machineFault) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    const bool machine = isMachineShortage(errno);
    if (machineFault) *machineFault = machine;
    if (why) *why = "cannot read " + path.filename().string();
    return std::nullopt;
  }
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(path, ec);
  return restoreFrom(in, ec ? 0 : size, why, machineFault);
}

std::optional<RestoredGame> restoreJournal(OrphanJournal& orphan, std::string* why,
                                           bool* machineFault) {
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(orphan.path(), ec);
  return restoreFrom(orphan.text(), ec ? 0 : size, why, machineFault);
}

}  // namespace hibari

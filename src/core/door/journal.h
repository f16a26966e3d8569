#pragma once

// The journal of a played game: every input the dispatcher applied, every
// answer to a question, every notice closed and modal window ended, in the
// order they happened, so the runner can replay the game to the same state.
// docs/replays.md describes the format; in short, text lines
//
//   hibari2-journal 1           header: the format
//   seed N                      the random source's seed
//   TICK ENTRY [*N]             one entry, TICK main ticks after the start;
//                               *N: the same entry N times over (N <= 1000)
//
// Main ticks have no lines of their own: a line's TICK says how many have run
// before it. Every 1000 ticks, and at the end, `TICK check HASH` holds the
// saved state's hash; `TICK exit` ends a journal whose game ended normally.
//
// Format 3 is format 1 whose first entry may be `TICK snap BASE64 SUM`: the
// game's snapshot (door/snapshot.h) at TICK, from which the journal carries
// on, and its bytes' hash in 16 hex digits. The recovery journal is written
// this way. Format 2 (earlier builds) has no SUM; a reader takes all three.

#include <cstdint>
#include <cstdio>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "door/input.h"
#include "platform/headless_platform.h"
#include "state/game.h"

namespace hibari {

inline constexpr std::string_view kJournalMagic = "hibari2-journal";
inline constexpr int kJournalVersion = 1;
// The format of a journal that starts from a snapshot: its snapshot line
// carries a checksum of the snapshot's bytes.
inline constexpr int kSnapshotJournalVersion = 3;
// The same without the checksum, as earlier builds wrote it; still read.
inline constexpr int kUncheckedSnapshotJournalVersion = 2;
// A checkpoint every this many main ticks.
inline constexpr std::int64_t kCheckpointTicks = 1000;
// The longest run one line may stand for; the writer splits longer ones.
inline constexpr int kMaxJournalRepeat = 1000;
// The longest line: an embedded save of the largest size the loader takes.
inline constexpr std::size_t kMaxJournalLineBytes = 2 << 20;
// The largest journal the runner reads: an hour of play takes a few MB.
inline constexpr std::uintmax_t kMaxJournalBytes = 256u << 20;

// Why a journal cannot be written at `path` before anything is tried (it
// exists and is not a regular file); nothing when it may be.
std::optional<std::string> journalPathProblem(const std::string& path);

// What a headless player did in a message box (a question's answer, a
// notice's OK) told to the game's observers, as the window's platform tells them.
void tellObservers(const Game& g, const HeadlessPlatform::Event& e);

// Timer rows that only draw what the record says and change nothing in it;
// they are not journaled.
bool journaledTimer(TimerId id);

std::string base64Encode(std::string_view bytes);
std::optional<std::string> base64Decode(std::string_view text);

// Writes a journal as the game runs: one line per entry (runs of the same
// entry at the same tick on one line), each written out as it completes.
class JournalWriter : public InputObserver {
 public:
  // Takes ownership of `out`, which is written from its start. Null `out`
  // writes nothing but follows the game (its ticks).
  explicit JournalWriter(std::FILE* out);
  // A journal that starts from `snapshot` (encodeSnapshot's bytes), taken
  // after `ticks` main ticks of a game seeded with `seed`: format 3.
  JournalWriter(std::FILE* out, std::int64_t ticks, std::uint64_t seed, std::string_view snapshot);
  ~JournalWriter() override;
  JournalWriter(const JournalWriter&) = delete;
  JournalWriter& operator=(const JournalWriter&) = delete;

  // Creates the file; null (and `error` says why) when it cannot be written.
  static std::unique_ptr<JournalWriter> create(const std::string& path, std::string* error);

  void dispatching(const Game& g, const Input& in) override;
  void dispatched(const Game& g, const Input& in, const SaveFacts* facts) override;
  void answered(bool yes) override;
  void noticeClosed() override;
  void modalEnded(Window w) override;

  // The closing checkpoint and the exit line; the file is closed. Nothing is
  // written after it.
  void finish(const Game& g);

  // Puts what was written so far on the disk (not only in the system's
  // cache), so that it outlives a power cut. False when that failed.
  bool sync();

  std::int64_t ticks() const { return ticks_; }
  // The seed the journal's game started from (its seed line).
  std::uint64_t seed() const { return seed_; }
  bool failed() const { return failed_; }
  // A save is running: its lines wait for its result.
  bool saving() const { return saving_ > 0; }
  // Bytes written to the file so far.
  std::uint64_t bytesWritten() const { return bytes_; }
  // Entries (each of a run counted) and main ticks journaled so far: the work
  // a replay of the journal does.
  std::int64_t entries() const { return entries_; }

 private:
  void entry(std::string text, bool timer = false);
  void flushRun();
  void writeLine(const std::string& line);

  std::FILE* out_;
  bool failed_ = false;
  bool finished_ = false;
  bool seedWritten_ = false;
  std::uint64_t seed_ = 0;
  std::uint64_t bytes_ = 0;
  std::int64_t entries_ = 0;
  std::int64_t ticks_ = 0;
  // The run being counted: its entry, tick and length, and whether it is a
  // timer's firing (the only entry left waiting once an input is done).
  std::string run_;
  std::int64_t runTick_ = 0;
  int runLength_ = 0;
  bool runIsTimer_ = false;
  // While a save runs, its questions' lines wait: the save's line, which says
  // what the save found, must come first.
  int saving_ = 0;
  std::vector<std::string> held_;
};

struct JournalEntry {
  enum class Kind { Input, Answer, Notice, ModalEnd, Check, Exit, Snapshot };
  int line = 0;
  std::int64_t tick = 0;
  Kind kind = Kind::Input;
  int repeat = 1;
  Input input;                    // Input
  bool yes = false;               // Answer
  Window window = Window::Form1;  // ModalEnd
  std::uint64_t hash = 0;         // Check
  std::string snapshot;           // Snapshot: its bytes, checked by decodeSnapshot
};

struct JournalError {
  int line = 0;
  std::string message;
};

// Reads a journal line by line and checks each line as it comes: its length,
// its numbers and names, the ticks never going back and no more than 1000
// ticks passing without a checkpoint, an embedded save the loader takes.
// Memory stays bounded by the longest line.
class JournalReader {
 public:
  explicit JournalReader(std::istream& in);

  // The header; false (and error()) when it is not a journal of ours.
  bool readHeader();
  std::uint64_t seed() const { return seed_; }
  // The header's format: kJournalVersion, kUncheckedSnapshotJournalVersion
  // or kSnapshotJournalVersion.
  int version() const { return version_; }
  // The next entry; none at the end or on an error (then error() says which
  // line and why).
  std::optional<JournalEntry> next();
  const std::optional<JournalError>& error() const { return error_; }
  // The journal ended with its exit line.
  bool complete() const { return exited_; }
  // The number of the last line when the journal ends inside it (no line
  // end: the game stopped while writing it); that line is not read. 0 otherwise.
  int tornLine() const { return tornLine_; }
  int line() const { return line_; }

 private:
  // The next line, counted, without its end (nor a CR before it); false at the
  // end or when the line is too long.
  bool readLine(std::string& line);
  std::optional<JournalEntry> fail(std::string message);
  std::optional<std::string> parse(std::string_view text, JournalEntry& e);

  std::istream& in_;
  int line_ = 0;
  int version_ = 0;
  int entries_ = 0;
  std::uint64_t seed_ = 0;
  std::int64_t lastTick_ = 0;
  std::int64_t nextCheck_ = kCheckpointTicks;
  bool exited_ = false;
  int tornLine_ = 0;
  std::optional<JournalError> error_;
};

}  // namespace hibari

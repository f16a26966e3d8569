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

#include <cstdint>
#include <cstdio>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "door/input.h"
#include "state/game.h"

namespace hibari {

inline constexpr std::string_view kJournalMagic = "hibari2-journal";
inline constexpr int kJournalVersion = 1;
// A checkpoint every this many main ticks.
inline constexpr std::int64_t kCheckpointTicks = 1000;
// The longest run one line may stand for; the writer splits longer ones.
inline constexpr int kMaxJournalRepeat = 1000;
// The longest line: an embedded save of the largest size the loader takes.
inline constexpr std::size_t kMaxJournalLineBytes = 2 << 20;
// The largest journal the runner reads: an hour of play takes a few MB.
inline constexpr std::uintmax_t kMaxJournalBytes = 256u << 20;

// Timer rows that only draw what the record says and change nothing in it;
// they are not journaled.
bool journaledTimer(TimerId id);

std::string base64Encode(std::string_view bytes);
std::optional<std::string> base64Decode(std::string_view text);

// Writes a journal as the game runs: one line per entry (runs of the same
// entry at the same tick on one line), each written out as it completes.
class JournalWriter : public InputObserver {
 public:
  // Takes ownership of `out`, which is written from its start.
  explicit JournalWriter(std::FILE* out);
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

  std::int64_t ticks() const { return ticks_; }
  bool failed() const { return failed_; }

 private:
  void entry(std::string text);
  void flushRun();
  void writeLine(const std::string& line);

  std::FILE* out_;
  bool failed_ = false;
  bool finished_ = false;
  bool seedWritten_ = false;
  std::int64_t ticks_ = 0;
  // The run being counted: its entry, tick and length.
  std::string run_;
  std::int64_t runTick_ = 0;
  int runLength_ = 0;
  // While a save runs, its questions' lines wait: the save's line, which says
  // what the save found, must come first.
  int saving_ = 0;
  std::vector<std::string> held_;
};

struct JournalEntry {
  enum class Kind { Input, Answer, Notice, ModalEnd, Check, Exit };
  int line = 0;
  std::int64_t tick = 0;
  Kind kind = Kind::Input;
  int repeat = 1;
  Input input;                    // Input
  bool yes = false;               // Answer
  Window window = Window::Form1;  // ModalEnd
  std::uint64_t hash = 0;         // Check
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
  // One line without its end; false at the end or when the line is too long.
  bool readLine(std::string& line);
  std::optional<JournalEntry> fail(std::string message);
  std::optional<std::string> parse(std::string_view text, JournalEntry& e);

  std::istream& in_;
  int line_ = 0;
  std::uint64_t seed_ = 0;
  std::int64_t lastTick_ = 0;
  std::int64_t nextCheck_ = kCheckpointTicks;
  bool exited_ = false;
  int tornLine_ = 0;
  std::optional<JournalError> error_;
};

}  // namespace hibari

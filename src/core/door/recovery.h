#pragma once

// The recovery journal: every game played in the window is journaled, always,
// into a folder of the player's own, so that a crash, a kill, a logout or a
// power cut loses at most the last moment of play. The journal starts afresh
// from a snapshot of the game at each new game, each load, each game month
// and whenever it grows past a few MB: restoring replays at most about a
// month, and the file stays small however long the game is played.
//
// Each running program has its own journal, locked (flock) for as long as it
// runs: another program finds only the journals of programs that are gone.
// A clean end removes the journal. docs/recovery.md has the whole story.

#include <cstdint>
#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "door/journal.h"
#include "door/replay.h"
#include "door/snapshot.h"
#include "state/game.h"

namespace hibari {

// $XDG_STATE_HOME/hibari2, or ~/.local/state/hibari2: `env` reads the
// environment. Empty when neither is known.
std::filesystem::path recoveryFolder(const char* (*env)(const char*));

// A new journal starts, from a snapshot, once the running one holds this many bytes.
inline constexpr std::uint64_t kRecoveryRestartBytes = 2u << 20;
// … or once it holds this many entries: a paused game's windows go on firing
// their timers without a month ever passing, and a restore replays them all.
inline constexpr std::int64_t kRecoveryRestartEntries = 2500;

class RecoveryJournal : public InputObserver {
 public:
  // Journals into `folder` (made private if needed) under a name no other
  // program uses. Nothing is written until a game is on (a new game or a load).
  static std::unique_ptr<RecoveryJournal> open(const std::filesystem::path& folder,
                                               std::string* error);
  ~RecoveryJournal() override;
  RecoveryJournal(const RecoveryJournal&) = delete;
  RecoveryJournal& operator=(const RecoveryJournal&) = delete;

  void dispatching(const Game& g, const Input& in) override;
  void dispatched(const Game& g, const Input& in, const SaveFacts* facts) override;
  void answered(bool yes) override;
  void noticeClosed() override;
  void modalEnded(Window w) override;

  // Starts the journal afresh from the game as it is now (a restored game).
  // Only at a quiet moment (no input being applied); false when it failed.
  bool restartNow(const Game& g);
  // Once a second: what was written goes to the disk itself.
  void sync();
  // The game ended cleanly: the journal is removed, and nothing more is written.
  void remove();

  // Writing failed (a full disk): the journal stopped where it was.
  bool failed() const { return failed_; }
  // The journal's file; it exists once a game is on.
  const std::filesystem::path& path() const { return path_; }
  // Journals started so far, and bytes written into all of them.
  int restarts() const { return restarts_; }
  std::uint64_t bytesWritten() const;

 private:
  explicit RecoveryJournal(std::filesystem::path folder, std::string name);
  bool restart(const Game& g);

  std::filesystem::path folder_;
  std::filesystem::path path_;
  std::filesystem::path temp_;
  // Follows the game from the start; writes into the current file once one is.
  std::unique_ptr<JournalWriter> writer_;
  bool failed_ = false;
  bool removed_ = false;
  bool restartDue_ = false;
  bool haveFile_ = false;
  int restarts_ = 0;
  std::uint64_t bytesBefore_ = 0;
  // The game month of the running journal's snapshot.
  int year_ = 0, month_ = 0;
  // A month whose snapshot could not be taken is not tried again every tick.
  int failedYear_ = -1, failedMonth_ = -1;
};

// A journal left by a program that is gone, locked by this one while it
// decides what to do with it (so no other program offers it too). It holds
// one open file: orphans are claimed one at a time.
class OrphanJournal {
 public:
  // Locks the journal at `path`; none when a running program holds it, or
  // when the machine cannot open it now (then `machineError` says why: it is
  // no fault of the journal, which waits for the next start).
  static std::optional<OrphanJournal> claim(const std::filesystem::path& path,
                                            std::string* machineError = nullptr);
  ~OrphanJournal();
  OrphanJournal(OrphanJournal&&) noexcept;
  OrphanJournal& operator=(OrphanJournal&&) noexcept;

  const std::filesystem::path& path() const { return path_; }
  // The journal's text, read through the locked file.
  std::istream& text();
  // Deletes the file (the lock goes with it).
  void remove();
  // Moves it aside as `NAME.bad`, where a player can still find it, and
  // returns that path.
  std::filesystem::path moveAside();

 private:
  OrphanJournal(std::filesystem::path path, std::unique_ptr<std::istream> text);
  std::filesystem::path path_;
  std::unique_ptr<std::istream> text_;  // holds the file, and so the lock
};

// The journals in `folder` whose programs are gone, newest first; each is
// opened only for a moment, to see that no program holds it. Half-written
// restarts of such programs are removed on the way. A journal the machine
// cannot open now (no file handles) is left for the next start, and
// `machineError` says why.
std::vector<std::filesystem::path> findOrphanJournals(const std::filesystem::path& folder,
                                                      std::string* machineError = nullptr);

// What a journal restores to: the game at its last whole line, or, when it
// ends inside a question, notice or window, just before that window opened.
struct RestoredGame {
  Snapshot state;
  std::uint64_t hash = 0;  // saveStateHash of the restored game
  std::int64_t ticks = 0;  // main ticks the journal had run
  ReplayOutcome outcome;
};
// None, with the reason, when the journal does not replay (a bad line, a
// checkpoint that differs, a format of a later build, larger than a replay
// reads) or holds no game. When the machine failed instead (no memory, no
// file handles, a read error), `machineFault` is set: the journal is not to
// blame.
std::optional<RestoredGame> restoreJournal(const std::filesystem::path& path, std::string* why,
                                           bool* machineFault = nullptr);
std::optional<RestoredGame> restoreJournal(OrphanJournal& orphan, std::string* why,
                                           bool* machineFault = nullptr);

}  // namespace hibari

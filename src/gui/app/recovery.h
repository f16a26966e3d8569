#pragma once

// The game's side of the recovery journal (door/recovery.h): at start, the
// question whether to restore a game an earlier program left unfinished; the
// journal of the game being played, put on the disk once a second; a notice
// when it can no longer be written; its removal at a clean end.

#include <QString>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <string>

#include "door/recovery.h"

namespace hibari {

class GameApp;

// The recovery journal of the game being played, held by the game
// (GameApp::recovery) and listening in its list of observers. Flushed after
// every line, it outlives a killed program; once a second it is put on the
// disk itself, so it outlives a power cut.
class Recovery {
 public:
  Recovery(GameApp& app, std::unique_ptr<RecoveryJournal> journal);
  // Stops listening; the journal stays on the disk (only a clean end removes it).
  ~Recovery();
  Recovery(const Recovery&) = delete;
  Recovery& operator=(const Recovery&) = delete;

  RecoveryJournal& journal() { return *journal_; }
  // The game ended cleanly: nothing is left to restore.
  void cleanEnd();

 private:
  void tick();

  GameApp& app_;
  std::unique_ptr<RecoveryJournal> journal_;
  QTimer watch_;
  bool told_ = false;
};

// Brings the game up as GameApp::start does, with the recovery journal in
// `folder` (empty: the player's own, recoveryFolder()). When a program that
// is gone left a game there, asks first whether to restore it; a restored
// game opens stopped (停止) and `file` stays unopened. Journals that do not
// replay are moved aside with a notice. Call startRecording before it.
void startGame(GameApp& app, const std::string& file = {},
               const std::filesystem::path& folder = {});

// The question's text for an interrupted game; `withFile` adds the line that
// the file named on the command line stays unopened.
QString restoreQuestion(const GameState& s, bool withFile);

// The game opens as `restored` holds it, every window and menu as it was,
// with the tick stopped (停止 checked); the record is unchanged, so its hash
// equals the restored one.
void showRestoredGame(GameApp& app, const RestoredGame& restored);

// The recovery journal of `app`, or null (none could be opened).
RecoveryJournal* recoveryJournalOf(GameApp& app);

}  // namespace hibari

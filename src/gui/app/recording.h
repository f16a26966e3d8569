#pragma once

#include <QString>
#include <QTimer>
#include <memory>
#include <string>

namespace hibari {

class GameApp;
class JournalWriter;

// The journal of --record, held by the game (GameApp::recording) and listening
// in its list of observers from the seed on. A write that fails (a full disk)
// stops the journal; the player hears of it once, and the game goes on.
class Recording {
 public:
  Recording(GameApp& app, std::unique_ptr<JournalWriter> writer, std::string path);
  // Stops listening; a journal not finished ends where it stands.
  ~Recording();
  Recording(const Recording&) = delete;
  Recording& operator=(const Recording&) = delete;

  // The closing checkpoint and the exit line, while the game is still whole.
  void finish();
  // The same file, written again from the game's snapshot.
  void restartHere();

 private:
  void checkWrites();

  GameApp& app_;
  std::unique_ptr<JournalWriter> writer_;
  std::string path_;
  QTimer watch_;
  bool finished_ = false;
  bool told_ = false;
  bool lost_ = false;  // the file could not be written again
};

// Starts writing the journal of the game being played to `path`. False, with
// a one-line reason in `error`, when the journal cannot be written.
// Call before GameApp::start: the journal begins with the seed start() draws.
bool startRecording(GameApp& app, const QString& path, QString* error);

// The journal being recorded starts again, in the same file, from the game as
// it is now (a game restored after an interruption): a journal that begins
// with the game's snapshot. Only when no input is being applied; nothing
// happens when the game is not recorded.
void recordFromHere(GameApp& app);

// Ends the journal with its closing checkpoint and exit line (the program's
// clean end does it by itself). Nothing happens when the game is not recorded.
void stopRecording(GameApp& app);

}  // namespace hibari

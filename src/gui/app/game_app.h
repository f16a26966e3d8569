#pragma once

// The whole game as a player gets it: the frame window, the Qt platform, the
// game record, its clock built from the timer table, every window and dialog.
// The program's main and the window tests both build it this way, so the tests
// play the game a person plays.

#include <QApplication>
#include <QMetaObject>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/game_clock.h"
#include "app/qt_platform.h"
#include "door/input.h"
#include "windows/frame_window.h"

namespace hibari {

class Recording;
class Recovery;

// What the application needs once, before any window: the pictures, the
// program icon, the fonts the texts are set in, and Qt's own texts (buttons of
// message boxes, file dialogs) in Japanese.
void setUpApplication(QApplication& app);

class GameApp {
 public:
  // The real game runs on the real clock; a program that plays it (the window
  // fuzzer) may choose virtual time (game_clock.h) and the random seed.
  explicit GameApp(TimeSource time = TimeSource::Real);
  ~GameApp();
  // Brings the game up as the player starts it: the title screen, then the
  // save named on the command line (if any), opened as 読み込み opens it once
  // the frame is on screen.
  void start(const std::string& file = {});
  // The random source's seed that start() enters; none: drawn from the clock.
  std::optional<std::uint64_t> seed;
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;

  FrameWindow frame;
  QtPlatform platform{frame};
  Game game{platform};
  GameClock clock;
  // The services that listen to the game (Game::observers): the journal of
  // --record (startRecording) and the recovery journal (startGame). They go
  // after the windows and before the game, the recovery journal first, each
  // leaving the game's list; what they wrote stays on the disk unless the
  // program ended cleanly.
  std::unique_ptr<Recording> recording;
  std::unique_ptr<Recovery> recovery;

 private:
  // 終了, or the close box answered はい (after a game over too): the recorded
  // journal gets its exit line, then the recovery journal goes, since nothing
  // is left to restore.
  void endCleanly();
  QMetaObject::Connection cleanEnd_;
};

}  // namespace hibari

#pragma once

// Replays a journal against the rules: the entries go through the one
// dispatcher in their order; questions take the recorded answers, notices
// and modal windows stay open over the entries recorded while they were open.
// Every checkpoint is compared with the replayed game's state hash.

#include <cstdint>
#include <istream>
#include <optional>
#include <string>

#include "door/snapshot.h"
#include "platform/headless_platform.h"
#include "state/game.h"

namespace hibari {

struct ReplayOutcome {
  enum class Status {
    Matched,     // every checkpoint matched (the journal may end early)
    BadJournal,  // a line could not be read: `line`, `message`
    Differs,     // the replay left the journal at `line`, tick `tick`: `message`
  };
  Status status = Status::Matched;
  int line = 0;
  std::int64_t tick = 0;
  std::string message;
  int checkpoints = 0;     // checkpoints compared
  std::int64_t ticks = 0;  // main ticks replayed
  bool complete = false;   // the journal ended with its exit line
  int tornLine = 0;        // the journal ended inside this line, which was left out
  // The journal ended while a question, notice or window was open (the game
  // was killed there); what ran so far stands.
  bool insideWindow = false;
};

// Reads a whole journal without running it: every line is checked as the
// replay would read it. Matched, or BadJournal with the first bad line.
ReplayOutcome checkJournal(std::istream& in);

class Replay {
 public:
  // `platform` receives what the game shows (its onEvent may print it); its
  // questions and modal windows are answered from the journal.
  explicit Replay(std::istream& in);
  ~Replay();
  Replay(const Replay&) = delete;
  Replay& operator=(const Replay&) = delete;

  // Starts the program as the game does, seeds it as the journal says and
  // runs every entry.
  ReplayOutcome run();

  Game& game();
  HeadlessPlatform& platform();

  // The game as it was at the last moment no input was being applied, and
  // the main ticks run by then: where a journal that ends inside a window
  // can be carried on from. Kept only when asked for before run(); the
  // journal's stream must then be seekable (it is read a second time).
  struct Quiet {
    Snapshot state;
    std::int64_t ticks = 0;
  };
  void keepQuietState();
  const std::optional<Quiet>& quietState() const;

 private:
  class Impl;
  Impl* impl_;
  std::istream& in_;
};

}  // namespace hibari

#pragma once

// Replays a journal against the rules: the entries go through the one
// dispatcher in their order; questions take the recorded answers, notices
// and modal windows stay open over the entries recorded while they were open.
// Every checkpoint is compared with the replayed game's state hash.

#include <cstdint>
#include <istream>
#include <string>

#include "platform/headless_platform.h"
#include "door/journal.h"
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

 private:
  class Impl;
  Impl* impl_;
};

}  // namespace hibari

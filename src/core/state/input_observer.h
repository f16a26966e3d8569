#pragma once

// Whoever listens to everything the outside world does to a game: each input
// as the dispatcher applies it, the answers given to questions, the notices
// closed and the modal windows ended. A journal is the one listener.

#include "platform/platform.h"

namespace hibari {

struct Game;
struct Input;

// What a save found out about its file, which the game cannot know again when
// the save is replayed: whether the file existed (the overwrite question came)
// and whether the bytes were written.
struct SaveFacts {
  bool existed = false;
  bool written = false;
};

class InputObserver {
 public:
  virtual ~InputObserver() = default;
  // Before the input applies.
  virtual void dispatching(const Game& g, const Input& in) = 0;
  // After it applied; `facts` only for a save.
  virtual void dispatched(const Game& g, const Input& in, const SaveFacts* facts) = 0;
  // The player's answer to a Yes/No question, as ask() returns it.
  virtual void answered(bool yes) = 0;
  // A notice's OK, as notify() returns.
  virtual void noticeClosed() = 0;
  // A modal window's run has returned.
  virtual void modalEnded(Window w) = 0;
};

}  // namespace hibari

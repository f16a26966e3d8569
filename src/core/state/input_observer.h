#pragma once

// Whoever listens to everything the outside world does to a game: each input
// as the dispatcher applies it, the answers given to questions, the notices
// closed and the modal windows ended: the journal of a recorded game, the
// recovery journal, a test that counts what reaches the rules.

#include <algorithm>
#include <vector>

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

// The game's listeners (Game::observers), each told in the order they were
// added until it is removed. None may be added or removed while they are
// being told (from inside an input): add at a quiet moment.
class InputObservers {
 public:
  // Adding one that listens already changes nothing.
  void add(InputObserver* o) {
    if (std::find(list_.begin(), list_.end(), o) == list_.end()) list_.push_back(o);
  }
  void remove(InputObserver* o) { std::erase(list_, o); }
  bool empty() const { return list_.empty(); }

  void dispatching(const Game& g, const Input& in) const {
    for (InputObserver* o : list_) o->dispatching(g, in);
  }
  void dispatched(const Game& g, const Input& in, const SaveFacts* facts) const {
    for (InputObserver* o : list_) o->dispatched(g, in, facts);
  }
  void answered(bool yes) const {
    for (InputObserver* o : list_) o->answered(yes);
  }
  void noticeClosed() const {
    for (InputObserver* o : list_) o->noticeClosed();
  }
  void modalEnded(Window w) const {
    for (InputObserver* o : list_) o->modalEnded(w);
  }

 private:
  std::vector<InputObserver*> list_;
};

}  // namespace hibari

#include "door/replay.h"

#include <cstdio>
#include <optional>

#include "door/input.h"
#include "door/journal.h"
#include "state/save_file.h"
#include "state/startup.h"

namespace hibari {

namespace {

std::string hex(std::uint64_t v) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
  return text;
}

// Ends the replay from wherever it is, however deep inside the rules.
struct Stop {
  ReplayOutcome outcome;
};

// The journal ran out inside a question, a notice or a modal window: the game
// was killed there. What ran so far stands.
struct Truncated {};

// Windows open over windows only a few deep in a played game; a journal that
// nests them deeper is not one, and must not exhaust the stack.
constexpr int kMaxNesting = 32;

}  // namespace

ReplayOutcome checkJournal(std::istream& in) {
  ReplayOutcome out;
  JournalReader reader(in);
  if (reader.readHeader()) {
    while (auto e = reader.next())
      if (e->kind == JournalEntry::Kind::Check) ++out.checkpoints;
  }
  if (reader.error()) {
    out.status = ReplayOutcome::Status::BadJournal;
    out.line = reader.error()->line;
    out.message = reader.error()->message;
  }
  out.complete = reader.complete();
  out.tornLine = reader.tornLine();
  return out;
}

class Replay::Impl : public HeadlessPlatform {
 public:
  explicit Impl(std::istream& in) : reader_(in), game_(*this) {}

  ReplayOutcome run();

  void notify(const Message& m) override {
    HeadlessPlatform::notify(m);
    until(Wait::Notice);
  }

  bool ask(const Message& m) override {
    const JournalEntry e = until(Wait::Answer);
    answers.assign(1, e.yes);
    return HeadlessPlatform::ask(m);
  }

  // A window's own Load and Unload are the rules' (they run around the
  // modal window); the replay only keeps it open until the journal ends it.
  void runModal(Window w) override {
    HeadlessPlatform::runModal(w);  // records it; no driver is set
    until(Wait::Modal, w);
  }

  Game& game() { return game_; }

 private:
  enum class Wait { Top, Answer, Notice, Modal };

  [[noreturn]] void differs(const JournalEntry& e, std::string message) {
    ReplayOutcome out = outcome_;
    out.status = ReplayOutcome::Status::Differs;
    out.line = e.line;
    out.tick = ticks_;
    out.message = std::move(message);
    throw Stop{out};
  }

  // The next entry, a run handed out one at a time; none at the end. It stays
  // next until take(): the main ticks before it may open windows that take it.
  std::optional<JournalEntry> peek() {
    if (left_ > 0) return current_;
    auto e = reader_.next();
    if (!e) {
      if (reader_.error()) {
        ReplayOutcome out = outcome_;
        out.status = ReplayOutcome::Status::BadJournal;
        out.line = reader_.error()->line;
        out.tick = ticks_;
        out.message = reader_.error()->message;
        throw Stop{out};
      }
      return std::nullopt;
    }
    current_ = *e;
    left_ = e->repeat;
    return current_;
  }

  void take() { --left_; }

  // One of the main ticks that ran before entry e.
  void runTick(const JournalEntry& e) {
    const Input& tick = Input::fired(TimerId::MainTick);
    if (!countsAsTick(game_, tick))
      differs(e, "main ticks ran here, but the game is inside a tick");
    ++ticks_;
    if (!dispatch(game_, tick))
      differs(e, "main ticks ran here, but the game's main tick is stopped");
  }

  void apply(const JournalEntry& e) {
    switch (e.kind) {
      case JournalEntry::Kind::Input:
        if (!dispatch(game_, e.input)) differs(e, "the entry does not apply to the game now");
        return;
      case JournalEntry::Kind::Check: {
        const std::uint64_t h = saveStateHash(game_);
        if (h != e.hash)
          differs(e, "the checkpoint differs: the journal has " + hex(e.hash) +
                         ", the replayed game " + hex(h));
        ++outcome_.checkpoints;
        return;
      }
      case JournalEntry::Kind::Answer:
        differs(e, "an answer, but no question is open");
      case JournalEntry::Kind::Notice:
        differs(e, "a notice closes, but none is open");
      case JournalEntry::Kind::ModalEnd:
        differs(e, std::string(windowName(e.window)) + " ends, but it is not open");
      case JournalEntry::Kind::Exit:
        differs(e, "the game ended while a window was still open");
      case JournalEntry::Kind::Snapshot: {
        // The reader lets it be only the first entry, checked whole.
        auto snap = decodeSnapshot(e.snapshot);
        if (!snap) differs(e, "the snapshot does not load");
        applySnapshot(game_, std::move(*snap));
        ticks_ = e.tick;
        return;
      }
    }
  }

  // Runs entries until the one that ends what is waiting: an answer, a
  // notice's OK, the end of modal window w. At the top, until the journal ends.
  JournalEntry until(Wait wait, Window w = Window::Form1) {
    struct Depth {
      explicit Depth(int& d) : d_(d) { ++d_; }
      ~Depth() { --d_; }
      int& d_;
    } depth(depth_);
    if (depth_ > kMaxNesting) {
      ReplayOutcome out = outcome_;
      out.status = ReplayOutcome::Status::BadJournal;
      out.line = current_.line;
      out.tick = ticks_;
      out.message =
          "questions, notices and windows open more than " + std::to_string(kMaxNesting) + " deep";
      throw Stop{out};
    }
    for (;;) {
      auto e = peek();
      if (!e) {
        if (wait == Wait::Top) return JournalEntry{};
        throw Truncated{};
      }
      if (wait == Wait::Top) {
        // Each step at the top starts at a quiet moment.
        if (stopAt_ && topSteps_ >= *stopAt_) return JournalEntry{};
        ++topSteps_;
      }
      if (ticks_ < e->tick && e->kind != JournalEntry::Kind::Snapshot) {
        runTick(*e);
        continue;
      }
      take();
      if (wait == Wait::Answer && e->kind == JournalEntry::Kind::Answer) return *e;
      if (wait == Wait::Notice && e->kind == JournalEntry::Kind::Notice) return *e;
      if (wait == Wait::Modal && e->kind == JournalEntry::Kind::ModalEnd && e->window == w)
        return *e;
      if (wait == Wait::Top && e->kind == JournalEntry::Kind::Exit) return *e;
      apply(*e);
    }
  }

  JournalReader reader_;
  Game game_;
  ReplayOutcome outcome_;
  std::int64_t ticks_ = 0;
  JournalEntry current_;
  int left_ = 0;
  int depth_ = 0;
  bool keepQuiet_ = false;
  std::optional<Replay::Quiet> quiet_;
  // Steps begun at the top, and where to stop (a journal that ended inside
  // the step after it).
  std::int64_t topSteps_ = 0;
  std::optional<std::int64_t> stopAt_;
  friend class Replay;
};

ReplayOutcome Replay::Impl::run() {
  if (!reader_.readHeader()) {
    ReplayOutcome out;
    out.status = ReplayOutcome::Status::BadJournal;
    out.line = reader_.error()->line;
    out.message = reader_.error()->message;
    return out;
  }
  // As the game starts; then the journal's seed in place of the clock's.
  startUp(game_);
  dispatch(game_, Input::seeded(reader_.seed()));
  ReplayOutcome out;
  try {
    until(Wait::Top);
    out = outcome_;
    out.complete = reader_.complete();
    out.tornLine = reader_.tornLine();
  } catch (const Stop& stop) {
    out = stop.outcome;
  } catch (const Truncated&) {
    out = outcome_;
    out.complete = false;
    out.tornLine = reader_.tornLine();
    out.insideWindow = true;
    out.message = "the journal ends while a question, notice or window is open";
  }
  out.ticks = ticks_;
  return out;
}

Replay::Replay(std::istream& in) : impl_(new Impl(in)), in_(in) {}
Replay::~Replay() {
  delete impl_;
}

ReplayOutcome Replay::run() {
  ReplayOutcome out = impl_->run();
  if (!out.insideWindow || !impl_->keepQuiet_) return out;
  // The quiet moment before the step that ended inside a window: the same
  // journal once more, stopping before that step. Replaying twice costs less
  // than keeping a copy of the game at every step.
  in_.clear();
  in_.seekg(0);
  Impl again(in_);
  again.stopAt_ = impl_->topSteps_ - 1;
  again.run();
  impl_->quiet_ =
      Replay::Quiet{Snapshot{again.game_.s, again.game_.ui, again.game_.rng}, again.ticks_};
  return out;
}

Game& Replay::game() {
  return impl_->game();
}

HeadlessPlatform& Replay::platform() {
  return *impl_;
}

void Replay::keepQuietState() {
  impl_->keepQuiet_ = true;
}

const std::optional<Replay::Quiet>& Replay::quietState() const {
  return impl_->quiet_;
}

}  // namespace hibari

#pragma once

// The one door into the rules: everything the outside world does to a game —
// a timer of the timer table firing, a menu item or palette button, a
// window's control, a click in the store view, a load, a save, the seed of
// the random source — is an Input applied by dispatch() (a timer firing may
// come through fire(), which is the same door without the Input in hand).
// The game's windows
// and the runner's replay both come through here, so a journal in the game's
// list of observers (Game::observers: add, remove) sees all of it. The
// answers given to questions are the platform's (Platform::ask); the
// platforms report them to the observers.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "door/timers.h"
// The game an input is applied to, and what a load or a save found.
// IWYU pragma: begin_exports
#include "state/game.h"
#include "state/save_file.h"
// IWYU pragma: end_exports

namespace hibari {

// What happened to a window's control. Press and Release are the two halves
// of a button held down (the purchase dialog's △ and ▼, by mouse or key);
// Close is the player closing a modeless window with its close box.
enum class ControlEvent { Click, Press, Release, Close };

struct Input {
  enum class Kind {
    Timer,    // `timer` fired
    Command,  // a menu item or palette button, by the item's name (`name`)
    Control,  // `window`'s control `name` had `event`, with the options chosen in `values`
    Click,    // the store view was clicked at values[0], values[1] (pixels)
    Load,     // 読み込み with the file's bytes; none when the file could not be read
    Save,     // 記録 to `path`, or in a replay with the facts the recorded save found
    Seed,     // the random source is seeded with `seed`
  };

  Kind kind = Kind::Timer;
  TimerId timer = TimerId::MainTick;
  std::string name;
  Window window = Window::Form1;
  ControlEvent event = ControlEvent::Click;
  std::array<int, 3> values{};
  std::optional<std::string> bytes;
  std::optional<std::filesystem::path> path;
  SaveFacts facts;
  std::uint64_t seed = 0;

  // The same input every time, built once: clocks fire timers many times a
  // main tick. An id outside the table gives one that dispatch refuses.
  static const Input& fired(TimerId id);
  static Input command(std::string_view item);
  static Input control(Window w, std::string_view control, ControlEvent e,
                       std::array<int, 3> values = {});
  static Input click(int x, int y);
  static Input load(std::optional<std::string> bytes);
  static Input save(std::filesystem::path path);
  static Input replayedSave(SaveFacts facts);
  static Input seeded(std::uint64_t seed);
};

// Applies one input; false when it does not apply now, and then nothing
// happened and the observers were not told: a timer whose row does not run, an
// unknown command or control. A load tells `loaded` how it went.
bool dispatch(Game& g, const Input& in, LoadResult* loaded = nullptr);

// A timer of the table firing: what dispatch(g, Input::fired(id)) does, and
// what the clocks call. The input is fetched only when someone listens: a clock
// fires some thirteen timers a main tick.
bool fire(Game& g, TimerId id);

// The program starts: the start-up values, then the seed through the door, so
// that a journal begins with it.
void startProgram(Game& g, std::uint64_t seed);

// The command and control vocabulary, for readers that check a name before
// anything runs.
bool knownCommand(std::string_view item);
bool knownControl(Window w, std::string_view control, ControlEvent e);
// How many of `values` a control reads (the options a dialog's 決定 carries).
int controlValueCount(Window w, std::string_view control, ControlEvent e);

// Windows by the names the game gives them ("Form1" …).
std::string_view windowName(Window w);
std::optional<Window> windowNamed(std::string_view name);

// The main tick of the rules, as opposed to one that fires while a modal
// window holds the tick at one of its steps (it returns at once): only these
// count as the game's ticks.
bool countsAsTick(const Game& g, const Input& in);

}  // namespace hibari

#pragma once

// A plan of player commands for the headless runner: one command a line,
// `TICK COMMAND [ARGS] [yes|no]`, run once TICK main ticks have passed.
// Blank lines and lines starting with # are skipped.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "door/input.h"
#include "door/readout.h"
#include "platform/headless_platform.h"

namespace hibari::sim {

enum class PlanVerb {
  AddShelf,
  Clean,
  FloorUp,
  FloorDown,
  Hire,
  Settings,
  Dismiss,
  RentFloor2,
  BuyFloor,
  Insure,
  FireBrigade,
  Arson,
  Advertise,
  Opinion,
  Click,
  PercentClick,
  Speed,
  NewGame,
};

struct PlanCommand {
  int line = 0;  // 1-based line of the plan file
  std::int64_t tick = 0;
  PlanVerb verb = PlanVerb::AddShelf;
  // hire: option 1..3; settings: Form6 option per frame, 0 for "-"; buy-floor:
  // the floor; advertise posters: the level 1..5; click: x, y and 1 to evict
  // (0 to close); speed: 1..5.
  std::array<int, 3> args{};
  Medium medium = Medium::None;  // advertise
  // A trailing yes/no: the answer to the question that decides the command
  // (hire: the confirmation; arson: the trial's, yes admitting; a media
  // dialog: はい or やめる). Otherwise --answer holds.
  std::optional<bool> answer;
};

struct PlanError {
  int line;
  std::string message;
};

struct ParsedPlan {
  std::vector<PlanCommand> commands;
  std::optional<PlanError> error;  // the first bad line; then no commands
};

ParsedPlan parsePlan(std::string_view text);

// Runs one command as a player would: the questions are answered, the dialogs
// it opens are filled in and closed. `show` receives the opinion sentence.
void runPlanCommand(Game& g, HeadlessPlatform& platform, const PlanCommand& c,
                    const std::function<void(const std::string&)>& show);

}  // namespace hibari::sim

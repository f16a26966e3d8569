/*
 * Turns a plan's text into ordered player commands and plays one command at a time against a
 * running game. parsePlan reads every line first and keeps either all commands or none with the
 * first error. runPlanCommand then, for each command at its tick, swaps in the modal-window
 * drivers and queued answers that command needs, dispatches the menu or control input the player
 * would use, and puts the runner's own drivers back. Commands from parsePlan are expected to reach
 * runPlanCommand in tick order.
 */
#include "sim_cli/plan.h"

#include <charconv>
#include <map>
#include <sstream>

#include "door/input.h"

namespace hibari::sim {

namespace {

struct VerbSpec {
  std::string_view word;
  PlanVerb verb;
};

// Plan words and their verbs, searched in order for an exact match; a word not listed here is an
// unknown command.
constexpr VerbSpec kVerbs[] = {
    {"add-shelf", PlanVerb::AddShelf},
    {"clean", PlanVerb::Clean},
    {"floor-up", PlanVerb::FloorUp},
    {"floor-down", PlanVerb::FloorDown},
    {"hire", PlanVerb::Hire},
    {"settings", PlanVerb::Settings},
    {"dismiss", PlanVerb::Dismiss},
    {"rent-floor2", PlanVerb::RentFloor2},
    {"buy-floor", PlanVerb::BuyFloor},
    {"insure", PlanVerb::Insure},
    {"fire-brigade", PlanVerb::FireBrigade},
    {"arson", PlanVerb::Arson},
    {"advertise", PlanVerb::Advertise},
    {"opinion", PlanVerb::Opinion},
    {"click", PlanVerb::Click},
    {"percent-click", PlanVerb::PercentClick},
    {"speed", PlanVerb::Speed},
    {"new-game", PlanVerb::NewGame},
};

template <class T>
std::optional<T> parseNumber(std::string_view t) {
  T v{};
  auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  // The empty check comes first, so an empty word is refused before anything else is looked at.
  if (t.empty() || r.ec != std::errc{} || r.ptr != t.data() + t.size()) return std::nullopt;
  return v;
}

// Both bounds are inclusive: parseIn("5", 1, 5) gives 5, parseIn("6", 1, 5) gives nothing.
std::optional<int> parseIn(std::string_view t, int lo, int hi) {
  auto v = parseNumber<int>(t);
  if (!v || *v < lo || *v > hi) return std::nullopt;
  return v;
}

// Fills c's arguments from words; returns the reason when they are wrong.
std::optional<std::string> parseArgs(PlanCommand& c, std::string_view verb,
                                     const std::vector<std::string>& a) {
  // Checks the word count exactly, so too many words fail just as too few do.
  auto count = [&](std::size_t n, const char* usage) -> std::optional<std::string> {
    if (a.size() != n) return std::string(verb) + " takes " + usage;
    return std::nullopt;
  };
  switch (c.verb) {
    case PlanVerb::Hire: {
      if (auto e = count(1, "an offer 1..3")) return e;
      auto v = parseIn(a[0], 1, 3);
      if (!v) return "hire takes an offer 1..3";
      c.args[0] = *v;
      return std::nullopt;
    }
    case PlanVerb::Settings: {
      const char* usage = "BUY CLEAN SHELF: options 1..5, 6..11, 12..16, or - for each";
      if (auto e = count(3, usage)) return e;
      // Each position has its own inclusive range of Form6 option numbers: buy 1..5, clean 6..11,
      // shelf 12..16.
      const int lo[] = {1, 6, 12}, hi[] = {5, 11, 16};
      for (int i = 0; i < 3; ++i) {
        // A dash leaves that slot untouched; runPlanCommand keeps the window's current choice for
        // any slot that is zero.
        if (a[i] == "-") continue;
        auto v = parseIn(a[i], lo[i], hi[i]);
        if (!v) return std::string("settings takes ") + usage;
        c.args[i] = *v;
      }
      return std::nullopt;
    }
    case PlanVerb::BuyFloor: {
      if (auto e = count(1, "a floor 1 or 2")) return e;
      auto v = parseIn(a[0], 1, 2);
      if (!v) return "buy-floor takes a floor 1 or 2";
      c.args[0] = *v;
      return std::nullopt;
    }
    case PlanVerb::Advertise: {
      const char* usage = "posters LEVEL (1..5), magazine, newspaper or tv";
      if (a.empty()) return std::string("advertise takes ") + usage;
      if (a[0] == "posters") {
        // posters needs exactly a level after it: "posters 3" passes, "posters" and "posters 3 4"
        // fail.
        auto v = a.size() == 2 ? parseIn(a[1], 1, 5) : std::nullopt;
        if (!v) return std::string("advertise takes ") + usage;
        c.medium = Medium::Posters;
        c.args[0] = *v;
        return std::nullopt;
      }
      if (a.size() != 1) return std::string("advertise takes ") + usage;
      if (a[0] == "magazine") c.medium = Medium::Magazine;
      if (a[0] == "newspaper") c.medium = Medium::Newspaper;
      if (a[0] == "tv") c.medium = Medium::Television;
      // Fails here when none of the three words above set a medium.
      if (c.medium == Medium::None) return std::string("advertise takes ") + usage;
      return std::nullopt;
    }
    case PlanVerb::Click: {
      const char* usage = "X Y close|evict (store-view pixels)";
      if (auto e = count(3, usage)) return e;
      auto x = parseNumber<int>(a[0]);
      auto y = parseNumber<int>(a[1]);
      if (!x || !y || (a[2] != "close" && a[2] != "evict"))
        return std::string("click takes ") + usage;
      // All three slots are set: x, y, then 1 for evict or 0 for close.
      c.args = {*x, *y, a[2] == "evict" ? 1 : 0};
      return std::nullopt;
    }
    case PlanVerb::Speed: {
      if (auto e = count(1, "a speed 1..5")) return e;
      auto v = parseIn(a[0], 1, 5);
      if (!v) return "speed takes a speed 1..5";
      c.args[0] = *v;
      return std::nullopt;
    }
    default:
      // Every other verb takes nothing, so "10 clean now" fails with "clean takes no arguments".
      return count(0, "no arguments");
  }
}

}  // namespace

ParsedPlan parsePlan(std::string_view text) {
  ParsedPlan plan;
  std::istringstream in{std::string(text)};
  std::string raw;
  int lineNo = 0;
  std::int64_t lastTick = 0;
  auto fail = [&](std::string why) {
    // Clearing the commands makes any error yield no commands at all, so nothing from a partly
    // good plan runs.
    plan.commands.clear();
    plan.error = PlanError{lineNo, std::move(why)};
    return plan;
  };
  while (std::getline(in, raw)) {
    // Blank and comment lines are counted too, so reported numbers match the file's own lines.
    ++lineNo;
    std::istringstream words(raw);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    // Only a first word starting with # marks a comment, so in "5 clean # note" the # becomes an
    // argument and the line fails.
    if (w.empty() || w[0].starts_with('#')) continue;

    PlanCommand c;
    c.line = lineNo;
    auto tick = parseNumber<std::int64_t>(w[0]);
    if (!tick || *tick < 0) return fail("the line must start with a tick count 0 or more");
    // Equal ticks are allowed: two lines at tick 10 both run, in file order, before tick 11.
    if (*tick < lastTick) return fail("ticks must not go down from one line to the next");
    c.tick = lastTick = *tick;
    if (w.size() < 2) return fail("a command must follow the tick");

    const std::string& verb = w[1];
    bool known = false;
    for (const VerbSpec& v : kVerbs)
      if (v.word == verb) {
        c.verb = v.verb;
        known = true;
      }
    if (!known) return fail("unknown command " + verb);

    std::vector<std::string> args(w.begin() + 2, w.end());
    // A trailing yes or no is taken off before the argument check, so "hire 2 no" and "advertise
    // tv yes" pass.
    if (!args.empty() && (args.back() == "yes" || args.back() == "no")) {
      c.answer = args.back() == "yes";
      args.pop_back();
    }
    if (auto why = parseArgs(c, verb, args)) return fail(*why);
    plan.commands.push_back(c);
  }
  return plan;
}

namespace {

// The player's part in a window, as the window's controls.
void control(Game& g, Window w, std::string_view name, std::array<int, 3> values = {}) {
  dispatch(g, Input::control(w, name, ControlEvent::Click, values));
}

// What the player chooses in the menus and the palette for each command.
Input commandInput(const PlanCommand& c) {
  // Indexed by the parsed speed 1..5; entry 0 is never chosen.
  static constexpr std::string_view kSpeedItems[] = {"",     "KOUSOKU", "fast",
                                                     "midi", "osoii",   "stopp"};
  switch (c.verb) {
    case PlanVerb::AddShelf:
      return Input::command("TUIKA");
    case PlanVerb::Clean:
      return Input::command("SOUZI");
    case PlanVerb::FloorUp:
      return Input::control(Window::Form8, "Command1", ControlEvent::Click);
    case PlanVerb::FloorDown:
      return Input::control(Window::Form8, "Command2", ControlEvent::Click);
    case PlanVerb::Hire:
      return Input::command("ARUBAITO");
    case PlanVerb::Settings:
      return Input::command("ASETUP");
    case PlanVerb::Dismiss:
      return Input::command("YAME");
    case PlanVerb::RentFloor2:
      return Input::command("KARIRU2KAI");
    case PlanVerb::BuyFloor:
      return Input::command(c.args[0] == 1 ? "KAU1kai" : "nikaiwoka");
    case PlanVerb::Insure:
      return Input::command("KASAI");
    case PlanVerb::FireBrigade:
      return Input::command("YOBU");
    case PlanVerb::Arson:
      return Input::command("HI11");
    case PlanVerb::Advertise:
      return Input::command("SENDEN");
    case PlanVerb::Opinion:
      return Input::command("IKEN");
    case PlanVerb::Click:
      return Input::click(c.args[0], c.args[1]);
    case PlanVerb::PercentClick:
      return Input::control(Window::Form2, "Label15", ControlEvent::Click);
    case PlanVerb::Speed:
      return Input::command(kSpeedItems[c.args[0]]);
    case PlanVerb::NewGame:
      return Input::command("NEW");
  }
  // Reached only for a verb outside the switch, giving an empty menu command.
  return Input::command("");
}

// Form11's options top to bottom: none, posters, magazine, newspaper, television.
int advertisingOption(Medium m) {
  switch (m) {
    case Medium::Posters:
      return 1;
    case Medium::Magazine:
      return 2;
    case Medium::Newspaper:
      return 3;
    case Medium::Television:
      return 4;
    default:
      return 0;
  }
}

}  // namespace

// dispatch runs synchronously, so every driver installed below can capture locals by reference.
void runPlanCommand(Game& g, HeadlessPlatform& platform, const PlanCommand& c,
                    const std::function<void(const std::string&)>& show) {
  const bool general = platform.defaultAnswer;
  // deciding is the line's own yes or no when it has one, else the general answer.
  const bool deciding = c.answer.value_or(general);
  // The player's part in the dialogs this command may open, through their
  // controls as the windows send them; the runner's own drivers (purchase,
  // magazine) come back afterwards. A driver that returns without a closing
  // control closes its window as やめる or the close box does.
  std::map<Window, std::function<void()>> drivers;
  auto drive = [&](Window w, std::function<void()> f) { drivers[w] = std::move(f); };
  // Answers are taken in order by the questions the command asks; most commands ask one.
  std::vector<bool> answers{deciding};

  switch (c.verb) {
    case PlanVerb::Hire:
      // Hire and arson ask two: the first takes the general answer, the second the line's deciding
      // one.
      answers = {general, deciding};
      drive(Window::Form5, [&] { control(g, Window::Form5, "Command1", {c.args[0], 0, 0}); });
      drive(Window::Form6, [&] {
        // Hiring confirms Form6 with its current selection, changing nothing.
        const SettingsSelection sel = form6Selection(g.s);
        control(g, Window::Form6, "Command1", {sel.buy, sel.clean, sel.shelf});
      });
      break;
    case PlanVerb::Settings:
      drive(Window::Form6, [&] {
        SettingsSelection sel = form6Selection(g.s);
        if (c.args[0]) sel.buy = c.args[0];
        if (c.args[1]) sel.clean = c.args[1];
        if (c.args[2]) sel.shelf = c.args[2];
        control(g, Window::Form6, "Command1", {sel.buy, sel.clean, sel.shelf});
      });
      break;
    case PlanVerb::Arson:
      answers = {general, deciding};
      break;
    case PlanVerb::Advertise:
      drive(Window::Form11, [&] {
        // Command2 chooses the medium's option, then Command1 closes the window.
        control(g, Window::Form11, "Command2", {advertisingOption(c.medium), 0, 0});  // 決定
        control(g, Window::Form11, "Command1");                                       // 閉じる
      });
      drive(Window::Form12, [&] {
        control(g, Window::Form12, "Command1", {c.args[0], 0, 0});
        // If the window is still open after choosing a level, it is closed through やめる.
        if (g.ui.open(Window::Form12)) control(g, Window::Form12, "Command2");  // やめる
      });
      // The media dialogs: はい or やめる.
      drive(Window::Form17,
            [&] { control(g, Window::Form17, deciding ? "Command1" : "Command2"); });
      drive(Window::Form15,
            [&] { control(g, Window::Form15, deciding ? "Command2" : "Command1"); });
      drive(Window::Form18,
            [&] { control(g, Window::Form18, deciding ? "Command2" : "Command1"); });
      break;
    case PlanVerb::Opinion:
      drive(Window::Form3, [&] {
        // main passes a no-op show here, since printShown already prints the sentence when the
        // window opens.
        show(g.ui.opinion);
        control(g, Window::Form3, "Command1");
      });
      break;
    case PlanVerb::Click:
      // 追い出す or 閉じる.
      drive(Window::Form16,
            [&] { control(g, Window::Form16, c.args[2] ? "Command2" : "Command1"); });
      break;
    default:
      break;
  }

  std::map<Window, std::function<void()>> saved;
  for (auto& [w, f] : drivers) {
    // Stores whatever driver the runner had for each window, so the purchase and magazine drivers
    // return afterwards.
    saved[w] = platform.modalDrivers[w];
    platform.modalDrivers[w] = f;
  }
  platform.answers.assign(answers.begin(), answers.end());

  // Modal windows opened during this dispatch run the drivers installed above.
  dispatch(g, commandInput(c));

  // Answers the command did not need must not answer a later question.
  platform.answers.clear();
  // Restores the saved drivers only for windows this command replaced.
  for (auto& [w, f] : saved) platform.modalDrivers[w] = f;
}

}  // namespace hibari::sim

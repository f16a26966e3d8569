#include "sim_cli/plan.h"

#include <charconv>
#include <map>
#include <sstream>

#include "commands/commands.h"
#include "customers/customer_info.h"
#include "reports/information.h"
#include "state/startup.h"

namespace hibari::sim {

namespace {

struct VerbSpec {
  std::string_view word;
  PlanVerb verb;
};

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
  if (t.empty() || r.ec != std::errc{} || r.ptr != t.data() + t.size()) return std::nullopt;
  return v;
}

std::optional<int> parseIn(std::string_view t, int lo, int hi) {
  auto v = parseNumber<int>(t);
  if (!v || *v < lo || *v > hi) return std::nullopt;
  return v;
}

// Fills c's arguments from words; returns the reason when they are wrong.
std::optional<std::string> parseArgs(PlanCommand& c, std::string_view verb,
                                     const std::vector<std::string>& a) {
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
      const int lo[] = {1, 6, 12}, hi[] = {5, 11, 16};
      for (int i = 0; i < 3; ++i) {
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
    plan.commands.clear();
    plan.error = PlanError{lineNo, std::move(why)};
    return plan;
  };
  while (std::getline(in, raw)) {
    ++lineNo;
    std::istringstream words(raw);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty() || w[0].starts_with('#')) continue;

    PlanCommand c;
    c.line = lineNo;
    auto tick = parseNumber<std::int64_t>(w[0]);
    if (!tick || *tick < 0) return fail("the line must start with a tick count 0 or more");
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
    if (!args.empty() && (args.back() == "yes" || args.back() == "no")) {
      c.answer = args.back() == "yes";
      args.pop_back();
    }
    if (auto why = parseArgs(c, verb, args)) return fail(*why);
    plan.commands.push_back(c);
  }
  return plan;
}

void runPlanCommand(Game& g, HeadlessPlatform& platform, const PlanCommand& c,
                    const std::function<void(const std::string&)>& show) {
  const bool general = platform.defaultAnswer;
  const bool deciding = c.answer.value_or(general);
  // The player's part in the dialogs this command may open; the runner's own
  // drivers (purchase, magazine) come back afterwards.
  std::map<Window, std::function<void()>> drivers;
  auto drive = [&](Window w, std::function<void()> f) { drivers[w] = std::move(f); };
  std::vector<bool> answers{deciding};

  switch (c.verb) {
    case PlanVerb::Hire:
      answers = {general, deciding};
      drive(Window::Form5, [&] {
        if (!form5Decide(g, c.args[0])) closeWindow(g, Window::Form5);  // やめる
      });
      drive(Window::Form6, [&] { form6Decide(g, form6Selection(g.s)); });
      break;
    case PlanVerb::Settings:
      drive(Window::Form6, [&] {
        SettingsSelection sel = form6Selection(g.s);
        if (c.args[0]) sel.buy = c.args[0];
        if (c.args[1]) sel.clean = c.args[1];
        if (c.args[2]) sel.shelf = c.args[2];
        form6Decide(g, sel);
      });
      break;
    case PlanVerb::Arson:
      answers = {general, deciding};
      break;
    case PlanVerb::Advertise:
      drive(Window::Form11, [&] {
        form11Decide(g, c.medium);
        form11Close(g);
      });
      drive(Window::Form12, [&] {
        if (!form12Decide(g, c.args[0])) cancelAdvertisement(g, Medium::Posters);
      });
      for (Medium m : {Medium::Magazine, Medium::Newspaper, Medium::Television}) {
        const Window w = m == Medium::Magazine    ? Window::Form17
                         : m == Medium::Newspaper ? Window::Form15
                                                  : Window::Form18;
        drive(w, [&, m] {
          if (deciding)
            buyAdvertisement(g, m);
          else
            cancelAdvertisement(g, m);
        });
      }
      break;
    case PlanVerb::Opinion:
      drive(Window::Form3, [&] {
        show(g.ui.opinion);
        form3Close(g);
      });
      break;
    case PlanVerb::Click:
      drive(Window::Form16, [&] {
        customerWindowLoad(g);
        if (c.args[2])
          customerWindowEvict(g);
        else
          customerWindowClose(g);
      });
      break;
    default:
      break;
  }

  std::map<Window, std::function<void()>> saved;
  for (auto& [w, f] : drivers) {
    saved[w] = platform.modalDrivers[w];
    platform.modalDrivers[w] = f;
  }
  platform.answers.assign(answers.begin(), answers.end());

  switch (c.verb) {
    case PlanVerb::AddShelf:
      addShelf(g);
      break;
    case PlanVerb::Clean:
      orderCleaning(g);
      break;
    case PlanVerb::FloorUp:
      goUp(g);
      break;
    case PlanVerb::FloorDown:
      goDown(g);
      break;
    case PlanVerb::Hire:
      hirePartTimer(g);
      break;
    case PlanVerb::Settings:
      partTimerSettings(g);
      break;
    case PlanVerb::Dismiss:
      dismissPartTimer(g);
      break;
    case PlanVerb::RentFloor2:
      rentSecondFloor(g);
      break;
    case PlanVerb::BuyFloor:
      buyFloor(g, c.args[0]);
      break;
    case PlanVerb::Insure:
      takeFireInsurance(g);
      break;
    case PlanVerb::FireBrigade:
      callFireBrigade(g);
      break;
    case PlanVerb::Arson:
      commitArson(g);
      break;
    case PlanVerb::Advertise:
      openAdvertising(g);
      break;
    case PlanVerb::Opinion:
      askOpinions(g);
      break;
    case PlanVerb::Click:
      storeViewMouseDown(g, c.args[0], c.args[1]);
      break;
    case PlanVerb::PercentClick:
      onPercentLabelClick(g);
      break;
    case PlanVerb::Speed:
      chooseSpeed(g, c.args[0]);
      break;
    case PlanVerb::NewGame:
      newGame(g);
      break;
  }

  // Answers the command did not need must not answer a later question.
  platform.answers.clear();
  for (auto& [w, f] : saved) platform.modalDrivers[w] = f;
}

}  // namespace hibari::sim

/*
 * Turns recorded or live inputs into game actions. Input's factories build each kind of input.
 * dispatch sends timer inputs to fire, which runs the timer's row only when its runs() check
 * passes. Other kinds are looked up in kCommands (menu items by name) or kControls (window,
 * control and event), and unknown ones are refused before anything changes. Each applied input is
 * counted in g.applying while it runs and is announced to the observers before and after, together
 * with the save's facts when it was a save. Replayed saves go to ReplayedTarget, which answers
 * with the recorded facts instead of a file.
 */
#include "door/input.h"

#include <algorithm>

#include "commands/commands.h"
#include "customers/customer_info.h"
#include "customers/purchase.h"
#include "reports/detail_sheet.h"
#include "reports/information.h"
#include "reports/magazine.h"
#include "reports/profit_graph.h"
#include "state/save_file.h"
#include "state/startup.h"
#include "view/milestone.h"

namespace hibari {

namespace {

using Values = std::array<int, 3>;

// findCommand returns the first row whose name matches, so a repeated name would never reach its
// later row.
struct CommandRule {
  std::string_view item;
  void (*run)(Game&);
};

// Menu items and palette buttons by the item's name; the palette's buttons
// carry the names of the menu items they stand for.
constexpr CommandRule kCommands[] = {
    {"NEW", newGame},
    {"ENDg", requestExit},
    {"TUIKA", addShelf},
    {"SOUZI", orderCleaning},
    {"ARUBAITO", hirePartTimer},
    {"ASETUP", partTimerSettings},
    {"YAME", dismissPartTimer},
    {"IKEN", askOpinions},
    {"SENDEN", openAdvertising},
    {"HI11", commitArson},
    {"YOBU", callFireBrigade},
    {"KARIRU2KAI", rentSecondFloor},
    {"KASAI", takeFireInsurance},
    {"KAU1kai", [](Game& g) { buyFloor(g, 1); }},
    {"nikaiwoka", [](Game& g) { buyFloor(g, 2); }},
    // The sheet and the graph write what they show into the record as they
    // open (the month's rent, the book net, the graph's scale); their windows
    // only show it.
    {"URIAGEg",
     [](Game& g) {
       refreshDetailSheet(g.s);
       showWindow(g, Window::Form14);
     }},
    {"GURAFU",
     [](Game& g) {
       redrawProfitGraph(g.s);
       showWindow(g, Window::Form7);
     }},
    {"main", [](Game& g) { showWindow(g, Window::Form1); }},
    {"TOoL", [](Game& g) { showWindow(g, Window::Form8); }},
    {"information", [](Game& g) { showWindow(g, Window::Form2); }},
    {"ARI", [](Game& g) { chooseSound(g, true); }},
    {"NASI", [](Game& g) { chooseSound(g, false); }},
    {"HYO", [](Game& g) { chooseWallpaper(g, true); }},
    {"NOH", [](Game& g) { chooseWallpaper(g, false); }},
    {"KOUSOKU", [](Game& g) { chooseSpeed(g, 1); }},
    {"fast", [](Game& g) { chooseSpeed(g, 2); }},
    {"midi", [](Game& g) { chooseSpeed(g, 3); }},
    {"osoii", [](Game& g) { chooseSpeed(g, 4); }},
    {"stopp", [](Game& g) { chooseSpeed(g, 5); }},
    {"ASOBU", [](Game& g) { showWindow(g, Window::Form19); }},
    {"version", [](Game& g) { g.platform.notify({std::string(kVersionText)}); }},
};

// controlValueCount reports `values`, and 0 for a control with no rule; handlers with 0 ignore the
// input's values.
struct ControlRule {
  Window window;
  std::string_view control;
  ControlEvent event;
  int values;  // how many of Input::values the handler reads
  void (*apply)(Game&, const Values&);
};

// The purchase dialog's handlers act on the offer the open dialog holds.
template <void (*F)(Game&, PurchaseDialog&)>
void withOffer(Game& g, const Values&) {
  // When no dialog is open, the click does nothing.
  if (g.ui.purchase) F(g, *g.ui.purchase);
}

// Option 0 and anything outside 0..4 mean no medium; option 2, for example, gives
// Medium::Magazine.
Medium advertisingChoice(int option) {
  // Form11's options top to bottom: posters, magazine, newspaper, television.
  constexpr Medium kOrder[] = {Medium::None, Medium::Posters, Medium::Magazine, Medium::Newspaper,
                               Medium::Television};
  return option >= 0 && option <= 4 ? kOrder[option] : Medium::None;
}

template <Medium M>
void buy(Game& g, const Values&) {
  buyAdvertisement(g, M);
}

template <Medium M>
void cancel(Game& g, const Values&) {
  cancelAdvertisement(g, M);
}

// There is one instance per closable window, so the Form1 check is fixed when the template is
// instantiated.
template <Window W>
void closedByPlayer(Game& g, const Values&) {
  // The window is gone already; the record follows, as when the game closes it.
  g.ui.windowOpen[static_cast<int>(W)] = false;
  // The store view's panel timers go with it; what they would have done at
  // their end is done now, so the game is not left frozen.
  if (W == Window::Form1) settleMilestonePanels(g);
}

constexpr ControlRule kControls[] = {
    // Form4, the purchase-price dialog: △ (Command5), ▼ (Command4), 決定, 買い取らない.
    {Window::Form4, "Command5", ControlEvent::Press, 0,
     [](Game& g, const Values&) { purchaseRaiseDown(g); }},
    {Window::Form4, "Command5", ControlEvent::Release, 0,
     [](Game& g, const Values&) { purchaseRaiseUp(g); }},
    {Window::Form4, "Command4", ControlEvent::Press, 0,
     [](Game& g, const Values&) {
       // Lowering needs the open dialog's offer, so it too is skipped when no dialog is open.
       if (g.ui.purchase) purchaseLowerDown(g, *g.ui.purchase);
     }},
    {Window::Form4, "Command4", ControlEvent::Release, 0,
     [](Game& g, const Values&) { purchaseLowerUp(g); }},
    {Window::Form4, "Command1", ControlEvent::Click, 0, withOffer<purchaseDecide>},
    {Window::Form4, "Command2", ControlEvent::Click, 0, withOffer<purchaseDecline>},
    // Form3 opinions, Form5 hiring (the applicant chosen), Form6 settings (one
    // option per frame).
    {Window::Form3, "Command1", ControlEvent::Click, 0,
     [](Game& g, const Values&) { form3Close(g); }},
    {Window::Form5, "Command1", ControlEvent::Click, 1,
     [](Game& g, const Values& v) { form5Decide(g, v[0]); }},
    {Window::Form6, "Command1", ControlEvent::Click, 3,
     [](Game& g, const Values& v) {
       form6Decide(g, {v[0], v[1], v[2]});
     }},
    // Form9 the magazine feature, Form10 its article (any click or key).
    {Window::Form9, "Command2", ControlEvent::Click, 0,
     [](Game& g, const Values&) { form9Read(g); }},
    {Window::Form9, "Command1", ControlEvent::Click, 0,
     [](Game& g, const Values&) { form9CloseButton(g); }},
    {Window::Form10, "Label1", ControlEvent::Click, 0,
     [](Game& g, const Values&) { form10Close(g); }},
    // Form11 which medium (the option chosen, 0 for none), Form12 posters (the
    // level), and the three media dialogs' yes and no.
    {Window::Form11, "Command2", ControlEvent::Click, 1,
     [](Game& g, const Values& v) { form11Decide(g, advertisingChoice(v[0])); }},
    {Window::Form11, "Command1", ControlEvent::Click, 0,
     [](Game& g, const Values&) { form11Close(g); }},
    {Window::Form12, "Command1", ControlEvent::Click, 1,
     [](Game& g, const Values& v) { form12Decide(g, v[0]); }},
    {Window::Form12, "Command2", ControlEvent::Click, 0, cancel<Medium::Posters>},
    {Window::Form15, "Command2", ControlEvent::Click, 0, buy<Medium::Newspaper>},
    {Window::Form15, "Command1", ControlEvent::Click, 0, cancel<Medium::Newspaper>},
    {Window::Form17, "Command1", ControlEvent::Click, 0, buy<Medium::Magazine>},
    {Window::Form17, "Command2", ControlEvent::Click, 0, cancel<Medium::Magazine>},
    {Window::Form18, "Command2", ControlEvent::Click, 0, buy<Medium::Television>},
    {Window::Form18, "Command1", ControlEvent::Click, 0, cancel<Medium::Television>},
    // Form16 the customer window: 追い出す, 閉じる.
    {Window::Form16, "Command2", ControlEvent::Click, 0,
     [](Game& g, const Values&) { customerWindowEvict(g); }},
    {Window::Form16, "Command1", ControlEvent::Click, 0,
     [](Game& g, const Values&) { customerWindowClose(g); }},
    // The palette's floor buttons and the information window's percent label.
    {Window::Form8, "Command1", ControlEvent::Click, 0, [](Game& g, const Values&) { goUp(g); }},
    {Window::Form8, "Command2", ControlEvent::Click, 0, [](Game& g, const Values&) { goDown(g); }},
    {Window::Form2, "Label15", ControlEvent::Click, 0,
     [](Game& g, const Values&) { onPercentLabelClick(g); }},
    // Modeless windows the player closes.
    {Window::Form1, "", ControlEvent::Close, 0, closedByPlayer<Window::Form1>},
    {Window::Form2, "", ControlEvent::Close, 0, closedByPlayer<Window::Form2>},
    {Window::Form7, "", ControlEvent::Close, 0, closedByPlayer<Window::Form7>},
    {Window::Form8, "", ControlEvent::Close, 0, closedByPlayer<Window::Form8>},
    {Window::Form14, "", ControlEvent::Close, 0, closedByPlayer<Window::Form14>},
    {Window::Form19, "", ControlEvent::Close, 0, closedByPlayer<Window::Form19>},
};

// Linear search over a few dozen rows; returns nullptr when the name is unknown.
const CommandRule* findCommand(std::string_view item) {
  for (const CommandRule& c : kCommands)
    if (c.item == item) return &c;
  return nullptr;
}

const ControlRule* findControl(Window w, std::string_view control, ControlEvent e) {
  for (const ControlRule& c : kControls)
    if (c.window == w && c.control == control && c.event == e) return &c;
  return nullptr;
}

// windowName and windowNamed convert by position here, so the entries must follow the order of the
// Window enumeration; the static_assert only checks that the counts agree.
constexpr std::string_view kWindowNames[] = {
    "Form1",  "Form2",  "Form3",  "Form4",  "Form5",  "Form6",  "Form7",  "Form8",  "Form9",
    "Form11", "Form12", "Form14", "Form15", "Form16", "Form17", "Form18", "Form19", "Form10",
};
static_assert(std::size(kWindowNames) == static_cast<std::size_t>(Window::Count));

// The recorded save's facts, in place of the file.
class ReplayedTarget : public SaveTarget {
 public:
  // Holds only the recorded facts: exists() and write() answer from them, and the bytes to be
  // written are dropped.
  explicit ReplayedTarget(SaveFacts f) : facts_(f) {}
  bool exists() override { return facts_.existed; }
  bool write(std::string_view) override { return facts_.written; }

 private:
  SaveFacts facts_;
};

}  // namespace

// Timer inputs are built once and handed out by reference rather than as a new Input on each call.
// The extra last entry catches ids at or above TimerId::Count, which map to it instead of reading
// past the array.
const Input& Input::fired(TimerId id) {
  constexpr auto kCount = static_cast<std::size_t>(TimerId::Count);
  static const auto kFired = [] {
    std::array<Input, kCount + 1> inputs;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
      inputs[i].kind = Kind::Timer;
      inputs[i].timer = static_cast<TimerId>(i);
    }
    return inputs;
  }();
  return kFired[std::min(static_cast<std::size_t>(id), kCount)];
}

Input Input::command(std::string_view item) {
  Input in;
  in.kind = Kind::Command;
  in.name = std::string(item);
  return in;
}

Input Input::control(Window w, std::string_view control, ControlEvent e,
                     std::array<int, 3> values) {
  Input in;
  in.kind = Kind::Control;
  in.window = w;
  in.name = std::string(control);
  in.event = e;
  in.values = values;
  return in;
}

Input Input::click(int x, int y) {
  Input in;
  in.kind = Kind::Click;
  in.values = {x, y, 0};
  return in;
}

// An empty optional stands for a file that could not be read; dispatch then shows the load error.
Input Input::load(std::optional<std::string> bytes) {
  Input in;
  in.kind = Kind::Load;
  in.bytes = std::move(bytes);
  return in;
}

Input Input::save(std::filesystem::path path) {
  Input in;
  in.kind = Kind::Save;
  in.path = std::move(path);
  return in;
}

// This is the same kind as a real save but without a path, which is how dispatch tells a replayed
// save from one that writes a file.
Input Input::replayedSave(SaveFacts facts) {
  Input in;
  in.kind = Kind::Save;
  in.facts = facts;
  return in;
}

Input Input::seeded(std::uint64_t seed) {
  Input in;
  in.kind = Kind::Seed;
  in.seed = seed;
  return in;
}

bool knownCommand(std::string_view item) {
  return findCommand(item) != nullptr;
}

bool knownControl(Window w, std::string_view control, ControlEvent e) {
  return findControl(w, control, e) != nullptr;
}

int controlValueCount(Window w, std::string_view control, ControlEvent e) {
  const ControlRule* rule = findControl(w, control, e);
  return rule ? rule->values : 0;
}

std::string_view windowName(Window w) {
  const auto i = static_cast<std::size_t>(w);
  return i < std::size(kWindowNames) ? kWindowNames[i] : std::string_view("?");
}

std::optional<Window> windowNamed(std::string_view name) {
  for (std::size_t i = 0; i < std::size(kWindowNames); ++i)
    if (kWindowNames[i] == name) return static_cast<Window>(i);
  return std::nullopt;
}

// The seed goes through dispatch like any other input, so the observers are told of it.
void startProgram(Game& g, std::uint64_t seed) {
  startUp(g);
  dispatch(g, Input::seeded(seed));
}

// Only the main tick timer counts, and not while a tick is already running (g.inTick), so a main
// tick fired from inside one is not counted.
bool countsAsTick(const Game& g, const Input& in) {
  return in.kind == Input::Kind::Timer && in.timer == TimerId::MainTick && !g.inTick;
}

namespace {

// Counts the inputs being applied while it lives.
struct Applying {
  // The counter goes up on construction and down in the destructor, so every way out of fire or
  // dispatch undoes it, and nested inputs raise it above 1.
  explicit Applying(int& n) : n_(n) { ++n_; }
  ~Applying() { --n_; }
  int& n_;
};

}  // namespace

bool fire(Game& g, TimerId id) {
  // Ids outside the table are refused before timerRow is consulted.
  if (static_cast<std::size_t>(id) >= static_cast<std::size_t>(TimerId::Count)) return false;
  const TimerRow& row = timerRow(id);
  // A timer whose row says it should not run now is reported as not applied and is not announced
  // to the observers.
  if (!row.runs(g)) return false;
  Applying applying(g.applying);
  // Unlike dispatch, fire skips both observer calls when there are no observers.
  if (!g.observers.empty()) g.observers.dispatching(g, Input::fired(id));
  row.handler(g);
  if (!g.observers.empty()) g.observers.dispatched(g, Input::fired(id), nullptr);
  return true;
}

bool dispatch(Game& g, const Input& in, LoadResult* loaded) {
  // Timer inputs take fire's path entirely, including its own observer calls.
  if (in.kind == Input::Kind::Timer) return fire(g, in.timer);
  const CommandRule* command = nullptr;
  const ControlRule* control = nullptr;
  // The lookups come before the Applying counter and the observers, so an unknown command or
  // control returns false with nothing announced or changed.
  switch (in.kind) {
    case Input::Kind::Command:
      command = findCommand(in.name);
      if (!command) return false;
      break;
    case Input::Kind::Control:
      control = findControl(in.window, in.name, in.event);
      if (!control) return false;
      break;
    default:
      break;
  }

  Applying applying(g.applying);
  g.observers.dispatching(g, in);
  std::optional<SaveFacts> facts;
  switch (in.kind) {
    // Unreachable, since timers returned above; listed to keep the switch complete.
    case Input::Kind::Timer:  // applied by fire
      break;
    case Input::Kind::Command:
      command->run(g);
      break;
    case Input::Kind::Control:
      control->apply(g, in.values);
      break;
    case Input::Kind::Click:
      storeViewMouseDown(g, in.values[0], in.values[1]);
      break;
    case Input::Kind::Load:
      // `loaded` is optional; when given, it receives the load's result, which is Unreadable when
      // the bytes are missing.
      if (in.bytes) {
        const LoadResult r = loadGameFromBytes(g, *in.bytes);
        if (loaded) *loaded = r;
      } else {
        // What loadGame shows for a file it cannot read.
        g.platform.notify({std::string(kLoadErrorText), "", Icon::Exclamation});
        if (loaded) *loaded = LoadResult::Unreadable;
      }
      break;
    case Input::Kind::Save:
      // A real path writes a file and reports what happened. Otherwise, the recorded facts are
      // both answered to saveGameTo and passed on to the observers.
      if (in.path) {
        FileSaveTarget target(*in.path);
        saveGameTo(g, target);
        facts = target.facts;
      } else {
        ReplayedTarget target(in.facts);
        saveGameTo(g, target);
        facts = in.facts;
      }
      break;
    case Input::Kind::Seed:
      g.rng.seed(in.seed);
      break;
  }
  // `facts` is set only for saves, so the observers get nullptr for every other kind.
  g.observers.dispatched(g, in, facts ? &*facts : nullptr);
  return true;
}

}  // namespace hibari

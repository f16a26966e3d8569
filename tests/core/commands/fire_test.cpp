/*
 * Checks the fire commands: callFireBrigade puts out a burning floor, and commitArson sets one
 * alight or sends the player to trial. Shelves bought during a fire with addShelf or
 * partTimerBuysShelf lower the floor's fire stage by one each. The brigade keeps min(shelves,
 * kFinalFireStage[floor] - stage) shelves, so it keeps bought shelves and never adds any. Random
 * outcomes are scripted with scriptDraw3, and yes/no answers are queued in platform.answers in the
 * order the questions are asked.
 */
#include "commands/fire.h"

#include <algorithm>
#include <deque>

#include "commands/shelves.h"
#include "core/commands/shown.h"
#include "sim/condition.h"
#include "sim/fires.h"
#include "support/fixture.h"

namespace hibari::testing {
namespace {

class FireCommandTest : public GameTest {
 protected:
  // Puts the given floor on fire at a stage and makes it current; fireTicks is nonzero and both
  // floors' fireFeatureShown flags are set, so the brigade's resets can be seen.
  void burning(int floor, int shelves, int stage) {
    s.currentFloor = floor;
    s.floors[floor].shelfCount = shelves;
    s.floors[floor].onFire = 1;
    s.floors[floor].fireStage = stage;
    s.floors[floor].fireTicks = 17;
    s.floors[1].fireFeatureShown = 1;
    s.floors[2].fireFeatureShown = 1;
  }
  // The draw Int(3 r) giving r.
  void scriptDraw3(int r) { g.rng.script((r + 0.5) / 3); }
  // Scans the recorded platform events for a Sound event carrying this sound's value.
  bool soundPlayed(Sound which) const {
    for (const auto& e : platform.events)
      if (e.kind == HeadlessPlatform::Event::Sound && e.value == static_cast<int>(which))
        return true;
    return false;
  }
};

TEST_F(FireCommandTest, FireBrigadeKeepsTheShelvesNotYetBurning) {
  struct Case {
    const char* name;
    int floor, shelves, stage, insured;
    int shelvesAfter;
    const char* question;
  };
  // Floor 1 at stage 15 keeps all 10 shelves and at stage 24 keeps 1; floor 2 at stage 21 keeps
  // its 6 and at stage 25 keeps 2.
  const Case cases[] = {
      {"floor 1 just caught fire", 1, 10, 15, 0, 10, "消防車を呼びます、５００万円です"},
      {"floor 1 at stage 24", 1, 10, 24, 0, 1, "消防車を呼びます、５００万円です"},
      {"floor 2 just caught fire", 2, 6, 21, 0, 6, "消防車を呼びます、５００万円ですです"},
      {"floor 2 insured", 2, 6, 25, 1, 2, "消防車を呼びます、５００万円ですです"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a fresh state, then gets 6000000 funds, so the 5000000 call leaves
    // 1000000, or 5500000 with the 4500000 insurance payout.
    s = GameState{};
    s.funds = 6000000;
    s.fame = 10;
    s.popularity = 10;
    s.fireInsured = c.insured;
    burning(c.floor, c.shelves, c.stage);
    platform.clear();

    callFireBrigade(g);

    std::vector expected{ask(c.question, "消防車"), note("火事は消えました")};
    if (c.insured) expected.push_back(note("保険に入っていたので４５０万円入りました"));
    EXPECT_EQ(shown(platform), expected);
    const FloorState& fl = s.floors[c.floor];
    EXPECT_EQ(fl.shelfCount, c.shelvesAfter);
    EXPECT_EQ(fl.onFire, 0);
    EXPECT_EQ(fl.fireStage, 0);
    EXPECT_EQ(fl.fireTicks, 0);
    EXPECT_EQ(s.floors[c.floor].fireFeatureShown, 0);
    // The call gives fame +2 and popularity -4 from 10, whatever the floor or insurance.
    EXPECT_EQ(s.fame, 12);
    EXPECT_EQ(s.popularity, 6);
    EXPECT_EQ(s.monthOtherExpense, 5000000);
    EXPECT_EQ(s.monthOtherIncome, c.insured ? 4500000 : 0);
    EXPECT_EQ(s.funds, c.insured ? 5500000 : 1000000);
    EXPECT_EQ(s.weekProfit, c.insured ? -500000 : -5000000);
    EXPECT_EQ(s.yearProfit, c.insured ? -500000 : -5000000);
  }
}

// Shelves bought while a floor burns are standing, not burning: the brigade
// keeps them. A fire left alone burns them too, one stage each, and leaves none.
TEST_F(FireCommandTest, ShelvesBoughtDuringAFireSurviveTheBrigade) {
  // burntBeforeBuying advances the stage before any purchase, and shelvesAfter is what the brigade
  // must leave.
  struct Case {
    const char* name;
    int floor, shelves;
    bool arson;
    int burntBeforeBuying;
    int boughtByPlayer, boughtByPartTimer;
    int shelvesAfter;
  };
  const Case cases[] = {
      // 5 shelves, arson (the top one burns at once), 3 bought: 7 remain, not 4.
      {"floor 1 arson, player buys 3", 1, 5, true, 0, 3, 0, 7},
      {"floor 1 chance fire, 2 burnt, player buys 1", 1, 8, false, 2, 1, 0, 7},
      {"floor 2 chance fire, 1 burnt, part-timer buys 1", 2, 6, false, 1, 0, 1, 6},
      {"nothing bought: only the burning shelves go", 1, 10, false, 3, 0, 0, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    s = GameState{};
    s.funds = 50000000;
    s.currentFloor = c.floor;
    s.floors[c.floor].shelfCount = c.shelves;
    s.floors[2].rented = 1;
    // Arson that is not found out starts the fire itself; a chance fire is set at the stage where
    // every shelf still stands.
    if (c.arson) {
      scriptDraw3(1);  // not found out
      platform.answers = {true};
      commitArson(g);
    } else {
      s.floors[c.floor].onFire = 1;
      s.floors[c.floor].fireStage = kFinalFireStage[c.floor] - c.shelves;
    }
    s.floors[c.floor].fireStage += c.burntBeforeBuying;
    // One Yes answer is queued for each shelf the player buys.
    platform.answers = std::deque<bool>(static_cast<size_t>(c.boughtByPlayer), true);
    for (int i = 0; i < c.boughtByPlayer; ++i) addShelf(g);
    // The part-timer buys with a threshold of 200000 against funds of 50000000.
    s.floors[c.floor].partTimer = 1;
    s.floors[c.floor].shelfBuyThreshold = 200000;
    for (int i = 0; i < c.boughtByPartTimer; ++i) partTimerBuysShelf(g, c.floor);
    platform.answers = {true};
    callFireBrigade(g);
    EXPECT_EQ(s.floors[c.floor].shelfCount, c.shelvesAfter);
  }
}

TEST_F(FireCommandTest, ABoughtShelfBurnsOneStageMoreWhenNobodyCalls) {
  s.floors[1].shelfCount = 2;
  igniteFloor(s, 1);  // stage 23: two stages of 40 ticks
  platform.answers = {true};
  addShelf(g);
  EXPECT_EQ(s.floors[1].shelfCount, 3);
  // Buying the third shelf moved the stage from 23 back to 22, so the fire now has three stages
  // left.
  EXPECT_EQ(s.floors[1].fireStage, 22);
  int ticks = 0;
  // The 1000-tick cap ends the loop if the fire never goes out; each tick scripts 0.5 for
  // fireStep's draw.
  while (s.floors[1].onFire == 1 && ticks < 1000) {
    g.rng.script(0.5);  // no outbreak draw
    fireStep(g);
    ++ticks;
  }
  EXPECT_EQ(ticks, 3 * kTicksPerFireStage);
  EXPECT_EQ(s.floors[1].shelfCount, 0);
}

// A loaded game may say a floor burns at a stage its shelves cannot have
// reached: the brigade never adds shelves.
TEST_F(FireCommandTest, FireBrigadeNeverAddsShelves) {
  // With only 3 shelves, an early stage gives kFinalFireStage[1] - stage above 3, and the min
  // keeps the count at 3.
  for (int stage : {0, 1, 20}) {
    SCOPED_TRACE(stage);
    burning(1, 3, stage);
    platform.answers = {true};
    callFireBrigade(g);
    EXPECT_EQ(s.floors[1].shelfCount, std::min(3, kFinalFireStage[1] - stage));
  }
}

TEST_F(FireCommandTest, FireBrigadeRefusals) {
  // With no fire there is no question and no charge, only the note.
  callFireBrigade(g);
  EXPECT_EQ(shown(platform), (std::vector{note("火事はおこっていません")}));

  burning(1, 5, 20);
  platform.clear();
  // Answering No leaves the floor burning and funds at the fixture's 1000000.
  platform.answers = {false};
  callFireBrigade(g);
  EXPECT_EQ(s.floors[1].onFire, 1);
  EXPECT_EQ(s.funds, 1000000);
}

TEST_F(FireCommandTest, ArsonRefusals) {
  struct Case {
    const char* name;
    int shelves, onFire;
    bool answer;
    std::vector<Shown> expected;
  };
  const Shown question = ask("自分の店を放火します。５０００円です。", "放火");
  const Case cases[] = {
      {"already burning", 5, 1, true, {note("今火事がおこっています")}},
      {"no shelves", 0, 0, true, {note("本棚がありません")}},
      {"answered No", 5, 0, false, {question}},
  };
  // Every refusal leaves funds at 1000000 and fame at 0; only the No case shows the question.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    s.floors[1].shelfCount = c.shelves;
    s.floors[1].onFire = c.onFire;
    platform.clear();
    platform.answers = {c.answer};
    commitArson(g);
    EXPECT_EQ(shown(platform), c.expected);
    EXPECT_EQ(s.funds, 1000000);
    EXPECT_EQ(s.fame, 0);
  }
}

TEST_F(FireCommandTest, UndiscoveredArsonBurnsFromItsOwnStage) {
  struct Case {
    int floor, shelves, stage;
  };
  // Floor 1 with 10 shelves starts at stage 16 and floor 2 at stage 17.
  for (const Case c : {Case{1, 10, 16}, Case{2, 10, 17}}) {
    SCOPED_TRACE(c.floor);
    s = GameState{};
    s.funds = 1000000;
    s.fame = 20;
    s.popularity = 20;
    s.currentFloor = c.floor;
    s.floors[c.floor].shelfCount = c.shelves;
    platform.clear();
    // A draw of 2 means the arson is not found out, and the draw is kept in s.randomDraw.
    scriptDraw3(2);

    commitArson(g);

    const FloorState& fl = s.floors[c.floor];
    EXPECT_EQ(fl.onFire, 1);
    EXPECT_EQ(fl.fireStage, c.stage);
    EXPECT_EQ(fl.dirt, 5);
    EXPECT_EQ(fl.tooDirty, 1);
    // Arson costs 5000 and gives fame +10, popularity -6 and dirt 5, with the floor marked too
    // dirty.
    EXPECT_EQ(s.fame, 30);
    EXPECT_EQ(s.popularity, 14);
    EXPECT_EQ(s.funds, 995000);
    EXPECT_EQ(s.monthOtherExpense, 5000);
    EXPECT_EQ(s.randomDraw, 2);
    EXPECT_EQ(s.onTrial, 0);
    EXPECT_EQ(shown(platform),
              (std::vector{ask("自分の店を放火します。５０００円です。", "放火")}));
  }
}

// A verdict is guilty when the player admits, or when the denial draw is 0.
struct TrialCase {
  const char* name;
  bool admit;
  int denialDraw;  // Int(3 r) after a denial; unused on admission
  bool guilty;
};

TEST_F(FireCommandTest, DiscoveredArsonGoesToTrial) {
  const TrialCase cases[] = {
      {"admitted", true, 1, true},
      {"denied, draw 1", false, 1, false},
      {"denied, draw 2", false, 2, false},
      {"denied, draw 0", false, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // UI state is reset and a new game started, so each case begins with the menus and windows of
    // a fresh game.
    g.ui = UiState{};  // a fresh game for each case
    startUp(g);
    newGame(g);
    platform.clear();
    s.floors[1].shelfCount = 8;
    s.fame = 5;
    // Two draws are queued in order: first the discovery draw, then the one read after a denial.
    scriptDraw3(0);  // found out
    scriptDraw3(c.denialDraw);
    // Yes to the arson question, then the admission answer.
    platform.answers = {true, c.admit};

    commitArson(g);

    const std::string verdict = c.guilty ? "有罪" : "無罪";
    EXPECT_EQ(
        shown(platform),
        (std::vector{ask("自分の店を放火します。５０００円です。", "放火"),
                     note("放火がばれてしまいました"), note("これから裁判を始めます", "裁判官"),
                     ask("あなたは自分の店を放火したことを見とめますか", "裁判官"),
                     note("判決をいいわたします", "裁判官"), note(verdict, "判決")}));
    EXPECT_TRUE(soundPlayed(Sound::Saiban));
    EXPECT_EQ(s.arsonExposed, 1);
    // The fire is called off: no shelf lost; dirt, fame and costs stay.
    EXPECT_EQ(s.floors[1].onFire, 0);
    EXPECT_EQ(s.floors[1].fireStage, 0);
    EXPECT_EQ(s.floors[1].shelfCount, 8);
    EXPECT_EQ(s.floors[1].dirt, 5);
    EXPECT_EQ(s.fame, 15);
    EXPECT_EQ(s.funds, 995000);
    // Guilty ends the game: ticks and frame timer stop, the suspended banner shows, and every
    // listed menu plus Form2 and Form8 are shut, while ENDg and HELPb stay enabled.
    EXPECT_EQ(s.onTrial, c.guilty ? 1 : 0);
    EXPECT_EQ(g.ui.mainTickOn, !c.guilty);
    EXPECT_EQ(g.ui.frameTimerOn, !c.guilty);
    EXPECT_EQ(g.ui.gameOver, c.guilty);
    EXPECT_EQ(g.ui.suspendedBannerShown, c.guilty);
    for (Menu m :
         {Menu::MENU, Menu::ZYOU, Menu::WINDOW, Menu::SETUP111, Menu::SAVE, Menu::NEW, Menu::LOAD})
      EXPECT_EQ(g.ui.enabled(m), !c.guilty);
    EXPECT_TRUE(g.ui.enabled(Menu::ENDg));
    EXPECT_TRUE(g.ui.enabled(Menu::HELPb));
    EXPECT_EQ(g.ui.open(Window::Form2), !c.guilty);
    EXPECT_EQ(g.ui.open(Window::Form8), !c.guilty);
    EXPECT_TRUE(g.ui.open(Window::Form1));  // the store view keeps the closing picture
  }
}

// With sound turned off, the trial sound still plays and the Gold sound does not.
TEST_F(FireCommandTest, TrialSoundIgnoresTheSoundSetting) {
  chooseSound(g, false);
  s.floors[1].shelfCount = 3;
  scriptDraw3(0);
  scriptDraw3(1);
  platform.answers = {true, false};
  commitArson(g);
  EXPECT_TRUE(soundPlayed(Sound::Saiban));
  EXPECT_FALSE(soundPlayed(Sound::Gold));
}

}  // namespace
}  // namespace hibari::testing

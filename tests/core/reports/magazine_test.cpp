/*
 * Tests the magazine feature windows shown in Form9. magazineTriggers checks each condition in the
 * tick's order and opens each feature once per game, keeping a shown flag for each. How the window
 * is closed decides the fame and popularity gained. A carried tick count closes the window on its
 * own, and the reader window opens from inside it. The fixture's Form9 driver logs each feature
 * number opened and checks that the main tick is off while the window is open. It can also close
 * the window with the button.
 */
#include "reports/magazine.h"

#include "reports/information.h"
#include "sim/main_tick.h"
#include "support/fixture.h"
#include "view/frame_routine.h"
#include "view/milestone.h"

namespace hibari::testing {
namespace {

class MagazineFeatureTest : public GameTest {
 protected:
  // Marks the new shop's feature as already shown. The last test clears this flag so that the
  // frame routine opens that feature.
  MagazineFeatureTest() {
    s.featureNewShopShown = 1;
    platform.modalDrivers[Window::Form9] = [this] {
      opened.push_back(s.magazineFeature);
      // Accumulated with AND, so a single window opened while the main tick was on makes the final
      // check fail.
      tickOffWhileOpen = tickOffWhileOpen && !g.ui.mainTickOn;
      if (closeWithButton) form9CloseButton(g);
    };
  }
  std::vector<int> opened;
  bool tickOffWhileOpen = true;
  bool closeWithButton = false;
};

TEST_F(MagazineFeatureTest, TriggersInTickOrder) {
  s.floors[1].shelfCount = 20;
  s.floors[2].shelfCount = 12;
  s.floors[1].cleanWeeks = 9;
  s.visitorCount = 1000;
  s.floors[1].dirtyWeeks = 2;
  s.floors[1].onFire = 1;
  s.floors[2].onFire = 1;
  magazineTriggers(g);
  // Feature 3 comes after 5, so the features do not open in number order. Only floor 1's fire flag
  // gets set: the fire check reads that one flag for both floors, as the threshold case with floor
  // 2 burning shows.
  EXPECT_EQ(opened, (std::vector{1, 2, 4, 5, 3, 6}));  // one fire feature: the flag is shared
  EXPECT_TRUE(tickOffWhileOpen);
  EXPECT_TRUE(g.ui.mainTickOn);
  for (int flag : {s.featureShelvesShown, s.featureCleanShown, s.featureVisitorsShown,
                   s.featureDirtyShown, s.featureVarietyShown, s.floors[1].fireFeatureShown})
    EXPECT_EQ(flag, 1);
  EXPECT_EQ(s.floors[2].fireFeatureShown, 0);
  // Six features, each closed without the button, at 3 fame apiece, the "closed otherwise" amount
  // from the closing-effects test.
  EXPECT_EQ(s.fame, 6 * 3);

  // With every flag now set, a second pass opens nothing.
  opened.clear();
  magazineTriggers(g);
  EXPECT_TRUE(opened.empty());
}

// One condition per case, at or just below its threshold: 12 shelves summed over both floors, 9
// clean weeks unless the floor is too dirty, 1000 visitors, 2 dirty weeks, and a burning floor 2
// only while floor 1's fire flag is clear.
TEST_F(MagazineFeatureTest, EachTriggerAtItsThreshold) {
  struct Case {
    const char* name;
    void (*setup)(GameState&);
    int feature;  // 0: none
  };
  const Case cases[] = {
      {"11 shelves", [](GameState& s) { s.floors[1].shelfCount = 11; }, 0},
      {"12 shelves split",
       [](GameState& s) {
         s.floors[1].shelfCount = 7;
         s.floors[2].shelfCount = 5;
       },
       1},
      {"clean 8 weeks", [](GameState& s) { s.floors[1].cleanWeeks = 8; }, 0},
      {"clean 9 weeks", [](GameState& s) { s.floors[1].cleanWeeks = 9; }, 2},
      {"clean 9 weeks but too dirty",
       [](GameState& s) {
         s.floors[1].cleanWeeks = 9;
         s.floors[1].tooDirty = 1;
       },
       0},
      {"999 visitors", [](GameState& s) { s.visitorCount = 999; }, 0},
      {"dirty 1 week", [](GameState& s) { s.floors[1].dirtyWeeks = 1; }, 0},
      {"dirty 2 weeks", [](GameState& s) { s.floors[1].dirtyWeeks = 2; }, 5},
      {"floor 2 burning", [](GameState& s) { s.floors[2].onFire = 1; }, 6},
      {"floor 2 burning, floor 1 flag set",
       [](GameState& s) {
         s.floors[2].onFire = 1;
         s.floors[1].fireFeatureShown = 1;
       },
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Resets the whole state so that one case's setup cannot trigger a feature in the next. The
    // new-shop flag is then marked again, as the constructor did.
    s = GameState{};
    s.featureNewShopShown = 1;
    c.setup(s);
    opened.clear();
    magazineTriggers(g);
    EXPECT_EQ(opened, c.feature ? std::vector{c.feature} : std::vector<int>{});
  }
}

// Closing with the button gives 5 fame and 2 popularity, or -6 popularity on feature 5. Any other
// close gives 3 fame only. Either way the Form9 timer stops and the main tick is back on.
TEST_F(MagazineFeatureTest, ClosingEffects) {
  struct Case {
    const char* name;
    int feature;
    bool button;
    int fame, popularity;
  };
  const Case cases[] = {
      {"button", 1, true, 5, 2},
      {"button on the dirty shop", 5, true, 5, -6},
      {"closed otherwise", 1, false, 3, 0},
      {"dirty shop closed otherwise", 5, false, 3, 0},
      {"new shop with the button", 10, true, 5, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    s.fame = 0;
    s.popularity = 0;
    closeWithButton = c.button;
    showMagazineFeature(g, c.feature);
    EXPECT_EQ(s.fame, c.fame);
    EXPECT_EQ(s.popularity, c.popularity);
    EXPECT_FALSE(form9TimerOn(g));
    EXPECT_TRUE(g.ui.mainTickOn);
  }
}

// Starting from 1400, 100 timer calls close the window, so it closes once the carried count
// reaches 1500, and the count then drops to 0. The 3 fame shows that a close by the timer counts
// as a close without the button.
TEST_F(MagazineFeatureTest, TimerCountCarriesOverAndClosesTheWindow) {
  s.featureWindowTicks = 1400;  // as a saved game may hold it
  int ticksOpen = 0;
  platform.modalDrivers[Window::Form9] = [&] {
    // The cap keeps the loop finite if the count never closes the window.
    while (g.ui.open(Window::Form9) && ticksOpen < 10000) {
      form9Timer(g);
      ++ticksOpen;
    }
  };
  showMagazineFeature(g, 2);
  EXPECT_EQ(ticksOpen, 100);  // ten seconds
  EXPECT_EQ(s.featureWindowTicks, 0);
  EXPECT_EQ(s.fame, 3);

  // The count is not reset when the next window opens.
  platform.modalDrivers[Window::Form9] = [&] {
    for (int i = 0; i < 30; ++i) form9Timer(g);
    form9CloseButton(g);
  };
  showMagazineFeature(g, 1);
  EXPECT_EQ(s.featureWindowTicks, 30);
  form9Timer(g);  // the window is closed, its timer stopped
  EXPECT_EQ(s.featureWindowTicks, 30);
}

TEST_F(MagazineFeatureTest, TextsOfTheFeatures) {
  struct Case {
    int feature;
    const char* headline;
    int pageX;
    const char* articleStart;
  };
  // Feature 7 has no text of its own: it gets the generic headline, page x -1, and an empty
  // article start, which any article matches.
  const Case cases[] = {
      {1, "本棚が多いので本に載りました", 153, "           本棚が多い本屋"},
      {2, "店がきれいなので本に載りました", 0, "        部屋がきれいな本屋"},
      {3, "品揃えが豊富なので本に載りました", 297, "           品揃えのいい店"},
      {4, "来客が１０００人超えたので本に載りました", 446, "             来客が多い店"},
      {5, "汚い店の代表として本に載りました", 594, "                 汚い店"},
      {6, "燃えてる店として、ほんに載りました", 742, "              燃えてる店"},
      {10, "新しい店として本に載りました", 890, "                オープン"},
      {7, "本にのりました", -1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.feature);
    EXPECT_EQ(featureHeadline(c.feature), c.headline);
    EXPECT_EQ(featurePageX(c.feature), c.pageX);
    EXPECT_TRUE(featureArticle(c.feature).starts_with(c.articleStart));
  }
  EXPECT_TRUE(featureArticle(4).ends_with(
      "人気のひけつだとおもう。                   しかも、定員が親切にしてくれる。"));
}

TEST_F(MagazineFeatureTest, ReaderOpensFromTheFeatureWindow) {
  // Two modal events follow: the feature window and the reader in Form10, opened from inside it.
  platform.modalDrivers[Window::Form9] = [&] { form9Read(g); };
  platform.modalDrivers[Window::Form10] = [&] { form10Close(g); };
  showMagazineFeature(g, 3);
  EXPECT_EQ(platform.count(HeadlessPlatform::Event::Modal), 2);
}

// The new shop's feature is open when the 1000 panel starts under it and ends:
// the panel's end leaves the tick off, so no tick runs under the feature; once
// it has closed, the tick shows the visitors' and the clean shop's features
// one after the other, never one over another.
TEST_F(MagazineFeatureTest, APanelEndingUnderAFeatureRunsNoTickUnderIt) {
  // With the new-shop flag cleared, the frame routine opens that feature. The 1000 visitors let a
  // refresh inside it start a panel, and the clean weeks make feature 2 due at the next tick.
  s.featureNewShopShown = 0;
  s.visitorCount = 1000;
  s.floors[1].cleanWeeks = 9;
  int open = 0, mostOpen = 0;
  platform.modalDrivers[Window::Form9] = [&] {
    mostOpen = std::max(mostOpen, ++open);
    opened.push_back(s.magazineFeature);
    if (s.magazineFeature == kNewShopFeature) {
      refreshInfo(g);
      ASSERT_TRUE(milestoneTimerOn(g));
      while (milestoneTimerOn(g)) milestoneTimer(g);
      EXPECT_FALSE(g.ui.mainTickOn);
      EXPECT_FALSE(g.ui.mainTickRunning());
    }
    --open;
  };
  // The frame routine opens only the new shop's feature. The main tick is on again only once that
  // window has closed.
  frameRoutine(g, nullptr);
  EXPECT_EQ(opened, (std::vector{kNewShopFeature}));
  EXPECT_TRUE(g.ui.mainTickOn);

  // The next tick opens features 2 and 4 in tick order. mostOpen staying 1 shows that neither was
  // opened over another.
  mainTick(g);
  EXPECT_EQ(opened, (std::vector{kNewShopFeature, 2, 4}));
  EXPECT_EQ(mostOpen, 1);
  EXPECT_EQ(s.featureVisitorsShown, 1);
  EXPECT_EQ(s.featureCleanShown, 1);
}

}  // namespace
}  // namespace hibari::testing

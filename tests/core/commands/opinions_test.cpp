/*
 * Checks opinionSentence, which chooses the customer's sentence from the floors' shelves and from
 * floor 1's part-timer, dirt and fire state, with each later test overriding the earlier ones. The
 * shelf total of both floors sets the base sentence. A part-timer with factor 0.7, dirt of exactly
 * 4, the too-dirty flag and a fire on either floor each replace it in turn. askOpinions fixes the
 * sentence in g.ui.opinion when Form3 opens and pauses the tick until form3Close.
 */
#include "commands/opinions.h"

#include "support/fixture.h"

namespace hibari::testing {
namespace {

class OpinionCommandTest : public GameTest {};

// One row per sentence; factor is floor 1's buy price factor and fire1 and fire2 are the floors'
// onFire flags.
struct OpinionCase {
  const char* name;
  int shelves1, shelves2;
  int partTimer;
  double factor;
  int dirt, tooDirty, fire1, fire2;
  const char* sentence;
};

TEST_F(OpinionCommandTest, LastTestThatHoldsGivesTheSentence) {
  // Shelf totals of 0, 1 to 3, 4, 10, 16 and 24 each give their own shelf sentence.
  const OpinionCase cases[] = {
      {"no shelves", 0, 0, 0, 1, 0, 0, 0, 0, "本棚がない、本棚をふやしてほしい。"},
      {"1 shelf", 1, 0, 0, 1, 0, 0, 0, 0, "本棚が少ない、もっと本棚をふやしてほしい。"},
      {"3 shelves", 3, 0, 0, 1, 0, 0, 0, 0, "本棚が少ない、もっと本棚をふやしてほしい。"},
      {"4 shelves", 4, 0, 0, 1, 0, 0, 0, 0, "もうちょっと本棚をふやしてほしい。"},
      {"9 + 1 shelves count together", 9, 1, 0, 1, 0, 0, 0, 0, "けっこう本棚があっていい。"},
      {"16 shelves", 16, 0, 0, 1, 0, 0, 0, 0, "かなり本棚があってうれしい。"},
      {"24 shelves", 12, 12, 0, 1, 0, 0, 0, 0, "本棚とてもたくさんあってすばらしい。"},
      {"stingy part-timer", 24, 0, 1, 0.7, 0, 0, 0, 0,
       "本を安い値段でしか買い取ってくれないからやだ。"},
      {"0.7 without a part-timer", 24, 0, 0, 0.7, 0, 0, 0, 0,
       "本棚とてもたくさんあってすばらしい。"},
      {"dirt 4 beats the part-timer", 24, 0, 1, 0.7, 4, 0, 0, 0,
       "部屋がけっこう汚れているのできれいにしてほしい。"},
      {"dirt 5 is not dirt 4", 10, 0, 0, 1, 5, 0, 0, 0, "けっこう本棚があっていい。"},
      {"too dirty", 10, 0, 0, 1, 4, 1, 0, 0, "部屋が汚れているから行きたくない。"},
      {"floor 1 burning", 10, 0, 0, 1, 4, 1, 1, 0, "部屋が燃えてる。"},
      {"floor 2 burning whatever else", 24, 2, 1, 0.7, 4, 1, 0, 1, "部屋が燃えてる。"},
      {"floor 2's dirt is not looked at", 10, 0, 0, 1, 0, 0, 0, 0, "けっこう本棚があっていい。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameState st;
    st.floors[1].shelfCount = c.shelves1;
    st.floors[2].shelfCount = c.shelves2;
    st.floors[1].partTimer = c.partTimer;
    st.floors[1].buyPriceFactor = c.factor;
    st.floors[1].dirt = c.dirt;
    st.floors[1].tooDirty = c.tooDirty;
    // Floor 2 gets dirt 4 in every case, and the too-dirty flag in one case, so a wrong sentence
    // would show that floor 2's dirt had been read.
    st.floors[2].dirt = 4;
    st.floors[2].tooDirty = c.name == std::string("floor 2's dirt is not looked at") ? 1 : 0;
    st.floors[1].onFire = c.fire1;
    st.floors[2].onFire = c.fire2;
    EXPECT_EQ(opinionSentence(st), c.sentence);
  }
}

TEST_F(OpinionCommandTest, WindowPausesTheTickAndKeepsItsSentence) {
  s.floors[1].shelfCount = 4;
  bool tickOff = false;
  platform.modalDrivers[Window::Form3] = [&] {
    tickOff = !g.ui.mainTickOn;
    // Changing the shelves after opening must not change the sentence already stored.
    s.floors[1].shelfCount = 20;  // the sentence was chosen when it opened
    EXPECT_EQ(g.ui.opinion, "もうちょっと本棚をふやしてほしい。");
    form3Close(g);
  };
  askOpinions(g);
  EXPECT_TRUE(tickOff);
  EXPECT_TRUE(g.ui.mainTickOn);
  EXPECT_FALSE(g.ui.open(Window::Form3));
}

}  // namespace
}  // namespace hibari::testing

// The game's command line: what it accepts, what it refuses, and a save named
// on it opening as 読み込み opens one.

#include "base/game_options.h"

#include <QTest>

#include "gui/window_support.h"

namespace hibari::testing {
namespace {

// Each case pairs an argument list with the file, scale and journal it should give, where "" and 0
// mean the option was absent. The accepted cases show that "--" ends the options, so a name
// starting with a dash is read as the file. The refused cases include a scale that is missing, not
// whole, 0 or 9, an empty --record value, and a second file.
TEST(GameOptions, ReadsTheFileAndOptionsAndRefusesWhatItDoesNotKnow) {
  const struct {
    std::vector<std::string> args;
    bool ok;
    std::string file;
    int scale;
    std::string journal;
  } cases[] = {
      {{}, true, "", 0, ""},
      {{"shop.hr2"}, true, "shop.hr2", 0, ""},
      {{"--scale", "3", "shop.hr2"}, true, "shop.hr2", 3, ""},
      {{"--scale=2"}, true, "", 2, ""},
      {{"--record", "a.journal", "shop.hr2"}, true, "shop.hr2", 0, "a.journal"},
      {{"--", "-odd-name.hr2"}, true, "-odd-name.hr2", 0, ""},
      {{"-platform", "offscreen", "shop.hr2"}, true, "shop.hr2", 0, ""},  // Qt's own
      {{"--bogus"}, false, "", 0, ""},
      {{"-x"}, false, "", 0, ""},
      {{"--scale"}, false, "", 0, ""},
      {{"--scale", "0"}, false, "", 0, ""},
      {{"--scale", "1.5"}, false, "", 0, ""},
      {{"--scale", "9"}, false, "", 0, ""},
      {{"--record="}, false, "", 0, ""},
      {{"a.hr2", "b.hr2"}, false, "", 0, ""},
  };
  for (const auto& c : cases) {
    OptionError error;
    const auto o = parseGameOptions(c.args, error);
    // Only the first argument labels a failing case, so cases that share a first argument are told
    // apart by their other fields.
    const std::string what = c.args.empty() ? "(none)" : c.args.front();
    ASSERT_EQ(o.has_value(), c.ok) << what;
    // A refused line must still leave a non-empty message on a single line in error, and the file,
    // scale and journal are then not checked.
    if (!o) {
      EXPECT_FALSE(error.message.empty()) << what;
      EXPECT_EQ(error.message.find('\n'), std::string::npos) << what;
      continue;
    }
    EXPECT_EQ(o->file, c.file) << what;
    EXPECT_EQ(o->scale, c.scale) << what;
    EXPECT_EQ(o->journal, c.journal) << what;
  }
}

TEST(GameOptions, TheDesktopsScaleIsRoundedToAWholeFactor) {
  const struct {
    int asked;
    const char* desktop;
    std::string factor;
  } cases[] = {
      {0, nullptr, ""}, {0, "", ""},   {0, "1.5", "2"}, {0, "1.25", "1"}, {0, "2", "2"},
      {0, "0.5", "1"},  {0, "x", "1"}, {0, "40", "8"},  {3, "1.5", "3"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(wholeScaleFactor(c.asked, c.desktop), c.factor) << (c.desktop ? c.desktop : "-");
}

class OpenAtStart : public ::testing::Test {
 protected:
  // Declared before game, so the application reference is taken before GameApp is constructed,
  // because members are initialised in declaration order.
  QApplication& app = application();
  GameApp game;
};

TEST_F(OpenAtStart, ASaveNamedOnTheCommandLineIsPlayed) {
  game.start(HIBARI_SOURCE_DIR "/tests/scenarios/busy-shop-runs/start.hr2");
  ModalScript script;
  // Each Form9 that appears is answered with Command1, however many times it shows.
  script.always("Form9", [](QWidget* d) { click(d, "Command1"); });
  // Opening the save is asynchronous, so the test waits up to 5 s for Form1 before it looks at the
  // menu and the funds.
  ASSERT_TRUE(QTest::qWaitFor([&] { return game.game.ui.open(Window::Form1); }, 5000));
  EXPECT_TRUE(game.frame.action(Menu::SAVE)->isEnabled());
  EXPECT_NE(game.game.s.funds, 800000);
}

TEST_F(OpenAtStart, ABadFileIsRefusedAndTheTitleScreenStays) {
  // The script is set up before start here, so the error box raised by the unreadable path is
  // answered rather than left blocking.
  ModalScript script;
  script.onMessage();
  game.start("/nonexistent/shop.hr2");
  ASSERT_TRUE(QTest::qWaitFor([&] { return script.finished(); }, 5000));
  ASSERT_EQ(script.messages.size(), 1u);
  EXPECT_EQ(script.messages[0], "ﾌｧｲﾙを開くときにｴﾗｰが発生しました。もう一度実行してください。");
  // After the refusal the title state holds: Form1 stays closed, Save stays disabled and New stays
  // enabled.
  EXPECT_FALSE(game.game.ui.open(Window::Form1));
  EXPECT_FALSE(game.frame.action(Menu::SAVE)->isEnabled());
  EXPECT_TRUE(game.frame.action(Menu::NEW)->isEnabled());
}

}  // namespace
}  // namespace hibari::testing

#pragma once

#include <gtest/gtest.h>

#include "platform/headless_platform.h"
#include "state/game.h"
#include "state/startup.h"

namespace hibari::testing {

// A game just after はじめから, with a headless platform and a fixed seed.
class GameTest : public ::testing::Test {
 protected:
  GameTest() : g(platform) {
    startUp(g);
    g.rng.seed(12345);
    newGame(g);
    platform.clear();
  }

  HeadlessPlatform platform;
  Game g;
  GameState& s = g.s;
};

}  // namespace hibari::testing

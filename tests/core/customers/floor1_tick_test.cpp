#include <gtest/gtest.h>

#include "customers/purchase.h"
#include "sim/main_tick.h"
#include "sim_cli/player.h"
#include "support/fixture.h"

namespace hibari {
namespace {

class Floor1TickTest : public testing::GameTest {};

// A busy shop run through the main tick with chance draws: every visit ends
// within its route, every visitor brings exactly one trade, and the tick runs
// again after every purchase dialog.
TEST_F(Floor1TickTest, BusyShopServesEveryVisitorOnce) {
  s.fame = 100;
  s.funds = 1e9;
  s.floors[1].shelfCount = 24;
  int dialogs = 0;
  platform.modalDrivers[Window::Form4] = [&] {
    ++dialogs;
    EXPECT_EQ(s.customers[1].tradeRequest + s.customers[4].tradeRequest, 2);
    playPurchaseDialog(g, {PurchaseChoice::Market, 0});
  };
  int visits = 0;
  for (int tick = 0; tick < 20000; ++tick) {
    mainTick(g);
    for (int k = 1; k <= 6; ++k) {
      const Customer& c = s.customers[k];
      ASSERT_LE(c.scriptStep, 118) << "slot " << k << " never left";
      if (c.active == 1 && c.scriptStep == 1) ++visits;
    }
    ASSERT_TRUE(g.ui.mainTickOn) << "tick " << tick;
  }
  int sounds = 0;
  for (const auto& e : platform.events)
    if (e.kind == HeadlessPlatform::Event::Sound) ++sounds;
  int busy = 0;
  for (int k = 1; k <= 6; ++k) busy += s.customers[k].active == 1 ? 1 : 0;
  EXPECT_GT(dialogs, 0);
  EXPECT_EQ(sounds, s.visitorCount);  // one coin per trade
  // Visits still under way may not have reached the counter yet.
  EXPECT_GE(visits, s.visitorCount);
  EXPECT_LE(visits - s.visitorCount, busy);
}

}  // namespace
}  // namespace hibari

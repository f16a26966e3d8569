// Twenty busy game-years played by the runner end in one exact state. Work on
// the speed of the rules must not change a single result: any change to what
// a tick does, or to what a save holds, shows here as a different hash. A
// change meant to alter the game updates the figures below with it.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "core/state/save_test_support.h"

namespace hibari {
namespace {

using testing::readBytes;
using testing::ScratchDir;

std::string quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

std::string reportValue(const std::string& report, const std::string& key) {
  const std::string k = "\n" + key + ": ";
  const size_t p = ("\n" + report).find(k);
  if (p == std::string::npos) return "<missing>";
  const size_t start = p + k.size() - 1;
  return report.substr(start, report.find('\n', start) - start);
}

TEST(LongRun, TwentyBusyYearsEndInThePinnedState) {
  ScratchDir dir;
  // Three shelves every 4000 ticks: fires burn them, so both floors keep
  // filling and burning again, with the purchase dialog answered at market.
  const auto plan = dir / "plan.txt";
  {
    std::ofstream out(plan);
    for (int tick = 4000; tick < 384000; tick += 4000)
      for (int i = 0; i < 3; ++i) out << tick << " add-shelf\n";
  }
  const auto report = dir / "report";
  const std::string cmd = quoted(HIBARI_SIM_BINARY) + " --load " +
                          quoted(HIBARI_SOURCE_DIR "/tests/scenarios/busy-shop-runs/start.hr2") +
                          " --seed 5 --ticks 384000 --plan " + quoted(plan.string()) +
                          " --report >" + quoted(report.string());
  const int raw = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << cmd;
  const std::string out = readBytes(report);
  EXPECT_EQ(reportValue(out, "year"), "21");
  EXPECT_EQ(reportValue(out, "visitors"), "27010");
  EXPECT_EQ(reportValue(out, "funds"), "8410224720");
  EXPECT_EQ(reportValue(out, "stateHash"), "cf31704388ceb465");
}

}  // namespace
}  // namespace hibari

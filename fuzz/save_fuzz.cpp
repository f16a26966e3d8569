// Fuzz target for the save-file loader. Any bytes may come in; none may
// crash, hang or exhaust memory, and:
//   - a file the loader refuses leaves the running game exactly as it was;
//   - a file it accepts writes back to bytes that read back to the same game,
//     and the game then runs on from it and writes a file it loads again.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/headless_platform.h"
#include "reports/information.h"
#include "sim/main_tick.h"
#include "state/save_file.h"
#include "state/startup.h"
#include "view/frame_routine.h"

namespace {

// A week: longer than any visit, and a week end.
constexpr int kTicksAfterLoad = 400;

void require(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "save_fuzz: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace hibari;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  HeadlessPlatform platform;
  Game g(platform);
  startUp(g);
  g.rng.seed(1);
  newGame(g);
  const std::uint64_t before = saveStateHash(g);

  const LoadResult r = loadGameFromBytes(g, bytes);
  if (r != LoadResult::Loaded) {
    require(saveStateHash(g) == before, "a refused file changed the game");
    return 0;
  }

  // What we write we read back, to the same bytes.
  const auto written = encodeSave(g.s, currentSaveFlags(g));
  require(written.has_value(), "a loaded game could not be written");
  const auto again = decodeSave(*written, g.s);
  require(again.has_value() && checkItemsMatch(*again), "a written file did not read back");
  require(encodeSave(again->state, again->flags) == written, "a round trip changed the bytes");

  // The rules may rely on the loader's ranges: play on from here long enough
  // for visits to end and the step sizes to move people far, then what the
  // game writes must load again.
  for (int i = 0; i < kTicksAfterLoad; ++i) {
    mainTick(g);
    frameRoutine(g);
    refreshInfo(g);
  }
  const auto later = encodeSave(g.s, currentSaveFlags(g));
  require(later.has_value(), "a game played on from a load could not be written");
  const auto reread = decodeSave(*later, g.s);
  require(reread.has_value() && checkItemsMatch(*reread),
          "a game played on from a load wrote a file it refuses");
  return 0;
}

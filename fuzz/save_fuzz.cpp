// Fuzz target for the save-file loader. Any bytes may come in; none may
// crash, hang or exhaust memory, and:
//   - a file the loader refuses leaves the running game exactly as it was;
//   - a file it accepts writes back to bytes that read back to the same game,
//     and the game then runs on from it.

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

  // The rules may rely on the loader's ranges: play a little from here.
  for (int i = 0; i < 20; ++i) {
    mainTick(g);
    frameRoutine(g);
    refreshInfo(g);
  }
  return 0;
}

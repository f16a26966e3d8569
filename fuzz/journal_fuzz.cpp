// Fuzz target for the journal reader and the replay. Any bytes may come in;
// none may crash, hang or exhaust memory, and:
//   - a journal the reader takes whole is replayed without a line the reader
//     refuses (the replay reads it the same way), unless its windows nest
//     deeper than any game's;
//   - a replay ends matched or differing, never half-read.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "door/replay.h"

namespace {

void require(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "journal_fuzz: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace hibari;
  const std::string bytes(reinterpret_cast<const char*>(data), size);

  std::istringstream whole(bytes);
  const ReplayOutcome checked = checkJournal(whole);
  if (checked.status == ReplayOutcome::Status::BadJournal) {
    require(checked.line >= 1, "a refusal without its line");
    return 0;
  }
  std::istringstream again(bytes);
  Replay replay(again);
  const ReplayOutcome out = replay.run();
  // Only the nesting of windows is the replay's to refuse.
  require(out.status != ReplayOutcome::Status::BadJournal ||
              out.message.find(" deep") != std::string::npos,
          "the replay refused a line the reader took");
  require(out.checkpoints <= checked.checkpoints, "more checkpoints compared than the journal has");
  return 0;
}

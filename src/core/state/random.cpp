/*
 * Implements the parts of Random that need the clock or streams: a clock seed, a scaled integer
 * draw, and the engine's state as text with its checked restore.
 */
#include "state/random.h"

#include <chrono>
#include <cmath>
#include <locale>
#include <sstream>

namespace hibari {

std::uint64_t Random::clockSeed() {
  return static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

int Random::draw(double n) {
  // Rounds down, so for n = 6 a uniform 0.999 gives 5 and 0.0 gives 0.
  return static_cast<int>(std::floor(n * uniform()));
}

std::string Random::engineState() const {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << engine_;
  return out.str();
}

bool Random::setEngineState(std::string_view text) {
  std::istringstream in{std::string(text)};
  in.imbue(std::locale::classic());
  // Parsed into a local engine first, so a failed or trailing-text read leaves engine_ and the
  // scripted queue untouched.
  std::mt19937_64 engine;
  in >> engine;
  if (in.fail()) return false;
  in >> std::ws;
  if (!in.eof()) return false;
  engine_ = engine;
  scripted_.clear();
  return true;
}

}  // namespace hibari

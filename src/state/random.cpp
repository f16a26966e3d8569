/*
 * Seeds from the high-resolution clock's tick count, and draws an integer by flooring n times
 * uniform().
 */
#include "state/random.h"

#include <chrono>
#include <cmath>

namespace hibari {

std::uint64_t Random::clockSeed() {
  return static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

int Random::draw(double n) {
  return static_cast<int>(std::floor(n * uniform()));
}

}  // namespace hibari

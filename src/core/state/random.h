#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <string_view>

namespace hibari {

// The game's one source of chance. mt19937_64's sequence is fixed by the C++
// standard and the conversion to [0, 1) is our own, so a seed gives the same
// game on every machine and standard library.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : engine_(seed) {}

  void seed(std::uint64_t s) {
    engine_.seed(s);
    scripted_.clear();
  }
  static std::uint64_t clockSeed();

  // A uniform number in [0, 1): 53 random bits times 2^-53.
  double uniform() {
    if (!scripted_.empty()) {
      double r = scripted_.front();
      scripted_.pop_front();
      return r;
    }
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
  }

  // Int(n × r): the integer part (rounded down) of n times a fresh uniform number.
  int draw(double n);

  // Tests queue chosen numbers; they are returned before the engine's own.
  void script(std::initializer_list<double> values) { scripted_.insert(scripted_.end(), values); }
  void script(double value) { scripted_.push_back(value); }
  std::size_t scriptedLeft() const { return scripted_.size(); }

  // The engine's whole state as text (the standard's stream form), so a game
  // can be carried on from a snapshot exactly where it was. Numbers queued by
  // tests are not part of it.
  std::string engineState() const;
  // False (and nothing changes) when `text` is not such a state.
  bool setEngineState(std::string_view text);

 private:
  std::mt19937_64 engine_;
  std::deque<double> scripted_;
};

}  // namespace hibari

#pragma once

#include <type_traits>
#include <utility>

namespace hibari {

// A field that may not have been written yet. It reads as a zero value while
// unset and remembers that it is unset, so a save file can write it back as an
// empty item. Writing any value makes it set.
template <class T>
class Opt {
 public:
  constexpr Opt() = default;
  constexpr Opt(T v) : value_(std::move(v)), set_(true) {}  // NOLINT: implicit on purpose

  constexpr Opt& operator=(T v) {
    value_ = std::move(v);
    set_ = true;
    return *this;
  }

  // While unset, value_ holds T{}: reading needs no branch.
  constexpr operator const T&() const { return value_; }  // NOLINT: implicit on purpose
  constexpr const T& get() const { return value_; }
  constexpr bool isSet() const { return set_; }
  constexpr void unset() {
    value_ = T{};
    set_ = false;
  }

  // Writes v only when `when` holds, without a branch: for per-tick updates
  // whose condition changes from one tick to the next.
  constexpr void assignIf(bool when, const T& v) {
    // A mask rather than a choice: compilers turn `when ? v : value_` back
    // into a branch, and this runs for every slot on every tick.
    static_assert(std::is_integral_v<T>, "a masked write needs whole numbers");
    const T all = -static_cast<T>(when);
    value_ = (v & all) | (value_ & ~all);
    set_ = set_ | when;
  }

  template <class U>
  constexpr Opt& operator+=(const U& d) {
    return *this = static_cast<T>(value_ + d);
  }
  template <class U>
  constexpr Opt& operator-=(const U& d) {
    return *this = static_cast<T>(value_ - d);
  }
  constexpr Opt& operator++() { return *this += 1; }
  constexpr Opt& operator--() { return *this -= 1; }

  // Two fields are equal when both value and set-ness match; against a plain
  // value only the value counts (an unset field equals zero).
  constexpr bool operator==(const Opt& o) const { return set_ == o.set_ && value_ == o.value_; }
  constexpr bool operator==(const T& v) const { return value_ == v; }

 private:
  T value_{};
  bool set_ = false;
};

}  // namespace hibari

#include "state/format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace hibari {

void appendNumber(std::string& out, double v) {
  if (!std::isfinite(v)) {
    out += std::isnan(v) ? "NaN" : (v < 0 ? "-Infinity" : "Infinity");
    return;
  }
  char buf[64];
  // Whole numbers of up to 15 digits are their own 15-digit rounding: the
  // captions and windows show these many times a second, so skip the general path.
  if (std::abs(v) < 1e15) {
    const auto whole = static_cast<long long>(v);
    if (static_cast<double>(whole) == v) {
      const auto res = std::to_chars(buf, buf + sizeof buf, whole);
      // By length: appending a pointer range goes the long way round.
      out.append(buf, static_cast<std::size_t>(res.ptr - buf));
      return;
    }
  }
  // Round to 15 significant digits, then lay the digits out without exponent.
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
  std::string sci(buf, res.ptr);
  const bool negative = sci[0] == '-';
  if (negative) sci.erase(0, 1);
  const auto e = sci.find('e');
  const int exponent = std::atoi(sci.c_str() + e + 1);
  std::string digits = sci.substr(0, 1) + sci.substr(2, e - 2);  // 15 digits, no point
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  if (negative) out += '-';
  const int pointAt = exponent + 1;  // digits before the decimal point
  if (pointAt <= 0) {
    out += "0.";
    out.append(-pointAt, '0');
    out += digits;
  } else if (pointAt >= static_cast<int>(digits.size())) {
    out += digits;
    out.append(pointAt - digits.size(), '0');
  } else {
    out.append(digits, 0, pointAt);
    out += '.';
    out.append(digits, pointAt);
  }
}

std::string formatNumber(double v) {
  std::string out;
  appendNumber(out, v);
  return out;
}

}  // namespace hibari

/*
 * Formats a double as plain decimal text. to_chars gives 15 significant digits in scientific form;
 * the mantissa digits lose trailing zeros and are placed around the decimal point by the exponent.
 */
#include "state/format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace hibari {

std::string formatNumber(double v) {
  if (!std::isfinite(v)) return std::isnan(v) ? "NaN" : (v < 0 ? "-Infinity" : "Infinity");
  if (v == 0) return "0";
  // Round to 15 significant digits, then lay the digits out without exponent.
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
  std::string sci(buf, res.ptr);
  const bool negative = sci[0] == '-';
  if (negative) sci.erase(0, 1);
  const auto e = sci.find('e');
  const int exponent = std::atoi(sci.c_str() + e + 1);
  std::string digits = sci.substr(0, 1) + sci.substr(2, e - 2);  // 15 digits, no point
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string out;
  // 1234.5 gives "1.23450000000000e+03", digits "12345", exponent 3, pointAt 4, so "1234.5"; 0.05
  // gives exponent -2, pointAt -1, so "0.05".
  const int pointAt = exponent + 1;  // digits before the decimal point
  if (pointAt <= 0) {
    out = "0." + std::string(-pointAt, '0') + digits;
  } else if (pointAt >= static_cast<int>(digits.size())) {
    out = digits + std::string(pointAt - digits.size(), '0');
  } else {
    out = digits.substr(0, pointAt) + "." + digits.substr(pointAt);
  }
  return negative ? "-" + out : out;
}

}  // namespace hibari

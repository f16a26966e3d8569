#pragma once

#include <string>

namespace hibari {

// Numbers as the screens show them: plain decimal, up to 15 significant
// digits, a leading minus, no separators, no exponent.
std::string formatNumber(double v);
// The same text added to the end of `out`.
void appendNumber(std::string& out, double v);

}  // namespace hibari

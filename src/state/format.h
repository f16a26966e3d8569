#pragma once

#include <string>

namespace hibari {

// Numbers as the screens show them: plain decimal, up to 15 significant
// digits, a leading minus, no separators, no exponent.
std::string formatNumber(double v);

}  // namespace hibari

// printf-style conversions for the printed output, independent of the C locale. Doubles that lie
// exactly halfway between two printable values are rounded away from zero.
#pragma once

#include <string>

namespace vanto {

enum class Justify { Right, Left };

// "%*.*f": at least width characters, precision decimals.
std::string formatFixed(double v, int width, int precision, Justify justify = Justify::Right);

// "%*d": at least width characters.
std::string formatInteger(long v, int width = 0, Justify justify = Justify::Right);

// True when v lies exactly halfway between two multiples of 10^-precision.
bool isDecimalTie(double v, int precision);

}  // namespace vanto

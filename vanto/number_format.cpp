// Conversions through std::to_chars, which rounds the exact binary value correctly and ignores
// the locale; the tie case is moved one unit of the last place away from zero first.
#include "number_format.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace vanto {

namespace {

std::string pad(std::string text, int width, Justify justify) {
    const auto length = static_cast<int>(text.size());
    if (length >= width) return text;
    const std::string blanks(static_cast<std::size_t>(width - length), ' ');
    return justify == Justify::Left ? text + blanks : blanks + text;
}

}  // namespace

bool isDecimalTie(double v, int precision) {
    if (!std::isfinite(v) || v == 0.0) return false;
    // v = m * 2^e with m odd; v * 10^p = (m * 5^p) * 2^(e + p), and m * 5^p is odd, so the
    // fraction is exactly one half only when e + p = -1.
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(v), &exponent);
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    exponent -= 53;
    while ((mantissa & 1u) == 0) {
        mantissa >>= 1;
        ++exponent;
    }
    return exponent + precision == -1;
}

std::string formatFixed(double v, int width, int precision, Justify justify) {
    if (isDecimalTie(v, precision)) v = std::nextafter(v, v > 0 ? HUGE_VAL : -HUGE_VAL);
    // The largest double has 309 integer digits.
    std::array<char, 400> buffer{};
#ifdef __EMSCRIPTEN__
    // The browser build's C++ library has no to_chars for doubles. Its printf converts the exact
    // binary value as to_chars does, and a page never leaves the C locale.
    const int length = std::snprintf(buffer.data(), buffer.size(), "%.*f", precision, v);
    return pad(std::string(buffer.data(), static_cast<std::size_t>(length)), width, justify);
#else
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v,
                                      std::chars_format::fixed, precision);
    return pad(std::string(buffer.data(), result.ptr), width, justify);
#endif
}

std::string formatInteger(long v, int width, Justify justify) {
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
    return pad(std::string(buffer.data(), result.ptr), width, justify);
}

}  // namespace vanto

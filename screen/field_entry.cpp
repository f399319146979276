// Parsing and display of field entries, locale-independent: whole numbers through
// std::from_chars / std::to_chars, decimals through the C library in the "C" locale.
#include "field_entry.hpp"

#include <locale.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace screen {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isSign(char c) {
    return c == '+' || c == '-';
}

// Checks one part of a number (the mantissa or the exponent): one optional leading sign, digits,
// and, where allowed, one decimal point.
EntryError checkPart(std::string_view part, bool pointAllowed) {
    int signs = 0;
    int points = 0;
    int digits = 0;
    for (std::size_t i = 0; i < part.size(); ++i) {
        const char c = part[i];
        if (isSign(c)) {
            if (++signs > 1) return EntryError::MultipleSigns;
            if (i != 0) return EntryError::SignNotFirst;
        } else if (c == '.') {
            if (!pointAllowed) return EntryError::NotANumber;
            if (++points > 1) return EntryError::MultipleDecimalPoints;
        } else if (isDigit(c)) {
            ++digits;
        } else {
            return EntryError::NotANumber;
        }
    }
    return digits > 0 ? EntryError::None : EntryError::NotANumber;
}

// Decimals are read and written by the C library in the "C" locale rather than by the
// floating-point std::from_chars and std::to_chars, which bring the maths library into every
// program for two of its functions (and the loader's work for it into every start).
locale_t cLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

// v printed by format, which takes a precision and then the value (%.*f, %.*E).
std::string printDecimal(const char* format, int precision, double v) {
    std::array<char, 400> buffer{};
    const locale_t previous = uselocale(cLocale());
    const int n = std::snprintf(buffer.data(), buffer.size(), format, precision, v);
    uselocale(previous);
    const int length = std::clamp(n, 0, static_cast<int>(buffer.size()) - 1);
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

// The shortest scientific form that reads back as v; 17 significant digits always do.
std::string shortestScientific(double v) {
    for (int decimals = 0;; ++decimals) {
        std::string text = printDecimal("%.*E", decimals, v);
        if (decimals == 16 || strtod_l(text.c_str(), nullptr, cLocale()) == v) return text;
    }
}

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// Whole numbers are parsed in 32 bits; what the bound variable can hold is checkValue's test.
ParsedEntry parseWhole(std::string_view t) {
    if (const EntryError e = checkPart(t, false); e != EntryError::None) return {e, 0.0};
    if (t.front() == '+') t.remove_prefix(1);
    std::int32_t v = 0;
    const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc{} || ptr != t.data() + t.size()) return {EntryError::OutOfRange, 0.0};
    return {EntryError::None, static_cast<double>(v)};
}

ParsedEntry parseDouble(std::string_view t) {
    const std::size_t e = t.find('E');
    if (e != std::string_view::npos && t.find('E', e + 1) != std::string_view::npos) {
        return {EntryError::MultipleExponents, 0.0};
    }
    const std::string_view mantissa = t.substr(0, e);
    if (const EntryError err = checkPart(mantissa, true); err != EntryError::None) {
        return {err, 0.0};
    }
    if (e != std::string_view::npos) {
        const std::string_view exponent = t.substr(e + 1);
        if (exponent.find('.') != std::string_view::npos) {
            return {EntryError::MultipleDecimalPoints, 0.0};
        }
        if (const EntryError err = checkPart(exponent, false); err != EntryError::None) {
            return {err, 0.0};
        }
    }
    // Only digits, signs, one point and one E are left, so strtod reads nothing else (no
    // "inf", no hexadecimal); it sets ERANGE for a value too large or too small for a double.
    const std::string text(t);
    char* end = nullptr;
    errno = 0;
    const double v = strtod_l(text.c_str(), &end, cLocale());
    if (errno == ERANGE || !std::isfinite(v)) return {EntryError::OutOfRange, 0.0};
    if (end != text.c_str() + text.size()) return {EntryError::NotANumber, 0.0};
    return {EntryError::None, v};
}

}  // namespace

bool maskAllows(char maskChar, char c) {
    const bool digitOrBlank = isDigit(c) || c == ' ';
    switch (maskChar) {
        case 'U':
            return digitOrBlank;
        case '#':
        case '@':
            return digitOrBlank || isSign(c) || c == '.' || c == 'E';
        default:
            return false;
    }
}

char entryCharacter(char c) {
    return c == 'e' ? 'E' : c;
}

int maskDecimals(std::string_view mask) {
    const std::size_t at = mask.find('@');
    return at == std::string_view::npos ? 0 : static_cast<int>(mask.size() - at - 1);
}

std::string_view entryErrorMessage(EntryError error) {
    switch (error) {
        case EntryError::None:
            return {};
        case EntryError::MultipleSigns:
            return "Multiple signs not permitted";
        case EntryError::MultipleDecimalPoints:
            return "Entry cannot contain multiple decimal points";
        case EntryError::MultipleExponents:
            return "Entry cannot contain multiple exponent symbols (E)";
        case EntryError::EmbeddedBlanks:
            return "Embedded blanks not permitted";
        case EntryError::SignNotFirst:
            return "Sign must occur first";
        case EntryError::NotANumber:
            return "Entry is not a valid number";
        case EntryError::OutOfRange:
            return "Field value is too large or small";
    }
    return {};
}

ParsedEntry parseEntry(std::string_view text, FieldType type) {
    const std::string_view t = trimmed(text);
    if (t.empty()) return {EntryError::None, 0.0};
    if (t.find(' ') != std::string_view::npos) return {EntryError::EmbeddedBlanks, 0.0};
    return type == FieldType::Double ? parseDouble(t) : parseWhole(t);
}

EntryError checkValue(double v, FieldType type, const std::optional<FieldRange>& range) {
    if (range && !inRange(v, *range)) return EntryError::OutOfRange;
    switch (type) {
        case FieldType::UInt16:
            return inRange(v, {0, std::numeric_limits<std::uint16_t>::max()})
                       ? EntryError::None
                       : EntryError::OutOfRange;
        case FieldType::Int16:
            return inRange(v, {std::numeric_limits<std::int16_t>::min(),
                               std::numeric_limits<std::int16_t>::max()})
                       ? EntryError::None
                       : EntryError::OutOfRange;
        case FieldType::Double:
            return EntryError::None;
    }
    return EntryError::None;
}

bool fitsMask(double v, std::string_view mask) {
    const std::size_t at = mask.find('@');
    if (at == std::string_view::npos) return true;
    if (!std::isfinite(v)) return false;
    const std::string text = printDecimal("%.*f", maskDecimals(mask), v);
    return std::min(text.find('.'), text.size()) <= at;
}

std::string formatEntry(double value, std::string_view mask, FieldType type) {
    std::string text;
    if (type == FieldType::Double) {
        text = printDecimal("%.*f", maskDecimals(mask), value);
        // A value typed with an exponent may not fit in fixed notation.
        if (text.size() > mask.size()) text = shortestScientific(value);
    } else {
        std::array<char, 24> buffer{};
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                          static_cast<std::int64_t>(value));
        text.assign(buffer.data(), result.ptr);
    }
    if (text.size() < mask.size()) text.insert(0, mask.size() - text.size(), ' ');
    return text;
}

}  // namespace screen

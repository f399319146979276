// Parsing and display of field entries, locale-independent (std::from_chars / std::to_chars).
#include "field_entry.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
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
    // from_chars takes neither a leading plus nor one after the exponent letter.
    std::string plain;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '+' && (i == 0 || t[i - 1] == 'E')) continue;
        plain += t[i];
    }
    double v = 0.0;
    const auto [ptr, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), v);
    if (ec == std::errc::result_out_of_range || !std::isfinite(v)) {
        return {EntryError::OutOfRange, 0.0};
    }
    if (ec != std::errc{} || ptr != plain.data() + plain.size())
        return {EntryError::NotANumber, 0.0};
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
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v,
                                      std::chars_format::fixed, maskDecimals(mask));
    const std::string_view text(buffer.data(),
                                static_cast<std::size_t>(result.ptr - buffer.data()));
    return std::min(text.find('.'), text.size()) <= at;
}

std::string formatEntry(double value, std::string_view mask, FieldType type) {
    std::array<char, 400> buffer{};
    const auto result = type == FieldType::Double
                            ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed, maskDecimals(mask))
                            : std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                            static_cast<std::int64_t>(value));
    std::string text(buffer.data(), result.ptr);
    if (type == FieldType::Double && text.size() > mask.size()) {
        // A value typed with an exponent may not fit in fixed notation.
        const auto shortest = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::scientific);
        text.assign(buffer.data(), shortest.ptr);
        std::replace(text.begin(), text.end(), 'e', 'E');
    }
    if (text.size() < mask.size()) text.insert(0, mask.size() - text.size(), ' ');
    return text;
}

}  // namespace screen

// What a form field accepts: the characters of its mask, the parsing of its text into a number,
// its range, and the display of a value. Pure functions, apart from field editing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace screen {

// How a field holds its value. Whole numbers are parsed in 32 bits, so that a value the
// variable cannot hold (65536 for an unsigned 16-bit one) is seen as too large, not wrapped.
enum class FieldType { UInt16, Int16, Double };

// U: a digit or a blank. # and @: also a sign, the decimal point and the exponent letter E;
// @ marks where the decimal point goes and the positions after it give the decimals shown.
bool maskAllows(char maskChar, char c);
// The character a typed key becomes in the field: a typed e becomes E.
char entryCharacter(char c);
int maskDecimals(std::string_view mask);

enum class EntryError {
    None,
    MultipleSigns,
    MultipleDecimalPoints,
    MultipleExponents,
    EmbeddedBlanks,
    SignNotFirst,
    NotANumber,
    OutOfRange,
};

std::string_view entryErrorMessage(EntryError error);

struct ParsedEntry {
    EntryError error = EntryError::None;
    double value = 0.0;
};

// Leading and trailing blanks are ignored; an all-blank field holds 0. A value that the field's
// type cannot hold is out of range.
ParsedEntry parseEntry(std::string_view text, FieldType type);

struct FieldRange {
    double lowest = 0.0;
    double highest = 0.0;
};

inline bool inRange(double v, const FieldRange& r) {
    return v >= r.lowest && v <= r.highest;
}

// The value test after parsing: the field's range when it has one, then what the bound variable
// can hold (0 .. 65535, a signed 16-bit number, any finite double).
EntryError checkValue(double v, FieldType type, const std::optional<FieldRange>& range);

// The limit a mask with '@' sets on a double: shown with the mask's decimals, the value's sign
// and whole digits take no more positions than the mask has before the '@' (so "####@###"
// holds -999.999 .. 9999.999). A mask without '@' sets no such limit.
bool fitsMask(double v, std::string_view mask);

// A value right-aligned in the mask's width, with the mask's decimals for a double.
std::string formatEntry(double value, std::string_view mask, FieldType type);

}  // namespace screen

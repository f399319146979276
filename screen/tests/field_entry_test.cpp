// Field entry validators: mask characters, parsing with its refusal messages, value checks and
// the display of values.
#include "screen/field_entry.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace screen {
namespace {

// Both strings are walked to their terminating zero, so the empty allowed list of 'X' runs no
// check and only its refusals count: a mask character outside the known ones accepts nothing, not
// even a blank.
TEST(MaskAllows, CharactersPerMaskPosition) {
    struct Case {
        char mask;
        const char* allowed;
        const char* refused;
    };
    for (const Case& c :
         {Case{'U', "0123456789 ", "+-.EeaZ#"}, Case{'#', "0123456789 +-.E", "eaZ,/"},
          Case{'@', "0123456789 +-.E", "eaZ,"}, Case{'X', "", "0 "}}) {
        for (const char* a = c.allowed; *a; ++a)
            EXPECT_TRUE(maskAllows(c.mask, *a)) << c.mask << *a;
        for (const char* r = c.refused; *r; ++r)
            EXPECT_FALSE(maskAllows(c.mask, *r)) << c.mask << *r;
    }
    // The masks refuse a small 'e' but take 'E', so a typed exponent passes only if it goes
    // through entryCharacter before the mask test. Other characters, such as '5', come back
    // unchanged.
    EXPECT_EQ(entryCharacter('e'), 'E');
    EXPECT_EQ(entryCharacter('5'), '5');
}

// The '@' stands for the decimal point and is not counted itself: "####@###" has three positions
// after it. A mask without '@' has no decimals.
TEST(MaskDecimals, PositionsAfterTheAt) {
    EXPECT_EQ(maskDecimals("####@###"), 3);
    EXPECT_EQ(maskDecimals("#@##"), 2);
    EXPECT_EQ(maskDecimals("UUUUU"), 0);
}

// Blanks around the number are ignored and an all-blank entry reads as 0, but a blank between
// characters is an error. Parsing does not apply the limits of the integer type, so 65536 passes
// here for a UInt16 and is left to checkValue. A point inside the exponent, as in "1E2.5", gets
// the message for multiple points although it is the only one, and a value too small for a double
// is OutOfRange instead of becoming 0.
TEST(ParseEntry, NumbersAndMalformedEntries) {
    struct Case {
        const char* text;
        FieldType type;
        EntryError error;
        double value;
    };
    const Case cases[] = {
        {"12   ", FieldType::Int16, EntryError::None, 12},
        {"   12", FieldType::Int16, EntryError::None, 12},
        {"     ", FieldType::UInt16, EntryError::None, 0},
        {"65536", FieldType::UInt16, EntryError::None, 65536},  // parsed in 32 bits, no wrap
        {"1 2  ", FieldType::Int16, EntryError::EmbeddedBlanks, 0},
        {"-999.999", FieldType::Double, EntryError::None, -999.999},
        {"9999.999", FieldType::Double, EntryError::None, 9999.999},
        {"+.5 ", FieldType::Double, EntryError::None, 0.5},
        {"1E3", FieldType::Double, EntryError::None, 1000},
        {"1E+3", FieldType::Double, EntryError::None, 1000},
        {"25E-1", FieldType::Double, EntryError::None, 2.5},
        {"--1", FieldType::Double, EntryError::MultipleSigns, 0},
        {"1-", FieldType::Double, EntryError::SignNotFirst, 0},
        {"1.2.3", FieldType::Double, EntryError::MultipleDecimalPoints, 0},
        {"1E2E3", FieldType::Double, EntryError::MultipleExponents, 0},
        {"1E2.5", FieldType::Double, EntryError::MultipleDecimalPoints, 0},
        {"1E", FieldType::Double, EntryError::NotANumber, 0},
        {"-", FieldType::Double, EntryError::NotANumber, 0},
        {".", FieldType::Double, EntryError::NotANumber, 0},
        {"9E999999", FieldType::Double, EntryError::OutOfRange, 0},
        {"1E-999999", FieldType::Double, EntryError::OutOfRange, 0},
        {"0.5 1", FieldType::Double, EntryError::EmbeddedBlanks, 0},
    };
    for (const Case& c : cases) {
        const ParsedEntry p = parseEntry(c.text, c.type);
        EXPECT_EQ(p.error, c.error) << '"' << c.text << '"';
        // The value column of a refused case is just a filler and is not compared.
        if (c.error == EntryError::None) {
            EXPECT_DOUBLE_EQ(p.value, c.value) << c.text;
        }
    }
}

// Both ends of a range belong to it: 1 and 65535 pass, 0 and 65536 do not. Without a range the
// variable's type still sets the limit, so 70000 is refused for a UInt16 and 40000 for an Int16,
// whose largest value is 32767.
TEST(CheckValue, RangeThenWhatTheVariableHolds) {
    const FieldRange seedRange{1, 65535};
    EXPECT_EQ(checkValue(0, FieldType::UInt16, seedRange), EntryError::OutOfRange);
    EXPECT_EQ(checkValue(65536, FieldType::UInt16, seedRange), EntryError::OutOfRange);
    EXPECT_EQ(checkValue(65535, FieldType::UInt16, seedRange), EntryError::None);
    EXPECT_EQ(checkValue(1, FieldType::UInt16, seedRange), EntryError::None);
    EXPECT_EQ(checkValue(70000, FieldType::UInt16, std::nullopt), EntryError::OutOfRange);
    EXPECT_EQ(checkValue(40000, FieldType::Int16, std::nullopt), EntryError::OutOfRange);
    EXPECT_EQ(checkValue(0, FieldType::Int16, std::nullopt), EntryError::None);
    EXPECT_EQ(checkValue(0.001, FieldType::Double, FieldRange{0.001, 9999.999}), EntryError::None);
    EXPECT_EQ(checkValue(0.0, FieldType::Double, FieldRange{0.001, 9999.999}),
              EntryError::OutOfRange);
    EXPECT_EQ(entryErrorMessage(EntryError::OutOfRange), "Field value is too large or small");
}

TEST(FitsMask, SignAndWholeDigitsBeforeTheAt) {
    struct Case {
        double value;
        const char* mask;
        bool fits;
    };
    // The sign uses up one of the four positions before the '@', so -999.999 fits and -1000 does
    // not. The test applies to the rounded value: -999.9994 shows as -999.999 and still fits.
    // Excess decimals do not matter, and 1e-9 fits although it shows as zero.
    for (const Case& c : {Case{9999.999, "####@###", true}, Case{-999.999, "####@###", true},
                          Case{-0.5, "####@###", true}, Case{1e-9, "####@###", true},
                          Case{-999.9994, "####@###", true}, Case{10000, "####@###", false},
                          Case{-1000, "####@###", false}, Case{99999999, "####@###", false},
                          Case{9999.9996, "####@###", false},  // shows as 10000.000
                          Case{1e300, "####@###", false}, Case{HUGE_VAL, "####@###", false},
                          Case{0.99, "#@##", true}, Case{9.99, "#@##", true},
                          Case{10, "#@##", false}, Case{123456, "UUUUU", true}}) {
        EXPECT_EQ(fitsMask(c.value, c.mask), c.fits) << c.value << ' ' << c.mask;
    }
}

TEST(FormatEntry, RightAlignedInMaskWidth) {
    EXPECT_EQ(formatEntry(0, "UUUUU", FieldType::UInt16), "    0");
    EXPECT_EQ(formatEntry(65535, "UUUUU", FieldType::UInt16), "65535");
    EXPECT_EQ(formatEntry(6, "UU", FieldType::Int16), " 6");
    EXPECT_EQ(formatEntry(0.5, "#@##", FieldType::Double), "0.50");
    EXPECT_EQ(formatEntry(-999.999, "####@###", FieldType::Double), "-999.999");
    EXPECT_EQ(formatEntry(0, "####@###", FieldType::Double), "   0.000");
    // Eleven whole digits do not fit four positions, so the display changes to scientific form,
    // still padded to the mask's eight columns.
    EXPECT_EQ(formatEntry(1e10, "####@###", FieldType::Double), "   1E+10");
    // The shortest scientific form that reads back as the value, however long.
    EXPECT_EQ(formatEntry(1.25e17, "#@##", FieldType::Double), "1.25E+17");
    // The sum is not exactly 0.3, and the digits that tell it apart must survive. The text
    // therefore grows to 22 characters for a mask of four; it is neither cut nor rounded to the
    // width.
    EXPECT_EQ(formatEntry((0.1 + 0.2) * 1e20, "#@##", FieldType::Double), "3.0000000000000004E+19");
}

}  // namespace
}  // namespace screen

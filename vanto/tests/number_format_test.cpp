// The printf-style conversions, including the halfway rule.
#include "vanto/number_format.hpp"

#include <gtest/gtest.h>

namespace vanto {
namespace {

// Checks the text that formatFixed and formatInteger return, and isDecimalTie on its own. The
// first test runs a table of value, width, precision and justification against exact strings; the
// other two call the functions directly with literals.
TEST(FormatFixed, RoundsExactHalvesAwayFromZero) {
    struct Case {
        double v;
        int width;
        int precision;
        Justify justify;
        const char* text;
    };
    // Sums of a few powers of two are held exactly by a double, so 0.375 at two decimals is a true
    // 37.5 hundredths and gives 0.38.
    const Case cases[] = {
        {0.0625, 0, 3, Justify::Right, "0.063"},  // exact tie: away from zero, not to even
        {-0.0625, 0, 3, Justify::Right, "-0.063"},
        {0.125, 0, 2, Justify::Right, "0.13"},
        {2.5, 0, 0, Justify::Right, "3"},
        {0.375, 0, 2, Justify::Right, "0.38"},
        {0.15, 0, 1, Justify::Right, "0.1"},  // 0.15 is below the half in binary
        {0.45, 0, 2, Justify::Right, "0.45"},
        {1.0, 5, 4, Justify::Right, "1.0000"},  // wider than the width: no truncation
        {0.5, 7, 4, Justify::Right, " 0.5000"},
        {-1.23456, 12, 4, Justify::Right, "     -1.2346"},
        {52.0, 7, 3, Justify::Right, " 52.000"},
        {25.4689, 7, 3, Justify::Right, " 25.469"},
        {0.1, 6, 4, Justify::Left, "0.1000"},
        {3.0, 5, 3, Justify::Left, "3.000"},
        {-0.25, 8, 1, Justify::Left, "-0.3    "},
        {0.0, 6, 4, Justify::Left, "0.0000"},
        {9999.999, 0, 3, Justify::Right, "9999.999"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatFixed(c.v, c.width, c.precision, c.justify), c.text) << c.v;
    }
}

TEST(FormatFixed, IsDecimalTieOnlyForExactHalves) {
    EXPECT_TRUE(isDecimalTie(0.0625, 3));
    EXPECT_TRUE(isDecimalTie(0.5, 0));
    EXPECT_FALSE(isDecimalTie(0.0625, 4));  // exactly representable at four decimals
    // At two decimals 0.0625 is 6.25 hundredths: the part left over is a quarter, not a half.
    EXPECT_FALSE(isDecimalTie(0.0625, 2));
    EXPECT_FALSE(isDecimalTie(0.15, 1));
    EXPECT_FALSE(isDecimalTie(0.0, 3));
}

TEST(FormatInteger, WidthAndJustification) {
    EXPECT_EQ(formatInteger(56, 5), "   56");
    EXPECT_EQ(formatInteger(-7, 4), "  -7");
    EXPECT_EQ(formatInteger(65535), "65535");
    // The width is a minimum: six digits in a width of four are kept whole.
    EXPECT_EQ(formatInteger(123456, 4), "123456");
    EXPECT_EQ(formatInteger(9, 3, Justify::Left), "9  ");
}

}  // namespace
}  // namespace vanto

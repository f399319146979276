// The splash window's texts and how they are laid out in it.
#include "splash.hpp"

#include "colours.hpp"

namespace mirlant {
namespace {

// Columns count from inside the frame, so in a window at screen column 0 the divider's 39 is
// screen column 40.
constexpr int kLogoCol = 5;
constexpr int kDividerCol = 39;
constexpr int kTextCol = 41;

}  // namespace

const std::array<std::string, kLogoRows>& logo() {
    // A hex escape takes in every hex digit after it, so a letter A to F or a digit must not
    // directly follow one in these strings.
    static const std::array<std::string, kLogoRows> rows{
        "\xC9\xBB\xC9\xBB \xCD\xCE\xCD \xC9\xCD\xBB \xBA   \xC9\xCD\xBB \xC9\xBB \xBA \xCD\xCE\xCD",
        "\xBA\xC8\xBC\xBA  \xBA  \xBA \xBA \xBA   \xBA \xBA \xBA\xC8\xBB\xBA  \xBA ",
        "\xBA  \xBA  \xBA  \xBA\xC9\xBC \xBA   \xCE\xCD\xCE \xBA \xBA\xBA  \xBA ",
        "\xBA  \xBA \xCD\xCA\xCD \xBA\xC8\xBB \xC8\xCD\xCD \xBA \xBA \xBA \xC8\xBC  \xBA ",
    };
    return rows;
}

const std::array<std::string, 5>& splashLines() {
    // The padding blanks do the centring, as each line is written from the same column.
    static const std::array<std::string, 5> lines{
        "   The Statistics Consultant       ", "           Version 1.01            ",
        "   Written for researchers and     ", "   students by the Quantitative    ",
        "   Methods Software Workshop       ",
    };
    return lines;
}

std::unique_ptr<screen::Window> showSplash(screen::Screen& scr) {
    using namespace screen;
    // Seven rows less the two of the frame leave five, numbered 0 to 4, just enough for
    // splashLines().
    auto splash = std::make_unique<Window>(scr, 0, 0, 7, kCols, kSplashColour, Border::Double);
    splash->setOpening(OpenStyle::Exploding, StartShape::MiddleColumn, kSplashStepLimit);
    splash->open();
    // The logo starts one row down and fills rows 1 to 4.
    for (int row = 0; row < kLogoRows; ++row) splash->write(row + 1, kLogoCol, logo()[row]);
    splash->separator(Orientation::Vertical, LineStyle::Double, 0, kDividerCol, 5, kSplashColour);
    for (int row = 0; row < 5; ++row) splash->write(row, kTextCol, splashLines()[row]);
    return splash;
}

}  // namespace mirlant

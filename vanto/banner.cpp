// The banner's picture and maker lines, and where they stand in the window.
#include "banner.hpp"

namespace vanto {

// Code page 437 box pieces: the rule mixes single horizontals with double verticals; the
// letters v, a, n, t, o are drawn in double lines, three rows high, with the t's stem above.
const std::array<std::string_view, 5> kNamePicture = {
    "\xD6\xC4\xC4\xC4\xC4\xC4\xD2\xC4\xC4\xC4\xC4\xC4\xD2\xC4\xC4\xC4\xC4\xC4\xD2\xC4\xC4\xC4"
    "\xC4\xD2\xC4\xC4\xC4\xC4\xC4\xB7",
    "                  \xBA         ",
    "  \xBA  \xBA \xC9\xCD\xCD\xBB \xC9\xCD\xCD\xBB \xCD\xCE\xCD \xC9\xCD\xCD\xBB   ",
    "  \xC8\xBB\xC9\xBC \xC9\xCD\xCD\xB9 \xBA  \xBA  \xBA  \xBA  \xBA   ",
    "   \xC8\xBC  \xC8\xCD\xCD\xCA \xCA  \xCA  \xC8\xCD \xC8\xCD\xCD\xBC   ",
};

const std::array<std::string_view, 5> kBannerLines = {
    "  Pseudo-Random Number Generator   ", "           Version 1.01            ",
    "     Fieldstone Research Tools     ", "        22 Quarry Lane, Unit 4     ",
    "        Westbrook Science Park     ",
};

void drawBanner(screen::Window& banner) {
    for (int row = 0; row < 5; ++row) {
        banner.write(row, 4, kNamePicture[static_cast<std::size_t>(row)]);
        banner.write(row, 41, kBannerLines[static_cast<std::size_t>(row)]);
    }
    banner.separator(screen::Orientation::Vertical, screen::LineStyle::Double, 0, 39, 5,
                     banner.colour());
}

}  // namespace vanto

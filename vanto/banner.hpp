// The banner window's contents: the name picture, the dividing line and the maker lines.
#pragma once

#include <array>
#include <string_view>

#include "screen/window.hpp"

namespace vanto {

// The picture: a 30-character rule, then four rows of 28 with the name in double lines.
extern const std::array<std::string_view, 5> kNamePicture;
// The text beside it, 35 characters a line.
extern const std::array<std::string_view, 5> kBannerLines;

void drawBanner(screen::Window& banner);

}  // namespace vanto

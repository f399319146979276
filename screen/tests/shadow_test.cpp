// The drop shadow: every cell of both strips for windows in the middle and at the screen's edges,
// recoloured or overwritten with the shade character, and gone again when the window closes.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "print_to.hpp"
#include "screen/box_chars.hpp"
#include "screen/headless/headless_backend.hpp"
#include "screen/window.hpp"
#include "tests/support/case_name.hpp"

namespace screen {
namespace {

using Position = std::pair<int, int>;  // row, column

// Rows top to bottom and columns left to right, both inclusive.
struct Block {
    int top, bottom, left, right;
};

struct ShadowCase {
    const char* name;
    Rect window;
    std::vector<Block> strips;  // what of the strips lies on the screen
};

void PrintTo(const ShadowCase& c, std::ostream* os) {
    *os << c.name << " window ";
    PrintTo(c.window, os);
}

std::set<Position> positionsOf(const std::vector<Block>& blocks) {
    std::set<Position> positions;
    for (const Block& b : blocks) {
        for (int row = b.top; row <= b.bottom; ++row) {
            for (int col = b.left; col <= b.right; ++col) positions.emplace(row, col);
        }
    }
    return positions;
}

std::vector<Position> without(const std::set<Position>& from, const std::set<Position>& taken) {
    std::vector<Position> rest;
    for (const Position& p : from) {
        if (!taken.contains(p)) rest.push_back(p);
    }
    return rest;
}

class DropShadow : public ::testing::TestWithParam<ShadowCase> {
  protected:
    HeadlessBackend backend_;
    Screen scr_{backend_};
};

// The bottom strip is one row below the window, from two columns right of its left edge and as
// wide as the window; the right strip is two columns wide, from one row below its top and as
// high as the window. Cells off the screen are left out.
INSTANTIATE_TEST_SUITE_P(
    Windows, DropShadow,
    ::testing::Values(
        ShadowCase{"Middle", {13, 25, 6, 30}, {{19, 19, 27, 56}, {14, 19, 55, 56}}},
        ShadowCase{"RightEdge", {5, 70, 6, 10}, {{11, 11, 72, 79}}},
        ShadowCase{"OneColumnFromRightEdge", {5, 69, 6, 10}, {{11, 11, 71, 79}, {6, 11, 79, 79}}},
        ShadowCase{"BottomEdge", {20, 10, 5, 20}, {{21, 24, 30, 31}}}),
    support::CaseName{});

TEST_P(DropShadow, CoversExactlyTheStripCells) {
    const Rect& r = GetParam().window;
    const std::set<Position> strips = positionsOf(GetParam().strips);
    Window back(scr_, 0, 0, kRows, kCols, 9, Border::None);
    back.open();
    back.fill(kDarkShade, 29);
    const CellBuffer before = scr_.cells();

    struct Style {
        std::uint8_t shadeChar;
        int colour;
    };
    for (const Style style : {Style{0, 9}, Style{kLightShade, 0}}) {
        SCOPED_TRACE(style.shadeChar == 0 ? "recoloured" : "shade character");
        Window box(scr_, r.top, r.left, r.rows, r.cols, 24, Border::Double);
        box.setShadow({true, style.shadeChar, style.colour});
        box.open();
        std::set<Position> shaded;
        for (int row = 0; row < kRows; ++row) {
            for (int col = 0; col < kCols; ++col) {
                const bool inWindow =
                    row >= r.top && row <= r.bottom() && col >= r.left && col <= r.right();
                if (inWindow || scr_.cells().at(row, col) == before.at(row, col)) continue;
                shaded.emplace(row, col);
                const Cell expected{style.shadeChar == 0 ? kDarkShade : style.shadeChar,
                                    scr_.attribute(style.colour)};
                EXPECT_EQ(scr_.cells().at(row, col), expected) << "at " << row << ", " << col;
            }
        }
        EXPECT_EQ(without(strips, shaded), std::vector<Position>{}) << "strip cells not shaded";
        EXPECT_EQ(without(shaded, strips), std::vector<Position>{}) << "cells shaded outside";
        box.close();
        EXPECT_EQ(scr_.cells(), before) << "the shadow is gone when the window closes";
    }
}

}  // namespace
}  // namespace screen

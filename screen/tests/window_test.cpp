/*
 * Checks windows cell by cell on a headless screen: where text and frames land, which steps an
 * opening or closing effect draws, and what remains once windows close or move. The tests drive
 * windows through a Screen, then read back its cells, the frames the backend was given or the
 * backend's clock. A recurring pattern is to copy the cells before a window opens and compare them
 * after it closes, since closing must give back what lay beneath. Where windows overlap, closing a
 * lower one also closes those lying on it.
 */
#include "screen/window.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "print_to.hpp"
#include "screen/box_chars.hpp"
#include "screen/headless/headless_backend.hpp"
#include "screen/message_line.hpp"
#include "screen/ready_made.hpp"

namespace screen {
namespace {

struct WindowTest : ::testing::Test {
    // The backend must stay declared before the screen built on it: members are constructed in
    // this order and destroyed in reverse.
    HeadlessBackend backend;
    Screen scr{backend};
    // Returns a reference to the live cells, so a test that needs an earlier state has to copy it
    // into a CellBuffer of its own.
    const CellBuffer& cells() { return scr.cells(); }
};

TEST_F(WindowTest, CentredCreationAndPlacementOfTexts) {
    // A top and left of -1 centre the window: (25 - 6) / 2 = 9 and (80 - 30) / 2 = 25. The frame
    // leaves 28 text columns, so 13 characters get 7 blanks before them and 8 after.
    Window w(scr, -1, -1, 6, 30, 24, Border::Double);
    EXPECT_EQ(w.outer(), (Rect{9, 25, 6, 30}));
    w.open();
    w.write(0, kCentre, "ARE YOU SURE?");
    EXPECT_EQ(rowText(cells(), 10).substr(26, 28), "       ARE YOU SURE?        ");
    w.write(1, kFlushRight, "end");
    EXPECT_EQ(rowText(cells(), 11).substr(51, 3), "end");
    EXPECT_EQ(cells().at(11, 54).ch, kDoubleFrame.vertical);
}

TEST_F(WindowTest, MessageLineCentresInItsTextArea) {
    MessageLine line(scr);
    line.setColour(47);
    line.writeCentred("13 characters");
    // The text area is columns 1 to 78, so the text starts at 1 + (78 - 13) / 2 = 33.
    EXPECT_EQ(rowText(cells(), 24).find("13 characters"), 33u);
    EXPECT_EQ(cells().at(24, 0).attr, 0x1E);
    EXPECT_EQ(cells().at(24, 79).attr, 0x1E);
    line.clear();
    line.write("ab\tc\nnext");  // one row: the second row is outside it
    // The tab runs to column 8 of the text area, which is screen column 9.
    EXPECT_EQ(rowText(cells(), 24).substr(0, 12), " ab      c  ");
}

TEST_F(WindowTest, TwoRowMessageLineBreaksLines) {
    MessageLine line(scr, 23, 2);
    line.write("first\nsecond");
    EXPECT_EQ(rowText(cells(), 23).substr(0, 7), " first ");
    EXPECT_EQ(rowText(cells(), 24).substr(0, 8), " second ");
}

TEST_F(WindowTest, ExplodingStepCounts) {
    struct Case {
        Rect rect;
        StartShape shape;
        int limit;
        int steps;
    };
    // The count is the largest distance from the start shape to an edge, at least 1 and at most
    // the limit. From middle column 39 to column 79 is 40, so a limit of 50 is not reached; 21
    // columns around their centre need 10.
    const Case cases[] = {
        {{0, 0, 25, 80}, StartShape::TopLeft, 20, 20},
        {{0, 0, 7, 80}, StartShape::MiddleColumn, 7, 7},
        {{0, 0, 7, 80}, StartShape::MiddleColumn, 50, 40},
        {{10, 10, 1, 1}, StartShape::CentrePoint, 20, 1},
        {{5, 20, 9, 21}, StartShape::CentrePoint, 20, 10},
    };
    for (const Case& c : cases) {
        Window w(scr, c.rect.top, c.rect.left, c.rect.rows, c.rect.cols, 9, Border::None);
        w.setOpening(OpenStyle::Exploding, c.shape, c.limit);
        const auto steps = w.explodeSteps();
        EXPECT_EQ(static_cast<int>(steps.size()), c.steps);
        EXPECT_EQ(steps.back(), c.rect);
    }
}

TEST_F(WindowTest, ExplodingOpenPausesPerStepAndCloseRestoresExactly) {
    MessageLine line(scr);
    line.writeCentred("beneath");
    Window back(scr, 0, 0, 25, 80, 9, Border::None);
    back.open();
    back.fill(kDarkShade, 29);
    const CellBuffer before = cells();

    Window splash(scr, 0, 0, 7, 80, 29, Border::Double);
    splash.setOpening(OpenStyle::Exploding, StartShape::MiddleColumn, 7);
    const auto t0 = backend.nowMs();
    splash.open();
    EXPECT_EQ(backend.nowMs() - t0, 7 * 20);
    EXPECT_EQ(cells().at(0, 0).ch, kDoubleFrame.topLeft);
    splash.close();
    EXPECT_EQ(cells(), before);
    back.close();
    EXPECT_EQ(rowText(cells(), 24).find("beneath"), 36u);
}

TEST_F(WindowTest, ExplodingCloseShrinksThroughTheOpeningStepsInReverse) {
    Window splash(scr, 0, 0, 7, 80, 24, Border::Double);
    splash.setOpening(OpenStyle::Exploding, StartShape::MiddleColumn, 7);
    splash.open();
    const auto opened = backend.nowMs();
    splash.close();
    // Opening pauses after each of its seven steps, but closing starts from the full size already
    // on screen and so has only six smaller ones to show.
    EXPECT_EQ(backend.nowMs() - opened, 6 * 20);
    EXPECT_EQ(cells(), CellBuffer{});
    // The columns of row 3 in the window's colour in each frame presented after the first:
    // seven growing steps from the middle column 39, then the same steps back.
    std::vector<std::pair<int, int>> drawn;
    for (std::size_t f = 1; f < backend.frames().size(); ++f) {
        // A frame without the window's colour in this row would be recorded as -1, -1 and fail the
        // comparison, so the list also proves that no such frame was presented.
        int first = -1, last = -1;
        for (int col = 0; col < kCols; ++col) {
            if (backend.frames()[f].at(3, col).attr != 0x4F) continue;
            if (first < 0) first = col;
            last = col;
        }
        drawn.emplace_back(first, last);
    }
    // Each edge moves in sevenths of its own distance, 39 columns left and 40 right, rounded to
    // the nearest. In step 2 that is 11.1 and 11.4, both 11, giving 28 and 50.
    const std::vector<std::pair<int, int>> expected{
        {33, 45}, {28, 50}, {22, 56}, {17, 62}, {11, 68}, {6, 73}, {0, 79},
        {6, 73},  {11, 68}, {17, 62}, {22, 56}, {28, 50}, {33, 45}};
    EXPECT_EQ(drawn, expected);
}

TEST_F(WindowTest, ClosingOrDestroyingAWindowGivesBackTheScreenItFound) {
    scr.put(3, 3, "the user's screen", 0x07);
    const CellBuffer beforeA = cells();
    // Each pass must leave the screen as it was in beforeA, because the second pass compares with
    // the same copy.
    for (bool destroy : {false, true}) {
        auto a = std::make_unique<Window>(scr, 2, 2, 10, 20, 1, Border::Single);
        auto b = std::make_unique<Window>(scr, 5, 10, 10, 20, 24, Border::Double);
        b->setShadow({true, 0, 9});
        a->open();
        const CellBuffer beforeB = cells();
        b->open();
        b->close();
        EXPECT_EQ(cells(), beforeB);
        a->close();
        EXPECT_EQ(cells(), beforeA);
        // Out of order: the lower window goes first and takes the one lying on it along.
        a->open();
        b->open();
        if (destroy) {
            a.reset();
        } else {
            a->close();
        }
        EXPECT_EQ(cells(), beforeA);
        EXPECT_FALSE(b->isOpen());
        b.reset();  // a dropped window goes without touching the screen
        EXPECT_EQ(cells(), beforeA);
    }
}

TEST_F(WindowTest, ClosingAWindowKeepsTheWindowsAboveItThatLieElsewhere) {
    Window back(scr, 0, 0, 25, 80, 9, Border::None);
    back.open();
    back.fill(kDarkShade, 29);
    const CellBuffer shaded = cells();
    Window menu(scr, 10, 30, 9, 21, 7, Border::Double);
    Window onMenu(scr, 14, 45, 3, 20, 24, Border::Single);
    Window onOnMenu(scr, 16, 60, 3, 10, 24, Border::Single);  // touches onMenu, not the menu
    MessageLine line(scr);
    menu.open();
    onMenu.open();
    onOnMenu.open();
    line.write("hint");
    // Closing spreads from window to window: onMenu overlaps the menu in columns 45 to 50, and
    // onOnMenu overlaps onMenu from column 60. The message line was opened last but touches none
    // of them, so it stays.
    menu.close();
    EXPECT_FALSE(onMenu.isOpen());
    EXPECT_FALSE(onOnMenu.isOpen());
    EXPECT_TRUE(line.isOpen());
    line.close();
    EXPECT_EQ(rowText(cells(), 24), rowText(shaded, 24));
    EXPECT_EQ(cells().at(24, 0).attr, 0x13);
}

TEST_F(WindowTest, MovingAWindowShowsItEmptyAtItsNewPlaceAtOnce) {
    scr.put(18, 3, "the user's screen", 0x07);
    const CellBuffer before = cells();
    Window box(scr, 0, 0, 8, 80, 7, Border::Double);
    box.setOpening(OpenStyle::Exploding, StartShape::MiddleColumn, 7);
    box.move({17, 0, 7, 80});  // closed: it only takes the new place
    EXPECT_EQ(cells(), before);
    box.open();
    EXPECT_EQ(cells().at(17, 0).ch, kDoubleFrame.topLeft);
    box.write(1, 0, "text");
    const std::int64_t start = backend.nowMs();
    box.move({0, 0, 7, 80});
    EXPECT_EQ(backend.nowMs(), start);  // no opening or closing effect
    EXPECT_EQ(box.outer(), (Rect{0, 0, 7, 80}));
    // The text was in text row 1, which is screen row 2 at the new place. A move does not carry
    // contents along, so the caller has to write them again.
    EXPECT_EQ(rowText(cells(), 2).substr(1, 78), std::string(78, ' '));
    EXPECT_EQ(cells().at(6, 0).ch, kDoubleFrame.bottomLeft);
    EXPECT_EQ(rowText(cells(), 18), rowText(before, 18));
    box.close();  // the effect it had stays its own
    EXPECT_GT(backend.nowMs(), start);
    EXPECT_EQ(cells(), before);
}

TEST_F(WindowTest, ClosingTheBackgroundWithBoxesOpenGivesBackTheScreenBeforeIt) {
    scr.put(24, 0, "C:\\>", 0x07);
    const CellBuffer before = cells();
    Window back(scr, 0, 0, 25, 80, 9, Border::None);
    back.setOpening(OpenStyle::Exploding, StartShape::TopLeft, 20);
    back.open();
    back.fill(kDarkShade, 29);
    MessageLine line(scr);
    line.setColour(47);
    line.open();
    Window info(scr, 0, 0, 8, 80, 7, Border::Double);
    info.setOpening(OpenStyle::Exploding, StartShape::MiddleColumn, 7);
    // Set after back and info were created, so only box and summary take these values.
    scr.setWindowDefaults(
        {{true, kDarkShade, 9}, OpenStyle::Exploding, StartShape::CentrePoint, 7});
    Window box(scr, 6, 10, 12, 60, 24, Border::Double);
    Window summary(scr, 7, 4, 15, 72, 24, Border::Double);
    for (Window* w : {&info, &box, &summary}) w->open();
    line.write("Press [ENTER] to proceed to the next step, or [Q] to quit");

    // Each window kept its own step limit: the background still shrinks in 19 pauses.
    const auto t1 = backend.nowMs();
    // The total is the background's own 20 steps less one; the four windows above it close without
    // adding pauses of their own.
    back.close();
    EXPECT_EQ(backend.nowMs() - t1, 19 * 20);
    EXPECT_EQ(cells(), before);
    for (const Window* w : {&line.window(), &info, &box, &summary}) EXPECT_FALSE(w->isOpen());
    // Closing a window that already went with the background must not put old cells back.
    summary.close();
    EXPECT_EQ(cells(), before);
}

TEST_F(WindowTest, SeparatorsJoinTheFrame) {
    Window menu(scr, 10, 30, 9, 21, 7, Border::Double);
    menu.open();
    // Row and column count within the text area, so row 1 is screen row 12. A length of 19 fills
    // the text width, and the line then replaces the frame cells at columns 30 and 50 with
    // junctions.
    menu.separator(Orientation::Horizontal, LineStyle::Single, 1, 0, 19, 7);
    EXPECT_EQ(cells().at(12, 30).ch, 0xC7);
    EXPECT_EQ(cells().at(12, 31).ch, 0xC4);
    EXPECT_EQ(cells().at(12, 50).ch, 0xB6);
    menu.separator(Orientation::Vertical, LineStyle::Double, 0, 9, 7, 7);
    EXPECT_EQ(cells().at(10, 40).ch, 0xCB);
    EXPECT_EQ(cells().at(17, 40).ch, 0xBA);
    EXPECT_EQ(cells().at(18, 40).ch, 0xCA);
    EXPECT_EQ(cells().at(12, 40).ch, 0xD7);  // crossing the single line
}

TEST_F(WindowTest, RestOfRowRuleAndCursor) {
    Window w(scr, 0, 0, 3, 20, 1, Border::None);
    w.open();
    w.fill('x', 1);
    // Writing blanks the row from the end of the text onward but leaves the cells before it; the
    // next write without a position continues at the cursor.
    w.write(0, 2, "ab");
    EXPECT_EQ(rowText(cells(), 0).substr(0, 20), "xxab                ");
    w.write("cd");
    EXPECT_EQ(rowText(cells(), 0).substr(0, 6), "xxabcd");
    w.setRestOfRow(false);
    w.fill('x', 1);
    w.write(1, 0, "ab", 24);
    EXPECT_EQ(rowText(cells(), 1).substr(0, 4), "abxx");
    EXPECT_EQ(cells().at(1, 0).attr, 0x4F);
    w.clear();
    EXPECT_EQ(w.cursorRow() + w.cursorCol(), 0);
}

TEST_F(WindowTest, DefaultsApplyToWindowsCreatedAfterThem) {
    Window before(scr, 0, 0, 3, 3, 1, Border::None);
    scr.setWindowDefaults(
        {{true, kLightShade, 0}, OpenStyle::Exploding, StartShape::CentrePoint, 3});
    Window after(scr, 10, 10, 5, 9, 1, Border::Single);
    const auto t0 = backend.nowMs();
    before.open();
    EXPECT_EQ(backend.nowMs(), t0);
    // The bottom strip of a shadow would start one row below this window and two columns in, at 3,
    // 2.
    EXPECT_EQ(cells().at(3, 2).ch, ' ');
    after.open();
    EXPECT_EQ(backend.nowMs() - t0, 3 * 20);  // four steps, cut to the default limit
    EXPECT_EQ(cells().at(15, 12).ch, kLightShade);
}

TEST_F(WindowTest, HelpWindowTextAreaInBothSizes) {
    for (bool zoomed : {false, true}) {
        auto help = makeHelpWindow(scr, zoomed);
        // The unzoomed window starts 18 rows further down and has 18 fewer text rows, so both
        // sizes end on the same row.
        EXPECT_EQ(help->textTop(), 1 + (zoomed ? 0 : 18));
        EXPECT_EQ(help->textLeft(), 2);
        EXPECT_EQ(help->textRows(), zoomed ? 22 : 4);
        EXPECT_EQ(help->textCols(), 76);
    }
}

}  // namespace
}  // namespace screen
